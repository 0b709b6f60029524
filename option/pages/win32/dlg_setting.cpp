/*
 * Builds the settings page from its fixed skin: two bitmap buttons, version and model texts
 * painted over the picture, and one colour scheme for its controls. CreateControls adds the
 * buttons and loads the language text, and PaintOver draws the fixed texts on each paint.
 * OnMessage hands out a single brush that is made lazily and freed in OnDestroy. OnCommand sends
 * the web button to the host's launcher and, once the restore dialog confirms, posts
 * kMsgAssignment to the main window.
 */
#include "option/pages/win32/dlg_setting.h"

#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "settings/coordination.h"
#include "support/lang/text_ids.h"

namespace mouse::pages {

namespace {

constexpr COLORREF kPageColour = skin::kPanelColour;
constexpr COLORREF kValueColour = skin::kCaptionWhite;
constexpr COLORREF kLabelColour = skin::kHeadingGrey;

// The version texts (Option and Helper come from one build, so they carry
// the same version as the setup program shows) and the model string.
constexpr wchar_t kSoftwareVersion[] = MOUSE_VERSION_TEXT;
constexpr wchar_t kHelperVersion[] = MOUSE_VERSION_TEXT;
constexpr wchar_t kModel[] = L"QM-4821-BK";

// Sizes in pixels; the explanation font differs from the value font only in its pitch-and-family
// field, and the label font is one pixel larger and uses the ANSI charset.
constexpr skin::UiFontParams kValueFont{.height = 16, .width = 6};
constexpr skin::UiFontParams kExplanationFont{.height = 16, .width = 6, .pitchAndFamily = 0x20};
constexpr skin::UiFontParams kLabelFont{.height = 17, .width = 7, .charset = ANSI_CHARSET};

}  // namespace

const wchar_t* WebPageAddress() { return MOUSE_WEB_PAGE_ADDRESS; }

CDlgSetting::CDlgSetting(app::PageHost& host)
    : OptionPage(host, app::SkinSet::Fixed(u"Settings", u"page_mask.bmp", u"Setting.ini")) {}

void CDlgSetting::CreateControls(app::SkinBuild& build) {
  build.AddButton(web_, 1);
  // Both buttons start unchecked, and LoadTexts captions only the restore button.
  web_.SetCheck(0);
  build.AddButton(restore_, 2);
  restore_.SetCheck(0);
  LoadTexts();
}

void CDlgSetting::LoadTexts() { restore_.Text = TextOf(kTextRestoreButton); }

void CDlgSetting::PaintOver(HDC dc) {
  // Values go at x 170 in the value font, and their labels at x 16 on the same rows, two pixels
  // higher (12, 25, 38 against 10, 23, 36).
  SetBkColor(dc, kPageColour);
  skin::DrawUiText(dc, 170, 12, kSoftwareVersion, kValueColour, kValueFont);
  skin::DrawUiText(dc, 170, 25, kHelperVersion, kValueColour, kValueFont);
  skin::DrawUiText(dc, 170, 38, kModel, kValueColour, kValueFont);
  skin::DrawUiText(dc, 16, 244, TextOf(kTextWebsiteLabel), kValueColour, kValueFont);
  // The restore explanation wraps at word breaks inside the rectangle from x 76 to 422 and y 126
  // to 161.
  skin::DrawUiText(dc, {76, 126, 422, 161}, TextOf(kTextRestoreExplanation), kValueColour,
                   kExplanationFont, DT_WORDBREAK);
  skin::DrawUiText(dc, 16, 10, TextOf(kTextSoftwareVersionLabel), kLabelColour, kLabelFont);
  skin::DrawUiText(dc, 16, 23, TextOf(kTextHelperVersionLabel), kLabelColour, kLabelFont);
  skin::DrawUiText(dc, 16, 36, TextOf(kTextModelLabel), kLabelColour, kLabelFont);
  skin::DrawUiText(dc, 76, 106, TextOf(kTextRestoreHeading), kLabelColour, kLabelFont);
}

bool CDlgSetting::PreTranslateMessage(MSG& message) {
  // Dialog keys are eaten here, so the base class never acts on them.
  if (app::IsDialogKey(message)) {
    return true;  // swallowed
  }
  return OptionPage::PreTranslateMessage(message);
}

LRESULT CDlgSetting::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
      // Edits and list boxes keep the system's colours.
      const HDC dc = reinterpret_cast<HDC>(wParam);
      // Each of these controls gets the panel background with transparent text, and all of them
      // share one brush.
      SetBkColor(dc, kPageColour);
      SetTextColor(dc, skin::kTextWhite);
      SetBkMode(dc, TRANSPARENT);
      // Made on the first colour request and kept until OnDestroy, so repeated colour messages do
      // not create a brush each time.
      if (!background_) {
        background_.reset(CreateSolidBrush(kPageColour));
      }
      return reinterpret_cast<LRESULT>(background_.get());
    }
    default:
      return OptionPage::OnMessage(message, wParam, lParam);
  }
}

bool CDlgSetting::OnCommand(WORD, WORD, HWND control) {
  // Commands without a control window, such as those from menus or accelerators, are not this
  // page's.
  if (control == nullptr) {
    return false;
  }
  if (control == web_.hwnd()) {
    Host().OpenWebPage(WebPageAddress());
  } else if (control == restore_.hwnd() && Host().Restore().ConfirmRestore()) {
    Host().PostToMain(kMsgAssignment, 0, 0);
  }
  return false;  // default handling follows
}

void CDlgSetting::OnDestroy() {
  // Releasing the brush here means a page created again makes a fresh one on its first colour
  // message.
  background_.reset();
  OptionPage::OnDestroy();
}

}  // namespace mouse::pages
