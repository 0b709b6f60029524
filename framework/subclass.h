// Subclassing a window this framework did not create: a system popup menu,
// a control that already belongs to another Window object, any window of
// the calling thread. Several subclasses of one window stack; the newest
// sees each message first and passes it on with CallNext.
//
//   framework::WindowSubclass frame;
//   frame.Attach(menuWindow, [](framework::WindowSubclass& self, UINT msg, WPARAM wp,
//                               LPARAM lp) -> LRESULT {
//     if (msg == WM_NCPAINT) { DrawFrame(self.hwnd()); return 0; }
//     return self.CallNext(msg, wp, lp);
//   });
//
// The subclass ends when the object is destroyed, on Detach, or by itself
// at the window's WM_NCDESTROY (after the handler has seen it). A handler
// may destroy its own WindowSubclass object, and must then not touch it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>

namespace framework {

class WindowSubclass {
 public:
  using Handler =
      std::function<LRESULT(WindowSubclass& self, UINT message, WPARAM wParam, LPARAM lParam)>;

  WindowSubclass() = default;
  ~WindowSubclass();
  WindowSubclass(const WindowSubclass&) = delete;
  WindowSubclass& operator=(const WindowSubclass&) = delete;

  // False when the window is invalid, belongs to another thread, or this
  // object already subclasses a window.
  bool Attach(HWND window, Handler handler);
  // Ends the subclass; the window keeps running its own procedure.
  void Detach();

  HWND hwnd() const { return window_; }
  bool attached() const { return window_ != nullptr; }

  // The next procedure of the window for a message (the one before this
  // subclass). Valid while a message of this subclass is being handled,
  // also after the handler has detached.
  LRESULT CallNext(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR id, DWORD_PTR data);

  HWND window_ = nullptr;
  // The window CallNext passes messages to; kept after Detach, so that a
  // handler that ends the subclass can still pass its message on.
  HWND next_ = nullptr;
  // Shared, so that a handler that destroys its object finishes safely.
  std::shared_ptr<const Handler> handler_;
  // False once the object is destroyed (perhaps by its own handler).
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace framework
