// The device code against the virtual mouse: a full apply of every profile
// and a full read-back, the tasks DeviceWorker runs, leave the mouse's memory equal
// to the block and the block equal to the mouse; the mouse's buttons reach
// the device code as posted notices and as changed state.
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

#include "block_on_mouse.h"
#include "device/device_link.h"
#include "device/device_tasks.h"
#include "device/guarded_block.h"
#include "device/reports.h"
#include "manual_clock.h"
#include "recording_task_host.h"
#include "settings/coordination.h"
#include "support/vmouse/firmware/firmware_reports.h"
#include "support/vmouse/service/service_hid_link.h"
#include "temp_folder.h"

namespace mouse::vmouse {
namespace {

using mouse::testing::CustomBlock;
using mouse::testing::ManualClock;
using mouse::testing::TempFolder;

// One notice as the HID link's post callback delivered it. The defaulted == lets the tests compare
// whole vectors of notices.
struct Posted {
  WindowHandle window;
  unsigned message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  bool operator==(const Posted&) const = default;
};

// Counts the status reads that found the mouse busy.
class CountingLink final : public HidLink {
 public:
  explicit CountingLink(HidLink& inner) : inner_(inner) {}
  void OpenDevMonitor(WindowHandle w, unsigned n, unsigned a) override {
    inner_.OpenDevMonitor(w, n, a);
  }
  void CloseDevMonitor() override { inner_.CloseDevMonitor(); }
  bool OpenFeatureDevice() override { return inner_.OpenFeatureDevice(); }
  void CloseFeatureDevice() override { inner_.CloseFeatureDevice(); }
  bool SetFeature(const std::uint8_t* r, std::size_t n) override { return inner_.SetFeature(r, n); }
  // Forwards the read, then counts only successful reads of the status report that say busy.
  // Failed reads and other reports are not counted.
  bool GetFeature(std::uint8_t* r, std::size_t n) override {
    const bool ok = inner_.GetFeature(r, n);
    if (ok && r[0] == mouse::kStatusReportId && r[1] == mouse::kStatusBusy) {
      ++busyAnswers;
    }
    return ok;
  }
  int busyAnswers = 0;

 private:
  HidLink& inner_;
};

// Members are built in declaration order, and each one uses earlier ones. The service uses clock
// and folder, hid posts into posted, counting wraps hid, link talks through counting so its polls
// are counted, and tasks use link, guarded and host. Reordering these fields would hand out
// references to members not yet built.
class DeviceAgainstModelTest : public ::testing::Test {
 protected:
  // Helper's block and the tasks DeviceWorker runs on it.
  SettingsBlock Block() const { return *guarded.Snapshot(); }
  void SetBlock(const SettingsBlock& block) {
    guarded.Modify([&](SettingsBlock& b) { b = block; });
  }

  TempFolder folder;
  ManualClock clock;
  VirtualMouseService service{clock, FirmwareOptions{}, folder / "VirtualMouse.flash"};
  std::vector<Posted> posted;
  ServiceHidLink hid{service,
                     [this](WindowHandle w, unsigned m, std::uintptr_t wp, std::intptr_t lp) {
                       posted.push_back({w, m, wp, lp});
                     }};
  CountingLink counting{hid};
  // Stays 0 in these tests, so no task is cut short.
  std::atomic<int> abortFlag{0};
  CodePage1252 codePage;
  DeviceLink link{counting, clock, abortFlag, codePage};
  GuardedBlock guarded;
  mouse::testing::RecordingTaskHost host;
  DeviceTasks tasks{link, guarded, host, nullptr};
};

TEST_F(DeviceAgainstModelTest, AFullApplyLeavesTheBlockInTheMousesMemory) {
  // The feature device must be open before any task, because every report is sent and read through
  // it.
  ASSERT_TRUE(hid.OpenFeatureDevice());
  SettingsBlock block = CustomBlock();
  MarkAllDirty(block);
  SetBlock(block);
  tasks.Run(kTaskApplyChanges, 1);  // and the tuning table
  EXPECT_GT(counting.busyAnswers, 0) << "the mouse takes its time: some polls see it busy";
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgApplyDone});
  // The last command the mouse recorded is the third table chunk, so the tuning table goes after
  // all the profile data.
  const CommandRecord last = service.Snapshot().Commands.back();
  EXPECT_EQ(last.Text, "table chunk 3/3");
  EXPECT_TRUE(last.Accepted);
  for (const CommandRecord& command : service.Snapshot().Commands) {
    EXPECT_TRUE(command.Accepted) << command.Text;
  }

  mouse::testing::ExpectMemoryHoldsBlock(service.Snapshot().Memory, block, codePage);
}

TEST_F(DeviceAgainstModelTest, AFullReadBackGivesTheBlockThatWasApplied) {
  ASSERT_TRUE(hid.OpenFeatureDevice());
  SettingsBlock applied = CustomBlock();
  MarkAllDirty(applied);
  SetBlock(applied);
  // Parameter 0: only the profile data, no tuning table.
  tasks.Run(kTaskApplyChanges, 0);

  SettingsBlock defaults{};
  InitBlock(defaults);
  ResetAllDefaults(defaults);
  // The block is reset to defaults before the read, so every field that matches afterwards came
  // from the mouse and was not left over from the applied block.
  SetBlock(defaults);
  // Clears the apply's done message, so only the read-back's message is checked.
  host.toOption.clear();
  tasks.Run(kTaskReadAll, 0);
  const SettingsBlock read = Block();
  EXPECT_EQ(service.Snapshot().Memory.HostPresent, 1) << "Helper has taken over the mouse";
  EXPECT_EQ(host.saved.size(), 1u) << "a complete read-back is saved";
  EXPECT_EQ(host.ToOption(), std::vector<unsigned>{kMsgReadBackDone});
  EXPECT_EQ(host.firmwareVersions, std::vector<int>{FirmwareOptions{}.FirmwareVersion});
  EXPECT_EQ(read.MouseType, FirmwareOptions{}.MouseType);
  mouse::testing::ExpectReadBackMatches(applied, read);
}

TEST_F(DeviceAgainstModelTest, TheMousesButtonsArePostedAndChangeWhatIsReadBack) {
  ASSERT_TRUE(hid.OpenFeatureDevice());
  // Button notices arrive on the first message number (1325) and plug changes on the second
  // (1326), as the checks below show.
  hid.OpenDevMonitor(0x1234, 1325, 1326);
  SettingsBlock block{};
  InitBlock(block);
  ResetAllDefaults(block);

  ASSERT_TRUE(service.Press({ButtonKind::kProfile}));
  ASSERT_TRUE(service.Press({ButtonKind::kCpi}));
  ASSERT_TRUE(service.Press({ButtonKind::kPolling}));
  // One notice per press, in press order, all on message 1325.
  EXPECT_EQ(posted,
            (std::vector<Posted>{
                {0x1234, 1325, 0x3000, 2}, {0x1234, 1325, 0xB000, 3}, {0x1234, 1325, 0xD000, 4}}));
  // Only the active profile and profile 1's settings are read. Because the block started from
  // defaults, profile 0 still holds its default level.
  ASSERT_TRUE(link.ReadActiveProfile(block));
  ASSERT_TRUE(link.ReadProfileSettings(block, 1));
  EXPECT_EQ(block.CurrentProfile, 1);
  EXPECT_EQ(block.Profiles[1].CpiStep, 2);
  EXPECT_EQ(block.Profiles[1].PollingRate, 3);
  EXPECT_EQ(block.Profiles[0].CpiStep, 1) << "profile 0 was not read and keeps its level";

  posted.clear();
  // While unplugged, a command fails and the feature device cannot be opened. Plugging back in
  // posts notices 0 and then 1, and the device must be reopened before commands succeed again.
  service.SetPlugged(false);
  EXPECT_FALSE(link.SendProfileSelect(0));
  EXPECT_FALSE(hid.OpenFeatureDevice());
  service.SetPlugged(true);
  EXPECT_EQ(posted, (std::vector<Posted>{{0x1234, 1326, 0, 0}, {0x1234, 1326, 1, 0}}));
  ASSERT_TRUE(hid.OpenFeatureDevice());
  EXPECT_TRUE(link.SendProfileSelect(0));

  // Once the monitor is closed, a press still succeeds on the mouse but nothing is posted.
  hid.CloseDevMonitor();
  posted.clear();
  ASSERT_TRUE(service.Press({ButtonKind::kConfig}));
  EXPECT_TRUE(posted.empty());
}

}  // namespace
}  // namespace mouse::vmouse
