#include "option/app/language_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/text_encoding.h"

namespace mouse::app {
namespace {

const Language& Code(const char16_t* code) { return *LanguageByCode(code); }

std::vector<std::string> Names(const std::vector<LanguageEntry>& entries) {
  std::vector<std::string> names;
  for (const LanguageEntry& entry : entries) {
    names.push_back(ToUtf8(entry.Name()) + (entry.shown ? " *" : ""));
  }
  return names;
}

// The chooser lists the installed languages in their own names, in one
// order whatever order the folder gave, the shown one marked; one language
// alone gives no chooser.
TEST(LanguageChoice, TheInstalledLanguagesInTheirOwnNames) {
  const struct {
    std::vector<const Language*> installed;
    const char16_t* shown;
    std::vector<std::string> names;
  } cases[] = {
      {{&Code(u"en"), &Code(u"de"), &Code(u"fr")},
       u"de",
       {"English", "Deutsch *", "Fran\u00E7ais"}},
      {{&Code(u"fr"), &Code(u"en")}, u"en", {"English *", "Fran\u00E7ais"}},
      // A module that went away: the shown language is not in the list.
      {{&Code(u"en"), &Code(u"fr")}, u"de", {"English", "Fran\u00E7ais"}},
      {{&Code(u"en")}, u"en", {}},
      {{}, u"en", {}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Names(LanguageEntries(c.installed, Code(c.shown))), c.names) << ToUtf8(c.shown);
  }
}

TEST(LanguageChoice, ACommandPicksItsEntrysLanguageAndNothingElse) {
  const std::vector<LanguageEntry> entries =
      LanguageEntries({&Code(u"en"), &Code(u"fr")}, Code(u"en"));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(PickedLanguage(entries, entries[0].command), &Code(u"en"));
  EXPECT_EQ(PickedLanguage(entries, entries[1].command), &Code(u"fr"));
  EXPECT_NE(entries[0].command, 0) << "0 is the menu closed without a pick";
  EXPECT_EQ(PickedLanguage(entries, 0), nullptr);
  EXPECT_EQ(PickedLanguage(entries, entries[1].command + 1), nullptr);
}

TEST(LanguageChoice, TheCaptionIsTheShortName) {
  EXPECT_EQ(LanguageCaption(Code(u"en")), u"EN");
  EXPECT_EQ(LanguageCaption(Code(u"de")), u"DE");
  EXPECT_EQ(LanguageCaption(Code(u"fr")), u"FR");
}

}  // namespace
}  // namespace mouse::app
