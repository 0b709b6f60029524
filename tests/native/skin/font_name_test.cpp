// The face name of a font file, from the shipped condensed face and from
// damaged files.
#include "option/skin/font_name.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "temp_folder.h"

namespace mouse::skin {
namespace {

std::string ShippedFont() {
  return mouse::testing::ReadBytes(std::filesystem::path(MOUSE_UI_FONT_FILE));
}

TEST(FontFamilyName, OfTheShippedCondensedFace) {
  const std::string font = ShippedFont();
  ASSERT_GT(font.size(), 1000u) << MOUSE_UI_FONT_FILE;
  EXPECT_EQ(FontFamilyName(font), std::u16string(u"Roboto Condensed Medium"));
}

TEST(FontFamilyName, DamagedFilesGiveNothingAndReadNoFurther) {
  const std::string font = ShippedFont();
  ASSERT_GT(font.size(), 1000u);
  EXPECT_EQ(FontFamilyName(""), std::nullopt);
  EXPECT_EQ(FontFamilyName("not a font at all"), std::nullopt);
  // Every cut of the first kilobytes (the table directory and more) is read
  // without overrun; the sanitizers watch the reads.
  for (std::size_t size = 0; size < 2048 && size < font.size(); size += 7) {
    (void)FontFamilyName(std::string_view(font).substr(0, size));
  }
  // A naming table that points past the end of the file.
  std::string broken = font;
  for (std::size_t i = 12; i + 16 <= broken.size() && i < 12 + 16 * 40; i += 16) {
    if (broken.compare(i, 4, "name") == 0) {
      broken[i + 8] = '\x7F';  // offset far beyond the file
    }
  }
  EXPECT_EQ(FontFamilyName(broken), std::nullopt);
}

}  // namespace
}  // namespace mouse::skin
