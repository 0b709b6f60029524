// The file names of a page's skin set under both naming schemes, and the
// reading of ini values as pages read them.
#include "option/skin/skin_files.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace mouse::skin {
namespace {

TEST(SkinSet, FixedNamesFollowThePrefixAndLoadTheNormalPictureTwice) {
  // With an empty document, the names come from the prefix. The mask is kept as given. Normal,
  // over and down become prefix_state.JPG. Disabled is the normal picture with a lowercase .jpg,
  // and background repeats the normal picture.
  const SkinFileNames files =
      SkinSet::Fixed(u"restore", u"restore_mask.bmp", u"Restore.ini").Resolve(IniDocument());
  EXPECT_EQ(files,
            (SkinFileNames{u"restore_mask.bmp", u"restore_normal.JPG", u"restore_over.JPG",
                           u"restore_down.JPG", u"restore_normal.jpg", u"restore_normal.JPG"}));
}

TEST(SkinSet, SinglePictureServesEveryState) {
  const SkinFileNames files =
      SkinSet::SinglePicture(u"start", u"page_mask.bmp").Resolve(IniDocument());
  // Every state uses the name plus .JPG, and disabled again takes a lowercase .jpg.
  EXPECT_EQ(files, (SkinFileNames{u"page_mask.bmp", u"start.JPG", u"start.JPG", u"start.JPG",
                                  u"start.jpg", u"start.JPG"}));
}

TEST(SkinSet, ScreenNamesComeFromTheIniAndMissingKeysAreEmpty) {
  const IniDocument ini = IniDocument::Parse(
      u"[SCREEN]\r\nMask=speed_mask.bmp\r\nNormal = speed_normal.JPG\r\nover=speed_over.JPG\r\n"
      u"Disable=\"speed disabled.JPG\"\r\n[BUTTONINFO]\r\nDown=elsewhere.JPG\r\n");
  // Keys are read only from section SCREEN. Blanks around the equals sign and the quotes around
  // the value are dropped, and key Disable fills the disabled field.
  const SkinFileNames files = SkinSet::Screen(u"skin_speed_page.ini").Resolve(ini);
  EXPECT_EQ(files.mask, u"speed_mask.bmp");
  EXPECT_EQ(files.normal, u"speed_normal.JPG");
  EXPECT_EQ(files.over, u"speed_over.JPG");  // key names are matched without regard to case
  EXPECT_EQ(files.down, u"");                // only section SCREEN counts
  EXPECT_EQ(files.disabled, u"speed disabled.JPG");
  // No key gives the background; it repeats the normal picture.
  EXPECT_EQ(files.background, u"speed_normal.JPG");
}

TEST(ReadSkinItem, ReadsTheNumberedKeyOfButtonInfo) {
  const IniDocument ini =
      IniDocument::Parse(u"[BUTTONINFO]\r\n1=ok,10,20,30,40,Confirm\r\n14=lock,5,6,7,8, tip \r\n");
  // The numbers are left, top, width and height, so the rectangle holds 10, 20, 10 + 30 and 20 +
  // 40.
  EXPECT_EQ(ReadSkinItem(ini, u"1").rect, (SkinRect{10, 20, 40, 60}));
  // The text is the field after the four numbers, with its blanks trimmed.
  EXPECT_EQ(ReadSkinItem(ini, u"14").Text(), u"tip");
  const SkinItem missing = ReadSkinItem(ini, u"2");
  // A missing key gives an empty rectangle, name and text instead of failing.
  EXPECT_TRUE(missing.rect.Empty());
  EXPECT_EQ(missing.Name(), u"");
  EXPECT_EQ(missing.Text(), u"");
}

TEST(ReadSkinValue, CutsValuesToTheReadBuffer) {
  const std::u16string huge(10000, u'x');
  const IniDocument ini = IniDocument::Parse(u"[SCREEN]\r\nMask=" + huge + u"\r\n");
  // A value of 10000 characters comes back cut to kSkinValueMax characters.
  EXPECT_EQ(ReadSkinValue(ini, u"SCREEN", u"Mask").size(), kSkinValueMax);
}

TEST(LoadSkinIni, ReadsAPageIniAndRefusesOneFarLargerThanAnyPage) {
  const testing::TempFolder folder;
  const std::string page = "[SCREEN]\r\nMask=speed_mask.bmp\r\n";
  testing::WriteBytes(folder / "page.ini", page);
  // The same keys followed by filler up to the cap, and one byte beyond it.
  const std::string filler = "\r\n;" + std::string(kMaxSkinIniBytes, 'x');
  testing::WriteBytes(folder / "at_cap.ini", (page + filler).substr(0, kMaxSkinIniBytes));
  testing::WriteBytes(folder / "beyond.ini", (page + filler).substr(0, kMaxSkinIniBytes + 1));
  const CodePage1252 ansi;
  EXPECT_EQ(ReadSkinValue(LoadSkinIni(folder / "page.ini", ansi), u"SCREEN", u"Mask"),
            u"speed_mask.bmp");
  EXPECT_EQ(ReadSkinValue(LoadSkinIni(folder / "at_cap.ini", ansi), u"SCREEN", u"Mask"),
            u"speed_mask.bmp");
  // One byte over kMaxSkinIniBytes, or a missing file, gives a document in which no key is found.
  EXPECT_FALSE(LoadSkinIni(folder / "beyond.ini", ansi).Find(u"SCREEN", u"Mask"));
  EXPECT_FALSE(LoadSkinIni(folder / "missing.ini", ansi).Find(u"SCREEN", u"Mask"));
}

}  // namespace
}  // namespace mouse::skin
