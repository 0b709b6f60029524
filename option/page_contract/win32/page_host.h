// What a page of Option's main window gets from its host, and the two
// pop-up dialogs pages open. Pages never reach into the main window: they
// read and write the working copy through the host, fetch texts by number,
// and post their requests (11025, 11026, 11028) to the host's main window.
// A test host (tests/support/win32/page_test_host.h) implements the same
// interface, so every page runs and is tested without the main window.
//
// The messages and their meanings are named in settings/coordination.h:
//   kMsgShowTab (11025)       wParam page type 0..8: show that content page
//   kMsgAssignment (11026)    wParam request, lParam its parameter
//                             (option/buttons/slot_assignment.h decodes it)
//   kMsgSlotSelected (11028)  wParam kSlotSelectedCode, lParam slot 0..14
//   kMsgKeyHookEvent (1034)   keyboard hook -> the capturing page
// and in option/skin/win32/skin_messages.h (the controls' own, 1094 ...).
#pragma once

#include <windows.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "device/clock.h"
#include "option/page_contract/keyboard_layout.h"
#include "option/page_contract/macro_library.h"
#include "option/page_contract/modal_rules.h"
#include "option/page_contract/win32/key_hook.h"
#include "settings/button_codes.h"
#include "settings/settings_block.h"

namespace mouse::app {

// The program chooser (CDlgProgSel), run modally over the main window.
class ProgramChooser {
 public:
  virtual ~ProgramChooser() = default;
  // Shows `path` and returns the path the user confirmed, at most
  // `maxLength` characters (the edit takes no more). Nothing when the user
  // cancelled, and nothing when the main window reloaded the settings or
  // began to close while the dialog ran: the answer belongs to a profile
  // that is no longer there.
  virtual std::optional<std::u16string> ChooseProgram(std::u16string_view path,
                                                      std::size_t maxLength) = 0;
};

// The restore confirmation (CDlgRestore), run modally over the main window.
class RestoreConfirmation {
 public:
  virtual ~RestoreConfirmation() = default;
  // The restore of every profile's factory settings. True when the user
  // confirmed, also when the main window reloaded the settings meanwhile
  // (the restore concerns no one profile); false when cancelled or closed,
  // or when the main window began to close meanwhile.
  virtual bool ConfirmRestore() = 0;
  // The reset of the selected slot. True when the user confirmed; false
  // when cancelled or closed, and false when the main window reloaded the
  // settings or began to close meanwhile: the slot confirmed belonged to a
  // profile that is gone.
  virtual bool ConfirmSlotReset() = 0;
};

class PageHost {
 public:
  virtual ~PageHost() = default;

  // The working copy every page edits. The reference stays valid as long
  // as the host; its content changes when the host reloads (Helper's 1254
  // and 1255, an import, a restore of the defaults), after which every page
  // gets Refresh. Pages never keep pointers into it across a message.
  virtual SettingsBlock& Working() = 0;
  // Text N of the language module; empty without the module.
  virtual const TextSource& Texts() const = 0;
  // The skin folder: pages pass it to SkinPage::SetSkinFolder (OptionPage
  // does that).
  virtual const std::filesystem::path& SkinFolder() const = 0;
  // The button slot being edited, 0..14; -1 while none is selected.
  virtual int SelectedSlot() const = 0;
  // The macro library (sequence.dat), kept in step with the profiles.
  virtual MacroLibrary& Library() = 0;
  // The window pages post their requests to (the main window).
  virtual HWND MainWindow() const = 0;
  virtual ProgramChooser& Programs() = 0;
  virtual RestoreConfirmation& Restore() = 0;
  // Key names and the macro recorder's time.
  virtual const KeyboardLayout& Keyboard() const = 0;
  virtual const Clock& Time() const = 0;
  // The scroll bar picture of the skinned lists (resource 145); it lives as
  // long as the host.
  virtual HBITMAP ScrollBarPicture() const = 0;
  // Opens a web address with the shell (the settings page).
  virtual void OpenWebPage(std::wstring_view address) = 0;
  // The rules every modal loop of the window runs through: a page runs its
  // popup menu with Modal().Run(concern, loop) and acts on the answer only
  // when Run returns true (no reload or close came meanwhile).
  virtual ModalRules& Modal() = 0;
  // The owner of the keyboard hook a shortcut capture or a macro recording
  // borrows.
  virtual win32::KeyHookOwner& KeyHooks() { return win32::SystemKeyHook(); }

  // Conveniences on top of the above.
  std::wstring Text(int id) const;
  // The current profile of the working copy; null when CurrentProfile is
  // outside 0..4.
  ProfileRecord* CurrentProfile();
  // PostMessageW to the main window.
  bool PostToMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
};

}  // namespace mouse::app
