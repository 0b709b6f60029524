#include "option/skin/picture_header.h"

#include <cstdlib>
#include <limits>

namespace mouse::skin {

namespace {

std::uint32_t Byte(std::string_view bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes[at]);
}

std::uint32_t Little16(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) | Byte(bytes, at + 1) << 8;
}

std::uint32_t Little32(std::string_view bytes, std::size_t at) {
  return Little16(bytes, at) | Little16(bytes, at + 2) << 16;
}

std::uint32_t Big16(std::string_view bytes, std::size_t at) {
  return Byte(bytes, at) << 8 | Byte(bytes, at + 1);
}

// BMP: "BM", a 14-byte file header, then the picture header, whose first
// field is its own size: 12 for the core header (16-bit width and height),
// 16 and more for the info headers (32-bit, the height negative when the
// rows run top-down).
std::optional<PictureSize> BmpSize(std::string_view bytes) {
  constexpr std::size_t kHeader = 14;
  if (bytes.size() < kHeader + 4) {
    return std::nullopt;
  }
  const std::uint32_t headerSize = Little32(bytes, kHeader);
  if (headerSize == 12 && bytes.size() >= kHeader + 8) {
    return PictureSize{static_cast<std::int32_t>(Little16(bytes, kHeader + 4)),
                       static_cast<std::int32_t>(Little16(bytes, kHeader + 6))};
  }
  if (headerSize < 16 || bytes.size() < kHeader + 12) {
    return std::nullopt;
  }
  const auto width = static_cast<std::int32_t>(Little32(bytes, kHeader + 4));
  const auto height = static_cast<std::int32_t>(Little32(bytes, kHeader + 8));
  if (height == std::numeric_limits<std::int32_t>::min()) {
    return std::nullopt;
  }
  return PictureSize{width, std::abs(height)};
}

bool IsFrameMarker(std::uint32_t marker) {
  // SOF0..SOF15 without DHT (C4), JPG (C8) and DAC (CC).
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool IsStandaloneMarker(std::uint32_t marker) {
  return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8);  // TEM, RSTn, SOI
}

// JPEG: segments after the start-of-image marker until the frame header,
// which holds the height and then the width, 16 bits each.
std::optional<PictureSize> JpegSize(std::string_view bytes) {
  std::size_t at = 2;
  for (;;) {
    if (at >= bytes.size() || Byte(bytes, at) != 0xFF) {
      return std::nullopt;
    }
    while (at < bytes.size() && Byte(bytes, at) == 0xFF) {
      ++at;  // fill bytes
    }
    if (at >= bytes.size()) {
      return std::nullopt;
    }
    const std::uint32_t marker = Byte(bytes, at++);
    if (IsStandaloneMarker(marker)) {
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) {
      return std::nullopt;  // the end or the scan came first
    }
    const std::uint32_t length = Big16(bytes, at);
    if (IsFrameMarker(marker)) {
      if (length < 7 || at + 7 > bytes.size()) {
        return std::nullopt;
      }
      return PictureSize{static_cast<std::int32_t>(Big16(bytes, at + 5)),
                         static_cast<std::int32_t>(Big16(bytes, at + 3))};
    }
    if (length < 2) {
      return std::nullopt;
    }
    at += length;
  }
}

}  // namespace

std::optional<PictureSize> ClaimedPictureSize(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
    return BmpSize(bytes);
  }
  if (bytes.size() >= 2 && Byte(bytes, 0) == 0xFF && Byte(bytes, 1) == 0xD8) {
    return JpegSize(bytes);
  }
  return std::nullopt;
}

bool IsPictureSizeWithinLimits(std::int64_t width, std::int64_t height) {
  return width >= 1 && height >= 1 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

bool IsPictureWithinLimits(std::string_view bytes) {
  const std::optional<PictureSize> size = ClaimedPictureSize(bytes);
  return size && IsPictureSizeWithinLimits(size->width, size->height);
}

}  // namespace mouse::skin
