// What the hid backend posts to Helper's window: the mouse's notices from
// its input reports, and its arrival and removal; and how it lets go of the
// device when it goes away.
#include <gtest/gtest.h>

#include <thread>

#include "hid_backend_run.h"
#include "recording_window.h"
#include "simulated_hid.h"

namespace mouse::hidsim::testing {
namespace {

using mouse::testing::PumpMessages;
using mouse::testing::PumpUntil;
using mouse::testing::Received;
using mouse::testing::RecordingWindow;

constexpr UINT kNoticeMessage = 1325;
constexpr UINT kArrivalMessage = 1326;

class HidBackendEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    mouse = hid.Add(MouseLayout());
    ASSERT_TRUE(run->StandInsInPlace());
  }

  // Opens the monitor for the window, as Helper does at start-up, and waits
  // for its device-change window.
  void OpenMonitor() {
    run->Library().OpenDevMonitor(reinterpret_cast<WindowHandle>(window.hwnd()), kNoticeMessage,
                                  kArrivalMessage);
    ASSERT_TRUE(PumpUntil([&] { return !DeviceChangeWindows(run->Module()).empty(); }));
  }

  std::vector<std::pair<WPARAM, LPARAM>> Notices() const {
    std::vector<std::pair<WPARAM, LPARAM>> notices;
    for (const Received& r : window.Of(kNoticeMessage)) {
      notices.emplace_back(r.wParam, r.lParam);
    }
    return notices;
  }
  std::vector<WPARAM> Arrivals() const {
    std::vector<WPARAM> flags;
    for (const Received& r : window.Of(kArrivalMessage)) {
      flags.push_back(r.wParam);
    }
    return flags;
  }

  SimulatedHid hid;
  int mouse = -1;
  std::unique_ptr<HidBackendRun> run = std::make_unique<HidBackendRun>(MouseSettings());
  RecordingWindow window{L"HidBackendTestWindow", L"hid backend test", WS_POPUP, 0, 0, 10, 10};
};

TEST_F(HidBackendEvents, TheMousesNoticesReachTheWindowAndOtherInputReportsDoNot) {
  ASSERT_NO_FATAL_FAILURE(OpenMonitor());
  ASSERT_TRUE(run->Library().OpenFeatureDevice());

  // The firmware's own buttons: their notices leave as input reports.
  ASSERT_TRUE(hid.Press(mouse, "profile"));
  ASSERT_TRUE(hid.Press(mouse, "media-next"));
  ASSERT_TRUE(hid.Press(mouse, "sensitivity"));
  ASSERT_TRUE(PumpUntil([&] { return Notices().size() >= 4; }));
  EXPECT_EQ(Notices(), (std::vector<std::pair<WPARAM, LPARAM>>{
                           {0x3000, 2}, {0xF000, 0x0022}, {0xF000, 0x0122}, {0xC000, 0x0B0B}}));

  // Reports that are no notice, then one that is: only that one arrives.
  window.Clear();
  const struct {
    unsigned collection;
    std::vector<UCHAR> report;
  } ignored[] = {
      {kMouseVendorCollection, {0x0D, 0x00, 0x30, 0x02, 0x00}},  // another report id
      {kMouseVendorCollection, {0x0C, 0x00, 0x00, 0x01, 0x00}},  // type 0
      {kMouseVendorCollection, {0x00, 0x00, 0x30, 0x02, 0x00}},  // no report id
      {0, {0x0C, 0x00, 0x30, 0x02, 0x00}},  // the pointer collection is not read
  };
  for (const auto& report : ignored) {
    ASSERT_TRUE(hid.SendInputReport(mouse, report.collection, report.report));
  }
  ASSERT_TRUE(hid.SendInputReport(mouse, kMouseVendorCollection, {0x0C, 0xFF, 0xFF, 0xFF, 0xFF}));
  ASSERT_TRUE(PumpUntil([&] { return !Notices().empty(); }));
  PumpMessages(100);
  EXPECT_EQ(Notices(), (std::vector<std::pair<WPARAM, LPARAM>>{{0xFFFF, 0xFFFF}}))
      << "type and value are 16-bit numbers, never signed";

  // Closing the monitor ends the messages; the device stays open.
  run->Library().CloseDevMonitor();
  window.Clear();
  ASSERT_TRUE(hid.Press(mouse, "config"));
  PumpMessages(200);
  EXPECT_TRUE(Notices().empty());
}

TEST(HidBackendNoticeSetting, TheNoticeReportIdComesFromTheSettings) {
  SimulatedHid hid;
  const int mouse = hid.Add(MouseLayout());
  HidBackendRun run(MouseSettings("NoticeReport=0x0D\r\n"));
  ASSERT_TRUE(run.StandInsInPlace());
  RecordingWindow window(L"HidBackendTestWindow", L"hid backend test", WS_POPUP, 0, 0, 10, 10);
  run.Library().OpenDevMonitor(reinterpret_cast<WindowHandle>(window.hwnd()), kNoticeMessage,
                               kArrivalMessage);
  ASSERT_TRUE(run.Library().OpenFeatureDevice());
  ASSERT_TRUE(hid.SendInputReport(mouse, kMouseVendorCollection, {0x0C, 0x00, 0x30, 0x02, 0x00}));
  ASSERT_TRUE(hid.SendInputReport(mouse, kMouseVendorCollection, {0x0D, 0x00, 0xB0, 0x03, 0x00}));
  ASSERT_TRUE(PumpUntil([&] { return !window.Of(kNoticeMessage).empty(); }));
  PumpMessages(100);
  const std::vector<Received> notices = window.Of(kNoticeMessage);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].wParam, 0xB000u);
  EXPECT_EQ(notices[0].lParam, 3);
}

TEST_F(HidBackendEvents, RemovalAndArrivalArePostedOnceEachAndTheDeviceIsLetGo) {
  const int other = hid.Add(DeviceLayout(0x0BDA, 0x3C4D, {kPointerCollection, kVendorCollection}));
  ASSERT_NO_FATAL_FAILURE(OpenMonitor());
  NewThreads readerThreads;
  ASSERT_TRUE(run->Library().OpenFeatureDevice());
  EXPECT_EQ(readerThreads.Take(), 1u) << "the reader of the input reports";

  // Another device coming and going is no concern of the mouse's.
  hid.Unplug(other, run->Module());
  hid.Plug(other, run->Module());
  PumpMessages(100);
  EXPECT_TRUE(Arrivals().empty());

  // The mouse goes: its three interfaces, one removal.
  hid.Unplug(mouse, run->Module());
  ASSERT_TRUE(PumpUntil([&] { return !Arrivals().empty(); }));
  PumpMessages(100);
  EXPECT_EQ(Arrivals(), std::vector<WPARAM>{0});
  EXPECT_TRUE(readerThreads.Ended(5000)) << "the reader ends when the device goes";

  // Until Helper closes the device, transfers fail and change nothing.
  std::uint8_t status[3] = {0x04, 0x77, 0x77};
  EXPECT_FALSE(run->Library().GetFeature(status, sizeof status));
  EXPECT_EQ(status[1], 0x77);
  const std::uint8_t select[] = {0x05, 0x03, 0x01};
  EXPECT_FALSE(run->Library().SetFeature(select, sizeof select));
  EXPECT_FALSE(run->Library().OpenFeatureDevice());
  run->Library().CloseFeatureDevice();

  // It comes back: one arrival, and it opens again.
  hid.Plug(mouse, run->Module());
  ASSERT_TRUE(PumpUntil([&] { return Arrivals().size() >= 2; }));
  PumpMessages(100);
  EXPECT_EQ(Arrivals(), (std::vector<WPARAM>{0, 1}));
  ASSERT_TRUE(run->Library().OpenFeatureDevice());
  EXPECT_TRUE(run->Library().SetFeature(select, sizeof select));
  EXPECT_EQ(hid.Memory(mouse).ActiveProfile, 1);

  // Shut down as Helper does: nothing stays open, running or registered.
  run->Library().CloseDevMonitor();
  run->Library().CloseFeatureDevice();
  EXPECT_TRUE(PumpUntil([&] { return hid.OpenChannels(mouse) == 0; }));
  HidSimTotals totals{};
  HidSim_GetTotals(&totals);
  EXPECT_EQ(totals.OpenInterfaceLists, 0u);
  EXPECT_EQ(totals.OpenDescriptions, 0u);
  run.reset();
  EXPECT_EQ(GetModuleHandleW(L"hidgate.dll"), nullptr)
      << "released, the library unloads: none of its threads runs on";
  WNDCLASSW unused{};
  EXPECT_FALSE(GetClassInfoW(GetModuleHandleW(nullptr), L"hidgate.DeviceChanges", &unused))
      << "no window class left behind in the program's name";
}

TEST_F(HidBackendEvents, ATransferUnderWayWhenTheMouseGoesFailsAndReleasesTheDevice) {
  ASSERT_NO_FATAL_FAILURE(OpenMonitor());
  ASSERT_TRUE(run->Library().OpenFeatureDevice());
  hid.SetFaults(mouse, kMouseVendorCollection, HidSimFaults{FALSE, 0, 0, TRUE});
  std::uint8_t status[3] = {0x04, 0x77, 0x77};
  bool read = true;
  std::thread worker([&] { read = run->Library().GetFeature(status, sizeof status); });
  ASSERT_TRUE(
      PumpUntil([&] { return hid.Stats(mouse, kMouseVendorCollection).HeldTransfers == 1; }));

  hid.Unplug(mouse, run->Module());
  worker.join();
  EXPECT_FALSE(read);
  EXPECT_EQ(status[1], 0x77);
  ASSERT_TRUE(PumpUntil([&] { return !Arrivals().empty(); }));
  run->Library().CloseFeatureDevice();
  EXPECT_TRUE(PumpUntil([&] { return hid.OpenChannels(mouse) == 0; }));
}

}  // namespace
}  // namespace mouse::hidsim::testing
