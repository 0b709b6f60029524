/*
 * Tests the content key taken from a file's bytes (two hashes and the size), the cache entry names
 * built from it, and the picture and outline entry formats. Each format is written by its
 * formatter and read back by the matching parser. The parser must return nothing for the entry of
 * another key or kind, for any cut or padded file, and for sizes or rectangles no skin could hold.
 */
#include "option/skin/cache_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mouse::skin {
namespace {

// Builds width × height × 4 bytes where byte i is seed + 7i, wrapping, so neighbouring bytes
// differ; a 7 × 5 picture gives 140 bytes.
std::string Pixels(int width, int height, char seed = 0) {
  std::string pixels(static_cast<std::size_t>(width) * height * 4, '\0');
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<char>(seed + i * 7);
  return pixels;
}

TEST(ContentKey, AnyChangedByteOrLengthGivesAnotherKey) {
  const std::string file = Pixels(7, 5);  // 140 bytes: words and a tail
  const ContentKey key = KeyOfContent(file);
  EXPECT_EQ(KeyOfContent(std::string(file)), key) << "same content, same key";
  // The flipped positions cover both ends, both sides of the 7/8 boundary, the middle and the
  // tail. Each flip must change both hashes but not the size.
  for (std::size_t at : {std::size_t{0}, std::size_t{7}, std::size_t{8}, std::size_t{69},
                         file.size() - 5, file.size() - 1}) {
    std::string changed = file;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    const ContentKey other = KeyOfContent(changed);
    EXPECT_NE(other.hashes[0], key.hashes[0]) << at;
    EXPECT_NE(other.hashes[1], key.hashes[1]) << at;
    EXPECT_EQ(other.size, key.size);
  }
  // Trailing zero bytes must count, so the empty file and a single zero byte get different keys.
  EXPECT_NE(KeyOfContent(file + '\0'), key) << "a zero byte appended";
  EXPECT_NE(KeyOfContent(""), KeyOfContent(std::string(1, '\0')));
}

TEST(ContentKey, EntryNamesTellContentAndKindApart) {
  const ContentKey a = KeyOfContent("first picture");
  const ContentKey b = KeyOfContent("second picture");
  EXPECT_NE(PictureEntryName(a), PictureEntryName(b));
  EXPECT_NE(PictureEntryName(a), OutlineEntryName(a));
  // A picture name is 48 lowercase hex digits followed by .pic.
  EXPECT_EQ(PictureEntryName(a).find_first_not_of("0123456789abcdef"), 48u);
  EXPECT_EQ(PictureEntryName(a).substr(48), ".pic");
}

TEST(PictureEntry, RoundTripsThePixelsOfItsContentOnly) {
  const ContentKey key = KeyOfContent("main_normal.JPG bytes");
  const std::string pixels = Pixels(3, 2);
  const std::string file = FormatPictureEntry(key, 3, 2, pixels);
  const auto entry = ParsePictureEntry(file, key);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->width, 3);
  EXPECT_EQ(entry->height, 2);
  EXPECT_EQ(entry->pixels, pixels);
  // The first kPictureEntryHeaderBytes bytes are enough to read the size, and PixelBytes matches 3
  // × 2 × 4 = 24; one byte fewer gives nothing.
  const auto size = ParsePictureEntryHeader(file.substr(0, kPictureEntryHeaderBytes), key);
  ASSERT_TRUE(size.has_value()) << "the sizes come first";
  EXPECT_EQ(size->width, 3);
  EXPECT_EQ(size->PixelBytes(), pixels.size());
  EXPECT_FALSE(ParsePictureEntryHeader(file.substr(0, kPictureEntryHeaderBytes - 1), key));

  EXPECT_FALSE(ParsePictureEntry(file, KeyOfContent("main_normal.JPG, replaced")))
      << "the entry of another content";
  EXPECT_FALSE(ParseOutlineEntry(file, key)) << "a picture is no outline";
}

TEST(PictureEntry, DamagedOrImplausibleEntriesAreNone) {
  const ContentKey key = KeyOfContent("picture");
  const std::string good = FormatPictureEntry(key, 4, 4, Pixels(4, 4));
  struct Case {
    const char* what;
    std::string file;
  };
  // The edits below rely on this layout: the magic starts at byte 0, the format version sits at
  // byte 8, and the width is held in bytes 36 to 39 with its low byte first.
  std::string badMagic = good;
  badMagic[0] = 'X';
  std::string badVersion = good;
  badVersion[8] = 9;
  std::string wideAndEmpty = good;
  wideAndEmpty[36] = 0;  // width 4 becomes 0
  std::string huge = good;
  huge[39] = 0x7F;  // width beyond any picture side
  const Case cases[] = {
      {"empty", ""},
      {"cut in the header", good.substr(0, 20)},
      {"cut in the pixels", good.substr(0, good.size() - 1)},
      {"a byte too many", good + 'x'},
      {"another magic", badMagic},
      {"another format version", badVersion},
      {"no width", wideAndEmpty},
      {"an impossible width", huge},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParsePictureEntry(c.file, key)) << c.what;
  }
  // Formatting refuses a zero width, and pixels that do not fit the size (8 bytes where 2 × 2
  // needs 16), by returning an empty string.
  EXPECT_TRUE(FormatPictureEntry(key, 0, 4, "").empty());
  EXPECT_TRUE(FormatPictureEntry(key, 2, 2, Pixels(2, 1)).empty()) << "pixels for another size";
}

TEST(OutlineEntry, RoundTripsItsRectanglesAndRefusesImpossibleOnes) {
  const ContentKey key = KeyOfContent("main_mask.bmp bytes");
  const std::vector<SkinRect> rects = {{0, 0, 770, 1}, {10, 1, 760, 679}, {300, 679, 470, 680}};
  const std::string file = FormatOutlineEntry(key, rects);
  const auto parsed = ParseOutlineEntry(file, key);
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(*parsed, rects);
  EXPECT_TRUE(ParseOutlineEntry(FormatOutlineEntry(key, {}), key).has_value())
      << "an outline may hold no rectangle";

  // Rectangles refused on reading are zero width, a negative coordinate, one past
  // kSkinCoordinateMax, and right below left. The formatter writes them, but the parser refuses
  // the whole entry.
  for (const SkinRect& bad : {SkinRect{5, 5, 5, 9}, SkinRect{-1, 0, 4, 4},
                              SkinRect{0, 0, kSkinCoordinateMax + 1, 4}, SkinRect{9, 9, 3, 12}}) {
    const std::vector<SkinRect> withBad = {rects[0], bad};
    EXPECT_FALSE(ParseOutlineEntry(FormatOutlineEntry(key, withBad), key))
        << bad.left << "," << bad.top << "," << bad.right << "," << bad.bottom;
  }
  // Dropping the last four bytes, or checking against another content's key, also gives nothing.
  EXPECT_FALSE(ParseOutlineEntry(file.substr(0, file.size() - 4), key));
  EXPECT_FALSE(ParseOutlineEntry(file, KeyOfContent("another mask")));
}

}  // namespace
}  // namespace mouse::skin
