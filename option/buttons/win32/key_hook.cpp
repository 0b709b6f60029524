#include "option/buttons/win32/key_hook.h"

#include "framework/text.h"
#include "settings/coordination.h"

namespace mouse::win32 {

namespace {

constexpr DWORD kPassedFlags = LLKHF_EXTENDED | LLKHF_UP;  // 0x81

// Touched only by the thread that installs the hook (the hook procedure
// runs on that thread too).
HHOOK g_hook = nullptr;
HWND g_target = nullptr;

}  // namespace

bool InstallKeyHook(HWND target) {
  g_target = target;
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
  g_hook = nullptr;
  g_target = nullptr;
}

bool KeyHookInstalled() { return g_hook != nullptr; }

KeyHook& SystemKeyHook() {
  class System final : public KeyHook {
   public:
    bool Install(HWND target) override { return InstallKeyHook(target); }
    void Remove() override { RemoveKeyHook(); }
  };
  static System hook;
  return hook;
}

LRESULT CALLBACK KeyHookProcedure(int code, WPARAM wParam, LPARAM lParam) {
  if (code != HC_ACTION || g_target == nullptr || !IsWindow(g_target)) {
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  const auto* event = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
  framework::DebugPrint(L"vkcode=%x,scancode=%x\n", static_cast<unsigned>(event->vkCode),
                        static_cast<unsigned>(event->scanCode));
  PostMessageW(g_target, kMsgKeyHookEvent, event->vkCode, event->flags & kPassedFlags);
  return 1;
}

}  // namespace mouse::win32
