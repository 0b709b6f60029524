/*
 * Checks that ContentPageForType maps each known type number to its content page and sends every
 * other number to kStart.
 */
#include "option/page_contract/page_types.h"

#include <gtest/gtest.h>

namespace mouse::app {
namespace {

TEST(PageTypes, EveryTypeNamesItsPageAndUnknownTypesTheStartPage) {
  struct Case {
    long long type;
    ContentPage page;
  };
  // Types 3 and 9 have no page; 0x100000004 gives kStart, not the kMouseFunctions of 4, so the
  // value is not cut to 32 bits.
  const Case cases[] = {
      {0, ContentPage::kStart},          {1, ContentPage::kSpeed},
      {2, ContentPage::kSystem},         {3, ContentPage::kStart},
      {4, ContentPage::kMouseFunctions}, {5, ContentPage::kKeyCommand},
      {6, ContentPage::kMacroManager},   {7, ContentPage::kKeyFunctions},
      {8, ContentPage::kSettings},       {9, ContentPage::kStart},
      {-1, ContentPage::kStart},         {0x100000004LL, ContentPage::kStart},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ContentPageForType(c.type), c.page) << c.type;
  }
}

}  // namespace
}  // namespace mouse::app
