// Helper's device tasks over the hid backend: a full apply (with the tuning
// table) and a full read-back leave the simulated mouse's memory equal to
// the block and the block equal to the mouse.
#include <gtest/gtest.h>

#include <atomic>

#include "block_on_mouse.h"
#include "device/device_link.h"
#include "device/device_tasks.h"
#include "device/guarded_block.h"
#include "hid_backend_run.h"
#include "recording_task_host.h"
#include "settings/coordination.h"
#include "simulated_hid.h"

namespace mouse::hidsim::testing {
namespace {

using mouse::testing::CustomBlock;

TEST(HidBackendTasks, AFullApplyAndReadBackThroughTheHidBackend) {
  SimulatedHid hid;
  const int mouse = hid.Add(MouseLayout());
  HidBackendRun run(MouseSettings("UsagePage=0xFF00\r\n"));
  ASSERT_TRUE(run.StandInsInPlace());
  ASSERT_TRUE(run.Library().OpenFeatureDevice());

  SimulatedTime time;
  std::atomic<int> abortFlag{0};
  CodePage1252 codePage;
  DeviceLink link(run.Library(), time, abortFlag, codePage);
  GuardedBlock guarded;
  mouse::testing::RecordingTaskHost host;
  DeviceTasks tasks(link, guarded, host, nullptr);

  SettingsBlock applied = CustomBlock();
  MarkAllDirty(applied);
  guarded.Modify([&](SettingsBlock& b) { b = applied; });
  tasks.Run(kTaskApplyChanges, 1);  // and the tuning table
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgApplyDone});
  const std::vector<std::string> commands = hid.CommandLog(mouse);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.back(), "+ table chunk 3/3");
  for (const std::string& command : commands) {
    EXPECT_EQ(command.substr(0, 2), "+ ") << command;
  }
  mouse::testing::ExpectMemoryHoldsBlock(hid.Memory(mouse), applied, codePage);

  SettingsBlock defaults{};
  InitBlock(defaults);
  ResetAllDefaults(defaults);
  guarded.Modify([&](SettingsBlock& b) { b = defaults; });
  host.toOption.clear();
  tasks.Run(kTaskReadAll, 0);
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgReadBackDone});
  EXPECT_EQ(host.saved.size(), 1u) << "a complete read-back is saved";
  EXPECT_EQ(hid.Memory(mouse).HostPresent, 1) << "Helper has taken over the mouse";
  const SettingsBlock read = *guarded.Snapshot();
  EXPECT_EQ(read.MouseType, 2);
  mouse::testing::ExpectReadBackMatches(applied, read);

  // Every report went to the vendor collection, in a buffer of its feature
  // report length, zero after the report.
  const HidSimStats vendor = hid.Stats(mouse, kMouseVendorCollection);
  EXPECT_EQ(vendor.LastBufferLength, kVendorCollection.FeatureReportLength);
  EXPECT_EQ(vendor.ShortBuffers, 0u);
  EXPECT_EQ(vendor.DirtyPadding, 0u);
  EXPECT_EQ(hid.Stats(mouse, 0).Transfers + hid.Stats(mouse, 1).Transfers, 0u);
}

}  // namespace
}  // namespace mouse::hidsim::testing
