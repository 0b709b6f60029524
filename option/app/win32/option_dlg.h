// COptionDlg: Option's only top-level window. It owns the two copies of the
// settings block, hosts every page (page_host.h), carries out the pages'
// requests, applies to Helper, and follows Helper's messages.
//
// Files: option_dlg.cpp (creation, the pages, refresh),
// option_dlg_controls.cpp (the window's own controls and what they show),
// option_dlg_requests.cpp (the pages' requests, Helper's messages, apply,
// the wait and closing), option_dlg_profile.cpp (rename, program, import,
// export, restore, the modal dialogs), option_dlg_language.cpp (the
// language chooser and the switch of every text).
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "device/clock.h"
#include "framework/com.h"
#include "framework/handles.h"
#include "option/app/apply_wait.h"
#include "option/app/language_choice.h"
#include "option/app/main_controls.h"
#include "option/app/win32/file_dialogs.h"
#include "option/app/win32/language_module.h"
#include "option/app/win32/option_environment.h"
#include "option/app/win32/page_factory.h"
#include "option/buttons/macro_library_file.h"
#include "option/buttons/slot_assignment.h"
#include "option/page_contract/macro_library.h"
#include "option/page_contract/modal_rules.h"
#include "option/page_contract/page_types.h"
#include "option/page_contract/win32/page_host.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/skin_page.h"
#include "option/skin/win32/skin_tooltips.h"
#include "settings/configuration.h"
#include "settings/option_blocks.h"
#include "settings/win32/shared_block.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::app {

// The timer of the work that waits for the first complete paint: the pages
// hidden at start, built one per tick, then the skin pictures stored on
// disk for the next start.
inline constexpr UINT_PTR kIdleWorkTimer = 2;

class COptionDlg final : public skin::SkinPage,
                         public PageHost,
                         public ProgramChooser,
                         public RestoreConfirmation {
 public:
  explicit COptionDlg(OptionEnvironment environment);
  ~COptionDlg() override;

  // The main window's controls by their "BUTTONINFO" keys (main_controls.h);
  // null for a key without a control.
  skin::CBitmapBtn* Control(int key);
  // The page shown in the content area, and the visible left-column page.
  ContentPage ShownContentPage() const { return shownContent_; }
  bool ButtonTabsShown() const;
  OptionPage* Page(ContentPage page) const;
  const OptionBlocks& Blocks() const { return *blocks_; }
  bool Waiting() const { return wait_.Waiting(); }
  bool Attached() const { return blocks_ != nullptr && blocks_->attached(); }
  const std::wstring& Title() const { return title_; }
  // Whether no page hidden at start waits to be built.
  bool HiddenPagesBuilt() const;

  bool PreTranslateMessage(MSG& message) override;

  // --- PageHost ---
  SettingsBlock& Working() override { return blocks_->working(); }
  const TextSource& Texts() const override { return texts_; }
  const std::filesystem::path& SkinFolder() const override { return environment_.skinFolder; }
  int SelectedSlot() const override { return selectedSlot_; }
  MacroLibrary& Library() override { return library_; }
  HWND MainWindow() const override { return hwnd(); }
  ProgramChooser& Programs() override { return *this; }
  RestoreConfirmation& Restore() override { return *this; }
  const KeyboardLayout& Keyboard() const override { return *keyboard_; }
  const Clock& Time() const override { return *clock_; }
  HBITMAP ScrollBarPicture() const override { return scrollBar_.get(); }
  void OpenWebPage(std::wstring_view address) override;
  ModalRules& Modal() override { return rules_; }

  // --- ProgramChooser, RestoreConfirmation ---
  std::optional<std::u16string> ChooseProgram(std::u16string_view path,
                                              std::size_t maxLength) override;
  bool ConfirmRestore() override;
  bool ConfirmSlotReset() override;

 protected:
  bool OnCreate(const CREATESTRUCTW& create) override;
  bool OnInitDialog() override;
  void CreateControls(skin::SkinBuild& build) override;
  void PaintOver(HDC dc) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  void OnTimer(UINT_PTR id) override;
  void OnPaint() override;
  void OnDestroy() override;
  void OnOK() override;
  void OnCancel() override;

 private:
  // Creation.
  void AttachToHelper();
  // The pages the window opens with (the tab bar, the mouse picture, the
  // start page) at creation; the hidden ones after the first paint, one at
  // a time, or at once when one of them is needed earlier.
  void CreatePages();
  // Builds a page hidden at start (once; nothing for a page built).
  void BuildPage(MainPageId id);
  void OnIdleTick();
  void BuildNextHiddenPage();
  void OnStartTimer();
  // COM for the window's thread, once the pages hidden at start are built
  // or when a dialog or the shell needs it earlier (loading OLE costs the
  // start, and a click right after it).
  void EnsureCom();
  void PlacePage(OptionPage& page, const AreaRect& area);
  void SetIcons();
  void ShowStartState();
  ConfigurationFiles Files();

  // What the window shows.
  void Refresh();
  // The profile controls and every page, the choosers left as they are.
  void RefreshPages();
  void RefreshChoosers(ChooserSet choosers);
  void ShowContentPage(ContentPage page);
  void ShowLeftColumn(bool buttonTabs);
  void ShowProfileControls();
  // Ends a running capture or recording before anything changes what the
  // selected slot is, or the window applies, reloads, opens a dialog or
  // closes; the macro a recording stored is assigned at once, to the slot
  // it was recorded for.
  void StopCaptures();
  // A page by its row; null when the factory gave none.
  OptionPage* PageOf(MainPageId id) const;
  // The same once its window exists.
  OptionPage* Built(MainPageId id) const;
  // Every page whose window exists, in the order of kMainPages.
  std::vector<OptionPage*> AllPages() const;
  FileDialogs& Dialogs();

  // The label of a control: its caption, and its window text (what
  // accessibility tools and the tests read).
  static void SetCaption(skin::CBitmapBtn& button, const std::wstring& text);
  // The window's own buttons: a press carries out its row's action.
  // The control of `key`, which the table must have.
  template <MainKey key>
  skin::CBitmapBtn& Button() {
    constexpr int row = MainControlRow(key);
    static_assert(row >= 0, "a control of the main window without its row in kMainControls");
    return controls_[row];
  }
  void Perform(const MainControl& control);
  void OnPreviousProfile();
  void OnNextProfile();
  void OnLighting(int index);
  void OnColour(int index);
  void OnSettingsButton();
  void OnRename();
  void OnProgram();
  void OnImport();
  void OnExport();

  // The language chooser (option_dlg_language.cpp): the entries of the
  // installed languages, none without a choice; the switch of every text.
  std::vector<LanguageEntry> LanguageChoices() const;
  void OnLanguageButton();
  void SwitchLanguage(const Language& language);
  // The window's own texts from texts_: captions, the language's short
  // name.
  void LoadTexts();

  // The pages' requests and Helper's messages.
  void OnShowTab(WPARAM pageType);
  void OnAssignment(WPARAM wParam, LPARAM lParam);
  void OnSlotSelected(WPARAM wParam, LPARAM lParam);
  void RestoreAllDefaults();
  void OnReadBack();
  void OnProfileChanged();
  void OnDeviceChanged();
  // Helper's block replaced the working copy.
  void AfterReload();

  // Apply and its wait. An apply asked for during the wait runs when it
  // ends (EndWait). False when nothing was applied because the block could
  // not reach Helper (the user is told).
  bool Apply(bool restoredDefaults);
  void BeginWait();
  void EndWait();
  void OnApplyDone();

  // Closing, also from inside a modal dialog: the dialogs end first.
  void Close(INT_PTR result);
  void EndOpenDialogs();

  // Tells the user, in a message box over the window.
  void ShowMessage(int text);
  // The profile a dialog edits, if it is still the current one.
  ProfileRecord* ProfileAfterDialog(int profile);

  OptionEnvironment environment_;
  std::unique_ptr<FileDialogs> ownFileDialogs_;
  std::unique_ptr<PointerStore> ownPointers_;
  win32::WindowsCodePage ansi_;
  std::unique_ptr<win32::SharedBlock> sharedBlock_;
  std::unique_ptr<OptionBlocks> blocks_;
  MacroLibrary library_;
  std::unique_ptr<MacroLibraryStore> libraryStore_;
  LanguageTexts texts_;
  std::unique_ptr<KeyboardLayout> keyboard_;
  SteadyClock steadyClock_;
  const Clock* clock_ = &steadyClock_;
  framework::GdiBitmap scrollBar_;
  framework::IconHandle bigIcon_;
  framework::IconHandle smallIcon_;
  std::wstring title_;
  std::unique_ptr<framework::ComInitializer> com_;

  // Pages (destroyed before the module of their texts).
  // One for each row of kMainPages, by MainPageId.
  std::array<std::unique_ptr<OptionPage>, kMainPageCount> pages_;
  ContentPage shownContent_ = ContentPage::kStart;
  // The pages whose window has been made, or tried.
  std::array<bool, kMainPageCount> pageBuilt_{};
  bool firstPaintSeen_ = false;
  bool firstPaintDone_ = false;
  // The menu frame hook, put in place by this window after its first paint.
  bool menuFrameInstalled_ = false;
  int selectedSlot_ = -1;

  // The window's controls, one for each row of kMainControls.
  std::array<skin::CBitmapBtn, kMainControlCount> controls_;
  skin::SkinTooltips tips_;

  ApplyWait wait_;
  bool holdingMouse_ = false;  // the wait's capture, cursor and timer
  HWND helperWindow_ = nullptr;
  // Every modal loop of the window and its pages (dialogs, the browse
  // dialog, popup menus) runs through these rules: captures end before it,
  // its answer is dropped when a reload or a close came meanwhile, and a
  // close that waited for it follows it.
  // COM starts before the first of them, if it has not yet (a dialog may
  // load parts of the shell).
  ModalRules rules_{{.beforeLoop =
                         [this] {
                           EnsureCom();
                           StopCaptures();
                         },
                     .closeDue = [this] { Post(WM_CLOSE); }}};
};

}  // namespace mouse::app
