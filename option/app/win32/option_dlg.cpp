// COptionDlg: creation, its pages (built, placed, shown, refreshed and
// stopped by the rows of kMainPages) and what it shows of the working copy.
#include "option/app/win32/option_dlg.h"

#include "framework/text.h"
#include "option/app/win32/language_module.h"
#include "option/buttons/macro_sync.h"
#include "option/buttons/win32/windows_keyboard_layout.h"
#include "option/page_contract/win32/page_templates.h"
#include "option/skin/win32/menu_frame_hook.h"
#include "option/skin/win32/skin_cache.h"
#include "option/skin/win32/startup_trace.h"
#include "resources/option_resource_ids.h"
#include "settings/coordination.h"
#include "settings/win32/registry_pointer_store.h"
#include "settings/win32/wide.h"

namespace mouse::app {

COptionDlg::COptionDlg(OptionEnvironment environment)
    : SkinPage(MainWindowTemplate(),
               skin::SkinSet::Fixed(u"main", u"main_mask.bmp", u"skin_main.ini"),
               skin::PageDrag::Self),
      environment_(std::move(environment)),
      keyboard_(std::make_unique<win32::WindowsKeyboardLayout>()),
      title_(win32::WidePtr(kOptionWindowTitle)) {
  SetSkinFolder(environment_.skinFolder);
  if (environment_.fileDialogs == nullptr) {
    ownFileDialogs_ = std::make_unique<SystemFileDialogs>(texts_);
    environment_.fileDialogs = ownFileDialogs_.get();
  }
  if (environment_.pointers == nullptr) {
    ownPointers_ = std::make_unique<win32::RegistryPointerStore>();
    environment_.pointers = ownPointers_.get();
  }
  if (environment_.clock != nullptr) {
    clock_ = environment_.clock;
  }
}

COptionDlg::~COptionDlg() {
  // The pages' windows go before the texts they were drawn with.
  if (hwnd() != nullptr) {
    DestroyWindow(hwnd());
  }
  for (std::unique_ptr<OptionPage>& page : pages_) {
    page.reset();
  }
}

ConfigurationFiles COptionDlg::Files() {
  return {environment_.programFolder, ansi_, *environment_.pointers};
}

FileDialogs& COptionDlg::Dialogs() { return *environment_.fileDialogs; }

void COptionDlg::OpenWebPage(std::wstring_view address) {
  EnsureCom();
  if (environment_.openWebPage) {
    environment_.openWebPage(address);
  }
}

// --- Creation ---

bool COptionDlg::OnCreate(const CREATESTRUCTW&) {
  using skin::StartupPhase;
  {
    const skin::startup_trace::Phase phase(StartupPhase::kSettings);
    AttachToHelper();
    libraryStore_ = std::make_unique<MacroLibraryStore>(environment_.macroLibraryFile);
    libraryStore_->LoadMacroLibrary(library_);
    SyncLibraryFromProfiles(library_, Working());
  }
  {
    const skin::startup_trace::Phase phase(StartupPhase::kLanguage);
    texts_.Load(environment_.languageModule);
  }
  const skin::startup_trace::Phase phase(StartupPhase::kPages);
  const CreationBatch batch;
  scrollBar_.reset(static_cast<HBITMAP>(LoadImageW(framework::ProgramInstance(),
                                                   MAKEINTRESOURCEW(MOUSE_RES_SCROLL_BAR),
                                                   IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
  CreatePages();
  BuildSkin();
  ShowContentPage(ContentPage::kStart);
  ApplyMaskRegion();
  return true;
}

void COptionDlg::AttachToHelper() {
  bool viewFailed = false;
  sharedBlock_ = win32::SharedBlock::Open(&viewFailed);
  if (sharedBlock_ != nullptr) {
    sharedBlock_->SetWaitLimit(environment_.sharedBlockWaitMs);
  }
  if (viewFailed) {
    framework::DebugPrint(L"Could not map view of file.\n");
  }
  // A mapping without a view is no Helper to work with: Option then works
  // on the files alone, and posts nothing.
  SharedBlockView* view =
      sharedBlock_ != nullptr && sharedBlock_->HasView() ? sharedBlock_.get() : nullptr;
  blocks_ = std::make_unique<OptionBlocks>(view);
  blocks_->Attach([this](SettingsBlock& block) { LoadConfiguration(block, Files()); });
}

void COptionDlg::CreatePages() {
  for (const MainPage& row : kMainPages) {
    std::unique_ptr<OptionPage>& page = pages_[static_cast<std::size_t>(row.id)];
    page = environment_.createPage ? environment_.createPage(row.id, *this)
                                   : CreateMainPage(row.id, *this);
    // The pages the window opens with; the others follow its first paint
    // (BuildNextHiddenPage).
    if (page && row.atStart) {
      pageBuilt_[static_cast<std::size_t>(row.id)] = true;
      PlacePage(*page, row.area);
    }
  }
}

bool COptionDlg::HiddenPagesBuilt() const {
  for (const MainPage& row : kMainPages) {
    if (PageOf(row.id) != nullptr && !pageBuilt_[static_cast<std::size_t>(row.id)]) {
      return false;
    }
  }
  return true;
}

void COptionDlg::BuildPage(MainPageId id) {
  OptionPage* page = PageOf(id);
  bool& built = pageBuilt_[static_cast<std::size_t>(id)];
  if (page == nullptr || built) {
    return;
  }
  built = true;
  const MainPage& row = MainPageOf(id);
  PlacePage(*page, row.area);
  if (page->hwnd() == nullptr) {
    return;
  }
  page->Refresh();
  if (id == MainPageId::kSetButtonPage) {
    page->ShowTab(0);
  }
  // A chooser built after a slot was picked shows that slot.
  if (row.chooser) {
    RefreshChoosers(static_cast<ChooserSet>(*row.chooser));
  }
}

void COptionDlg::BuildNextHiddenPage() {
  // The pages the start page's tabs and the settings button show come
  // first, then the button tabs, then the choosers.
  const auto rank = [](const MainPage& row) { return row.chooser ? 2 : row.content ? 0 : 1; };
  const MainPage* next = nullptr;
  for (const MainPage& row : kMainPages) {
    if (PageOf(row.id) != nullptr && !pageBuilt_[static_cast<std::size_t>(row.id)] &&
        (next == nullptr || rank(row) < rank(*next))) {
      next = &row;
    }
  }
  if (next != nullptr) {
    BuildPage(next->id);
  }
}

void COptionDlg::OnIdleTick() {
  if (!HiddenPagesBuilt()) {
    BuildNextHiddenPage();
    return;
  }
  // Then the pictures: what this start decoded, and the states a hover or
  // a press brings, go to disk for the next start, one per tick.
  if (skin::StoreNextSkinPictureOnDisk()) {
    return;
  }
  KillTimer(kIdleWorkTimer);
  // Last, when nothing else waits: COM for the dialogs and the shell (a
  // dialog opened before starts it itself).
  EnsureCom();
}

void COptionDlg::PlacePage(OptionPage& page, const AreaRect& area) {
  if (page.CreatePage(hwnd())) {
    SetWindowPos(page.hwnd(), nullptr, area.left, area.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

OptionPage* COptionDlg::PageOf(MainPageId id) const {
  return pages_[static_cast<std::size_t>(id)].get();
}

OptionPage* COptionDlg::Built(MainPageId id) const {
  OptionPage* page = PageOf(id);
  return page != nullptr && page->hwnd() != nullptr ? page : nullptr;
}

std::vector<OptionPage*> COptionDlg::AllPages() const {
  std::vector<OptionPage*> pages;
  for (const MainPage& row : kMainPages) {
    if (OptionPage* page = Built(row.id)) {
      pages.push_back(page);
    }
  }
  return pages;
}

void COptionDlg::SetIcons() {
  const auto load = [](int size) {
    return static_cast<HICON>(LoadImageW(framework::ProgramInstance(),
                                         MAKEINTRESOURCEW(MOUSE_RES_OPTION_ICON), IMAGE_ICON, size,
                                         size, LR_DEFAULTCOLOR));
  };
  bigIcon_.reset(load(GetSystemMetrics(SM_CXICON)));
  smallIcon_.reset(load(GetSystemMetrics(SM_CXSMICON)));
  Send(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
  Send(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

bool COptionDlg::OnInitDialog() {
  {
    const skin::startup_trace::Phase phase(skin::StartupPhase::kShow);
    ShowStartState();
  }
  // From here until its first complete paint the window is on its way to
  // the screen.
  skin::startup_trace::Switch(skin::StartupPhase::kPaint);
  return true;
}

void COptionDlg::ShowStartState() {
  SetIcons();
  SetWindowTextW(hwnd(), title_.c_str());
  RECT window{};
  GetWindowRect(hwnd(), &window);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  SetWindowPos(hwnd(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

  if (OptionPage* layout = Built(MainPageId::kLayout)) {
    ShowWindow(layout->hwnd(), SW_SHOW);
  }
  ShowLeftColumn(false);
  if (OptionPage* tabs = PageOf(MainPageId::kSetPage)) {
    tabs->ShowTab(0);
  }
  Button<kKeySettings>().SetCheck(0);
  ShowContentPage(ContentPage::kStart);
  Refresh();
}

void COptionDlg::OnPaint() {
  SkinPage::OnPaint();
  if (!firstPaintSeen_) {
    // Timers come when no window of the thread has anything left to paint
    // and no input is waiting: the first one after this paint marks the
    // first complete paint, and from then on the pages hidden at start are
    // built one per tick, so a click in between is answered at once (a
    // page it needs is built on the spot).
    firstPaintSeen_ = true;
    SetTimer(kIdleWorkTimer, 0);
  }
}

void COptionDlg::OnStartTimer() {
  if (!firstPaintDone_) {
    firstPaintDone_ = true;
    skin::startup_trace::FirstPaintDone(hwnd());
    // No menu opens before the window is on the screen: until then the
    // thread's windows are made without a hook to ask.
    if (!skin::MenuFrameHook::Installed()) {
      menuFrameInstalled_ = skin::MenuFrameHook::Install();
    }
    return;
  }
  OnIdleTick();
}

void COptionDlg::EnsureCom() {
  if (!com_) {
    com_ = std::make_unique<framework::ComInitializer>();
  }
}

void COptionDlg::OnDestroy() {
  wait_.End();
  EndWait();
  // The working copy is not applied any more: what a recording stored stays
  // in its macro, and nothing is assigned.
  for (OptionPage* page : AllPages()) {
    page->StopCapture();
  }
  if (libraryStore_) {
    libraryStore_->SaveMacroLibrary(library_);
  }
  library_.FreeMacroLibrary();
  // What this start decoded spares the next one the decoder.
  skin::StoreDecodedSkinPicturesOnDisk();
  if (menuFrameInstalled_) {
    skin::MenuFrameHook::Remove();
    menuFrameInstalled_ = false;
  }
  SkinPage::OnDestroy();
}

// --- What the window shows ---

void COptionDlg::Refresh() {
  RefreshPages();
  RefreshChoosers(kAllChoosers);
}

void COptionDlg::RefreshPages() {
  ShowProfileControls();
  for (OptionPage* page : AllPages()) {
    page->Refresh();
  }
}

void COptionDlg::RefreshChoosers(ChooserSet choosers) {
  const MacroKeyInfo* record = SlotRecord(Working(), selectedSlot_);
  if (record == nullptr) {
    return;
  }
  const MacroKeyInfo copy = *record;
  for (const MainPage& row : kMainPages) {
    OptionPage* page = Built(row.id);
    if (row.chooser && Contains(choosers, *row.chooser) && page != nullptr) {
      page->ShowRecord(selectedSlot_, copy);
    }
  }
}

void COptionDlg::StopCaptures() {
  for (OptionPage* page : AllPages()) {
    if (const std::optional<AssignmentMessage> stored = page->StopCapture()) {
      OnAssignment(stored->wParam, stored->lParam);
    }
  }
}

void COptionDlg::ShowContentPage(ContentPage page) {
  StopCaptures();
  BuildPage(PageShowing(page));
  OptionPage* shown = Page(page);
  for (const MainPage& row : kMainPages) {
    OptionPage* candidate = Built(row.id);
    if (row.content && candidate != nullptr && candidate != shown) {
      ShowWindow(candidate->hwnd(), SW_HIDE);
    }
  }
  if (shown != nullptr && shown->hwnd() != nullptr) {
    ShowWindow(shown->hwnd(), SW_SHOW);
  }
  shownContent_ = page;
}

void COptionDlg::ShowLeftColumn(bool buttonTabs) {
  if (buttonTabs) {
    BuildPage(MainPageId::kSetButtonPage);
  }
  OptionPage* show = Built(buttonTabs ? MainPageId::kSetButtonPage : MainPageId::kSetPage);
  OptionPage* hide = Built(buttonTabs ? MainPageId::kSetPage : MainPageId::kSetButtonPage);
  if (hide != nullptr) ShowWindow(hide->hwnd(), SW_HIDE);
  if (show != nullptr) ShowWindow(show->hwnd(), SW_SHOW);
}

bool COptionDlg::ButtonTabsShown() const {
  const OptionPage* tabs = PageOf(MainPageId::kSetButtonPage);
  return tabs != nullptr && IsWindowVisible(tabs->hwnd());
}

OptionPage* COptionDlg::Page(ContentPage page) const {
  // A page type without a page of its own shows the start page.
  OptionPage* shown = PageOf(PageShowing(page));
  return shown != nullptr ? shown : PageOf(MainPageId::kStart);
}

bool COptionDlg::PreTranslateMessage(MSG& message) {
  // Enter, Escape and Space go to the window they were meant for, never to
  // the dialog manager: they are not OK or Cancel here.
  if (IsDialogKey(message)) {
    return false;
  }
  return SkinPage::PreTranslateMessage(message);
}

}  // namespace mouse::app
