// Window: binding an object to its window (created, attached or
// subclassed), finding it again, and its end; posting and sending.
#include "framework/window.h"

#include <mutex>
#include <unordered_map>
#include <utility>

#include "framework/handles.h"
#include "framework/subclass_chain.h"

namespace framework {

namespace {

// Marks this framework's subclass entry on a window, so RemoveSubclass takes off only this one.
constexpr UINT_PTR kSubclassId = 0x46574B31;

// The bound objects of the process's windows (of every thread), found
// without asking the system.
std::mutex& ObjectsLock() {
  // Function-local statics exist from first use, whatever the order of static initialisation.
  static std::mutex lock;
  return lock;
}
std::unordered_map<HWND, Window*>& Objects() {
  static std::unordered_map<HWND, Window*> objects;
  return objects;
}

// The object waiting for the window that the current Create call makes.
thread_local Window* pendingWindow = nullptr;
// The creation hook of the thread's CreationBatch objects, while one lives.
thread_local HHOOK batchHook = nullptr;
thread_local int batchDepth = 0;

// CreationHook skips windows of these IME classes so they never take pendingWindow.
bool IsImeWindow(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return lstrcmpiW(name, L"IME") == 0 || lstrcmpiW(name, L"MSCTFIME UI") == 0;
}

}  // namespace

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

bool RegisterWindowClass(const WindowClass& windowClass) {
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(ProgramInstance(), windowClass.name, &existing)) {
    return true;
  }
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.style = windowClass.style;
  wc.lpfnWndProc = DefWindowProcW;
  wc.hInstance = ProgramInstance();
  wc.hIcon = windowClass.icon;
  wc.hIconSm = windowClass.smallIcon;
  wc.hCursor = windowClass.cursor;
  wc.hbrBackground = windowClass.background;
  wc.lpszClassName = windowClass.name;
  // A failure because the name now exists still counts as success, for example when another thread
  // registered it after the check above.
  return RegisterClassExW(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

Window::~Window() {
  if (hwnd_ != nullptr) {
    // Handle and flag are saved because Unbind clears both; unbinding first keeps the destroy
    // messages away from an object being destroyed, and an attached window is only unbound.
    const HWND window = hwnd_;
    const bool created = created_;
    Unbind();
    if (created) {
      DestroyWindow(window);
    }
  }
}

bool Window::Create(const WindowParams& p) {
  static const bool plainClassRegistered = RegisterWindowClass({.name = kPlainWindowClass});
  (void)plainClassRegistered;
  return CreateBound([&p] {
    return CreateWindowExW(p.exStyle, p.className, p.title, p.style, p.x, p.y, p.width, p.height,
                           p.parent, reinterpret_cast<HMENU>(p.idOrMenu), ProgramInstance(),
                           nullptr);
  });
}

Window::CreationBatch::CreationBatch() {
  if (batchDepth++ == 0) {
    // Only the outermost batch (batchDepth 0 to 1) sets the hook, and CreateBound then sets none
    // of its own.
    batchHook = SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId());
  }
}

Window::CreationBatch::~CreationBatch() {
  if (--batchDepth == 0 && batchHook != nullptr) {
    UnhookWindowsHookEx(std::exchange(batchHook, nullptr));
  }
}

bool Window::CreateBound(const std::function<HWND()>& create) {
  if (hwnd_ != nullptr) {
    return false;
  }
  // Without a batch, a hook is set just for this creation and removed by hook.reset() below; if it
  // cannot be set, nothing is created.
  HookHandle hook;
  if (batchHook == nullptr) {
    hook.reset(SetWindowsHookExW(WH_CBT, CreationHook, nullptr, GetCurrentThreadId()));
    if (!hook) {
      return false;
    }
  }
  // Saved and restored so a Create made inside another window's creation, e.g. from a WM_CREATE
  // handler, does not lose the outer pending object.
  Window* const outer = std::exchange(pendingWindow, this);
  const HWND window = create();
  pendingWindow = outer;
  hook.reset();
  // window != hwnd_ also rejects a window that was made but not bound to this object.
  if (window == nullptr || window != hwnd_) {
    // Creation failed: a window that was bound has already been unbound by
    // its WM_NCDESTROY.
    return false;
  }
  created_ = true;
  return true;
}

LRESULT CALLBACK Window::CreationHook(int code, WPARAM wParam, LPARAM lParam) {
  // HCBT_CREATEWND comes before the window's first message, so binding here lets OnMessage see
  // WM_NCCREATE and WM_CREATE. pendingWindow is cleared on the first match, so later windows of
  // the same call stay unbound.
  if (code == HCBT_CREATEWND && pendingWindow != nullptr) {
    const HWND window = reinterpret_cast<HWND>(wParam);
    if (!IsImeWindow(window)) {
      Window* const self = std::exchange(pendingWindow, nullptr);
      if (self->Bind(window)) {
        self->created_ = true;
      }
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool Window::Attach(HWND window) {
  if (hwnd_ != nullptr || !IsWindow(window) || FromHandle(window) != nullptr) {
    return false;
  }
  // created_ false means the destructor only unbinds this window and never destroys it.
  created_ = false;
  return Bind(window);
}

HWND Window::Detach() {
  const HWND window = hwnd_;
  if (window != nullptr) {
    for (const UINT_PTR id : timers_) {
      ::KillTimer(window, id);
    }
    Unbind();
  }
  return window;
}

bool Window::Destroy() { return hwnd_ != nullptr && DestroyWindow(hwnd_); }

Window* Window::FromHandle(HWND window) {
  if (window == nullptr) {
    return nullptr;
  }
  const std::lock_guard<std::mutex> lock(ObjectsLock());
  const auto found = Objects().find(window);
  return found == Objects().end() ? nullptr : found->second;
}

bool Window::Bind(HWND window) {
  // The subclass carries this as its reference data, which SubclassProc casts back; the map entry
  // is added only when subclassing worked.
  if (!AddSubclass(window, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this))) {
    return false;
  }
  {
    const std::lock_guard<std::mutex> lock(ObjectsLock());
    Objects()[window] = this;
  }
  hwnd_ = window;
  return true;
}

void Window::Unbind() {
  // Pending continuations are dropped here without running.
  RemoveSubclass(hwnd_, SubclassProc, kSubclassId);
  {
    const std::lock_guard<std::mutex> lock(ObjectsLock());
    Objects().erase(hwnd_);
  }
  hwnd_ = nullptr;
  created_ = false;
  timers_.clear();
  continuations_.clear();
}

bool Window::Post(UINT message, WPARAM wParam, LPARAM lParam) const {
  return hwnd_ != nullptr && PostMessageW(hwnd_, message, wParam, lParam);
}

LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
  return hwnd_ != nullptr ? SendMessageW(hwnd_, message, wParam, lParam) : 0;
}

bool Window::PreTranslateMessage(MSG&) { return false; }

LRESULT CALLBACK Window::SubclassProc(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                      DWORD_PTR data) {
  auto* self = reinterpret_cast<Window*>(data);
  // WM_NCDESTROY bypasses OnMessage so the object unbinds only after the window's own procedure
  // has seen it.
  if (message == WM_NCDESTROY) {
    return self->HandleNcDestroy(wParam, lParam);
  }
  return self->Dispatch(message, wParam, lParam);
}

LRESULT Window::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  // Saving and restoring current_ keeps Default() right after a nested message sent from a handler
  // returns.
  const CurrentMessage outer = std::exchange(current_, {message, wParam, lParam});
  ++dispatchDepth_;
  const LRESULT result = OnMessage(message, wParam, lParam);
  current_ = outer;
  // LeaveDispatch may run OnFinalMessage, which may delete this, so nothing after it touches
  // members.
  LeaveDispatch();
  return result;
}

LRESULT Window::HandleNcDestroy(WPARAM wParam, LPARAM lParam) {
  ++dispatchDepth_;
  // The window's own procedure gets WM_NCDESTROY first, while the subclass is still there to chain
  // through.
  const LRESULT result = CallNextSubclass(hwnd_, WM_NCDESTROY, wParam, lParam);
  Unbind();
  if (quitOnDestroy_) {
    PostQuitMessage(0);
  }
  // Example: a handler calls DestroyWindow at depth 1; this runs at depth 2, LeaveDispatch drops
  // to 1, and OnFinalMessage runs when the outer handler returns and the depth reaches 0.
  finalPending_ = true;
  LeaveDispatch();
  return result;
}

void Window::LeaveDispatch() {
  if (--dispatchDepth_ == 0 && finalPending_) {
    finalPending_ = false;
    OnFinalMessage();
  }
}

LRESULT Window::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return CallNextSubclass(hwnd_, message, wParam, lParam);
}

LRESULT Window::Default() {
  return DefaultProc(current_.message, current_.wParam, current_.lParam);
}

}  // namespace framework
