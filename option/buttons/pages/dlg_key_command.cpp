/*
 * An option page that assigns a keystroke to a button. It has five modifier toggles, a disabled
 * button showing the captured key's name, a capture toggle and a restore button. Ticking capture
 * borrows a keyboard hook for the page window, and each hook message passes through KeyCapture and
 * refreshes the shown name. Capture ends when the toggle is unticked or another program's window
 * comes to the front. Changes are reported to the main window with kMsgAssignment. The result is
 * read through Capture and CapturedKey, which need ShowRecord to have set a valid slot, and the
 * hook is released on destroy and in the destructor.
 */
#include "option/buttons/pages/dlg_key_command.h"

#include "option/buttons/key_names.h"
#include "option/buttons/pages/foreign_foreground.h"
#include "option/page_contract/page_skins.h"
#include "option/page_contract/win32/key_hook.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"
#include "settings/coordination.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {

namespace {

// The modifier toggles take build keys 1..kModifierToggleCount, and these three come after them.
constexpr int kKeyNameKey = 6;
constexpr int kCaptureKey = 7;
constexpr int kRestoreKey = 8;

// The labels of the five toggles, painted by the page.
struct Label {
  int textId;
  int x;
};
// Label captions painted over the card at these x positions, all on the row kLabelTop.
constexpr Label kToggleLabels[kModifierToggleCount] = {
    {kTextModifierNone, 28}, {kTextModifierShift, 83}, {kTextModifierCtrl, 131},
    {kTextModifierAlt, 185}, {kTextModifierWin, 227},
};
constexpr int kLabelTop = 38;
constexpr RECT kToggleCard{8, 10, 297, 59};

}  // namespace

CDlgKeyCommand::CDlgKeyCommand(app::PageHost& host)
    : OptionPage(host, app::page_skins::KeyCommand()) {}

CDlgKeyCommand::~CDlgKeyCommand() { ReleaseHook(); }

void CDlgKeyCommand::ReleaseHook() { hook_.Release(); }

// LoadTexts and ShowModifiers run last because they update controls that only exist once built;
// ShowModifiers skips any toggle that has no window.
void CDlgKeyCommand::CreateControls(app::SkinBuild& build) {
  for (int i = 0; i < kModifierToggleCount; ++i) {
    skin::CBitmapBtn& toggle = ModifierButton(i);
    ShowTip(toggle, build.AddButton(toggle, i + 1));
    toggle.ToggleMode = 1;
  }
  build.AddButton(keyName_, kKeyNameKey);
  // A display, not a button: it never reacts to the mouse.
  EnableWindow(keyName_.hwnd(), FALSE);
  keyName_.DisabledTextColor = skin::kCaptionWhite;

  ShowTip(captureButton_, build.AddButton(captureButton_, kCaptureKey));
  captureButton_.ToggleMode = 1;
  ShowTip(restoreButton_, build.AddButton(restoreButton_, kRestoreKey));
  LoadTexts();
  ShowModifiers();
}

void CDlgKeyCommand::LoadTexts() {
  captureButton_.Text = TextOf(kTextEdit);
  restoreButton_.Text = TextOf(kTextResetToDefault);
  ShowKeyName();
}

void CDlgKeyCommand::PaintOver(HDC dc) {
  const framework::GdiBrush card(CreateSolidBrush(skin::kPanelColour));
  FillRect(dc, &kToggleCard, card.get());
  skin::DrawUiText(dc, 15, 16, TextOf(kTextModifierHeading), skin::kHeadingGrey,
                   {.height = 18, .width = 7});
  for (const Label& label : kToggleLabels) {
    skin::DrawUiText(dc, label.x, kLabelTop, TextOf(label.textId), skin::kCaptionWhite,
                     {.height = 17, .width = 6});
  }
}

// Commands without a control window go straight to the base page. Restoring posts only after the
// user confirms, and with different parameters from the capture and modifier changes.
bool CDlgKeyCommand::OnCommand(WORD id, WORD code, HWND control) {
  if (control == nullptr) {
    return OptionPage::OnCommand(id, code, control);
  }
  if (control == captureButton_.hwnd()) {
    OnCaptureButton();
    return true;
  }
  if (control == restoreButton_.hwnd()) {
    if (Host().Restore().ConfirmSlotReset()) {
      Host().PostToMain(kMsgAssignment, 0, 1);
    }
    return true;
  }
  for (int i = 0; i < kModifierToggleCount; ++i) {
    if (control == ModifierButton(i).hwnd()) {
      OnModifier(i);
      return true;
    }
  }
  return OptionPage::OnCommand(id, code, control);
}

// If no hook can be borrowed, the toggle is unticked again so it does not show a capture that is
// not running. Unticking releases the hook and reports the change.
void CDlgKeyCommand::OnCaptureButton() {
  // The button flipped its own check before telling the page.
  if (captureButton_.Checked != 0) {
    hook_ = Host().KeyHooks().Borrow(hwnd());
    if (!hook_) {
      captureButton_.SetCheck(0);
    }
    return;
  }
  ReleaseHook();
  Host().PostToMain(kMsgAssignment, 2, 0);
}

// The flag is stored as 0 or 1, and ShowModifiers then re-evaluates which toggles are enabled.
void CDlgKeyCommand::OnModifier(int toggle) {
  capture_.ModifierFlags[static_cast<std::size_t>(toggle)] =
      ModifierButton(toggle).Checked != 0 ? 1 : 0;
  ShowModifiers();
  Host().PostToMain(kMsgAssignment, 2, 0);
}

LRESULT CDlgKeyCommand::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kMsgKeyHookEvent) {
    OnHookKey(wParam, lParam);
    return 0;
  }
  return OptionPage::OnMessage(message, wParam, lParam);
}

void CDlgKeyCommand::OnHookKey(WPARAM vk, LPARAM flags) {
  if (!Capturing()) {
    return;  // a key that was still on its way when the capture ended
  }
  if (ForeignWindowInFront()) {
    // The user went to another program: its keys are not meant for us.
    EndCapture();
    return;
  }
  capture_.OnHookKey(Host().Keyboard(), static_cast<unsigned>(vk), static_cast<unsigned>(flags));
  ShowKeyName();
}

// Unlike the user unticking the button, this reports nothing to the main window.
void CDlgKeyCommand::EndCapture() {
  ReleaseHook();
  captureButton_.SetCheck(0);
}

std::optional<app::AssignmentMessage> CDlgKeyCommand::StopCapture() {
  EndCapture();
  return std::nullopt;
}

// No value unless ShowRecord set a slot within 0..kButtonCount-1.
std::optional<KeyCapture> CDlgKeyCommand::Capture() const {
  if (slot_ < 0 || slot_ >= kButtonCount) {
    return std::nullopt;
  }
  return capture_;
}

std::optional<app::CapturedKeyStroke> CDlgKeyCommand::CapturedKey() const {
  if (const std::optional<KeyCapture> capture = Capture()) {
    return app::CapturedKeyStroke{capture->CapturedKey, capture->Modifiers()};
  }
  return std::nullopt;
}

void CDlgKeyCommand::ShowRecord(int slot, const MacroKeyInfo& record) {
  slot_ = slot;
  capture_ = KeyCapture::FromRecord(record);
  ShowKeyName();
  ShowModifiers();
}

void CDlgKeyCommand::ShowKeyName() {
  keyName_.Text = std::wstring(
      win32::Wide(ShownUsageName(Host().Keyboard(), Host().Texts(), capture_.CapturedKey)));
  if (keyName_.hwnd() != nullptr) {
    InvalidateRect(keyName_.hwnd(), nullptr, FALSE);
  }
}

// With "no modifier" ticked, every other toggle is disabled and unticked, and only that toggle
// stays usable.
void CDlgKeyCommand::ShowModifiers() {
  const bool none = capture_.ModifierFlags[kToggleNone] != 0;
  for (int i = 0; i < kModifierToggleCount; ++i) {
    skin::CBitmapBtn& toggle = ModifierButton(i);
    if (toggle.hwnd() == nullptr) {
      continue;
    }
    const bool enabled = !none || i == kToggleNone;
    // While "no modifier" is on the other toggles are switched off and show
    // unticked, since nothing of them is stored; their flags stay and come
    // back when "no modifier" is switched off again.
    toggle.SetCheck(enabled ? capture_.ModifierFlags[static_cast<std::size_t>(i)] : 0);
    EnableWindow(toggle.hwnd(), enabled ? TRUE : FALSE);
  }
}

bool CDlgKeyCommand::PreTranslateMessage(MSG& message) {
  // Enter, Escape and Space never press a button of this page.
  if (app::IsDialogKey(message)) {
    return true;
  }
  return OptionPage::PreTranslateMessage(message);
}

// The hook is released before the base page tears down the window it was borrowed for.
void CDlgKeyCommand::OnDestroy() {
  ReleaseHook();
  OptionPage::OnDestroy();
}

}  // namespace mouse::buttons
