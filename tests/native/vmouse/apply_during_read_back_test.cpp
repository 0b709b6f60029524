// An apply from Option that arrives while Helper reads the mouse back (Helper
// started with "1", or the mouse plugged in a moment ago), against the
// virtual mouse's firmware. Option's apply is taken at every point of the
// read-back in turn, in the middle of each transfer; afterwards the mouse,
// Helper's block, the files and the shared block must all hold the applied
// values, and everything else as the mouse has it.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

#include "device/apply_merge.h"
#include "device/button_map_report.h"
#include "device/device_link.h"
#include "device/device_tasks.h"
#include "device/guarded_block.h"
#include "device/macro_report.h"
#include "device/profile_settings_report.h"
#include "manual_clock.h"
#include "recording_task_host.h"
#include "settings/block_fields.h"
#include "settings/button_codes.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "support/vmouse/firmware/firmware_reports.h"
#include "support/vmouse/service/service_hid_link.h"

namespace mouse::vmouse {
namespace {

using mouse::testing::ManualClock;
using mouse::testing::RecordingTaskHost;

// Passes the transfers on and runs `hook` once, as transfer number `at`
// (counted from 0) begins.
class InterleavingLink final : public HidLink {
 public:
  explicit InterleavingLink(HidLink& inner) : inner_(inner) {}
  void OpenDevMonitor(WindowHandle w, unsigned n, unsigned a) override {
    inner_.OpenDevMonitor(w, n, a);
  }
  void CloseDevMonitor() override { inner_.CloseDevMonitor(); }
  bool OpenFeatureDevice() override { return inner_.OpenFeatureDevice(); }
  void CloseFeatureDevice() override { inner_.CloseFeatureDevice(); }
  bool SetFeature(const std::uint8_t* r, std::size_t n) override {
    Count();
    return inner_.SetFeature(r, n);
  }
  bool GetFeature(std::uint8_t* r, std::size_t n) override {
    Count();
    return inner_.GetFeature(r, n);
  }

  int at = -1;
  int transfers = 0;
  std::function<void()> hook;

 private:
  void Count() {
    if (transfers++ == at && hook) {
      hook();
    }
  }
  HidLink& inner_;
};

SettingsBlock Defaults() {
  SettingsBlock block{};
  InitBlock(block);
  ResetAllDefaults(block);
  return block;
}

void SetMacro(MacroKeyInfo& record, std::u16string_view name) {
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, name);
  record.MacroParam = 2;
  record.EventCount = 2;
  record.Events[0] = {0x07, 1, 150};
  record.Events[1] = {0x07, 2, 0};
}

// The mouse, changed by its own buttons and an earlier program since the
// files were written: another active profile, CPI levels, sensitivities,
// a key and a macro the files do not know.
SettingsBlock MouseBefore() {
  SettingsBlock mouse = Defaults();
  mouse.CurrentProfile = 2;
  mouse.Profiles[0].CpiStep = 3;
  mouse.Profiles[1].PollingRate = 0;
  mouse.Profiles[1].CpiLevel_X[4] = 40;
  mouse.Profiles[2].Sensitivity_X = 14;
  mouse.Profiles[2].Sensitivity_Y = 14;
  mouse.Profiles[2].OTGSpeed = 40;
  MacroKeyInfo& key = mouse.Profiles[1].MacroKeyInfo[9];
  key.FunctionCode = kKeyStroke;
  key.EventCount = 1;
  key.Events[0] = {0x2C, 0x04, 0};
  SetMacro(mouse.Profiles[4].MacroKeyInfo[5], u"Mouse macro");
  MarkAllDirty(mouse);
  return mouse;
}

// What Option applies: its copy is what Helper published before the
// read-back (the files), with the user's edits and their change flags.
SettingsBlock OptionsApply(const SettingsBlock& files) {
  SettingsBlock applied = files;
  applied.CurrentProfile = 4;
  applied.Profiles[1].CpiLevel_X[2] = 33;
  applied.Profiles[1].Sensitivity_Y = 12;
  applied.Profiles[4].OTGSpeed = 77;
  MacroKeyInfo& key = applied.Profiles[2].MacroKeyInfo[4];
  key.FunctionCode = kKeyStroke;
  key.EventCount = 1;
  key.Events[0] = {0x1B, 0x02, 0};
  SetMacro(applied.Profiles[3].MacroKeyInfo[6], u"Burst");
  // Not sent to the mouse, but Option's all the same.
  SetFixedText(applied.Profiles[0].ProFileName, u"Edited");
  applied.Profiles[0].DbleClickSpeed = 420;
  ComputeDirty(files, applied);
  applied.ButtonDirty[2][4] = 1;
  applied.ButtonDirty[3][6] = 1;
  return applied;
}

bool SameFields(const SettingsBlock& a, const SettingsBlock& b, const FieldMask& which) {
  const auto fields = BlockFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (which[i] && !SameField(a, b, fields[i])) {
      return false;
    }
  }
  return true;
}

// What the files keep: the profiles, the current profile and the mouse type.
bool SameSettings(const SettingsBlock& a, const SettingsBlock& b) {
  return a.CurrentProfile == b.CurrentProfile && a.MouseType == b.MouseType &&
         std::memcmp(a.Profiles, b.Profiles, sizeof a.Profiles) == 0;
}

// The virtual mouse, Helper's block and its device tasks, set up as Helper
// finds them at its start.
struct Scenario {
  Scenario() {
    hid.OpenFeatureDevice();
    // The mouse as it is when Helper starts.
    guarded.Modify([](SettingsBlock& b) { b = MouseBefore(); });
    RecordingTaskHost earlier;
    DeviceTasks(link, guarded, earlier, nullptr).Run(kTaskApplyChanges, 0);
    // Helper's block as loaded from the files; nothing heard yet.
    guarded.Modify([this](SettingsBlock& b) { b = files; });
    interleaving.transfers = 0;
  }

  // Option copies its block into the shared block, posts the apply and
  // saves its files; Helper's window thread takes the block, publishes what
  // it took and queues the apply's task.
  void OptionApplies() {
    host.lastPublished = std::make_shared<SettingsBlock>(applied);
    host.lastSaved = std::make_shared<SettingsBlock>(applied);
    guarded.TakeApply(applied, true);
    host.PublishBlock(*guarded.Snapshot());
  }

  // The mouse holds what Helper's block says.
  void ExpectMouseHoldsTheBlock(const SettingsBlock& block) {
    const FirmwareMemory memory = service.Snapshot().Memory;
    EXPECT_EQ(memory.ActiveProfile, block.CurrentProfile);
    for (int p = 0; p < kProfileCount; ++p) {
      SCOPED_TRACE(p);
      const ProfileRecord& record = block.Profiles[p];
      const FirmwareProfile& profile = memory.Profiles[static_cast<std::size_t>(p)];
      const auto settings = BuildProfileSettingsReport(record, p);
      EXPECT_EQ(SettingsReport(profile.Settings, p), Report(settings.begin(), settings.end()));
      const auto buttons = BuildButtonMapReport(record, p);
      EXPECT_EQ(ButtonMapReport(profile, p), Report(buttons.begin(), buttons.end()));
      for (int b = 0; b < kButtonCount; ++b) {
        if (record.MacroKeyInfo[b].FunctionCode == kMacro) {
          const auto macro = BuildMacroReport(record.MacroKeyInfo[b], p, b, codePage);
          EXPECT_EQ(MacroReport(profile.Macros[b], p, b), Report(macro.begin(), macro.end())) << b;
        }
      }
    }
    for (int p : {2, 4}) {  // the mouse's active profile before, and after the apply
      EXPECT_EQ(memory.Profiles[static_cast<std::size_t>(p)].Otg.Speed, block.Profiles[p].OTGSpeed)
          << p;
    }
  }

  // Everything Option applied: what the apply sends, and every field the
  // mouse does not hold.
  FieldMask OptionsFields() const {
    FieldMask mask = AppliedFields(applied);
    const FieldMask& device = DeviceFields();
    for (std::size_t i = 0; i < mask.size(); ++i) {
      mask[i] = mask[i] || !device[i];
    }
    return mask;
  }

  const SettingsBlock files = Defaults();
  const SettingsBlock applied = OptionsApply(files);
  ManualClock clock;
  VirtualMouseService service{clock, FirmwareOptions{}, {}};
  ServiceHidLink hid{service, [](WindowHandle, unsigned, std::uintptr_t, std::intptr_t) {}};
  InterleavingLink interleaving{hid};
  std::atomic<int> abortFlag{0};
  CodePage1252 codePage;
  DeviceLink link{interleaving, clock, abortFlag, codePage};
  GuardedBlock guarded;
  RecordingTaskHost host;
  DeviceTasks tasks{link, guarded, host, nullptr};
};

TEST(ApplyDuringReadBack, AtEveryPointOfTheReadBackTheApplyWins) {
  // How many transfers a whole read-back makes.
  int transfers = 0;
  {
    Scenario dry;
    dry.tasks.Run(kTaskReadAll, 0);
    transfers = dry.interleaving.transfers;
  }
  ASSERT_GT(transfers, 20);

  for (int at = 0; at <= transfers; ++at) {
    SCOPED_TRACE("apply taken at transfer " + std::to_string(at) + " of " +
                 std::to_string(transfers));
    Scenario run;
    const SettingsBlock& applied = run.applied;
    run.interleaving.at = at < transfers ? at : -1;
    bool beforeTheReadBackSaved = false;
    run.interleaving.hook = [&run, &beforeTheReadBackSaved] {
      beforeTheReadBackSaved = run.host.saved.empty();
      run.OptionApplies();
    };
    run.tasks.Run(kTaskReadAll, 0);
    if (at == transfers) {
      run.OptionApplies();  // just after the read-back
    }
    run.tasks.Run(kTaskApplyChanges, 0);

    const SettingsBlock block = *run.guarded.Snapshot();
    run.ExpectMouseHoldsTheBlock(block);
    EXPECT_TRUE(SameFields(block, applied, run.OptionsFields()))
        << "Helper's block holds everything Option applied";
    ASSERT_TRUE(run.host.lastSaved && run.host.lastPublished);
    EXPECT_TRUE(SameFields(*run.host.lastSaved, applied, run.OptionsFields()))
        << "the files hold everything Option applied";
    EXPECT_TRUE(SameFields(*run.host.lastPublished, applied, run.OptionsFields()))
        << "the shared block holds everything Option applied";
    if (beforeTheReadBackSaved) {
      // The read-back was saved and published after the apply's task, after
      // Option saved its files.
      EXPECT_TRUE(SameSettings(*run.host.lastSaved, block)) << "the files hold Helper's block";
      EXPECT_TRUE(SameSettings(*run.host.lastPublished, block));
    }
    EXPECT_EQ(run.host.ToOption(), (std::vector<unsigned>{kMsgReadBackDone, kMsgApplyDone}));
    EXPECT_FALSE(run.guarded.ApplyPending());
    if (::testing::Test::HasFailure()) {
      break;  // one interleaving's story is enough
    }
  }
}

TEST(ApplyDuringReadBack, TheMousesOwnChangesSurviveAnApplyThatOverlapsTheReadBack) {
  Scenario run;
  // The apply comes when the settings and buttons have been read.
  run.interleaving.at = 22;
  run.interleaving.hook = [&run] { run.OptionApplies(); };
  run.tasks.Run(kTaskReadAll, 0);
  run.tasks.Run(kTaskApplyChanges, 0);
  const SettingsBlock block = *run.guarded.Snapshot();
  // Applied...
  EXPECT_EQ(block.CurrentProfile, 4);
  EXPECT_EQ(block.Profiles[1].CpiLevel_X[2], 33);
  EXPECT_EQ(block.Profiles[2].MacroKeyInfo[4].FunctionCode, kKeyStroke);
  EXPECT_EQ(block.ButtonDirty[3][6], 1) << "the apply's flags stay for Option to see";
  // ...and what the mouse had that the apply did not touch.
  EXPECT_EQ(block.Profiles[0].CpiStep, 3);
  EXPECT_EQ(block.Profiles[1].MacroKeyInfo[9].FunctionCode, kKeyStroke);
  EXPECT_EQ(block.Profiles[4].MacroKeyInfo[5].FunctionCode, kMacro);
  EXPECT_EQ(block.Profiles[2].OTGSpeed, 40);
  EXPECT_EQ(std::u16string(FixedText(block.Profiles[0].ProFileName)), u"Edited");
}

TEST(ApplyDuringReadBack, OptionsBlockWaitingInTheSharedBlockIsNotPublishedOver) {
  Scenario run;
  // Option copied its block into the shared block just before the read-back
  // ended; Helper takes it only afterwards.
  run.host.publishAccepted = false;
  run.tasks.Run(kTaskReadAll, 0);
  EXPECT_TRUE(run.host.published.empty());
  run.host.publishAccepted = true;
  run.OptionApplies();
  run.tasks.Run(kTaskApplyChanges, 0);
  const SettingsBlock block = *run.guarded.Snapshot();
  run.ExpectMouseHoldsTheBlock(block);
  EXPECT_TRUE(SameFields(block, run.applied, run.OptionsFields()));
  EXPECT_TRUE(SameSettings(*run.host.lastSaved, block));
  EXPECT_TRUE(SameSettings(*run.host.lastPublished, block));
  // Option hears of the read-back at once, and once more when the block it
  // finds in the shared block holds it.
  EXPECT_EQ(run.host.ToOption(),
            (std::vector<unsigned>{kMsgReadBackDone, kMsgReadBackDone, kMsgApplyDone}));
}

}  // namespace
}  // namespace mouse::vmouse
