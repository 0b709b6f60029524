// Decoded skin pictures and mask outlines, by the content of their files:
// in the process, one decoded copy of each picture serves every page that
// loads the same content (the normal picture is also the background and,
// usually, the disabled one); on disk (SetSkinCacheFolder), what one start
// decoded, or stored ahead while it was idle, spares the next start the
// decoder. Every load reads the file and
// looks for its content, so a changed or replaced file is decoded anew,
// never shown stale.
//
//   SetSkinCacheFolder(localAppData / "...");           // once, at start
//   SharedPicture normal = LoadSharedPicture(skins / "main_normal.JPG");
//   framework::GdiRegion outline = LoadMaskOutline(skins / "main_mask.bmp");
//
// Windows' own thread only (the program's window thread).
#pragma once

#include <windows.h>

#include <filesystem>
#include <memory>

#include "framework/handles.h"

namespace mouse::skin {

struct DecodedPicture {
  framework::GdiBitmap bitmap;  // a 32-bit DIB section, never changed
  SIZE size{0, 0};
};
using SharedPicture = std::shared_ptr<const DecodedPicture>;

// Where decoded pictures and outlines are kept between starts; an empty
// path (the default) keeps them in the process only. The folder is made
// when first written; its oldest entries go when it grows beyond
// `limitBytes`.
inline constexpr std::uintmax_t kSkinCacheBytes = 128u * 1024 * 1024;
void SetSkinCacheFolder(const std::filesystem::path& folder,
                        std::uintmax_t limitBytes = kSkinCacheBytes);

// The picture of a BMP or JPEG file; null when the file is missing,
// oversized or does not decode (see skin_picture.h).
SharedPicture LoadSharedPicture(const std::filesystem::path& file);

// The window region of a mask file (its pixels that are not pure white);
// none when the file gives no picture or the picture no visible pixel.
framework::GdiRegion LoadMaskOutline(const std::filesystem::path& maskFile);

// What waits for the program's idle time: the pictures decoded here and not
// stored on disk yet, and the pictures a page may show later (the states a
// hover or a press brings, the pages not built yet), so that a later start
// reads them instead of decoding. Each call does one piece of it: stores one
// decoded picture, or decodes and stores one expected picture the disk does
// not hold (without keeping it here). False when nothing was left to do.
// Without a cache folder there is nothing to do.
bool StoreNextSkinPictureOnDisk();
// Stores the pictures decoded here and not on disk yet (as the program
// closes), not the expected ones.
void StoreDecodedSkinPicturesOnDisk();
// A picture a page may show later (each file once).
void ExpectSkinPicture(const std::filesystem::path& file);

// Forgets what the process holds (not the disk), for tests.
void ForgetSkinCacheInProcess();

}  // namespace mouse::skin
