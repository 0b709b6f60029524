// Window hooks of the calling thread, shared: one system hook per kind and
// thread, any number of listeners. A listener sees every call of its hook
// kind in the order the listeners were added and may end the chain with a
// result of its own (where the hook kind allows one).
//
//   // Watch every window procedure call of this thread (popup menus...).
//   framework::ThreadHook hook(WH_CALLWNDPROC, [](int code, WPARAM wp, LPARAM lp, LRESULT&) {
//     const auto* call = reinterpret_cast<const CWPSTRUCT*>(lp);
//     ...;
//     return false;  // pass on
//   });
//
// Supported kinds: WH_CALLWNDPROC, WH_CALLWNDPROCRET, WH_GETMESSAGE, WH_CBT,
// WH_MSGFILTER, WH_KEYBOARD and WH_MOUSE. Listeners may add and remove
// listeners (also themselves) while they run.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <utility>

namespace framework {

class ThreadHook {
 public:
  // True ends the chain with `result`; false passes the call on.
  using Listener = std::function<bool(int code, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  ThreadHook() = default;
  ThreadHook(int kind, Listener listener) { Install(kind, std::move(listener)); }
  ~ThreadHook() { Remove(); }
  ThreadHook(const ThreadHook&) = delete;
  ThreadHook& operator=(const ThreadHook&) = delete;

  // Adds the listener (the system hook is set with the first listener of
  // its kind); false for an unsupported kind, when the system refused the
  // hook, or when this object already listens.
  bool Install(int kind, Listener listener);
  // Removes the listener (the system hook goes with the last one).
  void Remove();
  bool installed() const { return id_ != 0; }

  // Listeners of a kind on the calling thread (for tests).
  static std::size_t ListenerCount(int kind);
  // Whether the system hook of a kind is set on the calling thread.
  static bool HookSet(int kind);

 private:
  int kind_ = 0;
  std::uint64_t id_ = 0;
};

}  // namespace framework
