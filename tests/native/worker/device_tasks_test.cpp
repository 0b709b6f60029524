/*
 * Tests DeviceTasks over a fake HID link and a hooked clock: which reports an apply sends for each
 * dirty flag, in what order, how many 100 ms steps it sleeps, and what it tells the host. The
 * fixture answers every status poll with done, so the recorded sleeps come from each command's own
 * poll and pause and never from a busy mouse. Further tests cover aborts, dropped tasks, rejected
 * sends and a read-back that is abandoned partway. The last two tests check that
 * GuardedBlock::CommitChanges merges the worker's exchange field by field with edits the window
 * thread made in the meantime.
 */
#include "device/device_tasks.h"

#include <gtest/gtest.h>

#include "../device/fake_hid_link.h"
#include "device/data_block.h"
#include "recording_task_host.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"

namespace mouse {
namespace {

using testing::FakeHidLink;
using testing::HookedClock;
using testing::RecordingTaskHost;

// A macro of one key pressed and released.
void SetShortMacro(MacroKeyInfo& record) {
  record.FunctionCode = 16;
  record.EventCount = 2;
  record.Events[0] = {0x04, 1, 30};
  record.Events[1] = {0x04, 2, 0};
}

class ApplyTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: hid needs clock, link needs hid, clock, abortFlag and
  // codePage, and tasks needs link, block and host. Resetting to defaults leaves nothing marked
  // dirty, which the empty-apply test relies on.
  ApplyTest()
      : hid(clock), link(hid, clock, abortFlag, codePage), tasks(link, block, host, nullptr) {
    hid.AlwaysStatus(kStatusDone);
    block.Modify([](SettingsBlock& b) { ResetAllDefaults(b); });
  }

  // The first byte of each sent report is its id, so comparing these lists checks which commands
  // went out and in what order, without comparing payloads.
  std::vector<std::uint8_t> SentIds() const {
    std::vector<std::uint8_t> ids;
    for (const auto& call : hid.Sent()) ids.push_back(call.bytes[0]);
    return ids;
  }

  HookedClock clock;
  FakeHidLink hid;
  std::atomic<int> abortFlag{0};
  CodePage1252 codePage;
  DeviceLink link;
  GuardedBlock block;
  RecordingTaskHost host;
  DeviceTasks tasks;
};

TEST_F(ApplyTest, OnlyTheProfileFlagSendsOneProfileSelect) {
  block.Modify([](SettingsBlock& b) {
    b.CurrentProfile = 3;
    b.ProfileDirty = 1;
  });
  tasks.Run(kTaskApplyChanges, 0);
  ASSERT_EQ(SentIds(), std::vector<std::uint8_t>{kProfileSelectReportId});
  // The third byte carries the selected profile, 3 here.
  EXPECT_EQ(hid.Sent()[0].bytes, (std::vector<std::uint8_t>{0x05, 0x03, 3}));
  // The host is also told which profile to display.
  EXPECT_EQ(host.displayed, std::vector<int>{3});
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgApplyDone});
  // The select's poll (one 100 ms step) and its pause (500 ms): six steps of
  // 100 ms. No macro was sent, so no pause follows a profile's macros.
  EXPECT_EQ(clock.Sleeps(), std::vector<int>(6, 100));
}

TEST_F(ApplyTest, AnApplyWithNothingChangedSendsNothingAndWaitsForNothing) {
  tasks.Run(kTaskApplyChanges, 0);
  EXPECT_TRUE(hid.Sent().empty());
  EXPECT_TRUE(clock.Sleeps().empty());
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgApplyDone});
}

TEST_F(ApplyTest, OnlyAProfileWhoseMacroWasSentIsFollowedByTheMacroPause) {
  block.Modify([](SettingsBlock& b) {
    SetShortMacro(b.Profiles[3].MacroKeyInfo[9]);
    b.ButtonDirty[3][9] = 1;
    b.ButtonDirty[1][2] = 1;  // a mouse function: its map is sent, no macro
  });
  // Calling ApplyChangedSettings directly skips the done message that Run sends, so only its
  // return value and the sends are checked.
  EXPECT_TRUE(tasks.ApplyChangedSettings());
  // The two maps (profiles 1 and 3) come before the macro. The sleep count is 2 × (5 + 5) for the
  // maps plus 2 + 2 for the macro, which gives 24.
  EXPECT_EQ(SentIds(),
            (std::vector<std::uint8_t>{kButtonMapReportId, kButtonMapReportId, kMacroReportId}));
  // Each map: its poll (5 steps) and pause (5); the macro: its poll (2) and
  // the pause after profile 3's macros (2).
  EXPECT_EQ(clock.Sleeps(), std::vector<int>(24, 100));
}

TEST_F(ApplyTest, AKeyAssignmentSendsTheButtonMapButNoMacro) {
  block.Modify([](SettingsBlock& b) {
    // Function 5 with one event is a key assignment, so it travels inside the button map and no
    // macro report is sent.
    MacroKeyInfo& key = b.Profiles[2].MacroKeyInfo[7];
    key.FunctionCode = 5;
    key.EventCount = 1;
    key.Events[0] = {0x1B, 0x04, 0};
    b.ButtonDirty[2][7] = 1;
  });
  tasks.ApplyChangedSettings();
  ASSERT_EQ(SentIds(), std::vector<std::uint8_t>{kButtonMapReportId});
  const std::vector<std::uint8_t> map = hid.Sent()[0].bytes;
  EXPECT_EQ(map[2], 2) << "profile 2";
  // The map's third byte is the profile, and each button takes three bytes from offset 3. Button 7
  // therefore starts at 3 + 21 = 24. The map puts the modifiers before the key, the reverse of the
  // event's field order.
  EXPECT_EQ(map[3 + 3 * 7], 5);
  EXPECT_EQ(map[4 + 3 * 7], 0x04) << "the modifiers";
  EXPECT_EQ(map[5 + 3 * 7], 0x1B) << "the key";
}

TEST_F(ApplyTest, EverythingMarkedIsSentInOrder) {
  block.Modify([](SettingsBlock& b) {
    b.CurrentProfile = 1;
    MarkAllDirty(b);
    SetShortMacro(b.Profiles[4].MacroKeyInfo[9]);
  });
  EXPECT_TRUE(tasks.ApplyChangedSettings());
  // Expected order: the select, the settings reports, the button maps, one OTG report, and then
  // the only macro (profile 4, button 9).
  std::vector<std::uint8_t> expected = {kProfileSelectReportId};
  expected.insert(expected.end(), 5, kProfileSettingsReportId);
  expected.insert(expected.end(), 5, kButtonMapReportId);
  expected.push_back(kOtgReportId);
  expected.push_back(kMacroReportId);
  EXPECT_EQ(SentIds(), expected);
}

TEST_F(ApplyTest, RestoringDefaultsAlsoSendsTheTuningTable) {
  block.Modify([](SettingsBlock& b) { b.ProfileDirty = 1; });
  tasks.Run(kTaskApplyChanges, 1);
  const auto sent = hid.Sent();
  // Four sends: the select, then three data-block chunks whose second byte numbers them 1 to 3.
  ASSERT_EQ(sent.size(), 4u);
  for (int chunk = 1; chunk <= 3; ++chunk) {
    EXPECT_EQ(sent[chunk].bytes[0], kDataBlockReportId);
    EXPECT_EQ(sent[chunk].bytes[1], chunk);
  }
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgApplyDone});
}

TEST_F(ApplyTest, AnAbortEndsTheApplyButOptionStillHearsTheEnd) {
  block.Modify([](SettingsBlock& b) { MarkAllDirty(b); });
  // The flag goes up after the third recorded sleep. That sleep falls inside the select's six
  // steps, so the select is the only report that goes out.
  clock.afterSleep = [this](int sleep) {
    if (sleep == 3) abortFlag = 1;
  };
  tasks.Run(kTaskApplyChanges, 1);
  EXPECT_EQ(SentIds(), std::vector<std::uint8_t>{kProfileSelectReportId})
      << "nothing after the abort, not even the tuning table";
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgApplyDone});
}

TEST_F(ApplyTest, ADroppedApplyIsOverAllTheSameAndOnlyAnApplyIsAnswered) {
  // A pending apply is taken first. Dropping a read-back or a profile send tells the host nothing,
  // while dropping the apply answers it and clears the pending state.
  const auto applied = std::make_unique<SettingsBlock>(*block.Snapshot());
  applied->Profiles[1].CpiLevel_X[0] = 33;
  applied->SettingsDirty[1] = 1;
  block.TakeApply(*applied, true);
  ASSERT_TRUE(block.ApplyPending());
  tasks.Drop(kTaskReadAll, 0);
  tasks.Drop(kTaskSendCurrentProfile, 0);
  EXPECT_TRUE(host.ToOption().empty());
  tasks.Drop(kTaskApplyChanges, 0);
  EXPECT_TRUE(hid.Sent().empty()) << "nothing reaches the mouse";
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgApplyDone});
  EXPECT_FALSE(block.ApplyPending()) << "the read-back may store the mouse's values again";
}

TEST_F(ApplyTest, FailedCommandsDoNotStopTheOthers) {
  // Sends of the settings report fail, yet both are still attempted and the OTG report still
  // follows.
  hid.RejectSends(kProfileSettingsReportId);
  block.Modify([](SettingsBlock& b) {
    b.SettingsDirty[0] = 1;
    b.SettingsDirty[1] = 1;
    b.OtgDirty[0] = 1;
  });
  tasks.ApplyChangedSettings();
  EXPECT_EQ(SentIds(), (std::vector<std::uint8_t>{kProfileSettingsReportId,
                                                  kProfileSettingsReportId, kOtgReportId}));
}

TEST_F(ApplyTest, SendCurrentProfile) {
  block.Modify([](SettingsBlock& b) { b.CurrentProfile = 4; });
  tasks.Run(kTaskSendCurrentProfile, 0);
  ASSERT_EQ(SentIds(), std::vector<std::uint8_t>{kProfileSelectReportId});
  EXPECT_EQ(hid.Sent()[0].bytes[2], 4);
  // A plain profile send ends with one 500 ms pause, not the 100 ms steps that follow a select
  // during an apply.
  EXPECT_EQ(clock.Sleeps().back(), 500) << "one plain pause after the select";
  EXPECT_EQ(host.displayed, std::vector<int>{4});
}

TEST_F(ApplyTest, AnAbandonedReadBackDoesNotSayTheHostIsPresent) {
  hid.Always(kProfileSelectReportId, {kProfileSelectReportId, 3, 1});
  // Helper ends (or the mouse goes) a second into the read-back.
  clock.afterSleep = [this](int sleep) {
    // The abort comes after the tenth 100 ms sleep, one second into the read-back.
    if (sleep == 10) abortFlag = 1;
  };
  tasks.Run(kTaskReadAll, 0);
  for (const auto& sent : hid.Sent()) {
    EXPECT_NE(sent.bytes[0], kHostPresenceReportId)
        << "an ending Helper's last presence report must be its own 'gone'";
  }
  ASSERT_FALSE(hid.Reads().empty());

  // Not abandoned, it says so whatever the read-back gave.
  abortFlag = 0;
  clock.afterSleep = nullptr;
  tasks.Run(kTaskReadAll, 0);
  ASSERT_FALSE(hid.Sent().empty());
  // A read-back that runs to its end finishes with the presence report.
  EXPECT_EQ(hid.Sent().back().bytes, (std::vector<std::uint8_t>{kHostPresenceReportId, 3, 1}));
}

TEST(GuardedBlock, CommitsOnlyWhatTheExchangeChanged) {
  GuardedBlock block;
  block.Modify([](SettingsBlock& b) { ResetAllDefaults(b); });
  const auto before = block.Snapshot();
  auto after = std::make_unique<SettingsBlock>(*before);
  after->Profiles[1].Sensitivity_X = 17;
  // Meanwhile the window thread changes another field.
  block.Modify([](SettingsBlock& b) { b.Profiles[1].CpiStep = 4; });
  // Only fields that differ between before and after are written, so the CpiStep the window thread
  // set in between survives.
  block.CommitChanges(*before, *after);
  const auto result = block.Snapshot();
  EXPECT_EQ(result->Profiles[1].Sensitivity_X, 17);
  EXPECT_EQ(result->Profiles[1].CpiStep, 4);
}

// A field changed on both sides takes the exchange's whole value. The window thread's new low
// bytes are not merged into 0x02020101, and the name becomes "AC", never a mix such as "XC".
TEST(GuardedBlock, AFieldBothThreadsChangedHoldsOneOfTheirValuesNeverAMix) {
  GuardedBlock block;
  block.Modify([](SettingsBlock& b) {
    ResetAllDefaults(b);
    b.Profiles[0].OTGSpeed = 0x01010101;
    SetFixedText(b.Profiles[0].MacroKeyInfo[4].MacroName, u"AB");
  });
  const auto before = block.Snapshot();
  auto after = std::make_unique<SettingsBlock>(*before);
  // The worker's exchange changes the high bytes of a number and the second
  // character of a name...
  after->Profiles[0].OTGSpeed = 0x02020101;
  SetFixedText(after->Profiles[0].MacroKeyInfo[4].MacroName, u"AC");
  // ...while the window thread changes the low bytes and the first one.
  block.Modify([](SettingsBlock& b) {
    b.Profiles[0].OTGSpeed = 0x01010303;
    SetFixedText(b.Profiles[0].MacroKeyInfo[4].MacroName, u"XB");
  });
  block.CommitChanges(*before, *after);
  const auto result = block.Snapshot();
  EXPECT_EQ(result->Profiles[0].OTGSpeed, 0x02020101);
  EXPECT_EQ(std::u16string(FixedText(result->Profiles[0].MacroKeyInfo[4].MacroName)), u"AC");
}

}  // namespace
}  // namespace mouse
