// Option's main window in the test process: a program folder of its own,
// the program folder's skin and language module, file dialogs that answer
// from queues, pages that record what the main window asks of them, and,
// when a test wants one, a stand-in for Helper (its window and the shared
// block it publishes).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "option/app/win32/option_dlg.h"
#include "recording_window.h"
#include "settings/settings_block.h"
#include "settings/win32/shared_block.h"
#include "temp_folder.h"

namespace mouse::app::testing {

// File dialogs that answer from queues (an empty queue: cancelled) and
// record the folders they were opened in.
class ScriptedFileDialogs final : public FileDialogs {
 public:
  std::deque<std::optional<std::filesystem::path>> exportAnswers, importAnswers, programAnswers;
  std::vector<std::filesystem::path> folders;
  // Runs while a dialog is "open" (a message loop of its own), before it
  // answers.
  std::function<void()> whileOpen;

  std::optional<std::filesystem::path> ChooseExportFile(
      HWND owner, const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> ChooseImportFile(
      HWND owner, const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> ChooseProgramFile(HWND owner) override;

 private:
  std::optional<std::filesystem::path> Answer(
      std::deque<std::optional<std::filesystem::path>>& answers);
};

// `action` runs once, with the next pop-up dialog owned by `owner`, as soon
// as it is up (from inside the dialog's own loop).
void OnNextDialog(HWND owner, std::function<void(HWND dialog)> action);
// The first control of a pop-up at the centre of `key` of its ini file in
// the program folder's skin.
HWND DialogControl(HWND dialog, const std::u16string& iniName, int key);
// Posts a key press (down only) or release to a window.
void PostKey(HWND window, UINT message, WPARAM key);
// Sets the text of a dialog's edit control.
void SetEditText(HWND dialog, int editId, const std::wstring& text);
std::wstring EditText(HWND dialog, int editId);
// A click on an image button of a pop-up (its BN_CLICKED).
void ClickButton(HWND button);

// A page that records the main window's calls in a shared log and hands
// out what the test prepared.
class RecordingPage final : public OptionPage {
 public:
  RecordingPage(PageHost& host, SkinSet skinSet, std::string name, std::vector<std::string>& log)
      : OptionPage(host, std::move(skinSet)), name_(std::move(name)), log_(log) {}

  std::optional<CapturedKeyStroke> capture;
  MacroKeyInfo shown{};
  int shownSlot = -1;
  int tab = -1;
  // The library's size when the page was last refreshed.
  std::size_t librarySizeAtRefresh = 0;

  void Refresh() override;
  void ShowRecord(int slot, const MacroKeyInfo& record) override;
  void ShowTab(int shownTab) override;
  std::optional<AssignmentMessage> StopCapture() override;
  void Applied() override;
  void Discarded() override;
  // What StopCapture hands to the main window (a recording's assignment).
  std::optional<AssignmentMessage> stopped;
  std::optional<CapturedKeyStroke> CapturedKey() const override { return capture; }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class OptionWindowTest : public ::testing::Test {
 protected:
  OptionWindowTest();
  ~OptionWindowTest() override;

  // Helper's stand-in: publishes `block` in a shared block and shows a
  // window with Helper's title that records what Option posts. Before
  // OpenWindow.
  void StartHelper(const SettingsBlock& block);
  // Helper publishes a new block (then the test posts 1254, 1255 or 1257).
  void Publish(const SettingsBlock& block);
  SettingsBlock Shared() const;
  void StopHelperWindow();
  // The apply requests Helper's stand-in has received, once there are at
  // least `count` of them or after a few seconds of handling messages.
  std::vector<mouse::testing::Received> AppliesReceived(size_t count);

  // Creates the main window (modeless, shown) and, unless told otherwise,
  // waits until the pages hidden at start are built. False when it failed.
  bool OpenWindow(bool waitForHiddenPages = true);
  COptionDlg& Window() { return *window_; }
  HWND Main() const { return window_->hwnd(); }
  SettingsBlock& Working() { return window_->Working(); }
  // A click on the main window's control at `key` (its BN_CLICKED).
  void Click(int key);
  // The window text of a control at `key` (its caption).
  std::wstring CaptionOf(int key);
  // The text the tooltip of a control at `key` shows: its tooltip control's
  // once the mouse has come to the button and made it, else the text it is
  // made with.
  std::wstring TipOf(int key);
  bool Checked(int key);
  bool Enabled(int key);
  // Posts a message to the main window and handles it.
  void PostToMain(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

  void OnNextDialog(std::function<void(HWND dialog)> action) {
    testing::OnNextDialog(Main(), std::move(action));
  }

  static void Pump(DWORD milliseconds);
  static bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs = 3000);

  std::filesystem::path Folder() const { return folder_.path(); }
  SettingsBlock LoadFiles() const;

  mouse::testing::TempFolder folder_;
  ScriptedFileDialogs dialogs_;
  OptionEnvironment environment_;
  std::vector<std::string> log_;
  // The recording page of a row of kMainPages, named as the row, which the
  // fixture's main window gets unless a test gives it another factory
  // (owned by the window; valid while it exists).
  RecordingPage* Recorded(MainPageId id) const { return recorded_[static_cast<std::size_t>(id)]; }
  std::unique_ptr<OptionPage> MakeRecordingPage(MainPageId id, PageHost& host);
  std::unique_ptr<win32::SharedBlock> shared_;
  std::unique_ptr<mouse::testing::RecordingWindow> helper_;
  std::unique_ptr<COptionDlg> window_;

 private:
  std::array<RecordingPage*, kMainPageCount> recorded_{};
  class NoPointers;
  std::unique_ptr<PointerStore> pointers_;
};

}  // namespace mouse::app::testing
