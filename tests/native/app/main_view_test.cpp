/*
 * Checks the pure functions behind the main window's profile strip and its lighting and colour
 * buttons, using a default settings block or a bare ProfileRecord. ViewOfBlock turns the block and
 * the module's word for "profile" into a MainView, and the cases compare its arrow flags, caption
 * and highlighted colour button. FitProfileCaption gets a fake measure, so its cut points can be
 * counted by hand. Each Select function writes a profile and the matching Of function must read
 * the same button back, so every case checks a write and its read together.
 */
#include "option/app/main_view.h"

#include <gtest/gtest.h>

#include <memory>

#include "settings/fixed_text.h"

namespace mouse::app {
namespace {

// Runs InitBlock and then ResetAllDefaults, so every profile holds its defaults and only what a
// test sets differs.
std::unique_ptr<SettingsBlock> DefaultBlock() {
  auto block = std::make_unique<SettingsBlock>();
  InitBlock(*block);
  ResetAllDefaults(*block);
  return block;
}

TEST(MainView, ProfileArrowsAndCaptionFollowTheCurrentProfile) {
  auto block = DefaultBlock();
  // Only profile index 3 gets a name of its own, so only that case shows it, with the 1-based
  // number 4/5. The others show the word passed to ViewOfBlock.
  SetFixedText(block->Profiles[3].ProFileName, u"Zo\u00EB\u2019s 1");
  struct Case {
    int current;
    bool previous;
    bool next;
    std::u16string caption;
  };
  const Case cases[] = {
      // A profile never renamed shows the user's word for it.
      {0, false, true, u"Profil 1/5"},
      {1, true, true, u"Profil 2/5"},
      {3, true, true, u"Zo\u00EB\u2019s 1 4/5"},
      {4, true, false, u"Profil 5/5"},
      {-1, false, false, u""},
      {5, false, false, u""},
  };
  // An index outside 0..4 is not clamped here: both arrows are disabled and the caption is empty.
  for (const Case& c : cases) {
    block->CurrentProfile = c.current;
    const MainView view = ViewOfBlock(*block, u"Profil");
    EXPECT_EQ(view.previousEnabled, c.previous) << c.current;
    EXPECT_EQ(view.nextEnabled, c.next) << c.current;
    EXPECT_EQ(view.profileCaption, c.caption) << c.current;
  }
}

// With 7 pixels per character, width 77 holds 11 characters. "Profile 4/5" is exactly 11 and stays
// whole. "A very" plus the ellipsis plus " 4/5" is 6+1+4 = 11. At width 56 (8 characters), "ab"
// plus the high surrogate would need 3+1+4 = 8, but the pair is dropped whole, leaving "ab".
TEST(MainView, ALongNameIsCutSoTheProfileNumberStaysVisible) {
  // Every character 7 pixels wide.
  const auto measure = [](std::u16string_view text) { return static_cast<int>(text.size()) * 7; };
  struct Case {
    std::u16string name;
    int width;
    std::u16string caption;
  };
  const Case cases[] = {
      {u"Profile", 77, u"Profile 4/5"},
      {u"A very long profile name", 77, u"A very\u2026 4/5"},
      {u"Sniper elite", 77, u"Sniper\u2026 4/5"},  // no blank before the ellipsis
      {u"ab\U0001F3AEcd", 56, u"ab\u2026 4/5"},    // the pair goes whole
      {u"Anything", 10, u"\u2026 4/5"},
  };
  for (const Case& c : cases) {
    // The index 3 is zero-based and shows as 4/5. At width 10 not even the number fits, yet the
    // ellipsis and number are kept and only the name goes.
    EXPECT_EQ(FitProfileCaption(c.name, 3, c.width, measure), c.caption) << c.width;
  }
}

// Both functions clamp to 0..4 rather than wrap, so extra presses stay at the end.
TEST(MainView, PreviousAndNextStopAtTheEnds) {
  int profile = 0;
  EXPECT_EQ(PreviousProfile(profile), 0);
  for (int press = 0; press < 6; ++press) profile = NextProfile(profile);
  EXPECT_EQ(profile, 4) << "pressing next four times and more ends at profile 4";
  EXPECT_EQ(PreviousProfile(4), 3);
  EXPECT_EQ(NextProfile(-3), 0) << "a bad index comes back into range";
}

// Every button writes both LightEffectSwitch1 and LightEffectType1, replacing the 7s, and
// LightingOf must map the pair back to that button.
TEST(MainView, LightingButtonsWriteAndHighlightTheMode) {
  struct Case {
    LightingButton button;
    std::uint8_t effectSwitch;
    std::uint8_t effectType;
  };
  const Case cases[] = {
      {LightingButton::kModeA, 1, 0}, {LightingButton::kModeB, 1, 1}, {LightingButton::kOff, 0, 0}};
  for (const Case& c : cases) {
    ProfileRecord profile{};
    profile.LightEffectSwitch1 = 7;
    profile.LightEffectType1 = 7;
    SelectLighting(profile, c.button);
    EXPECT_EQ(profile.LightEffectSwitch1, c.effectSwitch);
    EXPECT_EQ(profile.LightEffectType1, c.effectType);
    EXPECT_EQ(LightingOf(profile), c.button);
  }
  ProfileRecord stored{};
  stored.LightEffectSwitch1 = 0;
  stored.LightEffectType1 = 1;
  // Reading looks at the switch first: 0 means off whatever the type. A nonzero switch such as 255
  // with type 2 still reads as mode B.
  EXPECT_EQ(LightingOf(stored), LightingButton::kOff) << "a type without the switch is off";
  stored.LightEffectSwitch1 = 255;
  stored.LightEffectType1 = 2;
  EXPECT_EQ(LightingOf(stored), LightingButton::kModeB);
}

// Button 0 writes ColorFlag 0 and option 0. Button n from 1 to 6 writes ColorFlag 1 and option
// n-1, so button 3 writes option 2 and button 6 writes option 5.
TEST(MainView, ColourButtonsWriteTheColourAndHighlightTheirButton) {
  struct Case {
    int button;
    std::int32_t flag;
    std::uint8_t option;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {3, 1, 2}, {6, 1, 5}};
  for (const Case& c : cases) {
    ProfileRecord profile{};
    profile.ColorOptions1 = 9;
    SelectColour(profile, c.button);
    EXPECT_EQ(profile.ColorFlag, c.flag) << c.button;
    EXPECT_EQ(profile.ColorOptions1, c.option) << c.button;
    EXPECT_EQ(ColourButtonOf(profile), c.button);
  }
  // Indices 7 and -1 fall outside buttons 0..6.
  ProfileRecord untouched{};
  untouched.ColorFlag = 1;
  untouched.ColorOptions1 = 4;
  SelectColour(untouched, 7);
  SelectColour(untouched, -1);
  EXPECT_EQ(untouched.ColorFlag, 1);
  EXPECT_EQ(untouched.ColorOptions1, 4) << "an index without a button changes nothing";
}

// With ColorFlag set, options 6 and above would be button 7 or later, so no button is highlighted.
// With the flag cleared, the option is ignored.
TEST(MainView, AStoredColourWithoutAButtonHighlightsNone) {
  auto block = DefaultBlock();
  block->CurrentProfile = 2;
  block->Profiles[2].ColorFlag = 1;
  for (const std::uint8_t option : {std::uint8_t{6}, std::uint8_t{200}, std::uint8_t{255}}) {
    block->Profiles[2].ColorOptions1 = option;
    EXPECT_EQ(ViewOfBlock(*block, u"").colourButton, kNoColourButton) << int{option};
  }
  block->Profiles[2].ColorFlag = 0;
  EXPECT_EQ(ViewOfBlock(*block, u"").colourButton, 0)
      << "no fixed colour: button 0, whatever is stored";
}

}  // namespace
}  // namespace mouse::app
