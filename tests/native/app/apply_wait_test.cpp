#include "option/app/apply_wait.h"

#include <gtest/gtest.h>

namespace mouse::app {
namespace {

TEST(ApplyWait, EndsWithTheAnswerWithHelpersWindowGoneOrAfterTheLongestWait) {
  struct Case {
    const char* what;
    std::int64_t checkAtMs;
    bool helperPresent;
    bool ends;
  };
  const Case cases[] = {
      {"Helper still there", 5000, true, false},
      {"Helper's window gone", 1000, false, true},
      {"Helper there but silent too long", ApplyWait::kLongestWaitMs, true, true},
  };
  for (const Case& c : cases) {
    ApplyWait wait;
    wait.Begin(100);
    EXPECT_EQ(wait.OnCheck(100 + c.checkAtMs, c.helperPresent), c.ends) << c.what;
    EXPECT_EQ(wait.Waiting(), !c.ends) << c.what;
  }
  ApplyWait answered;
  answered.Begin(0);
  EXPECT_TRUE(answered.OnApplyDone());
  EXPECT_FALSE(answered.Waiting());
  EXPECT_FALSE(answered.OnApplyDone()) << "a late second 1256 ends nothing";
  EXPECT_FALSE(answered.OnCheck(ApplyWait::kLongestWaitMs * 2, false))
      << "a check after the wait ended reports nothing";
}

}  // namespace
}  // namespace mouse::app
