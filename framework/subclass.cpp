/*
 * Binds a WindowSubclass to the subclass chain, with the object's address as both id and data so
 * Procedure finds the object again. The shared handler and alive flag let a handler destroy its
 * own object during a message.
 */
#include "framework/subclass.h"

#include <utility>

#include "framework/subclass_chain.h"

namespace framework {

WindowSubclass::~WindowSubclass() {
  *alive_ = false;
  Detach();
}

bool WindowSubclass::Attach(HWND window, Handler handler) {
  if (window_ != nullptr || !IsWindow(window) || !handler ||
      GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId()) {
    return false;
  }
  handler_ = std::make_shared<const Handler>(std::move(handler));
  if (!AddSubclass(window, Procedure, reinterpret_cast<UINT_PTR>(this),
                   reinterpret_cast<DWORD_PTR>(this))) {
    handler_ = nullptr;
    return false;
  }
  window_ = window;
  next_ = window;
  return true;
}

void WindowSubclass::Detach() {
  if (window_ != nullptr) {
    RemoveSubclass(window_, Procedure, reinterpret_cast<UINT_PTR>(this));
    window_ = nullptr;
  }
}

LRESULT WindowSubclass::CallNext(UINT message, WPARAM wParam, LPARAM lParam) {
  // Before any Attach, next_ is null and CallNext answers 0.
  return next_ != nullptr ? CallNextSubclass(next_, message, wParam, lParam) : 0;
}

LRESULT CALLBACK WindowSubclass::Procedure(HWND, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<WindowSubclass*>(data);
  // A local copy: if the handler destroys the object, this reference keeps the std::function alive
  // until the call returns.
  const std::shared_ptr<const Handler> handler = self->handler_;
  if (message != WM_NCDESTROY) {
    return (*handler)(*self, message, wParam, lParam);
  }
  // The window's last message: the handler sees it, then the subclass ends
  // (unless the handler has destroyed the object, which ended it already).
  const std::shared_ptr<bool> alive = self->alive_;
  const LRESULT result = (*handler)(*self, message, wParam, lParam);
  if (*alive) {
    self->Detach();
  }
  return result;
}

}  // namespace framework
