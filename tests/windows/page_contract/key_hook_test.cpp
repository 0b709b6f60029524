// The keyboard hook in a test process: keys sent with SendInput from
// another thread reach the capturing window as message 1034 and no other
// window while the hook is installed.
#include "option/page_contract/win32/key_hook.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <utility>
#include <vector>

#include "option/buttons/key_tables.h"
#include "option/buttons/win32/windows_keyboard_layout.h"
#include "recording_window.h"
#include "settings/coordination.h"

namespace mouse::win32 {
namespace {

using testing::PumpMessages;
using testing::PumpUntil;
using testing::RecordingWindow;

struct Key {
  WORD vk;
  bool extended;
};

// Presses and releases each key, from another thread as a user's keyboard
// would (the hook runs on this thread, which must be pumping meanwhile).
void SendKeys(std::vector<Key> keys) {
  std::atomic<bool> sent{false};
  std::thread sender([keys, &sent] {
    for (const Key& key : keys) {
      INPUT input[2] = {};
      for (int i = 0; i < 2; ++i) {
        input[i].type = INPUT_KEYBOARD;
        input[i].ki.wVk = key.vk;
        input[i].ki.dwFlags =
            (key.extended ? KEYEVENTF_EXTENDEDKEY : 0) | (i == 1 ? KEYEVENTF_KEYUP : 0);
      }
      SendInput(2, input, sizeof(INPUT));
    }
    sent = true;
  });
  while (!sent) {
    PumpMessages(5);
  }
  sender.join();
}

class KeyHookTest : public ::testing::Test {
 protected:
  KeyHookTest()
      : target(L"MouseHookTarget", L"capturing page", WS_POPUP, 0, 0, 10, 10),
        other(L"MouseHookOther", L"another program", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
              300, 200) {
    SetForegroundWindow(other.hwnd());
    SetFocus(other.hwnd());
    PumpMessages(100);
    other.Clear();
  }
  ~KeyHookTest() override { lease.Release(); }

  std::vector<testing::Received> HookEvents(const RecordingWindow& window) const {
    return window.Of(kMsgKeyHookEvent);
  }
  bool OtherGot(UINT message_id, WPARAM vk) const {
    for (const auto& message : other.Of(message_id)) {
      if (message.wParam == vk) return true;
    }
    return false;
  }

  RecordingWindow target;
  RecordingWindow other;
  KeyHookOwner& owner = SystemKeyHook();
  KeyHookLease lease;
};

TEST_F(KeyHookTest, KeysReachTheCapturingWindowOnlyWhileTheHookIsInstalled) {
  // Without the hook the other window has the keyboard. Its release is
  // waited for too, so that it cannot arrive after the hook is installed.
  SendKeys({{'Q', false}});
  ASSERT_TRUE(PumpUntil([&] { return OtherGot(WM_KEYDOWN, 'Q') && OtherGot(WM_KEYUP, 'Q'); }));

  lease = owner.Borrow(target.hwnd());
  ASSERT_TRUE(lease.Held());
  other.Clear();
  SendKeys({{'A', false}});
  ASSERT_TRUE(PumpUntil([&] { return HookEvents(target).size() >= 2; }));
  PumpMessages(200);
  const auto events = HookEvents(target);
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].wParam, WPARAM{'A'});
  EXPECT_EQ(events[0].lParam, 0);
  EXPECT_EQ(events[1].wParam, WPARAM{'A'});
  EXPECT_EQ(events[1].lParam, 0x80);
  EXPECT_TRUE(other.Of(WM_KEYDOWN).empty());
  EXPECT_TRUE(other.Of(WM_KEYUP).empty());
  EXPECT_TRUE(other.Of(WM_CHAR).empty());

  lease.Release();
  EXPECT_FALSE(lease.Held());
  EXPECT_FALSE(owner.Lent());
  EXPECT_FALSE(KeyHookInstalled());
  target.Clear();
  SendKeys({{'B', false}});
  ASSERT_TRUE(PumpUntil([&] { return OtherGot(WM_KEYDOWN, 'B'); }));
  EXPECT_TRUE(HookEvents(target).empty());
}

TEST_F(KeyHookTest, TheKeypadEnterArrivesAsUsage58) {
  lease = owner.Borrow(target.hwnd());
  ASSERT_TRUE(lease.Held());
  SendKeys({{VK_RETURN, true}, {VK_RETURN, false}});
  ASSERT_TRUE(PumpUntil([&] { return HookEvents(target).size() >= 4; }));
  const auto events = HookEvents(target);
  const WindowsKeyboardLayout layout;
  const auto usage = [&](const testing::Received& event) {
    return HookKeyUsage(layout, static_cast<unsigned>(event.wParam),
                        static_cast<unsigned>(event.lParam));
  };
  EXPECT_EQ(events[0].lParam, 0x01);
  EXPECT_EQ(events[1].lParam, 0x81);
  EXPECT_EQ(usage(events[0]), 0x58);
  EXPECT_EQ(usage(events[1]), 0x58);
  EXPECT_EQ(usage(events[2]), 0x28);
  EXPECT_EQ(usage(events[3]), 0x28);
}

TEST_F(KeyHookTest, BorrowingAgainMovesTheTargetAndLeavesOneHook) {
  RecordingWindow second(L"MouseHookTarget", L"second page", WS_POPUP, 0, 0, 10, 10);
  lease = owner.Borrow(target.hwnd());
  KeyHookLease secondLease = owner.Borrow(second.hwnd());
  ASSERT_TRUE(secondLease.Held());
  EXPECT_FALSE(lease.Held()) << "the first borrower can tell its keys have gone elsewhere";
  SendKeys({{'C', false}});
  ASSERT_TRUE(PumpUntil([&] { return HookEvents(second).size() >= 2; }));
  PumpMessages(200);
  EXPECT_EQ(HookEvents(second).size(), 2u);  // each press and release once
  EXPECT_TRUE(HookEvents(target).empty());

  // The first borrower letting go takes nothing off the second's hook.
  lease.Release();
  EXPECT_TRUE(KeyHookInstalled());
  second.Clear();
  SendKeys({{'C', false}});
  ASSERT_TRUE(PumpUntil([&] { return HookEvents(second).size() >= 2; }));

  // One release is enough: no first hook was left behind to swallow keys.
  secondLease.Release();
  EXPECT_FALSE(KeyHookInstalled());
  SendKeys({{'D', false}});
  ASSERT_TRUE(PumpUntil([&] { return OtherGot(WM_KEYDOWN, 'D'); }));
}

// A lease that ends with its holder (a page destroyed while capturing)
// takes the hook off.
TEST_F(KeyHookTest, TheHookComesOffWhenItsLeaseEnds) {
  {
    KeyHookLease scoped = owner.Borrow(target.hwnd());
    ASSERT_TRUE(scoped.Held());
    KeyHookLease moved = std::move(scoped);
    EXPECT_FALSE(scoped.Held());
    EXPECT_TRUE(moved.Held());
    EXPECT_TRUE(KeyHookInstalled());
  }
  EXPECT_FALSE(KeyHookInstalled());
  EXPECT_FALSE(owner.Lent());
}

// A page destroyed while it captured must not leave the keyboard dead.
TEST_F(KeyHookTest, KeysPassOnceTheTargetWindowIsGone) {
  HWND gone = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  lease = owner.Borrow(gone);
  ASSERT_TRUE(lease.Held());
  DestroyWindow(gone);
  SendKeys({{'E', false}});
  ASSERT_TRUE(PumpUntil([&] { return OtherGot(WM_KEYDOWN, 'E'); }));
  EXPECT_TRUE(KeyHookInstalled());
}

TEST_F(KeyHookTest, EventsWithANegativeCodeGoOnUntouched) {
  lease = owner.Borrow(target.hwnd());
  ASSERT_TRUE(lease.Held());
  KBDLLHOOKSTRUCT event{};
  event.vkCode = 'F';
  event.flags = LLKHF_UP | 0x10;
  EXPECT_EQ(KeyHookProcedure(-1, WM_KEYUP, reinterpret_cast<LPARAM>(&event)), 0);
  PumpMessages(50);
  EXPECT_TRUE(HookEvents(target).empty());

  EXPECT_EQ(KeyHookProcedure(HC_ACTION, WM_KEYUP, reinterpret_cast<LPARAM>(&event)), 1);
  ASSERT_TRUE(PumpUntil([&] { return !HookEvents(target).empty(); }));
  EXPECT_EQ(HookEvents(target)[0].wParam, WPARAM{'F'});
  EXPECT_EQ(HookEvents(target)[0].lParam, 0x80);  // only the extended and released bits
}

}  // namespace
}  // namespace mouse::win32
