// The controls of Option's main window, declared once: the key of each in
// section "BUTTONINFO" of skin_main.ini, what a press does, and its caption.
// The window creates its controls from this table (in its order), finds them
// by key, and carries out a press by the row's action; the tests name the
// controls by the same keys. A new control is a row here, plus its action's
// code in the window when it does something new.
// Portable: no Windows header.
#pragma once

#include <cstddef>
#include <iterator>

#include "option/app/main_view.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

// The keys of the controls in "BUTTONINFO".
enum MainKey : int {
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
  kKeyLightingA = 23,  // the three lighting buttons: mode A, mode B, off
  kKeyLightingB = 24,
  kKeyLightingOff = 25,
  kKeyColourHeading = 26,
  kKeyColour0 = 27,  // the seven colour buttons: keys 27..33, colours 0..6
};

// What a press on a control does.
enum class MainAction {
  kNone,  // a caption or a picture: shown, never pressed
  kMinimise,
  kClose,  // without applying
  kOk,     // apply, then close
  kApply,
  kPreviousProfile,
  kNextProfile,
  kProgram,
  kRename,
  kImport,
  kExport,
  kLighting,  // the lighting mode of `index`
  kColour,    // the colour of `index`
  kSettings,  // the settings page
  kLanguage,  // the language chooser (with more than one language installed)
};

struct MainControl {
  int key;
  MainAction action;
  // Its caption, text N; 0 for none or for the captions the window writes
  // itself (the profile, the language).
  int text = 0;
  // The lighting mode or colour a press chooses.
  int index = 0;
};

// In the order the window creates them.
inline constexpr MainControl kMainControls[] = {
    {kKeyMinimise, MainAction::kMinimise},
    {kKeyClose, MainAction::kClose},
    {kKeyOk, MainAction::kOk, kTextMainOk},
    {kKeyApply, MainAction::kApply, kTextMainApply},
    {kKeyCancel, MainAction::kClose, kTextMainCancel},
    {kKeyProfile, MainAction::kNone},
    {kKeyPrevious, MainAction::kPreviousProfile},
    {kKeyNext, MainAction::kNextProfile},
    {kKeyProgram, MainAction::kProgram, kTextMainProgram},
    {kKeyRename, MainAction::kRename, kTextEdit},
    {kKeyImport, MainAction::kImport, kTextMainImport},
    {kKeyExport, MainAction::kExport, kTextMainExport},
    {kKeyLogo, MainAction::kNone},
    {kKeyLanguage, MainAction::kLanguage},
    {kKeyLightingA, MainAction::kLighting, 0, static_cast<int>(LightingButton::kModeA)},
    {kKeyLightingB, MainAction::kLighting, 0, static_cast<int>(LightingButton::kModeB)},
    {kKeyLightingOff, MainAction::kLighting, 0, static_cast<int>(LightingButton::kOff)},
    {kKeyColour0, MainAction::kColour, 0, 0},
    {kKeyColour0 + 1, MainAction::kColour, 0, 1},
    {kKeyColour0 + 2, MainAction::kColour, 0, 2},
    {kKeyColour0 + 3, MainAction::kColour, 0, 3},
    {kKeyColour0 + 4, MainAction::kColour, 0, 4},
    {kKeyColour0 + 5, MainAction::kColour, 0, 5},
    {kKeyColour0 + 6, MainAction::kColour, 0, 6},
    {kKeySettings, MainAction::kSettings, kTextMainSettings},
    {kKeyProfileHeading, MainAction::kNone, kTextProfileCaption},
    {kKeyLanguageHeading, MainAction::kNone, kTextLanguageCaption},
    {kKeyLightingHeading, MainAction::kNone, kTextLightingCaption},
    {kKeyColourHeading, MainAction::kNone, kTextColourCaption},
};
inline constexpr std::size_t kMainControlCount = std::size(kMainControls);

// The row of the control with `key`; -1 when no control has it.
constexpr int MainControlRow(int key) {
  for (std::size_t row = 0; row < kMainControlCount; ++row) {
    if (kMainControls[row].key == key) {
      return static_cast<int>(row);
    }
  }
  return -1;
}

}  // namespace mouse::app
