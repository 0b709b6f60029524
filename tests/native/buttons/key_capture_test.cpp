/*
 * Checks KeyCapture, the state behind the shortcut page: a captured key usage and five modifier
 * toggles. FromRecord loads them from a keystroke record, and Toggle flips one toggle. OnHookKey
 * takes keyboard hook events through a layout. Modifiers folds the toggles back into the stored
 * modifier byte, which StoreCapturedKey writes into a slot together with the key.
 */
#include "option/buttons/key_capture.h"

#include <gtest/gtest.h>

#include <memory>

#include "option/buttons/slot_assignment.h"
#include "table_layouts.h"

namespace mouse {
namespace {

using testing::UsLayout;

// Builds a one-event keystroke record with the key and modifier byte in Events[0].
MacroKeyInfo Shortcut(std::uint8_t key, std::uint8_t modifiers) {
  MacroKeyInfo record{};
  record.FunctionCode = kKeyStroke;
  record.EventCount = 1;
  record.Events[0] = {key, modifiers, 0};
  return record;
}

TEST(KeyCapture, ARecordShowsItsKeyAndModifiersAndTheUnusedBitIsDropped) {
  // For 0x07 the low bit is dropped, leaving flags {0,1,1,0,0} and Modifiers() 0x06.
  const KeyCapture shown = KeyCapture::FromRecord(Shortcut(0x1B, 0x07));
  EXPECT_EQ(shown.CapturedKey, 0x1B);
  EXPECT_EQ(shown.ModifierFlags, (std::array<std::uint8_t, 5>{0, 1, 1, 0, 0}));
  EXPECT_EQ(shown.Modifiers(), 0x06);
  EXPECT_TRUE(shown.ModifierTogglesEnabled());

  // A record that is not a keystroke loads neither key nor modifiers, even though its event holds
  // them.
  MacroKeyInfo macro = Shortcut(0x1B, 0x1E);
  macro.FunctionCode = kMacro;
  const KeyCapture none = KeyCapture::FromRecord(macro);
  EXPECT_EQ(none.CapturedKey, 0);
  EXPECT_EQ(none.Modifiers(), 0);
}

TEST(KeyCapture, NoModifierWinsOverTheOthers) {
  KeyCapture capture = KeyCapture::FromRecord(Shortcut(0x04, kModifierShift | kModifierAlt));
  // kToggleNone masks the other toggles without clearing their flags, so a second press restores
  // Shift and Alt.
  capture.Toggle(kToggleNone);
  EXPECT_EQ(capture.Modifiers(), 0);
  EXPECT_FALSE(capture.ModifierTogglesEnabled());
  EXPECT_EQ(capture.ModifierFlags[kToggleShift], 1);  // kept for when it is switched off again
  capture.Toggle(kToggleNone);
  EXPECT_EQ(capture.Modifiers(), kModifierShift | kModifierAlt);
  capture.Toggle(kToggleWin);
  capture.Toggle(kToggleAlt);
  // Index 7 is past the five toggles and changes nothing: the result has only Win added and Alt
  // removed.
  capture.Toggle(7);
  EXPECT_EQ(capture.Modifiers(), kModifierShift | kModifierWin);
}

// Every down or up event replaces the key, so releasing Shift last leaves its usage 0xE1 rather
// than the A.
TEST(KeyCapture, TheLastKeyEventBeforeTheCaptureEndsIsTheKey) {
  KeyCapture capture;
  capture.OnHookKey(UsLayout(), 0xA0, 0x00);  // Shift down
  capture.OnHookKey(UsLayout(), 0x41, 0x00);  // A down
  capture.OnHookKey(UsLayout(), 0x41, 0x80);  // A up
  EXPECT_EQ(capture.CapturedKey, 0x04);
  capture.OnHookKey(UsLayout(), 0xA0, 0x80);  // Shift up
  EXPECT_EQ(capture.CapturedKey, 0xE1);
  capture.OnHookKey(UsLayout(), 0x2C, 0x00);  // a key without a row
  EXPECT_EQ(capture.CapturedKey, 0);
}

// What the slot holds once the page posts 11026 (2, 0) and the main window
// stores the capture.
TEST(KeyCapture, StoringTheCaptureInTheSlot) {
  auto block = std::make_unique<SettingsBlock>();
  ResetAllDefaults(*block);
  block->CurrentProfile = 0;

  KeyCapture capture = KeyCapture::FromRecord(block->Profiles[0].MacroKeyInfo[4]);
  capture.Toggle(kToggleShift);  // a toggle before any key: code 5 with key 0
  ASSERT_EQ(StoreCapturedKey(*block, 4, capture.CapturedKey, capture.Modifiers()),
            AssignResult::kWritten);
  EXPECT_EQ(block->Profiles[0].MacroKeyInfo[4].FunctionCode, kKeyStroke);
  EXPECT_EQ(block->Profiles[0].MacroKeyInfo[4].Events[0].Key, 0);
  EXPECT_EQ(block->Profiles[0].MacroKeyInfo[4].Events[0].Action, kModifierShift);

  // A down and up gives key 0x04. Pressing None then stores modifiers 0 while the Shift flag stays
  // kept.
  capture.OnHookKey(UsLayout(), 0x41, 0x00);
  capture.OnHookKey(UsLayout(), 0x41, 0x80);
  capture.Toggle(kToggleNone);
  ASSERT_EQ(StoreCapturedKey(*block, 4, capture.CapturedKey, capture.Modifiers()),
            AssignResult::kWritten);
  EXPECT_EQ(block->Profiles[0].MacroKeyInfo[4].Events[0].Key, 0x04);
  EXPECT_EQ(block->Profiles[0].MacroKeyInfo[4].Events[0].Action, 0);
}

}  // namespace
}  // namespace mouse
