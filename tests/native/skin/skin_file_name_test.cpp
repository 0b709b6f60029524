// The names a skin may give for its pictures: relative to the skin folder
// and inside it. Everything that could open a file elsewhere (a root, a
// drive, a network share, a way up, a device) is refused.
#include "option/skin/skin_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace mouse::skin {
namespace {

struct NameCase {
  std::u16string name;
  bool accepted;
};

class SkinFileNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(SkinFileNameTest, AcceptsOnlyNamesInsideTheFolder) {
  const NameCase& c = GetParam();
  EXPECT_EQ(IsSkinFileName(c.name), c.accepted);
  const auto path = SkinFilePath("skins", c.name);
  ASSERT_EQ(path.has_value(), c.accepted);
  if (path) {
    EXPECT_EQ(*path, std::filesystem::path("skins") / std::filesystem::path(c.name));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SkinFileNameTest,
    ::testing::Values(
        // Inside the folder, also below it and with what Windows allows.
        NameCase{u"speed_mask.bmp", true}, NameCase{u"speed normal.JPG", true},
        NameCase{u"pages\\speed\\normal.JPG", true}, NameCase{u"pages/normal.JPG", true},
        NameCase{u".\\normal.JPG", true}, NameCase{u"..normal.JPG", true},
        NameCase{u"normal..JPG", true}, NameCase{u"Fond d\u2019\u00E9cran.jpg", true},
        NameCase{u"console.bmp", true}, NameCase{u"COM10.bmp", true}, NameCase{u"LPT.bmp", true},
        NameCase{u"nulls\\x.bmp", true},
        // No name: no file.
        NameCase{u"", false},
        // Rooted: the current drive's root, network shares, device paths.
        NameCase{u"\\x.bmp", false}, NameCase{u"/x.bmp", false},
        NameCase{u"\\\\host\\share\\x.bmp", false}, NameCase{u"//host/share/x.bmp", false},
        NameCase{u"\\\\?\\C:\\x.bmp", false}, NameCase{u"\\\\.\\pipe\\x", false},
        // Drives, drive-relative names, streams.
        NameCase{u"C:\\x.bmp", false}, NameCase{u"c:x.bmp", false},
        NameCase{u"x.bmp:hidden", false},
        // Ways up, also as Windows trims them.
        NameCase{u"..\\x.bmp", false}, NameCase{u"../x.bmp", false},
        NameCase{u"pages\\..\\..\\x.bmp", false}, NameCase{u"pages\\..", false},
        NameCase{u"...\\x.bmp", false}, NameCase{u".. \\x.bmp", false},
        NameCase{u". .\\x.bmp", false},
        // Devices, in any folder, with an extension, in any case.
        NameCase{u"NUL", false}, NameCase{u"con.bmp", false}, NameCase{u"pages\\Aux.JPG", false},
        NameCase{u"prn .bmp", false}, NameCase{u"COM1.bmp", false}, NameCase{u"lpt9", false},
        NameCase{u"COM\u00B9.bmp", false}, NameCase{u"CONOUT$", false},
        NameCase{u"conin$.jpg", false},
        // Control characters, a NUL among them.
        NameCase{std::u16string(u"x.bmp\0..\\..\\y", 13), false}, NameCase{u"x\tbmp", false}));

}  // namespace
}  // namespace mouse::skin
