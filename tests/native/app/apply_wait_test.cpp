/*
 * Tests ApplyWait, which tracks an apply request sent to Helper's window. Begin starts a wait at a
 * time in milliseconds, OnApplyDone or OnCheck ends it, and applies asked for in the meantime are
 * deferred and taken once afterwards. The cases cover answers still owed by waits that gave up, a
 * Helper that went away or was replaced, and closing with End.
 */
#include "option/app/apply_wait.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace mouse::app {
namespace {

// Serves only as the identity of Helper's window; kHelper + 1 stands for a different window.
constexpr std::uintptr_t kHelper = 0x1234;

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
    // Begin is at 100 ms, so checkAtMs is the time elapsed. After 5000 ms with Helper present the
    // wait goes on, while kLongestWaitMs elapsed ends it.
    wait.Begin(100, kHelper);
    EXPECT_EQ(wait.OnCheck(100 + c.checkAtMs, c.helperPresent), c.ends) << c.what;
    EXPECT_EQ(wait.Waiting(), !c.ends) << c.what;
  }
  ApplyWait answered;
  answered.Begin(0, kHelper);
  EXPECT_TRUE(answered.OnApplyDone());
  EXPECT_FALSE(answered.Waiting());
  EXPECT_FALSE(answered.OnApplyDone()) << "a second 1256 nobody asked for ends nothing";
  EXPECT_FALSE(answered.OnCheck(ApplyWait::kLongestWaitMs * 2, false))
      << "a check after the wait ended reports nothing";
}

TEST(ApplyWait, ALateAnswerToAWaitThatGaveUpDoesNotEndTheNextWait) {
  ApplyWait wait;
  wait.Begin(0, kHelper);
  // Giving up leaves the first answer owed, so the next wait's first 1256 is counted against that
  // earlier request.
  ASSERT_TRUE(wait.OnCheck(ApplyWait::kLongestWaitMs, true)) << "the first wait gives up";
  wait.Begin(ApplyWait::kLongestWaitMs + 10, kHelper);
  EXPECT_FALSE(wait.OnApplyDone()) << "the answer to the first request";
  EXPECT_TRUE(wait.Waiting());
  EXPECT_TRUE(wait.OnApplyDone()) << "the answer to the second";
  EXPECT_FALSE(wait.Waiting());

  // The late answer comes while no apply waits: the next wait needs only
  // its own answer.
  ApplyWait between;
  between.Begin(0, kHelper);
  between.OnCheck(ApplyWait::kLongestWaitMs, true);
  // The late answer arrives before the next Begin, settles the owed answer while nothing waits,
  // and returns false.
  EXPECT_FALSE(between.OnApplyDone());
  between.Begin(ApplyWait::kLongestWaitMs + 10, kHelper);
  EXPECT_TRUE(between.OnApplyDone());
}

TEST(ApplyWait, AnswersOwedByAHelperThatWentAreForgotten) {
  struct Case {
    const char* what;
    bool windowGoneSeen;        // the periodic check saw Helper's window gone
    std::uintptr_t nextHelper;  // the window the next request goes to
  };
  const Case cases[] = {
      {"the check saw the window go", true, kHelper},
      {"a new Helper answers the next request", false, kHelper + 1},
  };
  for (const Case& c : cases) {
    ApplyWait wait;
    wait.Begin(0, kHelper);
    wait.OnCheck(ApplyWait::kLongestWaitMs, true);  // gave up; the answer stays owed
    if (c.windowGoneSeen) {
      // Seeing the window gone during a later wait clears the owed answer, as does sending the
      // next request to a different window.
      wait.Begin(ApplyWait::kLongestWaitMs, kHelper);
      ASSERT_TRUE(wait.OnCheck(ApplyWait::kLongestWaitMs + 1000, false)) << c.what;
    }
    wait.Begin(ApplyWait::kLongestWaitMs * 2, c.nextHelper);
    EXPECT_TRUE(wait.OnApplyDone()) << c.what << ": the first answer ends the wait";
  }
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
    wait.Begin(0, kHelper);
    // Each Defer merges into one pending apply. A true from any request makes the kept apply
    // restore defaults; e.g. false, true, false gives true.
    for (bool restored : c.requests) wait.Defer(restored);
    EXPECT_EQ(wait.RestorePending(), c.deferred.value_or(false))
        << c.what << ": a reload before the kept apply restores again";
    EXPECT_EQ(wait.TakeDeferred(), std::nullopt) << c.what << ": not while waiting";
    wait.OnApplyDone();
    EXPECT_EQ(wait.TakeDeferred(), c.deferred) << c.what;
    EXPECT_EQ(wait.TakeDeferred(), std::nullopt) << c.what << ": taken once";
    EXPECT_FALSE(wait.RestorePending()) << c.what;
  }
  ApplyWait closing;
  closing.Begin(0, kHelper);
  closing.Defer(true);
  // End drops the deferred apply and the owed answer together, so the reused object then behaves
  // like a new one.
  closing.End();
  EXPECT_EQ(closing.TakeDeferred(), std::nullopt) << "a closing window sends nothing more";
  EXPECT_FALSE(closing.RestorePending());
  closing.Begin(0, kHelper);
  EXPECT_TRUE(closing.OnApplyDone()) << "and owes no earlier answer";
}

}  // namespace
}  // namespace mouse::app
