// Pictures of the skin read as Option reads them: the whole file through
// the system picture decoder (OleLoadPicture over a memory stream), and the
// slider thumbs through LoadImage.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace mouse::testing {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
  int Luminance() const { return (r * 299 + g * 587 + b * 114) / 1000; }
};

struct SkinPicture {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // top row first

  const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// The decoded picture, or nothing when the file is missing or the decoder
// refuses it.
std::optional<SkinPicture> DecodeSkinPicture(const std::filesystem::path& file);

// A bitmap file loaded the way the slider loads its thumb.
std::optional<SkinPicture> LoadBitmapFile(const std::filesystem::path& file);

}  // namespace mouse::testing
