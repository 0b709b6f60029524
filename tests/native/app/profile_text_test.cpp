#include "option/app/profile_text.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/fixed_text.h"

namespace mouse::app {
namespace {

TEST(ProfileText, ARenameIsTrimmedAndAnEmptyNameKeepsTheOldOne) {
  struct Case {
    std::u16string typed;
    bool accepted;
    std::u16string stored;
  };
  const Case cases[] = {
      {u"Zo\u00EB\u2019s 1", true, u"Zo\u00EB\u2019s 1"},
      {u"  Sniper\t", true, u"Sniper"},
      {u"", false, u"Old"},
      {u" \t\u3000 ", false, u"Old"},
  };
  for (const Case& c : cases) {
    ProfileRecord profile{};
    SetFixedText(profile.ProFileName, u"Old");
    EXPECT_EQ(RenameProfile(profile, c.typed), c.accepted);
    EXPECT_EQ(FixedText(profile.ProFileName), c.stored);
  }
}

TEST(ProfileText, LongTextsAreCutToTheirFieldsWithoutSplittingACharacter) {
  // A surrogate pair straddling the last place of the field is left out
  // whole.
  std::u16string name(kMaxProfileNameCharacters - 1, u'a');
  name += u"\U0001F3AE tail";
  ProfileRecord profile{};
  ASSERT_TRUE(RenameProfile(profile, name));
  EXPECT_EQ(FixedText(profile.ProFileName), std::u16string(kMaxProfileNameCharacters - 1, u'a'));
  EXPECT_EQ(profile.ProFileName[kProfileNameLength - 1], u'\0');

  std::u16string path = u"C:\\" + std::u16string(kMaxGameFileCharacters + 20, u'p');
  SetProfileProgram(profile, path);
  EXPECT_EQ(FixedText(profile.GameFile).size(), kMaxGameFileCharacters);
  SetProfileProgram(profile, u"");
  EXPECT_EQ(FixedText(profile.GameFile), u"") << "an empty path unties the program";
}

}  // namespace
}  // namespace mouse::app
