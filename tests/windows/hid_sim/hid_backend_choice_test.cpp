// Which interface the hid backend takes: a mouse shows several top-level
// collections with the same ids, and other devices sit beside it.
#include <gtest/gtest.h>

#include <optional>

#include "hid_backend_run.h"
#include "recording_window.h"
#include "simulated_hid.h"

namespace mouse::hidsim::testing {
namespace {

using mouse::testing::PumpUntil;

TEST(HidBackendChoice, TakesTheMousesFeatureCollectionAndLeavesEverythingElseClosed) {
  const struct {
    const char* what;
    const char* usagePage;  // the UsagePage line, or none
    bool withConsumer;      // the mouse has a consumer collection with feature reports first
    bool mousePresent;
    std::optional<unsigned> taken;  // the mouse's collection that gets the reports
  } cases[] = {
      {"usage page named", "UsagePage=0xFF00\r\n", false, true, 2},
      {"no usage page: the collection with feature reports", nullptr, false, true, 2},
      {"usage page: the vendor collection behind one with feature reports", "UsagePage=0xff00\r\n",
       true, true, 3},
      {"no usage page: the first collection with feature reports", nullptr, true, true, 0},
      {"a usage page the mouse lacks", "UsagePage=0xFF01\r\n", false, true, std::nullopt},
      {"only another product of the vendor", "UsagePage=0xFF00\r\n", false, false, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SimulatedHid hid;
    // Listed before the mouse, with a vendor collection of its own.
    const int other = hid.Add(DeviceLayout(kMouseVendorId, 0x9999, {kVendorCollection}));
    const HidSimDeviceLayout layout = c.withConsumer
                                          ? DeviceLayout(kMouseVendorId, kMouseProductId,
                                                         {kConsumerCollection, kPointerCollection,
                                                          kKeyboardCollection, kVendorCollection})
                                          : MouseLayout();
    const int mouse = c.mousePresent ? hid.Add(layout) : -1;
    HidBackendRun run(MouseSettings(c.usagePage != nullptr ? c.usagePage : ""));
    ASSERT_TRUE(run.StandInsInPlace());

    EXPECT_EQ(run.Library().OpenFeatureDevice(), c.taken.has_value());
    const std::uint8_t select[] = {0x05, 0x03, 0x02};
    EXPECT_EQ(run.Library().SetFeature(select, sizeof select), c.taken.has_value());

    EXPECT_EQ(hid.Opens(other), 0u) << "a device with other ids is never opened";
    if (mouse < 0) {
      continue;
    }
    // Only the interface taken stays open; the others were looked at and
    // closed again.
    EXPECT_TRUE(PumpUntil([&] { return hid.OpenChannels(mouse) == (c.taken ? 1u : 0u); }));
    for (unsigned k = 0; k < layout.CollectionCount; ++k) {
      const HidSimStats stats = hid.Stats(mouse, k);
      EXPECT_EQ(stats.Transfers, c.taken == k ? 1u : 0u) << "collection " << k;
      EXPECT_EQ(stats.OpenChannels, c.taken == k ? 1u : 0u) << "collection " << k;
    }
    if (c.taken) {
      const HidSimStats stats = hid.Stats(mouse, *c.taken);
      EXPECT_EQ(stats.LastBufferLength, layout.Collections[*c.taken].FeatureReportLength)
          << "the report travels in a buffer of the interface's feature report length";
      EXPECT_EQ(stats.DirtyPadding, 0u);
      EXPECT_EQ(hid.Memory(mouse).ActiveProfile, 2) << "the firmware took the report";
    }
    run.Library().CloseFeatureDevice();
    EXPECT_TRUE(PumpUntil([&] { return hid.OpenChannels(mouse) == 0; }));
  }
}

}  // namespace
}  // namespace mouse::hidsim::testing
