// The size a BMP or JPEG header claims, read before decoding, and the limits
// a skin picture must keep: huge claims in tiny files, headers cut short and
// other formats are never handed to the decoder.
#include "option/skin/picture_header.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace mouse::skin {
namespace {

// Appends the low size bytes of value, lowest first, as BMP fields are stored.
void PutLittle(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Appends 16 bits high byte first, the order of JPEG lengths and sizes.
void PutBig16(std::string& bytes, std::uint32_t value) {
  bytes += static_cast<char>((value >> 8) & 0xFF);
  bytes += static_cast<char>(value & 0xFF);
}

// A BMP file header and an info header of `headerSize` bytes (40: the
// usual one) claiming width x height; no pixels.
std::string Bmp(std::int32_t width, std::int32_t height, std::uint32_t headerSize = 40) {
  // The 14-byte file header holds BM, the file size, four reserved bytes and the pixel offset; the
  // info header follows with its own size first.
  std::string bytes = "BM";
  PutLittle(bytes, 14 + headerSize, 4);  // file size: the headers alone
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, 14 + headerSize, 4);  // pixel offset
  PutLittle(bytes, headerSize, 4);
  // A 12-byte core header holds a 16-bit width and height, while larger headers hold 32-bit ones;
  // both then give one plane and 24 bits per pixel.
  if (headerSize == 12) {
    PutLittle(bytes, static_cast<std::uint32_t>(width), 2);
    PutLittle(bytes, static_cast<std::uint32_t>(height), 2);
    PutLittle(bytes, 1, 2);
    PutLittle(bytes, 24, 2);
    return bytes;
  }
  PutLittle(bytes, static_cast<std::uint32_t>(width), 4);
  PutLittle(bytes, static_cast<std::uint32_t>(height), 4);
  PutLittle(bytes, 1, 2);
  PutLittle(bytes, 24, 2);
  // Zeros fill the rest, so a 124-byte header is as long as it claims.
  if (headerSize > 16) bytes.append(headerSize - 16, '\0');
  return bytes;
}

struct Segment {
  std::uint8_t marker;
  std::string payload;  // without the length field
};

// The start-of-image marker comes first, then each segment as FF, its marker, and a big-endian
// length that counts its own two bytes; no end marker follows.
std::string Jpeg(const std::vector<Segment>& segments) {
  std::string bytes = "\xFF\xD8";
  for (const Segment& s : segments) {
    bytes += '\xFF';
    bytes += static_cast<char>(s.marker);
    PutBig16(bytes, static_cast<std::uint32_t>(s.payload.size() + 2));
    bytes += s.payload;
  }
  return bytes;
}

std::string Frame(std::uint32_t width, std::uint32_t height) {
  std::string payload = "\x08";  // precision
  // A JPEG frame stores the height before the width.
  PutBig16(payload, height);
  PutBig16(payload, width);
  payload.append("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);  // three components
  return payload;
}

// A 3006-byte payload, so the reader must skip a long segment by its length to reach the frame.
const std::string kExif = std::string("Exif\0\0", 6) + std::string(3000, 'x');

struct SizeCase {
  const char* what;
  std::string bytes;
  std::optional<PictureSize> size;
  bool withinLimits;
};

class ClaimedSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ClaimedSizeTest, ReadsTheHeaderAndKeepsTheLimits) {
  const SizeCase& c = GetParam();
  // Each case checks the claimed size and the limits verdict together, since a claim can be
  // readable yet refused.
  EXPECT_EQ(ClaimedPictureSize(c.bytes), c.size) << c.what;
  EXPECT_EQ(IsPictureWithinLimits(c.bytes), c.withinLimits) << c.what;
}

// Each side may reach 16384 and the area 16384 × 4096, and zero or negative widths are refused. A
// negative BMP height means top-down rows and is reported positive, except INT32_MIN, which has no
// positive value. Header sizes 12, 40 and 124 are read, 13 is not. JPEG sizes come from C0, C1 or
// C2 frames after skipping fill bytes and a restart marker. A scan or end marker before the frame,
// a short or overlong segment, and other formats give no size.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ClaimedSizeTest,
    ::testing::Values(
        SizeCase{"a page-sized BMP", Bmp(833, 566), PictureSize{833, 566}, true},
        SizeCase{"top-down rows", Bmp(833, -566), PictureSize{833, 566}, true},
        SizeCase{"a core header", Bmp(117, 48, 12), PictureSize{117, 48}, true},
        SizeCase{"a version 5 header", Bmp(16, 16, 124), PictureSize{16, 16}, true},
        SizeCase{"the widest allowed", Bmp(16384, 1), PictureSize{16384, 1}, true},
        SizeCase{"one pixel wider", Bmp(16385, 1), PictureSize{16385, 1}, false},
        SizeCase{"taller than any screen", Bmp(1, -16385), PictureSize{1, 16385}, false},
        SizeCase{"sides allowed, too many pixels", Bmp(16384, 4097), PictureSize{16384, 4097},
                 false},
        SizeCase{"exactly the most pixels", Bmp(16384, 4096), PictureSize{16384, 4096}, true},
        SizeCase{"60000 x 60000 in 54 bytes", Bmp(60000, 60000), PictureSize{60000, 60000}, false},
        SizeCase{"a core header's most", Bmp(65535, 65535, 12), PictureSize{65535, 65535}, false},
        SizeCase{"no width", Bmp(0, 10), PictureSize{0, 10}, false},
        SizeCase{"a negative width", Bmp(-5, 10), PictureSize{-5, 10}, false},
        SizeCase{"the one height without a size", Bmp(10, INT32_MIN), std::nullopt, false},
        SizeCase{"an unknown header size", Bmp(10, 10, 13), std::nullopt, false},
        SizeCase{"cut in the header", Bmp(10, 10).substr(0, 25), std::nullopt, false},
        SizeCase{"a baseline JPEG", Jpeg({{0xE0, "JFIF"}, {0xDB, "q"}, {0xC0, Frame(640, 480)}}),
                 PictureSize{640, 480}, true},
        SizeCase{"a progressive JPEG after a large segment",
                 Jpeg({{0xE1, kExif}, {0xC4, "h"}, {0xC2, Frame(1024, 768)}}),
                 PictureSize{1024, 768}, true},
        SizeCase{"fill bytes and a restart marker before the frame",
                 "\xFF\xD8\xFF\xFF\xD0" + Jpeg({{0xC1, Frame(10, 20)}}).substr(2),
                 PictureSize{10, 20}, true},
        SizeCase{"a JPEG claiming 60000 x 60000", Jpeg({{0xC0, Frame(60000, 60000)}}),
                 PictureSize{60000, 60000}, false},
        SizeCase{"a height left to a later marker", Jpeg({{0xC0, Frame(100, 0)}}),
                 PictureSize{100, 0}, false},
        SizeCase{"the scan before any frame", Jpeg({{0xDA, "scan"}, {0xC0, Frame(10, 10)}}),
                 std::nullopt, false},
        SizeCase{"a frame header cut short", Jpeg({{0xC0, Frame(10, 10)}}).substr(0, 9),
                 std::nullopt, false},
        SizeCase{"a segment longer than the file", Jpeg({{0xE0, "JFIF"}}).substr(0, 7),
                 std::nullopt, false},
        SizeCase{"a segment length below its own size", std::string("\xFF\xD8\xFF\xE0\x00\x01", 6),
                 std::nullopt, false},
        SizeCase{"the end before any frame", std::string("\xFF\xD8\xFF\xD9"), std::nullopt, false},
        SizeCase{"a GIF", std::string("GIF89a\x10\x00\x10\x00", 10), std::nullopt, false},
        SizeCase{"nothing", std::string(), std::nullopt, false},
        SizeCase{"text", std::string("[SCREEN]\r\nMask=x.bmp\r\n"), std::nullopt, false}));

}  // namespace
}  // namespace mouse::skin
