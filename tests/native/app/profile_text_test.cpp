/*
 * Checks how typed text becomes a profile name or program path in the fixed-size text fields of a
 * ProfileRecord. RenameProfile trims blanks, refuses a name that is empty after trimming, and
 * treats the module's word typed over the factory name as no change. ShownProfileName swaps the
 * factory name for that word only on display. Both the rename and SetProfileProgram cut text to
 * their field without splitting a surrogate pair.
 */
#include "option/app/profile_text.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/fixed_text.h"
#include "settings/text_encoding.h"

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
  // Trimming covers tabs and the ideographic space as well as plain blanks. A refused rename
  // returns false and keeps "Old".
  for (const Case& c : cases) {
    ProfileRecord profile{};
    SetFixedText(profile.ProFileName, u"Old");
    EXPECT_EQ(RenameProfile(profile, c.typed, u"Profil"), c.accepted);
    EXPECT_EQ(FixedText(profile.ProFileName), c.stored);
  }
}

// A profile never renamed shows the user's word for it, but the files keep
// the factory name: the rename dialog shows that word, and confirming it
// unchanged renames nothing.
TEST(ProfileText, TheFactoryNameShowsInTheUsersLanguageAndStaysAsStored) {
  EXPECT_EQ(ShownProfileName(kFactoryProfileName, u"Profil"), u"Profil");
  EXPECT_EQ(ShownProfileName(kFactoryProfileName, u""), kFactoryProfileName) << "no module";
  EXPECT_EQ(ShownProfileName(u"Sniper", u"Profil"), u"Sniper");
  // Only the exact factory name is swapped; a different name, even in different case, shows as
  // stored.
  EXPECT_EQ(ShownProfileName(u"profile", u"Profil"), u"profile") << "only the factory name";

  struct Case {
    std::u16string stored;
    std::u16string typed;
    bool renamed;
    std::u16string kept;
  };
  const Case cases[] = {
      {std::u16string(kFactoryProfileName), u"Profil", false, std::u16string(kFactoryProfileName)},
      {std::u16string(kFactoryProfileName), u" Profil ", false,
       std::u16string(kFactoryProfileName)},
      {std::u16string(kFactoryProfileName), u"Profil 2", true, u"Profil 2"},
      {std::u16string(kFactoryProfileName), u"Profile", true, u"Profile"},
      {u"Sniper", u"Sniper", false, u"Sniper"},
      {u"Sniper", u"Profil", true, u"Profil"},
  };
  // Typing the shown word, even with blanks around it, over the factory name returns false and
  // keeps kFactoryProfileName. Over any other name the same word is stored like any text.
  for (const Case& c : cases) {
    ProfileRecord profile{};
    SetFixedText(profile.ProFileName, c.stored);
    EXPECT_EQ(RenameProfile(profile, c.typed, u"Profil"), c.renamed) << ToUtf8(c.typed);
    EXPECT_EQ(FixedText(profile.ProFileName), c.kept) << ToUtf8(c.typed);
  }
}

TEST(ProfileText, LongTextsAreCutToTheirFieldsWithoutSplittingACharacter) {
  // A surrogate pair straddling the last place of the field is left out
  // whole.
  std::u16string name(kMaxProfileNameCharacters - 1, u'a');
  name += u"\U0001F3AE tail";
  ProfileRecord profile{};
  ASSERT_TRUE(RenameProfile(profile, name, u"Profil"));
  // The element at kProfileNameLength - 1 stays zero, so the field keeps its terminator after the
  // cut.
  EXPECT_EQ(FixedText(profile.ProFileName), std::u16string(kMaxProfileNameCharacters - 1, u'a'));
  EXPECT_EQ(profile.ProFileName[kProfileNameLength - 1], u'\0');

  // The path is longer than the field by the 3 characters of "C:\" plus 20, and it is cut to
  // exactly kMaxGameFileCharacters.
  std::u16string path = u"C:\\" + std::u16string(kMaxGameFileCharacters + 20, u'p');
  SetProfileProgram(profile, path);
  EXPECT_EQ(FixedText(profile.GameFile).size(), kMaxGameFileCharacters);
  SetProfileProgram(profile, u"");
  EXPECT_EQ(FixedText(profile.GameFile), u"") << "an empty path unties the program";
}

}  // namespace
}  // namespace mouse::app
