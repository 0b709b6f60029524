/*
 * Checks the small command reports, their parsers, the profile select store and the chunked data
 * block report. Builders are compared byte for byte, and parsers must refuse reports that are
 * short, empty or carry another id. The data block checks cover its 16-bit byte sum and the
 * refusal of damaged or truncated chunks.
 */
#include "device/reports.h"

#include <gtest/gtest.h>

#include <vector>

#include "device/data_block_report.h"

namespace mouse {
namespace {

template <std::size_t N>
std::vector<std::uint8_t> Bytes(const Report<N>& r) {
  return {r.begin(), r.end()};
}

// Read requests put their first argument in byte 1 and the command in byte 2. OTG speed is
// clamped, so 0x1FF and 300 both go out as 0xFF, and 1 or -4 go out as 2.
TEST(Reports, SmallCommandsAreFramedWithIdAndLength) {
  EXPECT_EQ(Bytes(BuildReadRequest(3, kReadProfileSettings)),
            (std::vector<std::uint8_t>{0x04, 0x03, 0x10}));
  EXPECT_EQ(Bytes(BuildReadRequest(0, kReadButtonMap)),
            (std::vector<std::uint8_t>{0x04, 0x00, 0x20}));
  EXPECT_EQ(Bytes(BuildReadRequest(4, 14)), (std::vector<std::uint8_t>{0x04, 0x04, 0x0E}));
  EXPECT_EQ(Bytes(BuildProfileSelectReport(2)), (std::vector<std::uint8_t>{0x05, 0x03, 0x02}));
  EXPECT_EQ(Bytes(BuildOtgReport(0x1FF)),
            (std::vector<std::uint8_t>{0x08, 0x06, 0xFF, 0x03, 0x09, 0x00}));
  // OTGSpeed is sent within 2..255.
  EXPECT_EQ(Bytes(BuildOtgReport(300)),
            (std::vector<std::uint8_t>{0x08, 0x06, 0xFF, 0x03, 0x09, 0x00}));
  EXPECT_EQ(BuildOtgReport(1)[2], 2);
  EXPECT_EQ(BuildOtgReport(-4)[2], 2);
  EXPECT_EQ(BuildOtgReport(40)[2], 40);
  EXPECT_EQ(Bytes(BuildHostPresenceReport(true)), (std::vector<std::uint8_t>{0x0E, 0x03, 0x01}));
  EXPECT_EQ(Bytes(BuildHostPresenceReport(false)), (std::vector<std::uint8_t>{0x0E, 0x03, 0x00}));
}

// ParseStatusReport returns byte 1 of a 0x04 report, which is 3 here. The OTG parser needs all six
// bytes.
TEST(Reports, ParsersRejectShortReportsAndForeignIds) {
  const std::vector<std::uint8_t> status = {0x04, 0x03, 0x00};
  EXPECT_EQ(ParseStatusReport(status), 3);
  EXPECT_EQ(ParseStatusReport(std::span(status).first(2)), std::nullopt);
  EXPECT_EQ(ParseStatusReport(std::vector<std::uint8_t>{0x05, 0x01, 0x00}), std::nullopt);
  EXPECT_EQ(ParseStatusReport(std::span<const std::uint8_t>()), std::nullopt);

  EXPECT_EQ(ParseOtgReport(std::vector<std::uint8_t>{0x08, 0x06, 0x0C, 3, 9, 0}), 0x0C);
  EXPECT_EQ(ParseOtgReport(std::vector<std::uint8_t>{0x08, 0x06, 0x0C, 3, 9}), std::nullopt);

  const auto info = ParseDeviceInfoReport(BuildDeviceInfoReport({0x21, 0x03}));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->firmwareVersion, 0x21);
  EXPECT_EQ(info->mouseType, 0x03);
  EXPECT_FALSE(ParseDeviceInfoReport(std::vector<std::uint8_t>(7, 0x0A)));

  EXPECT_EQ(ParseHostPresenceReport(BuildHostPresenceReport(true)), true);
  EXPECT_EQ(ParseHostPresenceReport(std::vector<std::uint8_t>{0x0E, 0x03}), std::nullopt);
}

// Only 0..4 is stored. The values 5, 0x80 and 0xFF are refused and leave the 4 from the last
// accepted report.
TEST(Reports, TheActiveProfileIsTakenOnlyWhenItIsAProfile) {
  SettingsBlock block{};
  block.CurrentProfile = 2;
  for (std::uint8_t value : {0, 4}) {
    EXPECT_TRUE(StoreProfileSelectReport(std::vector<std::uint8_t>{0x05, 0x03, value}, block));
    EXPECT_EQ(block.CurrentProfile, value);
  }
  for (std::uint8_t value : {5, 0x80, 0xFF}) {
    EXPECT_FALSE(StoreProfileSelectReport(std::vector<std::uint8_t>{0x05, 0x03, value}, block));
    EXPECT_EQ(block.CurrentProfile, 4);
  }
}

// The checksum is the sum of bytes 0..1031 kept to 16 bits and stored low byte first in bytes 1032
// and 1033. Only chunks 1..3 can be built, and the check returns the chunk number.
TEST(DataBlockReport, SumCoversIdChunkNumberPaddingAndData) {
  for (int chunk = 1; chunk <= 3; ++chunk) {
    const auto r = BuildDataBlockReport(chunk);
    ASSERT_TRUE(r);
    unsigned sum = 0;
    for (std::size_t i = 0; i < 1032; ++i) {
      sum += (*r)[i];
    }
    EXPECT_EQ((*r)[1032] | ((*r)[1033] << 8), static_cast<int>(sum & 0xFFFF)) << chunk;
    EXPECT_EQ(CheckDataBlockReport(*r), chunk);
  }
  EXPECT_FALSE(BuildDataBlockReport(0));
  EXPECT_FALSE(BuildDataBlockReport(4));
}

// Each of these is refused: one flipped data bit, chunk number 4 in byte 1, and a report one byte
// short of its checksum.
TEST(DataBlockReport, TheMouseSideRejectsADamagedChunk) {
  auto r = *BuildDataBlockReport(2);
  r[500] ^= 0x01;
  EXPECT_FALSE(CheckDataBlockReport(r));
  r[500] ^= 0x01;
  r[1] = 4;
  EXPECT_FALSE(CheckDataBlockReport(r));
  const auto first = *BuildDataBlockReport(1);
  EXPECT_FALSE(CheckDataBlockReport(std::span(first).first(1033)));
}

}  // namespace
}  // namespace mouse
