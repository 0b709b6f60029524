// CDlgKeyCommand: the shortcut capture page. The capture button installs
// the keyboard hook; every key then lands here (1034) and replaces the
// captured key, and no other program sees it. Switching the capture off, or
// a modifier toggle, asks the main window to store the key with the
// toggles' modifiers (11026 (2, 0)); the restore button, once confirmed,
// asks for the slot's factory function (11026 (0, 1)).
#pragma once

#include <array>
#include <optional>

#include "option/buttons/key_capture.h"
#include "option/page_contract/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"

namespace mouse::buttons {

class CDlgKeyCommand final : public app::OptionPage {
 public:
  explicit CDlgKeyCommand(app::PageHost& host);
  ~CDlgKeyCommand() override;

  void ShowRecord(int slot, const MacroKeyInfo& record) override;
  std::optional<app::AssignmentMessage> StopCapture() override;
  // Nothing before a slot's record has been shown.
  std::optional<app::CapturedKeyStroke> CapturedKey() const override;
  // The capture with its toggles; nothing before a slot's record was shown.
  std::optional<KeyCapture> Capture() const;

  bool Capturing() const { return hook_.Held(); }
  skin::CBitmapBtn& ModifierButton(int toggle) {
    return modifiers_[static_cast<std::size_t>(toggle)];
  }
  skin::CBitmapBtn& KeyName() { return keyName_; }
  skin::CBitmapBtn& CaptureButton() { return captureButton_; }
  skin::CBitmapBtn& RestoreButton() { return restoreButton_; }

  bool PreTranslateMessage(MSG& message) override;

 protected:
  void CreateControls(app::SkinBuild& build) override;
  void LoadTexts() override;
  void PaintOver(HDC dc) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDestroy() override;

 private:
  void OnCaptureButton();
  void OnModifier(int toggle);
  void OnHookKey(WPARAM vk, LPARAM flags);
  // Ends the capture without storing anything.
  void EndCapture();
  void ReleaseHook();
  void ShowKeyName();
  void ShowModifiers();

  KeyCapture capture_;
  int slot_ = -1;
  // The hook of a running capture; held only while it runs.
  win32::KeyHookLease hook_;
  std::array<skin::CBitmapBtn, kModifierToggleCount> modifiers_;
  skin::CBitmapBtn keyName_;
  skin::CBitmapBtn captureButton_;
  skin::CBitmapBtn restoreButton_;
};

}  // namespace mouse::buttons
