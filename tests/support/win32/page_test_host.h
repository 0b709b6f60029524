// A host for one page of Option's main window, without the main window:
// the working copy, the texts of the program folder's language module, the
// program folder's skin, a visible window standing in for the main window
// (the page's parent, recording every request the page posts), and the
// two pop-up dialogs answered from queues. Page tests create their page
// here, drive it with posted messages or synthetic input, and check the
// block, the requests and the pixels.
//
//   PageTestHost host;
//   CDlgSetting page(host);
//   ASSERT_TRUE(host.Show(page));
//   host.restoreAnswers.push_back(true);
//   ClickCentreOf(restoreButton);           // the page's own control
//   host.PumpUntil([&] { return !host.Requests(kMsgAssignment).empty(); });
//   EXPECT_EQ(host.restoreRequests, 1);
//
// Test programs link option_page_test_host (which brings Option's own
// pictures: scroll bar, event icons, submenu arrow).
#pragma once

#include <windows.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/handles.h"
#include "manual_clock.h"
#include "option/page_contract/macro_library.h"
#include "option/page_contract/page_types.h"
#include "option/page_contract/win32/option_page.h"
#include "option/page_contract/win32/page_host.h"
#include "settings/settings_block.h"

namespace mouse::app::testing {

struct PostedRequest {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

class PageTestHost final : public PageHost, public ProgramChooser, public RestoreConfirmation {
 public:
  // The block holds the factory defaults with profile 0 current; the main
  // window stand-in (770 x 680, like the main window) is shown at the top
  // left of the screen.
  PageTestHost();
  ~PageTestHost() override;
  PageTestHost(const PageTestHost&) = delete;
  PageTestHost& operator=(const PageTestHost&) = delete;

  // --- What the test sets and reads ---
  std::unique_ptr<SettingsBlock> block;
  MacroLibrary library;
  int selectedSlot = -1;
  mouse::testing::ManualClock clock;
  // Texts: the program folder's Lang.dll unless a test gives others.
  const TextSource* texts = nullptr;
  // Answers of the program chooser, one per call (an empty queue answers
  // "cancelled"), and what each call was given.
  std::deque<std::optional<std::u16string>> programAnswers;
  std::vector<std::u16string> programRequests;
  std::vector<std::size_t> programMaxLengths;
  // Answers of the restore confirmation, one per call of ConfirmRestore or
  // ConfirmSlotReset (empty queue: cancelled), and how often each was asked.
  std::deque<bool> restoreAnswers;
  int restoreRequests = 0;
  int slotResetRequests = 0;
  std::vector<std::wstring> openedWebPages;
  // The keyboard hook the pages get; null: the process's real one.
  win32::KeyHookOwner* keyHook = nullptr;
  // The rules the pages' modal loops run through (a test reloads or closes
  // through them while a menu is open).
  ModalRules modal;

  // Creates the page in the main window stand-in at `area` (client
  // coordinates of the main window) and shows it. The default area is the
  // content area.
  bool Show(OptionPage& page, AreaRect area = kContentArea);
  // The requests the page posted to the main window, in order.
  std::vector<PostedRequest> Requests(UINT message) const;
  void ClearRequests();
  // A screen point of the stand-in's client area.
  POINT ScreenPoint(int x, int y) const;

  // Handles messages as the program's loop does (PreTranslateMessage
  // first), for a while or until `done`.
  static void Pump(DWORD milliseconds);
  static bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);

  // --- PageHost ---
  SettingsBlock& Working() override { return *block; }
  const TextSource& Texts() const override;
  const std::filesystem::path& SkinFolder() const override { return skinFolder_; }
  void SetSkinFolder(std::filesystem::path folder) { skinFolder_ = std::move(folder); }
  int SelectedSlot() const override { return selectedSlot; }
  MacroLibrary& Library() override { return library; }
  HWND MainWindow() const override;
  ProgramChooser& Programs() override { return *this; }
  RestoreConfirmation& Restore() override { return *this; }
  const KeyboardLayout& Keyboard() const override;
  const Clock& Time() const override { return clock; }
  HBITMAP ScrollBarPicture() const override { return scrollBar_.get(); }
  void OpenWebPage(std::wstring_view address) override;
  ModalRules& Modal() override { return modal; }
  win32::KeyHookOwner& KeyHooks() override {
    return keyHook != nullptr ? *keyHook : PageHost::KeyHooks();
  }

  // --- ProgramChooser, RestoreConfirmation ---
  std::optional<std::u16string> ChooseProgram(std::u16string_view path,
                                              std::size_t maxLength) override;
  bool ConfirmRestore() override;
  bool ConfirmSlotReset() override;

 private:
  bool NextRestoreAnswer();
  class StandIn;
  std::unique_ptr<StandIn> main_;
  std::filesystem::path skinFolder_;
  framework::ModuleHandle language_;
  std::unique_ptr<TextSource> languageTexts_;
  std::unique_ptr<KeyboardLayout> keyboard_;
  framework::GdiBitmap scrollBar_;
};

}  // namespace mouse::app::testing
