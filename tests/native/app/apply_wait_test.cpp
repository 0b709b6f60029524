#include "option/app/apply_wait.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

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

TEST(ApplyWait, AppliesAskedForDuringTheWaitRunAsOneAfterIt) {
  struct Case {
    const char* what;
    std::vector<bool> requests;  // restoredDefaults of each request
    std::optional<bool> deferred;
  };
  const Case cases[] = {
      {"none", {}, std::nullopt},
      {"one apply", {false}, false},
      {"applies become one", {false, false}, false},
      {"a restore among them sends the data block", {false, true, false}, true},
  };
  for (const Case& c : cases) {
    ApplyWait wait;
    wait.Begin(0);
    for (bool restored : c.requests) wait.Defer(restored);
    EXPECT_EQ(wait.TakeDeferred(), std::nullopt) << c.what << ": not while waiting";
    wait.OnApplyDone();
    EXPECT_EQ(wait.TakeDeferred(), c.deferred) << c.what;
    EXPECT_EQ(wait.TakeDeferred(), std::nullopt) << c.what << ": taken once";
  }
  ApplyWait closing;
  closing.Begin(0);
  closing.Defer(true);
  closing.End();
  EXPECT_EQ(closing.TakeDeferred(), std::nullopt) << "a closing window sends nothing more";
}

}  // namespace
}  // namespace mouse::app
