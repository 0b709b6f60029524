// COptionDlg: its own controls (created, found and pressed by the rows of
// kMainControls), the profile, lighting and colour they show, and the
// legend beside the lighting and colour buttons.
#include <string>

#include "framework/dc.h"
#include "option/app/main_view.h"
#include "option/app/profile_text.h"
#include "option/app/win32/dimmed_picture.h"
#include "option/app/win32/option_dlg.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "settings/fixed_text.h"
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

}  // namespace

void COptionDlg::SetCaption(skin::CBitmapBtn& button, const std::wstring& text) {
  button.Text = text;
  if (button.hwnd() != nullptr) {
    SetWindowTextW(button.hwnd(), text.c_str());
    InvalidateRect(button.hwnd(), nullptr, FALSE);
  }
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
    } else {
      tips_.Add(button, item, texts_);
    }
  }

  // The skin's disabled picture is its normal one: a profile arrow that
  // cannot be used is faded, so it does not look usable.
  for (skin::CBitmapBtn* arrow : {&Button<kKeyPrevious>(), &Button<kKeyNext>()}) {
    arrow->SetImage(skin::ButtonImage::Disabled,
                    DimmedCopy(arrow->ImageCopy(skin::ButtonImage::Normal).get(), kBackground, 65));
  }

  // The language caption opens the chooser only when there is a choice.
  if (skin::CBitmapBtn& language = Button<kKeyLanguage>(); language.hwnd() != nullptr) {
    EnableWindow(language.hwnd(), LanguageChoices().empty() ? FALSE : TRUE);
  }
  LoadTexts();
}

void COptionDlg::LoadTexts() {
  for (std::size_t row = 0; row < kMainControlCount; ++row) {
    if (kMainControls[row].text != 0) {
      SetCaption(controls_[row], Text(kMainControls[row].text));
    }
  }
  SetCaption(Button<kKeyLanguage>(), std::wstring(win32::Wide(LanguageCaption(texts_.Shown()))));
}

skin::CBitmapBtn* COptionDlg::Control(int key) {
  const int row = MainControlRow(key);
  return row >= 0 ? &controls_[static_cast<std::size_t>(row)] : nullptr;
}

void COptionDlg::PaintOver(HDC dc) {
  SetBkColor(dc, kBackground);
  for (const LegendRow& row : kLegend) {
    skin::DrawUiText(dc, kLegendX, row.y, Text(row.text), row.colour, {18, 7});
  }
}

void COptionDlg::ShowProfileControls() {
  const std::u16string defaultName = texts_.Text(kTextDefaultProfileName);
  const MainView view = ViewOfBlock(Working(), defaultName);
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
    framework::MemoryDC dc(nullptr);
    framework::SelectObjectGuard select(dc, skin::UiFont(profile.FontHeight, profile.FontWidth));
    const auto measure = [&dc](std::u16string_view text) {
      SIZE size{};
      const std::wstring_view wide = win32::Wide(text);
      GetTextExtentPoint32W(dc, wide.data(), static_cast<int>(wide.size()), &size);
      return static_cast<int>(size.cx);
    };
    const int current = Working().CurrentProfile;
    profile.Text = std::wstring(win32::Wide(FitProfileCaption(
        ShownProfileName(FixedText(Working().Profiles[current].ProFileName), defaultName), current,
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
    case MainAction::kLanguage:
      OnLanguageButton();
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

}  // namespace mouse::app
