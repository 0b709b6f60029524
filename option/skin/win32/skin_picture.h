// Reading the pictures of the skin folder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>

#include "framework/handles.h"

namespace mouse::skin {

// Skin pictures are page-sized; a file beyond this is not a skin picture.
inline constexpr std::uintmax_t kMaxSkinPictureBytes = 32u * 1024 * 1024;

// Reads a BMP or JPEG file and decodes it with the system's picture decoder
// into a DIB section (so its pixels can be read back), which replaces the
// target's bitmap; `size` receives the picture's width and height. A
// missing, oversized or undecodable file, or one whose header claims a
// size beyond IsPictureWithinLimits, leaves the target and the size as they
// were and returns false.
bool LoadSkinPicture(const std::filesystem::path& path, framework::GdiBitmap& target, SIZE& size);

// A bitmap file read as it is stored (LoadImage from file, as a DIB
// section), for slider thumbs; none when it cannot be read or its header
// claims a size beyond IsPictureWithinLimits.
framework::GdiBitmap LoadBitmapFile(const std::filesystem::path& path);

}  // namespace mouse::skin
