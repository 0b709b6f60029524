/*
 * Keeps the process's one low-level keyboard hook and lends it out. Borrow first installs the hook
 * or moves it to a new target through the owner, and only on success takes a ticket from lending_;
 * Return removes the hook when lending_.Return answers true. The hook handle and the target are
 * globals shared by the install code and KeyHookProcedure.
 */
#include "option/page_contract/win32/key_hook.h"

#include <utility>

#include "framework/text.h"
#include "settings/coordination.h"

namespace mouse::win32 {

namespace {

// Only the extended-key and released bits reach the target; every other flag is dropped.
constexpr DWORD kPassedFlags = LLKHF_EXTENDED | LLKHF_UP;  // 0x81

// Touched only by the thread that installs the hook (the hook procedure
// runs on that thread too). Only the one SystemKeyHook() sets them.
HHOOK g_hook = nullptr;
HWND g_target = nullptr;

bool InstallKeyHook(HWND target) {
  g_target = target;
  // When the hook is already installed, only the target moves (it was set above), so no second
  // hook is made.
  if (g_hook != nullptr) {
    return true;
  }
  g_hook = SetWindowsHookExW(WH_KEYBOARD_LL, KeyHookProcedure, GetModuleHandleW(nullptr), 0);
  framework::DebugPrint(L"Hhook: %x\r\n",
                        static_cast<unsigned>(reinterpret_cast<UINT_PTR>(g_hook)));
  if (g_hook == nullptr) {
    g_target = nullptr;
    return false;
  }
  return true;
}

void RemoveKeyHook() {
  framework::DebugPrint(L"Hhook: %x\r\n",
                        static_cast<unsigned>(reinterpret_cast<UINT_PTR>(g_hook)));
  const bool removed = g_hook != nullptr && UnhookWindowsHookEx(g_hook) != FALSE;
  framework::DebugPrint(removed ? L"UnHhook: Success \r\n" : L"UnHhook: Fail \r\n");
  // Both are cleared even when unhooking failed, so KeyHookInstalled reports false afterwards.
  g_hook = nullptr;
  g_target = nullptr;
}

class WindowsKeyHook final : public KeyHookOwner {
  bool Install(HWND target) override { return InstallKeyHook(target); }
  void Remove() override { RemoveKeyHook(); }
};

}  // namespace

KeyHookLease KeyHookOwner::Borrow(HWND target) {
  // When the install is refused, no ticket is taken, so an earlier lease still holds.
  if (!Install(target)) {
    return {};
  }
  return KeyHookLease(this, lending_.Lend());
}

void KeyHookOwner::Return(HookLending::Ticket ticket) {
  if (lending_.Return(ticket)) {
    Remove();
  }
}

KeyHookLease::KeyHookLease(KeyHookLease&& other) noexcept
    : owner_(std::exchange(other.owner_, nullptr)),
      ticket_(std::exchange(other.ticket_, HookLending::kNoTicket)) {}

KeyHookLease& KeyHookLease::operator=(KeyHookLease&& other) noexcept {
  if (this != &other) {
    Release();
    owner_ = std::exchange(other.owner_, nullptr);
    ticket_ = std::exchange(other.ticket_, HookLending::kNoTicket);
  }
  return *this;
}

void KeyHookLease::Release() {
  if (owner_ != nullptr) {
    // Both fields are cleared before Return runs, so a second Release or the destructor returns
    // nothing.
    std::exchange(owner_, nullptr)->Return(std::exchange(ticket_, HookLending::kNoTicket));
  }
}

KeyHookOwner& SystemKeyHook() {
  static WindowsKeyHook hook;
  return hook;
}

bool KeyHookInstalled() { return g_hook != nullptr; }

LRESULT CALLBACK KeyHookProcedure(int code, WPARAM wParam, LPARAM lParam) {
  if (code != HC_ACTION || g_target == nullptr || !IsWindow(g_target)) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  framework::DebugPrint(L"vkcode=%x,scancode=%x\n", static_cast<unsigned>(event->vkCode),
                        static_cast<unsigned>(event->scanCode));
  PostMessageW(g_target, kMsgKeyHookEvent, event->vkCode, event->flags & kPassedFlags);
  // Returning nonzero swallows the key, so no other application sees it.
  return 1;
}

}  // namespace mouse::win32
