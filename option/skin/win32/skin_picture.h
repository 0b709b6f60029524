// Reading the pictures of the skin folder: the file's bytes, the system's
// picture decoder (BMP and JPEG), and bitmaps whose pixels can be read back.
// skin_cache.h keeps what these give, by the content of the files.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/handles.h"

namespace mouse::skin {

// Skin pictures are page-sized; a file beyond this is not a skin picture.
inline constexpr std::uintmax_t kMaxSkinPictureBytes = 32u * 1024 * 1024;

// The whole file; nothing when it is missing, empty, unreadable or larger
// than kMaxSkinPictureBytes.
std::optional<std::string> ReadSkinFile(const std::filesystem::path& path);

// A decoded picture: a DIB section of 32-bit pixels (blue, green, red,
// unused), rows bottom-up, and where those pixels are.
struct PictureBitmap {
  framework::GdiBitmap bitmap;
  int width = 0;
  int height = 0;
  const std::uint8_t* pixels = nullptr;  // inside `bitmap`

  // The width * height * 4 bytes of the pixels.
  std::string_view Pixels() const;
};

// Decodes a BMP or JPEG file's bytes with the system's picture decoder,
// straight into a new bitmap; nothing when they do not decode to a picture
// or their header (or the decoder) gives a size beyond
// IsPictureSizeWithinLimits (such bytes never reach the decoder).
std::optional<PictureBitmap> DecodeSkinPicture(std::string_view bytes);

// An empty bitmap of that size, with where its pixels go (width * height * 4
// bytes, rows bottom-up); none for an empty size.
framework::GdiBitmap NewPictureBitmap(int width, int height, void** pixels);

// Reads and decodes a BMP or JPEG file into a DIB section, which replaces
// the target's bitmap; `size` receives the picture's width and height. A
// missing, oversized or undecodable file, or one whose header claims a
// size beyond IsPictureWithinLimits, leaves the target and the size as
// they were and returns false. Decodes every time: pages load through
// skin_cache.h.
bool LoadSkinPicture(const std::filesystem::path& path, framework::GdiBitmap& target, SIZE& size);

// A bitmap file read as it is stored (LoadImage from file, as a DIB
// section), for slider thumbs; none when it cannot be read or its header
// claims a size beyond IsPictureWithinLimits.
framework::GdiBitmap LoadBitmapFile(const std::filesystem::path& path);

}  // namespace mouse::skin
