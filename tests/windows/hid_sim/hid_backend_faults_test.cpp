// A device that fails transfers, or answers a report shorter than asked, or
// whose feature reports are shorter than the caller's: a failed transfer or
// a defined result, never a crash and never bytes of an earlier report.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "device/device_link.h"
#include "hid_backend_run.h"
#include "simulated_hid.h"

namespace mouse::hidsim::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A 37-byte settings report of profile 0, as sent.
Bytes SettingsReport() {
  Bytes report(37, 0);
  report[0] = 0x06;
  report[1] = 37;
  for (std::size_t i = 3; i < report.size(); ++i) {
    report[i] = 1;
  }
  report[24] = 0;  // a byte the mouse does not keep
  return report;
}

class HidBackendFaults : public ::testing::Test {
 protected:
  void Open(const HidSimCollection& vendor) {
    mouse = hid.Add(DeviceLayout(kMouseVendorId, kMouseProductId,
                                 {kPointerCollection, kKeyboardCollection, vendor}));
    run = std::make_unique<HidBackendRun>(MouseSettings("UsagePage=0xFF00\r\n"));
    ASSERT_TRUE(run->StandInsInPlace());
    ASSERT_TRUE(run->Library().OpenFeatureDevice());
  }
  bool Send(const Bytes& report) { return run->Library().SetFeature(report.data(), report.size()); }
  // Reads report `id` of `length` bytes into a buffer that held `fill`.
  std::optional<Bytes> Read(std::uint8_t id, std::size_t length, std::uint8_t fill = 0xEE) {
    Bytes report(length, fill);
    report[0] = id;
    const bool read = run->Library().GetFeature(report.data(), report.size());
    last = report;
    return read ? std::optional<Bytes>(report) : std::nullopt;
  }

  SimulatedHid hid;
  int mouse = -1;
  std::unique_ptr<HidBackendRun> run;
  Bytes last;  // the caller's buffer after the last read
};

TEST_F(HidBackendFaults, ATransferTheDeviceRefusesFailsAndLeavesTheCallersBuffer) {
  Open(kVendorCollection);
  ASSERT_TRUE(Send({0x05, 0x03, 0x04}));
  hid.SetFaults(mouse, kMouseVendorCollection, HidSimFaults{TRUE, 0, 0, FALSE});
  EXPECT_FALSE(Send({0x05, 0x03, 0x01}));
  EXPECT_EQ(Read(0x05, 3), std::nullopt);
  EXPECT_EQ(last, (Bytes{0x05, 0xEE, 0xEE})) << "a failed read writes nothing";
  EXPECT_EQ(hid.Stats(mouse, kMouseVendorCollection).Transfers, 3u);

  hid.SetFaults(mouse, kMouseVendorCollection, HidSimFaults{});
  EXPECT_EQ(Read(0x05, 3), (Bytes{0x05, 0x03, 0x04})) << "the refused select changed nothing";
}

TEST_F(HidBackendFaults, AReportLongerThanTheInterfacesFailsWithoutReachingTheDevice) {
  // The vendor collection's feature reports hold 37 bytes.
  Open(HidSimCollection{0xFF00, 0x0001, 8, 37});
  EXPECT_TRUE(Send(SettingsReport()));
  Bytes macro(130, 0);
  macro[0] = 0x09;
  macro[1] = 130;
  EXPECT_FALSE(Send(macro));
  EXPECT_EQ(Read(0x09, 130), std::nullopt);
  EXPECT_EQ(hid.Stats(mouse, kMouseVendorCollection).Transfers, 1u)
      << "only the settings report went out";
  EXPECT_EQ(hid.Stats(mouse, kMouseVendorCollection).LastBufferLength, 37u);
  EXPECT_EQ(hid.Stats(mouse, kMouseVendorCollection).ShortBuffers, 0u);
}

TEST_F(HidBackendFaults, AShortAnswerLeavesZerosNeverTheBytesOfAnEarlierReport) {
  Open(kVendorCollection);
  ASSERT_TRUE(Send(SettingsReport()));
  ASSERT_TRUE(Send({0x04, 0x00, 0x10}));  // read request: profile 0's settings
  const std::optional<Bytes> full = Read(0x06, 37);
  ASSERT_TRUE(full.has_value());
  EXPECT_EQ(*full, SettingsReport());

  // The device now answers only the first ten bytes of that report. The HID
  // stack does not tell how many came: the read succeeds, and what the
  // device did not send is zero, in the caller's buffer too.
  hid.SetFaults(mouse, kMouseVendorCollection, HidSimFaults{FALSE, 0x06, 10, FALSE});
  const std::optional<Bytes> cut = Read(0x06, 37);
  ASSERT_TRUE(cut.has_value());
  EXPECT_TRUE(std::equal(cut->begin(), cut->begin() + 10, full->begin()));
  EXPECT_TRUE(std::all_of(cut->begin() + 10, cut->end(), [](std::uint8_t b) { return b == 0; }));

  // A status report cut after its id reads as status 0: the exchange fails.
  hid.SetFaults(mouse, kMouseVendorCollection, HidSimFaults{FALSE, 0x04, 1, FALSE});
  SimulatedTime time;
  std::atomic<int> abortFlag{0};
  CodePage1252 codePage;
  DeviceLink link(run->Library(), time, abortFlag, codePage);
  EXPECT_FALSE(link.SendProfileSelect(1));
}

}  // namespace
}  // namespace mouse::hidsim::testing
