/*
 * Builds the layout page: one skinned image button per slot, plus two labels that name the checked
 * slot's factory function. OnCommand matches a click's control handle to a slot and calls
 * SelectSlot. SelectSlot refuses a slot that CanSelectSlot rejects in the working copy; otherwise
 * it redraws the captions, checks the slot through ShowSlot and posts kMsgSlotSelected with the
 * slot to the main window. checked_ is the only selection state kept here. Refresh follows the
 * host's selected slot, and LoadTexts shows checked_ again with the new texts.
 */
#include "option/buttons/pages/dlg_layout.h"

#include "option/buttons/slot_assignment.h"
#include "option/page_contract/page_skins.h"
#include "settings/button_codes.h"
#include "settings/coordination.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {

namespace {

// Skin item keys of the two labels, looked up through build.Item in SetUpLabel.
constexpr int kLabelCaptionKey = 20;
constexpr int kLabelFunctionKey = 21;

void SetUpLabel(skin::CBitmapBtn& label, const app::SkinBuild& build, int key) {
  const skin::SkinItem item = build.Item(key);
  const RECT rect{item.rect.left, item.rect.top, item.rect.right, item.rect.bottom};
  // Hidden and disabled until a slot is selected; all four images are the
  // plate of the down picture.
  if (!label.Create(build.Page().hwnd(), rect, 0, WS_CHILD | WS_DISABLED)) {
    return;
  }
  const skin::LazyPictureRef& down = build.Pictures().down;
  label.SetStateParts({down, down, down, down}, rect);
  label.FontHeight = 16;
  label.FontWidth = 6;
  label.TextAlign = 1;
}

}  // namespace

CDlgLayout::CDlgLayout(app::PageHost& host) : OptionPage(host, app::page_skins::Layout()) {}

void CDlgLayout::CreateControls(app::SkinBuild& build) {
  for (int slot = 0; slot < kButtonCount; ++slot) {
    skin::CBitmapBtn& button = SlotButton(slot);
    // Slot buttons take skin keys from 1 upward: slot 0 is item 1, slot 3 is item 4.
    build.AddButton(button, slot + 1);
    RECT client{};
    // The client rect is read after AddButton has created the window, so the text area spans the
    // whole button with a 2-pixel left inset.
    GetClientRect(button.hwnd(), &client);
    button.FontHeight = 16;
    button.FontWidth = 6;
    button.TextAlign = 1;
    button.UseTextRect = 1;
    button.TextRect = {2, 0, client.right, client.bottom};
  }
  SetUpLabel(labelCaption_, build, kLabelCaptionKey);
  SetUpLabel(labelFunction_, build, kLabelFunctionKey);
  LoadCaptions();
}

void CDlgLayout::LoadCaptions() {
  for (int slot = 0; slot < kButtonCount; ++slot) {
    // Captions are read from the language texts on every call, so a language change shows after
    // LoadTexts.
    SlotButton(slot).Text = TextOf(kTextSlotCaptions[slot]);
    InvalidateRect(SlotButton(slot).hwnd(), nullptr, FALSE);
  }
}

bool CDlgLayout::OnCommand(WORD id, WORD code, HWND control) {
  for (int slot = 0; slot < kButtonCount; ++slot) {
    // A command without a control handle never matches a slot and goes on to the base page.
    if (control != nullptr && control == SlotButton(slot).hwnd()) {
      SelectSlot(slot);
      return true;
    }
  }
  return OptionPage::OnCommand(id, code, control);
}

void CDlgLayout::SelectSlot(int slot) {
  // The last primary click of the profile keeps its function.
  if (!CanSelectSlot(Host().Working(), slot)) {
    return;
  }
  LoadCaptions();
  ShowSlot(slot);
  Host().PostToMain(kMsgSlotSelected, kSlotSelectedCode, slot);
}

void CDlgLayout::ShowSlot(int slot) {
  // The previous slot is unchecked only when a different slot is shown, so showing the checked
  // slot again leaves it checked.
  if (checked_ >= 0 && checked_ != slot) {
    SlotButton(checked_).SetCheck(0);
  }
  // Any slot outside 0..kButtonCount-1, such as -1 before anything was selected, clears the
  // selection and hides both labels.
  if (slot < 0 || slot >= kButtonCount) {
    checked_ = -1;
    ShowWindow(labelCaption_.hwnd(), SW_HIDE);
    ShowWindow(labelFunction_.hwnd(), SW_HIDE);
    return;
  }
  SlotButton(slot).SetCheck(1);
  checked_ = slot;
  labelCaption_.Text = TextOf(kTextDefaultFunctionLabel);
  // The label names the slot's factory function (DefaultCode), not what the slot does now.
  labelFunction_.Text =
      std::wstring(win32::Wide(AssignmentText(Host().Texts(), DefaultCode(slot))));
  for (skin::CBitmapBtn* label : {&labelCaption_, &labelFunction_}) {
    InvalidateRect(label->hwnd(), nullptr, FALSE);
    // SW_SHOWNA shows the labels without activating them, so the page keeps the focus.
    ShowWindow(label->hwnd(), SW_SHOWNA);
  }
}

void CDlgLayout::Refresh() {
  LoadCaptions();
  ShowSlot(Host().SelectedSlot());
}

void CDlgLayout::LoadTexts() {
  LoadCaptions();
  ShowSlot(checked_);
}

}  // namespace mouse::buttons
