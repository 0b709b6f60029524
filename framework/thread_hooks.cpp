/*
 * Shares one system hook per kind among many listeners, with all state thread_local. Install sets
 * the hook with a kind's first listener and appends an Entry. Remove drops the entry by id and
 * unhooks with the last one. Each hook call goes through HookProcedure to Run, which offers it to
 * the listeners in order.
 */
#include "framework/thread_hooks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace framework {

namespace {

struct Entry {
  // Ids come from nextId, which starts at 1, so an id of 0 in ThreadHook means no listener.
  std::uint64_t id;
  // Shared, so a listener that is removed while it runs is kept alive by Run's copy.
  std::shared_ptr<const ThreadHook::Listener> listener;
};

struct KindState {
  HHOOK hook = nullptr;
  std::vector<Entry> listeners;
};

thread_local std::map<int, KindState> hooksOfThread;
thread_local std::uint64_t nextId = 1;

LRESULT Run(int kind, int code, WPARAM wParam, LPARAM lParam) {
  const auto found = hooksOfThread.find(kind);
  if (found == hooksOfThread.end()) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  const HHOOK hook = found->second.hook;
  // A negative code goes straight on to the next hook without reaching the listeners, as the hook
  // convention requires.
  if (code >= 0) {
    // A copy: listeners may add or remove listeners while they run.
    const std::vector<Entry> listeners = found->second.listeners;
    for (const Entry& entry : listeners) {
      LRESULT result = 0;
      if ((*entry.listener)(code, wParam, lParam, result)) {
        return result;
      }
    }
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

// A hook procedure receives no context, so each kind gets its own instantiation carrying the kind
// as a constant.
template <int Kind>
LRESULT CALLBACK HookProcedure(int code, WPARAM wParam, LPARAM lParam) {
  return Run(Kind, code, wParam, lParam);
}

HOOKPROC ProcedureFor(int kind) {
  switch (kind) {
    case WH_CALLWNDPROC:
      return HookProcedure<WH_CALLWNDPROC>;
    case WH_CALLWNDPROCRET:
      return HookProcedure<WH_CALLWNDPROCRET>;
    case WH_GETMESSAGE:
      return HookProcedure<WH_GETMESSAGE>;
    case WH_CBT:
      return HookProcedure<WH_CBT>;
    case WH_MSGFILTER:
      return HookProcedure<WH_MSGFILTER>;
    case WH_KEYBOARD:
      return HookProcedure<WH_KEYBOARD>;
    case WH_MOUSE:
      return HookProcedure<WH_MOUSE>;
    default:
      return nullptr;
  }
}

}  // namespace

bool ThreadHook::Install(int kind, Listener listener) {
  const HOOKPROC procedure = ProcedureFor(kind);
  if (id_ != 0 || procedure == nullptr || !listener) {
    return false;
  }
  KindState& state = hooksOfThread[kind];
  if (state.hook == nullptr) {
    state.hook = SetWindowsHookExW(kind, procedure, nullptr, GetCurrentThreadId());
    if (state.hook == nullptr) {
      // The state that operator[] just created is dropped, so HookSet and ListenerCount report
      // nothing for this kind.
      hooksOfThread.erase(kind);
      return false;
    }
  }
  kind_ = kind;
  id_ = nextId++;
  state.listeners.push_back({id_, std::make_shared<const Listener>(std::move(listener))});
  return true;
}

void ThreadHook::Remove() {
  if (id_ == 0) {
    return;
  }
  const auto found = hooksOfThread.find(kind_);
  if (found != hooksOfThread.end()) {
    auto& listeners = found->second.listeners;
    // Ids are unique within the thread, so this removes at most this object's entry.
    std::erase_if(listeners, [this](const Entry& entry) { return entry.id == id_; });
    if (listeners.empty()) {
      UnhookWindowsHookEx(found->second.hook);
      hooksOfThread.erase(found);
    }
  }
  id_ = 0;
  kind_ = 0;
}

std::size_t ThreadHook::ListenerCount(int kind) {
  const auto found = hooksOfThread.find(kind);
  return found == hooksOfThread.end() ? 0 : found->second.listeners.size();
}

bool ThreadHook::HookSet(int kind) {
  const auto found = hooksOfThread.find(kind);
  return found != hooksOfThread.end() && found->second.hook != nullptr;
}

}  // namespace framework
