// The low-level keyboard hook through which Option receives keystrokes
// while it captures a shortcut or records a macro. Every key event is
// posted to the target window as message 1034 (wParam = virtual key,
// lParam = flags & 0x81: bit 0 extended key, bit 7 released) and swallowed,
// so no application sees it while the hook is installed. It runs on the
// thread that installed it, which must pump messages.
//
// The process has one hook and one owner of it (SystemKeyHook()). A page
// borrows it for a capture or a recording and holds the lease while that
// lasts: only a lease installs the hook, and the owner lends it to one
// holder at a time. Borrowing again moves the hook to the new target and
// ends the earlier lease, so a second hook cannot be installed, and a lease
// taken over, released or destroyed never takes off another's hook.
//
//   KeyHookLease lease = Host().KeyHooks().Borrow(hwnd());
//   if (!lease) { ... Windows refused: no keys will come ... }
//   ... 1034 arrives while lease.Held() ...
//   lease.Release();  // or let it go out of scope
#pragma once

#include <windows.h>

#include "option/page_contract/hook_lending.h"

namespace mouse::win32 {

class KeyHookLease;

class KeyHookOwner {
 public:
  KeyHookOwner() = default;
  KeyHookOwner(const KeyHookOwner&) = delete;
  KeyHookOwner& operator=(const KeyHookOwner&) = delete;
  virtual ~KeyHookOwner() = default;

  // Lends the hook to `target`: its keys arrive there while the lease is
  // held. An empty lease when Windows refused the hook (an earlier lease
  // then goes on as it was).
  KeyHookLease Borrow(HWND target);
  // Whether a lease holds the hook.
  bool Lent() const { return lending_.Lent(); }

 private:
  friend class KeyHookLease;
  // Installs the hook for `target`, or moves the installed one there.
  virtual bool Install(HWND target) = 0;
  virtual void Remove() = 0;
  void Return(HookLending::Ticket ticket);

  HookLending lending_;
};

// A page's hold on the hook. Move-only; releasing it (or its end) takes the
// hook off only while it still holds it.
class KeyHookLease {
 public:
  KeyHookLease() = default;
  KeyHookLease(KeyHookLease&& other) noexcept;
  KeyHookLease& operator=(KeyHookLease&& other) noexcept;
  KeyHookLease(const KeyHookLease&) = delete;
  KeyHookLease& operator=(const KeyHookLease&) = delete;
  ~KeyHookLease() { Release(); }

  // Whether the keys still come to this lease's target: false once it was
  // released, refused, or taken over by another borrower.
  bool Held() const { return owner_ != nullptr && owner_->lending_.Holds(ticket_); }
  explicit operator bool() const { return Held(); }
  void Release();

 private:
  friend class KeyHookOwner;
  KeyHookLease(KeyHookOwner* owner, HookLending::Ticket ticket) : owner_(owner), ticket_(ticket) {}

  KeyHookOwner* owner_ = nullptr;
  HookLending::Ticket ticket_ = HookLending::kNoTicket;
};

// The owner of the process's hook in Windows.
KeyHookOwner& SystemKeyHook();

// Whether Windows' hook is installed in this process.
bool KeyHookInstalled();

// The hook procedure. Events with a negative code, and every event once the
// target window is gone, go on to the next hook untouched, so a page that
// died while capturing never leaves the keyboard dead.
LRESULT CALLBACK KeyHookProcedure(int code, WPARAM wParam, LPARAM lParam);

}  // namespace mouse::win32
