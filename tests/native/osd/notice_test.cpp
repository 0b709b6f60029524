/*
 * Checks NoticeForMessage, which turns an on-screen-display message into a two-line Notice or into
 * nothing; wParam gives the kind and lParam the value. Profile notices take the profile's name
 * from config/Default<index>.gmp, while macro and text notices read config.ini afresh on each
 * call. The labels come from a TextSource. The fixture writes these files into a temp folder and
 * passes that folder with the ANSI code page.
 */
#include "support/osd/notice.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/profile_file.h"
#include "support/lang/text_ids.h"
#include "temp_folder.h"

namespace mouse::osd {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// The code page used for files that have no byte-order mark.
const CodePage1252 kAnsi;

// The words of a language module.
class Words final : public TextSource {
 public:
  Words(std::u16string profile, std::u16string macro, std::u16string button)
      : profile_(std::move(profile)), macro_(std::move(macro)), button_(std::move(button)) {}
  // Answers only the three display words; any other id gets an empty string.
  std::u16string Text(int id) const override {
    switch (id) {
      case kTextDisplayProfile:
        return profile_;
      case kTextDisplayMacro:
        return macro_;
      case kTextDisplayButton:
        return button_;
      default:
        return {};
    }
  }

 private:
  std::u16string profile_, macro_, button_;
};

const Words kEnglish(u"Profile", u"Macro", u"Button");

class OsdNoticeTest : public ::testing::Test {
 protected:
  // Profile files go in a config folder inside the temp folder, and config.ini sits beside it.
  OsdNoticeTest() { std::filesystem::create_directories(folder / "config"); }

  void WriteProfileName(int index, const std::u16string& name) {
    IniDocument doc;
    doc.SetString(kProfileSection, u"ProFileName", name);
    // Index 1 is written to Default1.gmp, which the test below shows as Profile 2, so file indices
    // count from 0.
    ASSERT_TRUE(SaveIniFile(folder / "config" / ("Default" + std::to_string(index) + ".gmp"), doc));
  }
  void WriteConfig(const std::function<void(IniDocument&)>& edit) {
    IniDocument doc;
    edit(doc);
    ASSERT_TRUE(SaveIniFile(folder / "config.ini", doc));
  }
  std::optional<Notice> For(std::uint64_t wParam, std::uint64_t lParam,
                            const TextSource& texts = kEnglish) {
    return NoticeForMessage(wParam, lParam, folder.path(), kAnsi, texts);
  }

  TempFolder folder;
};

TEST_F(OsdNoticeTest, ProfileShowsItsNumberAndItsOwnName) {
  WriteProfileName(1, u"Sniper \u00E9\u4E2D\U0001F3AE");
  WriteProfileName(2, u"Profile");  // the name every new profile has
  // Profile 3 (index 2) has a file with the default name, 4 and 5 none.
  EXPECT_EQ(For(kOsdShowProfile, 0), (Notice{u"", u"Profile 1"}));
  // The profile index is the high word of lParam: 0 shows Profile 1, and 1 << 16 shows Profile 2
  // with its stored name as the second line. With no file, or only the default name, the label
  // moves down to the second line alone.
  EXPECT_EQ(For(kOsdShowProfile, 1 << 16),
            (Notice{u"Profile 2", u"Sniper \u00E9\u4E2D\U0001F3AE"}));
  EXPECT_EQ(For(kOsdShowProfile, 2 << 16), (Notice{u"", u"Profile 3"}));
  EXPECT_EQ(For(kOsdShowProfile, 4 << 16), (Notice{u"", u"Profile 5"}));
  // Text joins the two lines with a newline.
  EXPECT_EQ(For(kOsdShowProfile, 1 << 16)->Text(), u"Profile 2\nSniper \u00E9\u4E2D\U0001F3AE");
}

TEST_F(OsdNoticeTest, MacroAndMessageComeFromConfigIniAsItIsNow) {
  WriteConfig([](IniDocument& doc) {
    doc.SetString(u"MacroOSD", u"MacroName", u"Reload");
    doc.SetInt(u"MacroOSD", u"Number", 3);
    doc.SetString(u"OSDData", u"Message", u"CPI: 800");
  });
  // Number 3 shows as Button 4, joined to Macro by a middle dot; the later Number 15 drops the
  // button part entirely.
  EXPECT_EQ(For(kOsdShowMacro, 0), (Notice{u"Macro \u00B7 Button 4", u"Reload"}));
  EXPECT_EQ(For(kOsdShowText, 0), (Notice{u"", u"CPI: 800"}));

  // Another program writes new texts just before it posts.
  WriteConfig([](IniDocument& doc) {
    doc.SetString(u"MacroOSD", u"MacroName", u"Burst \u00E9");
    doc.SetInt(u"MacroOSD", u"Number", 15);  // not a button
    doc.SetString(u"OSDData", u"Message", u"New mail: \u4E2D");
  });
  EXPECT_EQ(For(kOsdShowMacro, 0), (Notice{u"Macro", u"Burst \u00E9"}));
  EXPECT_EQ(For(kOsdShowText, 0), (Notice{u"", u"New mail: \u4E2D"}));

  // A config.ini without a byte-order mark is read in the ANSI code page.
  WriteBytes(folder / "config.ini", "[OSDData]\r\nMessage=Caf\xE9\r\n");
  // The byte E9 is read through code page 1252 and comes back as U+00E9.
  EXPECT_EQ(For(kOsdShowText, 0), (Notice{u"", u"Caf\u00E9"}));
}

TEST_F(OsdNoticeTest, WordsComeFromTheLanguageModule) {
  WriteProfileName(1, u"Sniper");
  WriteConfig([](IniDocument& doc) {
    doc.SetString(u"MacroOSD", u"MacroName", u"Reload");
    doc.SetInt(u"MacroOSD", u"Number", 3);
  });
  const Words german(u"Profil", u"Makro", u"Taste");
  EXPECT_EQ(For(kOsdShowProfile, 0, german), (Notice{u"", u"Profil 1"}));
  EXPECT_EQ(For(kOsdShowProfile, 1 << 16, german), (Notice{u"Profil 2", u"Sniper"}));
  EXPECT_EQ(For(kOsdShowMacro, 0, german), (Notice{u"Makro \u00B7 Taste 4", u"Reload"}));
  // Without a module the numbers stand alone, no stray separator.
  const Words none(u"", u"", u"");
  // With empty words only the number remains, and a macro notice gets no separator.
  EXPECT_EQ(For(kOsdShowProfile, 0, none), (Notice{u"", u"1"}));
  EXPECT_EQ(For(kOsdShowMacro, 0, none), (Notice{u"4", u"Reload"}));
}

TEST_F(OsdNoticeTest, NothingForUnknownKindsValuesOutOfRangeOrEmptyTexts) {
  struct Case {
    const char* name;
    std::uint64_t wParam;
    std::uint64_t lParam;
  };
  // Profile 6 is out of range. Low bits set in lParam, bits above 32, a nonzero value for a macro
  // or text notice, and unknown kinds all give nothing.
  const Case cases[] = {
      {"profile 6", kOsdShowProfile, 5 << 16},
      {"profile with low bits", kOsdShowProfile, (1 << 16) | 1},
      {"profile far out", kOsdShowProfile, 0xFFFFFFFF00000000ull},
      {"macro with a value", kOsdShowMacro, 1},
      {"text with a value", kOsdShowText, 1 << 16},
      {"unknown kind", 41, 0},
      {"kind zero", 0, 0},
      {"huge kind", 0x100000028ull, 0},
  };
  WriteConfig([](IniDocument& doc) {
    doc.SetString(u"MacroOSD", u"MacroName", u"Reload");
    doc.SetString(u"OSDData", u"Message", u"Hello");
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(For(c.wParam, c.lParam), std::nullopt);
  }

  // Empty texts, and no config.ini at all.
  WriteConfig([](IniDocument& doc) {
    doc.SetString(u"MacroOSD", u"MacroName", u"");
    doc.SetInt(u"MacroOSD", u"Number", 2);
  });
  // An empty macro name gives nothing even when a button number is set, and a missing Message
  // gives nothing too.
  EXPECT_EQ(For(kOsdShowMacro, 0), std::nullopt);
  EXPECT_EQ(For(kOsdShowText, 0), std::nullopt);
  std::filesystem::remove(folder / "config.ini");
  // Without config.ini, neither a macro notice nor a text notice is produced.
  EXPECT_EQ(For(kOsdShowMacro, 0), std::nullopt);
  EXPECT_EQ(For(kOsdShowText, 0), std::nullopt);
}

}  // namespace
}  // namespace mouse::osd
