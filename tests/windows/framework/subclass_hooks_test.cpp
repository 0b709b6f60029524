// Subclassing windows the framework did not create, and the shared thread
// hooks.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/subclass.h"
#include "framework/thread_hooks.h"
#include "framework/window.h"

namespace framework {
namespace {

// Private message id: only the handlers and hooks below react to it, so every count in these tests
// comes from it.
constexpr UINT kPing = WM_APP + 40;

// A popup of the system STATIC class, which has no framework object; each test destroys it itself.
HWND PlainWindow() {
  return CreateWindowExW(0, L"STATIC", L"plain", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr,
                         GetModuleHandleW(nullptr), nullptr);
}

TEST(WindowSubclass, StacksOnAFrameworkWindowAndPassesMessagesOn) {
  class Pinged : public Window {
   public:
    int pings = 0;

   protected:
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
      // Answers with the running count, so the first ping returns 1 and the second 2.
      if (message == kPing) return ++pings;
      return Window::OnMessage(message, wParam, lParam);
    }
  };
  Pinged window;
  ASSERT_TRUE(window.Create({.width = 20, .height = 20}));
  std::vector<std::string> seen;
  WindowSubclass outer;
  ASSERT_TRUE(outer.Attach(
      window.hwnd(),
      [&](WindowSubclass& self, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == kPing) {
          seen.push_back("outer");
          // Adds 100 to the window object's answer, so a result of 101 shows that both the
          // subclass and the object ran.
          return self.CallNext(message, wParam, lParam) + 100;
        }
        return self.CallNext(message, wParam, lParam);
      }));
  // The window object is still the window's own; the subclass runs first.
  EXPECT_EQ(Window::FromHandle(window.hwnd()), &window);
  EXPECT_EQ(SendMessageW(window.hwnd(), kPing, 0, 0), 101);
  EXPECT_EQ(window.pings, 1);
  // Once detached, only the object answers: its count 2, with no +100 added, and seen keeps its
  // single entry.
  outer.Detach();
  EXPECT_EQ(SendMessageW(window.hwnd(), kPing, 0, 0), 2);
  EXPECT_EQ(seen.size(), 1u);
}

TEST(WindowSubclass, EndsWithTheWindowAndMayDeleteItselfInItsHandler) {
  const HWND window = PlainWindow();
  ASSERT_NE(window, nullptr);
  // Held in a unique_ptr so the handler can destroy its own object while the message is still
  // being handled.
  auto subclass = std::make_unique<WindowSubclass>();
  bool sawNcDestroy = false;
  ASSERT_TRUE(subclass->Attach(
      window, [&](WindowSubclass& self, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_NCDESTROY) {
          sawNcDestroy = true;
          // Passes the message on before the reset, because CallNext goes through self, which the
          // reset destroys.
          const LRESULT result = self.CallNext(message, wParam, lParam);
          subclass.reset();  // the handler ends its own object
          return result;
        }
        return self.CallNext(message, wParam, lParam);
      }));
  // A temporary that is never attached: Attach refuses a null window handle.
  EXPECT_FALSE(WindowSubclass().Attach(
      nullptr, [](WindowSubclass&, UINT, WPARAM, LPARAM) { return LRESULT{0}; }));
  DestroyWindow(window);
  EXPECT_TRUE(sawNcDestroy);
  EXPECT_EQ(subclass, nullptr);

  // Without deleting itself, the object is simply detached.
  const HWND second = PlainWindow();
  WindowSubclass kept;
  // Passes everything on and never deletes itself, so after the window goes only the detached
  // state remains to check.
  ASSERT_TRUE(kept.Attach(second, [](WindowSubclass& self, UINT m, WPARAM w, LPARAM l) {
    return self.CallNext(m, w, l);
  }));
  DestroyWindow(second);
  EXPECT_FALSE(kept.attached());
}

TEST(ThreadHook, ListenersShareOneSystemHookPerKind) {
  const HWND window = PlainWindow();
  std::vector<std::string> calls;
  {
    // Both listeners return false, and the log shows the second still runs after the first, in the
    // order they were installed.
    ThreadHook first(WH_CALLWNDPROC, [&](int, WPARAM, LPARAM lParam, LRESULT&) {
      if (reinterpret_cast<const CWPSTRUCT*>(lParam)->message == kPing) calls.push_back("first");
      return false;
    });
    ThreadHook second(WH_CALLWNDPROC, [&](int, WPARAM, LPARAM lParam, LRESULT&) {
      if (reinterpret_cast<const CWPSTRUCT*>(lParam)->message == kPing) calls.push_back("second");
      return false;
    });
    EXPECT_TRUE(ThreadHook::HookSet(WH_CALLWNDPROC));
    EXPECT_EQ(ThreadHook::ListenerCount(WH_CALLWNDPROC), 2u);
    SendMessageW(window, kPing, 0, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    // Removing one listener leaves the system hook set for the other, so the next ping adds only
    // "first" and the log reaches 3 entries.
    second.Remove();
    SendMessageW(window, kPing, 0, 0);
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_TRUE(ThreadHook::HookSet(WH_CALLWNDPROC));
  }
  // Both listeners ended with the block above, so the hook is gone and a later ping adds nothing
  // to the log.
  EXPECT_FALSE(ThreadHook::HookSet(WH_CALLWNDPROC)) << "the hook goes with its last listener";
  EXPECT_EQ(ThreadHook::ListenerCount(WH_CALLWNDPROC), 0u);
  SendMessageW(window, kPing, 0, 0);
  EXPECT_EQ(calls.size(), 3u);
  // WH_KEYBOARD_LL is not a hook kind set per thread, so Install refuses it.
  EXPECT_FALSE(ThreadHook().Install(WH_KEYBOARD_LL, [](int, WPARAM, LPARAM, LRESULT&) {
    return false;
  })) << "not a thread hook";
  DestroyWindow(window);
}

TEST(ThreadHook, AListenerMayRemoveItselfWhileItRuns) {
  const HWND window = PlainWindow();
  int calls = 0;
  auto hook = std::make_unique<ThreadHook>();
  hook->Install(WH_CALLWNDPROC, [&](int, WPARAM, LPARAM lParam, LRESULT&) {
    if (reinterpret_cast<const CWPSTRUCT*>(lParam)->message == kPing) {
      ++calls;
      // Destroys the ThreadHook from inside its own listener. The second ping then finds no
      // listener, so calls stays at 1 and the system hook is gone.
      hook.reset();
    }
    return false;
  });
  SendMessageW(window, kPing, 0, 0);
  SendMessageW(window, kPing, 0, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ThreadHook::HookSet(WH_CALLWNDPROC));
  DestroyWindow(window);
}

}  // namespace
}  // namespace framework
