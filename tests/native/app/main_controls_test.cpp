#include "option/app/main_controls.h"

#include <gtest/gtest.h>

#include <set>

namespace mouse::app {
namespace {

// A key twice in the table would leave its second control unreachable:
// lookup and commands find the first row only.
TEST(MainControls, EveryKeyHasOneRowAndLookupFindsIt) {
  std::set<int> keys;
  for (std::size_t row = 0; row < kMainControlCount; ++row) {
    const int key = kMainControls[row].key;
    EXPECT_TRUE(keys.insert(key).second) << "key " << key << " twice";
    EXPECT_EQ(MainControlRow(key), static_cast<int>(row)) << key;
  }
  for (const int missing : {-1, 13, 17, 34}) {
    EXPECT_EQ(MainControlRow(missing), -1) << missing;
  }
}

// The window highlights the lighting and colour button of the profile's
// view by their index: each index has exactly one button.
TEST(MainControls, EachLightingModeAndColourHasOneButton) {
  const struct {
    MainAction action;
    int count;
  } groups[] = {{MainAction::kLighting, 3}, {MainAction::kColour, kColourButtonCount}};
  for (const auto& group : groups) {
    std::multiset<int> indexes;
    for (const MainControl& control : kMainControls) {
      if (control.action == group.action) indexes.insert(control.index);
    }
    ASSERT_EQ(static_cast<int>(indexes.size()), group.count);
    for (int index = 0; index < group.count; ++index) {
      EXPECT_EQ(indexes.count(index), 1u) << static_cast<int>(group.action) << " " << index;
    }
  }
}

}  // namespace
}  // namespace mouse::app
