/*
 * Tests OptionBlocks, which keeps a working copy of the settings block and the copy last applied,
 * and reaches Helper's shared block through a SharedBlockView. Attach takes the shared block when
 * it can be copied out and is valid, else it runs the file loader. Apply finds the changed parts
 * by comparing the two copies, unless it is a restore, copies the block in, posts to Helper and
 * saves through the ApplySteps hooks. TakeReadBack, TakeProfileChange and MergeDeviceChanges bring
 * the shared block's state back into the working copy.
 */
#include "settings/option_blocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "settings/block_validation.h"
#include "settings/fixed_text.h"

namespace mouse {
namespace {

// Helper's side of the shared block, as a test controls it.
class FakeView final : public SharedBlockView {
 public:
  // The shared block starts initialised and at its defaults, so it passes validation until a test
  // spoils it.
  FakeView() {
    InitBlock(shared);
    ResetAllDefaults(shared);
  }
  bool CopyOut(SettingsBlock& block) override {
    // With failWaits set, neither direction copies anything, as when the shared block cannot be
    // reached.
    if (failWaits) return false;
    block = shared;
    return true;
  }
  bool CopyIn(const SettingsBlock& block) override {
    if (failWaits) return false;
    shared = block;
    // Counts only the copies that reached the shared block.
    ++copiesIn;
    return true;
  }
  SettingsBlock shared;
  bool failWaits = false;
  int copiesIn = 0;
};

using Result = OptionBlocks::ApplyResult;

std::u16string Name(const SettingsBlock& block, int profile) {
  return std::u16string(FixedText(block.Profiles[profile].ProFileName));
}

// The loader given to Attach: defaults plus a name that tells its result apart from Helper's
// block.
void LoadFromFiles(SettingsBlock& block) {
  ResetAllDefaults(block);
  SetFixedText(block.Profiles[0].ProFileName, u"From files");
}

class OptionBlocksTest : public ::testing::Test {
 protected:
  // A distinct name, profile 1 and set dirty flags let each test see which block was taken and
  // which flags were cleared.
  void SetUp() override {
    SetFixedText(view.shared.Profiles[0].ProFileName, u"From Helper");
    view.shared.CurrentProfile = 1;
    view.shared.ButtonDirty[3][4] = 1;
    view.shared.SettingsDirty[2] = 1;
    view.shared.ProfileDirty = 1;
  }

  // The post hook logs its word and reports whether Helper's window is there; the tests expect 1
  // after a restore and 0 otherwise. The save hook logs the current profile and the third hook
  // counts library saves.
  OptionBlocks::ApplySteps Steps() {
    return {[this](int w) {
              posted.push_back(w);
              return helperRunning;
            },
            [this](const SettingsBlock& b) { saved.push_back(b.CurrentProfile); },
            [this] { ++librarySaves; }};
  }

  FakeView view;
  bool helperRunning = true;
  std::vector<int> posted;
  std::vector<int> saved;
  int librarySaves = 0;
};

// Attach returns true and takes Helper's copy; lastApplied has its button and settings flags
// cleared but keeps ProfileDirty.
TEST_F(OptionBlocksTest, AttachTakesHelpersBlockNotTheFiles) {
  OptionBlocks blocks(&view);
  EXPECT_TRUE(blocks.Attach(LoadFromFiles));
  EXPECT_EQ(Name(blocks.working(), 0), u"From Helper");
  EXPECT_EQ(blocks.working().CurrentProfile, 1);
  EXPECT_EQ(blocks.lastApplied().ButtonDirty[3][4], 0);
  EXPECT_EQ(blocks.lastApplied().SettingsDirty[2], 0);
  EXPECT_EQ(blocks.lastApplied().ProfileDirty, 1) << "ProfileDirty survives the clearing";
}

// No view, a copy that fails, and a CurrentProfile of 9 each make Attach return false; a failed
// copy still ends with the loaded profile 0.
TEST_F(OptionBlocksTest, WithoutAUsableSharedBlockTheFilesAreLoaded) {
  OptionBlocks noHelper(nullptr);
  EXPECT_FALSE(noHelper.Attach(LoadFromFiles));
  EXPECT_EQ(Name(noHelper.working(), 0), u"From files");

  view.failWaits = true;
  OptionBlocks skipped(&view);
  EXPECT_FALSE(skipped.Attach(LoadFromFiles));
  EXPECT_EQ(skipped.working().CurrentProfile, 0) << "never left in the initial state";

  view.failWaits = false;
  view.shared.CurrentProfile = 9;
  OptionBlocks invalid(&view);
  EXPECT_FALSE(invalid.Attach(LoadFromFiles));
  EXPECT_EQ(Name(invalid.working(), 0), u"From files");
}

// Changing profile 3's Sensitivity_Y sets SettingsDirty[3] by comparison, while the button flag a
// page set by hand is kept; afterwards the working copy is clean and matches lastApplied byte for
// byte.
TEST_F(OptionBlocksTest, ApplySendsOnlyWhatChanged) {
  OptionBlocks blocks(&view);
  blocks.Attach(LoadFromFiles);
  blocks.working().Profiles[3].Sensitivity_Y = 17;
  blocks.working().ButtonDirty[4][2] = 1;  // a page changed a button record
  EXPECT_EQ(blocks.Apply(false, Steps()), Result::kSentToHelper);

  EXPECT_EQ(posted, std::vector<int>{0});
  EXPECT_EQ(view.shared.SettingsDirty[3], 1);
  EXPECT_EQ(view.shared.SettingsDirty[0], 0);
  EXPECT_EQ(view.shared.ButtonDirty[4][2], 1);
  EXPECT_EQ(view.shared.ProfileDirty, 0);
  EXPECT_EQ(view.shared.Profiles[3].Sensitivity_Y, 17);
  EXPECT_EQ(saved, std::vector<int>{1});
  EXPECT_EQ(librarySaves, 1);
  EXPECT_EQ(blocks.working().SettingsDirty[3], 0) << "the working copy starts clean again";
  EXPECT_EQ(blocks.working().ButtonDirty[4][2], 0);
  EXPECT_EQ(0, std::memcmp(&blocks.working(), &blocks.lastApplied(), sizeof(SettingsBlock)));
}

// With restore set, every flag set by MarkAllDirty reaches Helper as it is and the post word is 1.
TEST_F(OptionBlocksTest, ApplyAfterRestoringDefaultsKeepsEveryFlag) {
  OptionBlocks blocks(&view);
  blocks.Attach(LoadFromFiles);
  MarkAllDirty(blocks.working());
  EXPECT_EQ(blocks.Apply(true, Steps()), Result::kSentToHelper);
  EXPECT_EQ(posted, std::vector<int>{1});
  EXPECT_EQ(view.shared.SettingsDirty[0], 1) << "no change detection overwrote the flags";
  EXPECT_EQ(view.shared.ButtonDirty[0][0], 1);
}

// When the post hook reports no Helper window the result is kSaved; without a view nothing is
// posted or copied in, yet each Apply saves, hence two saves in all.
TEST_F(OptionBlocksTest, ApplyWithoutHelperOnlySaves) {
  helperRunning = false;
  OptionBlocks attachedButGone(&view);
  attachedButGone.Attach(LoadFromFiles);
  EXPECT_EQ(attachedButGone.Apply(false, Steps()), Result::kSaved)
      << "no wait when Helper's window is gone";

  OptionBlocks alone(nullptr);
  alone.Attach(LoadFromFiles);
  posted.clear();
  const int copiesBefore = view.copiesIn;
  EXPECT_EQ(alone.Apply(false, Steps()), Result::kSaved);
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(view.copiesIn, copiesBefore);
  EXPECT_EQ(saved.size(), 2u);
}

// A failed copy gives kNotHandedOver: no post and no profile save, but the library save still
// runs. lastApplied is unchanged and the edits and their flags remain, so the next Apply that
// reaches the block sends them.
TEST_F(OptionBlocksTest, AnApplyThatCannotReachTheSharedBlockMarksNothingApplied) {
  OptionBlocks blocks(&view);
  blocks.Attach(LoadFromFiles);
  const SettingsBlock before = blocks.lastApplied();
  blocks.working().Profiles[3].Sensitivity_Y = 17;
  blocks.working().ButtonDirty[4][2] = 1;
  view.failWaits = true;
  EXPECT_EQ(blocks.Apply(false, Steps()), Result::kNotHandedOver);
  EXPECT_TRUE(posted.empty()) << "Helper is not told of a block it cannot see";
  EXPECT_TRUE(saved.empty()) << "the files do not get what the mouse did not";
  EXPECT_EQ(librarySaves, 1) << "the macros are kept all the same";
  EXPECT_EQ(0, std::memcmp(&blocks.lastApplied(), &before, sizeof before)) << "nothing applied";
  EXPECT_EQ(blocks.working().Profiles[3].Sensitivity_Y, 17) << "the edits stay";
  EXPECT_EQ(blocks.working().ButtonDirty[4][2], 1) << "and stay marked";

  view.failWaits = false;
  EXPECT_EQ(blocks.Apply(false, Steps()), Result::kSentToHelper);
  EXPECT_EQ(posted, std::vector<int>{0});
  EXPECT_EQ(view.shared.SettingsDirty[3], 1) << "the next apply sends them";
  EXPECT_EQ(view.shared.ButtonDirty[4][2], 1);
  EXPECT_EQ(view.shared.Profiles[3].Sensitivity_Y, 17);
}

// A restore whose copy failed goes out with the next ordinary Apply, with post word 1 and every
// flag set, and only once. A TakeReadBack in between drops the pending restore, so that Apply
// posts 0.
TEST_F(OptionBlocksTest, ARestoreThatDidNotGetThroughIsSentWithTheNextApply) {
  OptionBlocks blocks(&view);
  blocks.Attach(LoadFromFiles);
  ResetAllDefaults(blocks.working());
  MarkAllDirty(blocks.working());
  view.failWaits = true;
  EXPECT_EQ(blocks.Apply(true, Steps()), Result::kNotHandedOver);
  view.failWaits = false;
  EXPECT_EQ(blocks.Apply(false, Steps()), Result::kSentToHelper);
  EXPECT_EQ(posted, std::vector<int>{1}) << "with the data block";
  EXPECT_EQ(view.shared.SettingsDirty[4], 1) << "every flag, no change detection";
  EXPECT_EQ(view.shared.ProfileDirty, 1);
  EXPECT_EQ(blocks.Apply(false, Steps()), Result::kSentToHelper);
  EXPECT_EQ(posted, (std::vector<int>{1, 0})) << "once";

  // A reload drops a restore that did not get through, with the other
  // unsaved edits.
  view.failWaits = true;
  MarkAllDirty(blocks.working());
  blocks.Apply(true, Steps());
  view.failWaits = false;
  ASSERT_TRUE(blocks.TakeReadBack());
  EXPECT_EQ(blocks.Apply(false, Steps()), Result::kSentToHelper);
  EXPECT_EQ(posted.back(), 0);
}

// TakeReadBack replaces the working copy with the shared block and clears its flags.
// TakeProfileChange also replaces it, but the working copy keeps the view's flags while
// lastApplied has them cleared.
TEST_F(OptionBlocksTest, ReadBackAndProfileChangeDropUnsavedEdits) {
  OptionBlocks blocks(&view);
  blocks.Attach(LoadFromFiles);
  SetFixedText(blocks.working().Profiles[2].ProFileName, u"Unsaved");

  SetFixedText(view.shared.Profiles[2].ProFileName, u"Mouse");
  EXPECT_TRUE(blocks.TakeReadBack());
  EXPECT_EQ(Name(blocks.working(), 2), u"Mouse");
  EXPECT_EQ(blocks.working().ButtonDirty[3][4], 0);

  SetFixedText(blocks.working().Profiles[2].ProFileName, u"Unsaved");
  view.shared.CurrentProfile = 4;
  EXPECT_TRUE(blocks.TakeProfileChange());
  EXPECT_EQ(blocks.working().CurrentProfile, 4);
  EXPECT_EQ(Name(blocks.working(), 2), u"Mouse");
  EXPECT_EQ(blocks.working().ButtonDirty[3][4], 1) << "the working copy keeps the view's flags";
  EXPECT_EQ(blocks.lastApplied().ButtonDirty[3][4], 0);
}

// MergeDeviceChanges takes only CpiStep, Sensitivity_X, Sensitivity_Y and PollingRate from the
// shared block; the unsaved name, double-click time and profile 3 edit stay.
TEST_F(OptionBlocksTest, DeviceChangesMergeIntoUnsavedEdits) {
  OptionBlocks blocks(&view);
  blocks.Attach(LoadFromFiles);
  SetFixedText(blocks.working().Profiles[1].ProFileName, u"Edited name");
  blocks.working().Profiles[1].DbleClickSpeed = 222;
  blocks.working().Profiles[3].TiltSpeed = 7;

  ProfileRecord& mouse = view.shared.Profiles[1];
  // The comma operator chains the four assignments as one statement.
  mouse.CpiStep = 3, mouse.Sensitivity_X = 5, mouse.Sensitivity_Y = 12, mouse.PollingRate = 0;
  mouse.DbleClickSpeed = 900;  // not one of the four: must not be merged
  EXPECT_TRUE(blocks.MergeDeviceChanges());
  const ProfileRecord& merged = blocks.working().Profiles[1];
  EXPECT_EQ(merged.CpiStep, 3);
  EXPECT_EQ(merged.Sensitivity_X, 5);
  EXPECT_EQ(merged.Sensitivity_Y, 12);
  EXPECT_EQ(merged.PollingRate, 0);
  EXPECT_EQ(merged.DbleClickSpeed, 222);
  EXPECT_EQ(Name(blocks.working(), 1), u"Edited name");
  EXPECT_EQ(blocks.working().Profiles[3].TiltSpeed, 7);
}

// An event count of 41 makes the shared block invalid, so all three calls return false; a failed
// copy does the same, and the working edit survives both.
TEST_F(OptionBlocksTest, AnInvalidOrSkippedBlockChangesNothing) {
  OptionBlocks blocks(&view);
  blocks.Attach(LoadFromFiles);
  blocks.working().Profiles[0].TiltSpeed = 8;
  view.shared.Profiles[0].MacroKeyInfo[2].EventCount = 41;
  EXPECT_FALSE(blocks.TakeReadBack());
  EXPECT_FALSE(blocks.TakeProfileChange());
  EXPECT_FALSE(blocks.MergeDeviceChanges());
  view.shared.Profiles[0].MacroKeyInfo[2].EventCount = 0;
  view.failWaits = true;
  EXPECT_FALSE(blocks.TakeReadBack());
  EXPECT_EQ(blocks.working().Profiles[0].TiltSpeed, 8);
}

// IsValidSharedBlock rejects anything that could index past the block: a profile outside 0 to 4, a
// flag other than 0 or 1, more than 40 events, a ButtonIndex that differs from its slot, or a name
// or path with no terminator.
TEST(BlockValidation, RejectsWhatWouldIndexOutsideTheBlock) {
  SettingsBlock good;
  InitBlock(good);
  ResetAllDefaults(good);
  ASSERT_TRUE(IsValidSharedBlock(good));
  const std::pair<const char*, void (*)(SettingsBlock&)> breakers[] = {
      {"profile -1", [](SettingsBlock& b) { b.CurrentProfile = -1; }},
      {"profile 5", [](SettingsBlock& b) { b.CurrentProfile = 5; }},
      {"flag 2", [](SettingsBlock& b) { b.ButtonDirty[4][14] = 2; }},
      {"settings flag", [](SettingsBlock& b) { b.SettingsDirty[1] = -1; }},
      {"otg flag", [](SettingsBlock& b) { b.OtgDirty[0] = 7; }},
      {"profile flag", [](SettingsBlock& b) { b.ProfileDirty = 3; }},
      {"41 events", [](SettingsBlock& b) { b.Profiles[2].MacroKeyInfo[5].EventCount = 41; }},
      {"wrong slot", [](SettingsBlock& b) { b.Profiles[2].MacroKeyInfo[5].ButtonIndex = 6; }},
      {"open name",
       [](SettingsBlock& b) {
         // Filling the whole array leaves no terminating zero in it.
         std::fill(std::begin(b.Profiles[3].ProFileName), std::end(b.Profiles[3].ProFileName),
                   u'x');
       }},
      {"open path",
       [](SettingsBlock& b) {
         auto& path = b.Profiles[4].MacroKeyInfo[0].ProgramPath;
         std::fill(std::begin(path), std::end(path), u'x');
       }},
  };
  for (const auto& [name, breaker] : breakers) {
    // Each breaker spoils a fresh copy of the good block, so each check meets exactly one fault.
    SettingsBlock bad = good;
    breaker(bad);
    EXPECT_FALSE(IsValidSharedBlock(bad)) << name;
  }
}

}  // namespace
}  // namespace mouse
