// COptionDlg: creation, the window's controls and legend, what it shows of
// the working copy, and its pages.
#include "option/app/win32/option_dlg.h"

#include <string>

#include "framework/dc.h"
#include "framework/text.h"
#include "option/app/main_view.h"
#include "option/app/win32/dimmed_picture.h"
#include "option/app/win32/language_module.h"
#include "option/buttons/macro_sync.h"
#include "option/buttons/win32/windows_keyboard_layout.h"
#include "option/page_contract/win32/page_templates.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "resources/option_resource_ids.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/win32/module_text_source.h"
#include "settings/win32/registry_pointer_store.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

namespace {

constexpr COLORREF kBackground = skin::kPanelColour;

// The legend the window paints at x = 599 beside its lighting and colour
// buttons: (y, text, colour).
struct LegendRow {
  int y;
  int text;
  COLORREF colour;
};
constexpr LegendRow kLegend[] = {
    {98, kTextLightingModeA, RGB(255, 255, 255)},
    {120, kTextLightingModeB, RGB(255, 255, 255)},
    {142, kTextLightingOff, RGB(255, 255, 255)},
    {205, kTextColourNone, RGB(255, 255, 255)},
    {226, kTextColourRed, RGB(255, 0, 0)},
    {247, kTextColourYellow, RGB(255, 255, 0)},
    {268, kTextColourGreen, RGB(0, 255, 0)},
    {290, kTextColourCyan, RGB(0, 255, 255)},
    // Pure blue cannot be read on the dark panel: a lighter blue.
    {312, kTextColourBlue, RGB(80, 110, 255)},
    {332, kTextColourMagenta, RGB(255, 0, 255)},
};
constexpr int kLegendX = 599;
// What a centred caption of an image button leaves of its width.
constexpr int kCaptionMargins = 10;

// The label of a control: its caption, and its window text (what
// accessibility tools and the tests read).
void SetCaption(skin::CBitmapBtn& button, const std::wstring& text) {
  button.Text = text;
  if (button.hwnd() != nullptr) {
    SetWindowTextW(button.hwnd(), text.c_str());
    InvalidateRect(button.hwnd(), nullptr, FALSE);
  }
}

}  // namespace

COptionDlg::COptionDlg(OptionEnvironment environment)
    : SkinPage(MainWindowTemplate(),
               skin::SkinSet::Fixed(u"main", u"main_mask.bmp", u"skin_main.ini"),
               skin::PageDrag::Self),
      environment_(std::move(environment)),
      texts_(std::make_unique<win32::ModuleTextSource>(nullptr)),
      keyboard_(std::make_unique<win32::WindowsKeyboardLayout>()),
      title_(win32::WidePtr(kOptionWindowTitle)) {
  SetSkinFolder(environment_.skinFolder);
  if (environment_.fileDialogs == nullptr) {
    ownFileDialogs_ = std::make_unique<SystemFileDialogs>();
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
  if (environment_.openWebPage) {
    environment_.openWebPage(address);
  }
}

// --- Creation ---

bool COptionDlg::OnCreate(const CREATESTRUCTW&) {
  AttachToHelper();
  libraryStore_ = std::make_unique<MacroLibraryStore>(environment_.macroLibraryFile);
  libraryStore_->LoadMacroLibrary(library_);
  SyncLibraryFromProfiles(library_, Working());
  language_ = LoadLanguageModule(environment_.languageModule);
  texts_ = std::make_unique<win32::ModuleTextSource>(language_.get());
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
    // (BuildHiddenPages).
    if (page && row.atStart) {
      PlacePage(*page, row.area);
    }
  }
}

void COptionDlg::BuildHiddenPages() {
  if (hiddenPagesBuilt_) {
    return;
  }
  hiddenPagesBuilt_ = true;
  for (const MainPage& row : kMainPages) {
    OptionPage* page = PageOf(row.id);
    if (row.atStart || page == nullptr || page->hwnd() != nullptr) {
      continue;
    }
    PlacePage(*page, row.area);
    if (page->hwnd() != nullptr) {
      page->Refresh();
    }
  }
  if (OptionPage* buttonTabs = Built(MainPageId::kSetButtonPage)) {
    buttonTabs->ShowTab(0);
  }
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

void COptionDlg::CreateControls(skin::SkinBuild& build) {
  for (std::size_t row = 0; row < kMainControlCount; ++row) {
    const MainControl& control = kMainControls[row];
    skin::CBitmapBtn& button = controls_[row];
    const skin::SkinItem item = build.AddButton(button, control.key);
    if (button.hwnd() == nullptr) {
      continue;
    }
    if (control.action == MainAction::kNone) {
      // Captions and pictures: shown as they are, never pressed.
      EnableWindow(button.hwnd(), FALSE);
    } else if (!item.Text().empty()) {
      button.SetTooltipText(std::wstring(win32::Wide(item.Text())).c_str(), true);
    }
  }

  // The skin's disabled picture is its normal one: a profile arrow that
  // cannot be used is faded, so it does not look usable.
  for (skin::CBitmapBtn* arrow : {&Button<kKeyPrevious>(), &Button<kKeyNext>()}) {
    arrow->SetImage(skin::ButtonImage::Disabled,
                    DimmedCopy(arrow->Image(skin::ButtonImage::Normal), kBackground, 65));
  }

  for (std::size_t row = 0; row < kMainControlCount; ++row) {
    if (kMainControls[row].text != 0) {
      SetCaption(controls_[row], Text(kMainControls[row].text));
    }
  }
}

skin::CBitmapBtn* COptionDlg::Control(int key) {
  const int row = MainControlRow(key);
  return row >= 0 ? &controls_[static_cast<std::size_t>(row)] : nullptr;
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
  SetCaption(Button<kKeyLanguage>(), LanguageCaption(environment_.languageModule));
  Refresh();
  // The hidden pages are built once the window has shown itself: the user
  // sees it complete without waiting for pages nobody looks at yet.
  Post(kMsgBuildHiddenPages);
  return true;
}

void COptionDlg::PaintOver(HDC dc) {
  SetBkColor(dc, kBackground);
  for (const LegendRow& row : kLegend) {
    skin::DrawUiText(dc, kLegendX, row.y, Text(row.text), row.colour, {18, 7});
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
  SkinPage::OnDestroy();
}

// --- What the window shows ---

void COptionDlg::ShowProfileControls() {
  const MainView view = ViewOfBlock(Working());
  skin::CBitmapBtn& previous = Button<kKeyPrevious>();
  skin::CBitmapBtn& next = Button<kKeyNext>();
  skin::CBitmapBtn& profile = Button<kKeyProfile>();
  if (previous.hwnd() != nullptr) EnableWindow(previous.hwnd(), view.previousEnabled);
  if (next.hwnd() != nullptr) EnableWindow(next.hwnd(), view.nextEnabled);
  // The caption shows the number even when the name is too long for it;
  // the window text keeps the whole caption.
  SetCaption(profile, std::wstring(win32::Wide(view.profileCaption)));
  if (profile.hwnd() != nullptr && IsProfileIndex(Working().CurrentProfile)) {
    RECT client{};
    GetClientRect(profile.hwnd(), &client);
    const framework::GdiFont font = skin::CreateUiFont({profile.FontHeight, profile.FontWidth});
    framework::MemoryDC dc(nullptr);
    framework::SelectObjectGuard select(dc, font.get());
    const auto measure = [&dc](std::u16string_view text) {
      SIZE size{};
      const std::wstring_view wide = win32::Wide(text);
      GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
      return static_cast<int>(size.cx);
    };
    const int current = Working().CurrentProfile;
    profile.Text = std::wstring(
        win32::Wide(FitProfileCaption(FixedText(Working().Profiles[current].ProFileName), current,
                                      client.right - kCaptionMargins, measure)));
  }
  for (std::size_t row = 0; row < kMainControlCount; ++row) {
    const MainControl& control = kMainControls[row];
    if (control.action == MainAction::kLighting) {
      controls_[row].SetCheck(control.index == static_cast<int>(view.lighting) ? 1 : 0);
    } else if (control.action == MainAction::kColour) {
      controls_[row].SetCheck(control.index == view.colourButton ? 1 : 0);
    }
  }
}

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
  OptionPage* shown = Page(page);
  if (shown != nullptr && shown->hwnd() == nullptr) {
    BuildHiddenPages();
  }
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
    BuildHiddenPages();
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

// --- The window's own buttons ---

bool COptionDlg::OnCommand(WORD id, WORD code, HWND control) {
  if (control != nullptr && code == BN_CLICKED) {
    for (std::size_t row = 0; row < kMainControlCount; ++row) {
      if (control == controls_[row].hwnd() && kMainControls[row].action != MainAction::kNone) {
        Perform(kMainControls[row]);
        return true;
      }
    }
  }
  return SkinPage::OnCommand(id, code, control);
}

void COptionDlg::Perform(const MainControl& control) {
  switch (control.action) {
    case MainAction::kNone:
      break;
    case MainAction::kMinimise:
      Post(WM_SYSCOMMAND, SC_MINIMIZE);
      break;
    case MainAction::kClose:
      Close(IDCANCEL);
      break;
    case MainAction::kOk:
      OnOK();
      break;
    case MainAction::kApply:
      StopCaptures();
      Refresh();
      Apply(false);
      break;
    case MainAction::kPreviousProfile:
      OnPreviousProfile();
      break;
    case MainAction::kNextProfile:
      OnNextProfile();
      break;
    case MainAction::kProgram:
      OnProgram();
      break;
    case MainAction::kRename:
      OnRename();
      break;
    case MainAction::kImport:
      OnImport();
      break;
    case MainAction::kExport:
      OnExport();
      break;
    case MainAction::kLighting:
      OnLighting(control.index);
      break;
    case MainAction::kColour:
      OnColour(control.index);
      break;
    case MainAction::kSettings:
      OnSettingsButton();
      break;
  }
}

void COptionDlg::OnOK() {
  if (wait_.Waiting()) {
    return;  // the button is disabled until Helper has answered
  }
  StopCaptures();
  if (Apply(false)) {
    Close(IDOK);
  }
}

void COptionDlg::OnCancel() { Close(IDCANCEL); }

void COptionDlg::OnPreviousProfile() {
  StopCaptures();
  Working().CurrentProfile = PreviousProfile(Working().CurrentProfile);
  Refresh();
}

void COptionDlg::OnNextProfile() {
  StopCaptures();
  Working().CurrentProfile = NextProfile(Working().CurrentProfile);
  Refresh();
}

void COptionDlg::OnLighting(int index) {
  if (ProfileRecord* profile = CurrentProfile()) {
    SelectLighting(*profile, static_cast<LightingButton>(index));
  }
  ShowProfileControls();
}

void COptionDlg::OnColour(int index) {
  if (ProfileRecord* profile = CurrentProfile()) {
    SelectColour(*profile, index);
  }
  ShowProfileControls();
}

void COptionDlg::OnSettingsButton() {
  for (const MainPageId tabs : {MainPageId::kSetPage, MainPageId::kSetButtonPage}) {
    if (OptionPage* page = PageOf(tabs)) page->ShowTab(kNoTab);
  }
  ShowContentPage(ContentPage::kSettings);
  Button<kKeySettings>().SetCheck(1);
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
