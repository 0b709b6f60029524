// COptionDlg: creation, the window's controls and legend, what it shows of
// the working copy, and its pages.
#include "option/app/win32/option_dlg.h"

#include <string>

#include "framework/dc.h"
#include "framework/text.h"
#include "option/app/main_view.h"
#include "option/app/win32/dimmed_picture.h"
#include "option/app/win32/dlg_start.h"
#include "option/app/win32/language_module.h"
#include "option/buttons/macro_sync.h"
#include "option/buttons/win32/windows_keyboard_layout.h"
#include "option/page_contract/win32/page_templates.h"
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

constexpr COLORREF kBackground = RGB(0x1F, 0x1F, 0x1F);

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

// Keys of the window's controls in "BUTTONINFO".
enum Key : int {
  kKeyLogo = 0,
  kKeyMinimise = 1,
  kKeyClose = 2,
  kKeyOk = 3,
  kKeyApply = 4,
  kKeyCancel = 5,
  kKeyProfile = 6,
  kKeyPrevious = 7,
  kKeyNext = 8,
  kKeyProgram = 9,
  kKeyRename = 10,
  kKeyImport = 11,
  kKeyExport = 12,
  kKeyLanguageHeading = 18,
  kKeyProfileHeading = 19,
  kKeyLanguage = 20,
  kKeySettings = 21,
  kKeyLightingHeading = 22,
  kKeyFirstLighting = 23,
  kKeyColourHeading = 26,
  kKeyFirstColour = 27,
};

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
  startPage_.reset();
  buttonPages_ = {};
  performancePages_ = {};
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
  buttonPages_ = environment_.createButtonPages ? environment_.createButtonPages(*this)
                                                : CreateButtonPages(*this);
  performancePages_ = environment_.createPerformancePages
                          ? environment_.createPerformancePages(*this)
                          : CreatePerformancePages(*this);
  startPage_ = std::make_unique<CDlgStart>(*this);

  const auto place = [this](const std::unique_ptr<OptionPage>& page, const AreaRect& area) {
    if (page) PlacePage(*page, area);
  };
  // The pages the window opens with; the hidden ones follow its first
  // paint (BuildHiddenPages).
  place(buttonPages_.setPage, kLeftColumnArea);
  place(buttonPages_.layout, kPictureArea);
  PlacePage(*startPage_, kContentArea);

  // A page type without its page shows the start page.
  const auto or_start = [this](const std::unique_ptr<OptionPage>& page) -> OptionPage* {
    return page ? page.get() : startPage_.get();
  };
  content_.fill(startPage_.get());
  content_[static_cast<int>(ContentPage::kSpeed)] = or_start(performancePages_.speed);
  content_[static_cast<int>(ContentPage::kSystem)] = or_start(performancePages_.system);
  content_[static_cast<int>(ContentPage::kMouseFunctions)] = or_start(buttonPages_.mouseFunctions);
  content_[static_cast<int>(ContentPage::kKeyCommand)] = or_start(buttonPages_.keyCommand);
  content_[static_cast<int>(ContentPage::kMacroManager)] = or_start(buttonPages_.macroManager);
  content_[static_cast<int>(ContentPage::kKeyFunctions)] = or_start(buttonPages_.keyFunctions);
  content_[static_cast<int>(ContentPage::kSettings)] = or_start(performancePages_.settings);
}

void COptionDlg::BuildHiddenPages() {
  if (hiddenPagesBuilt_) {
    return;
  }
  hiddenPagesBuilt_ = true;
  const auto build = [this](const std::unique_ptr<OptionPage>& page, const AreaRect& area) {
    if (!page || page->hwnd() != nullptr) return;
    PlacePage(*page, area);
    if (page->hwnd() != nullptr) page->Refresh();
  };
  build(buttonPages_.setButtonPage, kLeftColumnArea);
  if (buttonPages_.setButtonPage && buttonPages_.setButtonPage->hwnd() != nullptr) {
    buttonPages_.setButtonPage->ShowTab(0);
  }
  for (const auto* page :
       {&performancePages_.speed, &performancePages_.system, &buttonPages_.mouseFunctions,
        &buttonPages_.keyCommand, &buttonPages_.macroManager, &buttonPages_.keyFunctions,
        &performancePages_.settings}) {
    build(*page, kContentArea);
  }
}

void COptionDlg::PlacePage(OptionPage& page, const AreaRect& area) {
  if (page.CreatePage(hwnd())) {
    SetWindowPos(page.hwnd(), nullptr, area.left, area.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

std::vector<OptionPage*> COptionDlg::AllPages() const {
  std::vector<OptionPage*> pages;
  for (const auto* page :
       {&buttonPages_.setPage, &buttonPages_.setButtonPage, &buttonPages_.layout,
        &buttonPages_.mouseFunctions, &buttonPages_.keyCommand, &buttonPages_.macroManager,
        &buttonPages_.keyFunctions, &performancePages_.speed, &performancePages_.system,
        &performancePages_.settings}) {
    if (*page && (*page)->hwnd() != nullptr) pages.push_back(page->get());
  }
  if (startPage_ && startPage_->hwnd() != nullptr) pages.push_back(startPage_.get());
  return pages;
}

void COptionDlg::CreateControls(skin::SkinBuild& build) {
  // The window's own order of keys.
  const auto add = [&build](skin::CBitmapBtn& button, int key, bool reacts) {
    const skin::SkinItem item = build.AddButton(button, key);
    if (button.hwnd() == nullptr) return;
    if (!reacts) {
      // Captions and pictures: shown as they are, never pressed.
      EnableWindow(button.hwnd(), FALSE);
    } else if (!item.Text().empty()) {
      button.SetTooltipText(std::wstring(win32::Wide(item.Text())).c_str(), true);
    }
  };
  add(minimise_, kKeyMinimise, true);
  add(close_, kKeyClose, true);
  add(ok_, kKeyOk, true);
  add(apply_, kKeyApply, true);
  add(cancel_, kKeyCancel, true);
  add(profile_, kKeyProfile, false);
  add(previous_, kKeyPrevious, true);
  add(next_, kKeyNext, true);
  add(program_, kKeyProgram, true);
  add(rename_, kKeyRename, true);
  add(import_, kKeyImport, true);
  add(export_, kKeyExport, true);
  add(logo_, kKeyLogo, false);
  add(languageButton_, kKeyLanguage, false);
  for (int i = 0; i < 3; ++i) add(lighting_[i], kKeyFirstLighting + i, true);
  for (int i = 0; i < 7; ++i) add(colours_[i], kKeyFirstColour + i, true);
  add(settings_, kKeySettings, true);
  add(profileHeading_, kKeyProfileHeading, false);
  add(languageHeading_, kKeyLanguageHeading, false);
  add(lightingHeading_, kKeyLightingHeading, false);
  add(colourHeading_, kKeyColourHeading, false);

  // The skin's disabled picture is its normal one: a profile arrow that
  // cannot be used is faded, so it does not look usable.
  for (skin::CBitmapBtn* arrow : {&previous_, &next_}) {
    arrow->SetImage(skin::ButtonImage::Disabled,
                    DimmedCopy(arrow->Image(skin::ButtonImage::Normal), kBackground, 65));
  }

  const auto caption = [this](skin::CBitmapBtn& button, int text) {
    SetCaption(button, Text(text));
  };
  caption(ok_, kTextMainOk);
  caption(apply_, kTextMainApply);
  caption(cancel_, kTextMainCancel);
  caption(program_, kTextMainProgram);
  caption(rename_, kTextEdit);
  caption(import_, kTextMainImport);
  caption(export_, kTextMainExport);
  caption(settings_, kTextMainSettings);
  caption(profileHeading_, kTextProfileCaption);
  caption(languageHeading_, kTextLanguageCaption);
  caption(lightingHeading_, kTextLightingCaption);
  caption(colourHeading_, kTextColourCaption);
}

skin::CBitmapBtn* COptionDlg::Control(int key) {
  switch (key) {
    case kKeyLogo:
      return &logo_;
    case kKeyMinimise:
      return &minimise_;
    case kKeyClose:
      return &close_;
    case kKeyOk:
      return &ok_;
    case kKeyApply:
      return &apply_;
    case kKeyCancel:
      return &cancel_;
    case kKeyProfile:
      return &profile_;
    case kKeyPrevious:
      return &previous_;
    case kKeyNext:
      return &next_;
    case kKeyProgram:
      return &program_;
    case kKeyRename:
      return &rename_;
    case kKeyImport:
      return &import_;
    case kKeyExport:
      return &export_;
    case kKeyLanguageHeading:
      return &languageHeading_;
    case kKeyProfileHeading:
      return &profileHeading_;
    case kKeyLanguage:
      return &languageButton_;
    case kKeySettings:
      return &settings_;
    case kKeyLightingHeading:
      return &lightingHeading_;
    case kKeyColourHeading:
      return &colourHeading_;
    default:
      if (key >= kKeyFirstLighting && key < kKeyFirstLighting + 3) {
        return &lighting_[key - kKeyFirstLighting];
      }
      if (key >= kKeyFirstColour && key < kKeyFirstColour + 7) {
        return &colours_[key - kKeyFirstColour];
      }
      return nullptr;
  }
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

  if (buttonPages_.layout && buttonPages_.layout->hwnd() != nullptr) {
    ShowWindow(buttonPages_.layout->hwnd(), SW_SHOW);
  }
  ShowLeftColumn(false);
  if (buttonPages_.setPage) buttonPages_.setPage->ShowTab(0);
  settings_.SetCheck(0);
  ShowContentPage(ContentPage::kStart);
  SetCaption(languageButton_, LanguageCaption(environment_.languageModule));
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
  if (previous_.hwnd() != nullptr) EnableWindow(previous_.hwnd(), view.previousEnabled);
  if (next_.hwnd() != nullptr) EnableWindow(next_.hwnd(), view.nextEnabled);
  // The caption shows the number even when the name is too long for it;
  // the window text keeps the whole caption.
  SetCaption(profile_, std::wstring(win32::Wide(view.profileCaption)));
  if (profile_.hwnd() != nullptr && IsProfileIndex(Working().CurrentProfile)) {
    RECT client{};
    GetClientRect(profile_.hwnd(), &client);
    const framework::GdiFont font = skin::CreateUiFont({profile_.FontHeight, profile_.FontWidth});
    framework::MemoryDC dc(nullptr);
    framework::SelectObjectGuard select(dc, font.get());
    const auto measure = [&dc](std::u16string_view text) {
      SIZE size{};
      const std::wstring_view wide = win32::Wide(text);
      GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
      return static_cast<int>(size.cx);
    };
    const int current = Working().CurrentProfile;
    profile_.Text = std::wstring(
        win32::Wide(FitProfileCaption(FixedText(Working().Profiles[current].ProFileName), current,
                                      client.right - kCaptionMargins, measure)));
  }
  for (int i = 0; i < 3; ++i) {
    lighting_[i].SetCheck(i == static_cast<int>(view.lighting) ? 1 : 0);
  }
  for (int i = 0; i < 7; ++i) {
    colours_[i].SetCheck(i == view.colourButton ? 1 : 0);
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
  const auto show = [&](Chooser chooser, const std::unique_ptr<OptionPage>& page) {
    if (Contains(choosers, chooser) && page && page->hwnd() != nullptr) {
      page->ShowRecord(selectedSlot_, copy);
    }
  };
  show(Chooser::kMouseFunctions, buttonPages_.mouseFunctions);
  show(Chooser::kKeyCommand, buttonPages_.keyCommand);
  show(Chooser::kMacroManager, buttonPages_.macroManager);
  show(Chooser::kKeyFunctions, buttonPages_.keyFunctions);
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
  OptionPage* shown = content_[static_cast<int>(page)];
  if (shown == nullptr) {
    shown = startPage_.get();
  }
  if (shown != nullptr && shown->hwnd() == nullptr) {
    BuildHiddenPages();
  }
  for (OptionPage* candidate : content_) {
    if (candidate != nullptr && candidate != shown && candidate->hwnd() != nullptr) {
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
  OptionPage* show = (buttonTabs ? buttonPages_.setButtonPage : buttonPages_.setPage).get();
  OptionPage* hide = (buttonTabs ? buttonPages_.setPage : buttonPages_.setButtonPage).get();
  if (hide != nullptr && hide->hwnd() != nullptr) ShowWindow(hide->hwnd(), SW_HIDE);
  if (show != nullptr && show->hwnd() != nullptr) ShowWindow(show->hwnd(), SW_SHOW);
}

bool COptionDlg::ButtonTabsShown() const {
  return buttonPages_.setButtonPage && IsWindowVisible(buttonPages_.setButtonPage->hwnd());
}

OptionPage* COptionDlg::Page(ContentPage page) const { return content_[static_cast<int>(page)]; }

// --- The window's own buttons ---

bool COptionDlg::OnCommand(WORD id, WORD code, HWND control) {
  if (control == nullptr || code != BN_CLICKED) {
    return SkinPage::OnCommand(id, code, control);
  }
  if (control == minimise_.hwnd()) {
    Post(WM_SYSCOMMAND, SC_MINIMIZE);
  } else if (control == close_.hwnd() || control == cancel_.hwnd()) {
    Close(IDCANCEL);
  } else if (control == ok_.hwnd()) {
    OnOK();
  } else if (control == apply_.hwnd()) {
    StopCaptures();
    Refresh();
    Apply(false);
  } else if (control == previous_.hwnd()) {
    OnPreviousProfile();
  } else if (control == next_.hwnd()) {
    OnNextProfile();
  } else if (control == program_.hwnd()) {
    OnProgram();
  } else if (control == rename_.hwnd()) {
    OnRename();
  } else if (control == import_.hwnd()) {
    OnImport();
  } else if (control == export_.hwnd()) {
    OnExport();
  } else if (control == settings_.hwnd()) {
    OnSettingsButton();
  } else {
    for (int i = 0; i < 3; ++i) {
      if (control == lighting_[i].hwnd()) {
        OnLighting(i);
        return true;
      }
    }
    for (int i = 0; i < 7; ++i) {
      if (control == colours_[i].hwnd()) {
        OnColour(i);
        return true;
      }
    }
    return SkinPage::OnCommand(id, code, control);
  }
  return true;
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
  if (buttonPages_.setPage) buttonPages_.setPage->ShowTab(kNoTab);
  if (buttonPages_.setButtonPage) buttonPages_.setButtonPage->ShowTab(kNoTab);
  ShowContentPage(ContentPage::kSettings);
  settings_.SetCheck(1);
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
