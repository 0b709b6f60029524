// What the skin cache keeps about a skin file, by the file's content: the
// picture it decodes to, or the outline (the rectangles of the window
// region) of a mask. A file's content is named by its size and two 64-bit
// hashes of its bytes, so a changed or replaced file never meets the entry
// of its former content.
//
// An entry on disk is a header (magic, kind, format version, the content
// key) and its payload, little-endian throughout:
//   picture  width, height (int32), then width * height pixels of four
//            bytes (blue, green, red, unused), rows bottom-up as in a DIB
//   outline  the number of rectangles (uint32), then each as four int32
//            (left, top, right, bottom)
// An entry that does not match its key, or whose sizes disagree, is no
// entry.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "option/skin/skin_item.h"

namespace mouse::skin {

struct ContentKey {
  std::uint64_t size = 0;
  std::uint64_t hashes[2] = {0, 0};
  friend bool operator==(const ContentKey&, const ContentKey&) = default;
};

ContentKey KeyOfContent(std::string_view bytes);
// A file name for the entry of this content and kind: hexadecimal digits
// only ("<hash><hash><size>.pic" or ".rgn").
std::string PictureEntryName(const ContentKey& key);
std::string OutlineEntryName(const ContentKey& key);

// A picture of this many pixels a side is no skin picture.
inline constexpr int kMaxEntryPictureSide = kSkinCoordinateMax;

struct PictureEntry {
  int width = 0;
  int height = 0;
  std::string_view pixels;  // width * height * 4 bytes, rows bottom-up
};

// A picture entry's header and sizes come first, its pixels after them, so
// a reader can put the pixels straight where they go.
inline constexpr std::size_t kPictureEntryHeaderBytes = 44;
struct PictureEntrySize {
  int width = 0;
  int height = 0;
  std::uint64_t PixelBytes() const {
    return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * 4;
  }
};
// The sizes of an entry made for `key` from its first kPictureEntryHeaderBytes
// bytes; nothing when they do not belong to a picture entry of that content.
std::optional<PictureEntrySize> ParsePictureEntryHeader(std::string_view header,
                                                        const ContentKey& key);

// Empty when the sizes are out of range or the pixels are not
// width * height * 4 bytes.
std::string FormatPictureEntry(const ContentKey& key, int width, int height,
                               std::string_view pixels);
// The picture of an entry file made for `key`; views into `file`.
std::optional<PictureEntry> ParsePictureEntry(std::string_view file, const ContentKey& key);

std::string FormatOutlineEntry(const ContentKey& key, std::span<const SkinRect> rects);
// The rectangles of an entry file made for `key`; every one non-empty and
// within skin coordinates.
std::optional<std::vector<SkinRect>> ParseOutlineEntry(std::string_view file,
                                                       const ContentKey& key);

}  // namespace mouse::skin
