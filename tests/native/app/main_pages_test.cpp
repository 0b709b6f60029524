#include "option/app/main_pages.h"

#include <gtest/gtest.h>

#include <set>

namespace mouse::app {
namespace {

// Two pages showing one page type would both be shown; a chooser twice
// would be refreshed twice, one missing never.
TEST(MainPages, EachPageTypeAndChooserHasOnePage) {
  std::multiset<ContentPage> types;
  std::multiset<Chooser> choosers;
  for (const MainPage& row : kMainPages) {
    if (row.content) types.insert(*row.content);
    if (row.chooser) choosers.insert(*row.chooser);
  }
  for (const ContentPage type : types) {
    EXPECT_EQ(types.count(type), 1u) << static_cast<int>(type);
  }
  for (const Chooser chooser : {Chooser::kMouseFunctions, Chooser::kKeyCommand,
                                Chooser::kMacroManager, Chooser::kKeyFunctions}) {
    EXPECT_EQ(choosers.count(chooser), 1u) << static_cast<unsigned>(chooser);
  }
}

TEST(MainPages, EveryPageTypeShowsItsPageAndTheOthersTheStartPage) {
  for (long long type = -1; type <= kContentPageCount; ++type) {
    const ContentPage page = ContentPageForType(type);
    const MainPage& shown = MainPageOf(PageShowing(page));
    ASSERT_TRUE(shown.content.has_value()) << type;
    EXPECT_TRUE(*shown.content == page || shown.id == MainPageId::kStart) << type;
    EXPECT_EQ(shown.area.top, kContentArea.top) << type;
  }
  // The chooser a tab of the button tab bar opens is the page it shows.
  for (const MainPage& row : kMainPages) {
    if (row.chooser) {
      ASSERT_TRUE(row.content.has_value()) << row.name;
      EXPECT_EQ(PageShowing(*row.content), row.id) << row.name;
    }
  }
}

}  // namespace
}  // namespace mouse::app
