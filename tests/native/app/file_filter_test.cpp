#include "option/app/file_filter.h"

#include <gtest/gtest.h>

namespace mouse::app {
namespace {

using namespace std::string_literals;

// The dialogs read pairs of NUL-ended texts up to an empty one.
TEST(FileFilter, AKindAndItsPatternEachEndedByANulThenTheEnd) {
  const std::u16string filter = FileFilter(u"Gaming-Maus-Profil (*.gmp)", u"*.GMP");
  EXPECT_EQ(filter, u"Gaming-Maus-Profil (*.gmp)\0*.GMP\0\0"s);
  // Without a language module the pattern names the kind, so the list
  // still shows something.
  EXPECT_EQ(FileFilter(u"", u"*.exe"), u"*.exe\0*.exe\0\0"s);
}

}  // namespace
}  // namespace mouse::app
