// The size a skin picture claims in its header, read before the picture is
// decoded: a file of a few bytes can claim 60000 x 60000 pixels, and the
// decoder would ask for gigabytes before it found the data missing. Skin
// pictures are BMP and JPEG files the size of a page; a picture larger than
// any screen is not decoded, and neither is one whose size cannot be told.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace mouse::skin {

inline constexpr std::int32_t kMaxPictureSide = 16384;
// 8192 x 8192, four times a 4K screen.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{64} * 1024 * 1024;

struct PictureSize {
  std::int32_t width = 0;
  std::int32_t height = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// The width and height a BMP header (core or info header; a top-down
// picture's negative height counts as its size) or a JPEG frame header
// (the first start-of-frame segment before the scan) gives. Nothing for other
// formats and for headers cut short or without a frame; never reads outside
// `bytes`.
std::optional<PictureSize> ClaimedPictureSize(std::string_view bytes);

// Whether a picture of that size is at least 1 x 1, at most kMaxPictureSide
// on each side and kMaxPicturePixels in all (what a decoder reports is held
// to the same limits as what a header claims).
bool IsPictureSizeWithinLimits(std::int64_t width, std::int64_t height);

// Whether the bytes are a BMP or JPEG picture whose claimed size is at least
// 1 x 1, at most kMaxPictureSide on each side and kMaxPicturePixels in all.
bool IsPictureWithinLimits(std::string_view bytes);

}  // namespace mouse::skin
