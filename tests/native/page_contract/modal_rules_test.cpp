/*
 * Tests ModalRules, which wraps each dialog body in Run and tells whether the dialog's answer
 * still stands when the body returns. A Reloaded call made while a dialog runs voids answers of
 * Concern::kProfile but not of kEverything. A RequestClose made under a running dialog returns
 * false and waits: CloseDue turns true, and the closeDue hook fires, only when the outermost Run
 * returns. The beforeLoop hook runs before every body, nested ones included.
 */
#include "option/page_contract/modal_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mouse::app {
namespace {

using Concern = ModalRules::Concern;

// Six cases cross the concern with what happens inside the body. A profile answer falls on a
// reload or a close; a restore-everything answer falls only on a close.
TEST(ModalRules, AReloadDropsAnAnswerAboutTheProfileButNotARestoreOfEverything) {
  enum class During { kNothing, kReload, kClose };
  struct Case {
    const char* what;
    During during;
    Concern concern;
    bool stands;
  };
  const Case cases[] = {
      {"a rename, nothing meanwhile", During::kNothing, Concern::kProfile, true},
      {"a rename, Helper reloaded meanwhile", During::kReload, Concern::kProfile, false},
      {"a rename, the window began closing", During::kClose, Concern::kProfile, false},
      {"a restore, nothing meanwhile", During::kNothing, Concern::kEverything, true},
      {"a restore, Helper reloaded meanwhile", During::kReload, Concern::kEverything, true},
      {"a restore, the window began closing", During::kClose, Concern::kEverything, false},
  };
  for (const Case& c : cases) {
    ModalRules rules;
    rules.Reloaded();  // reloads before the dialog opened do not count
    const bool stands = rules.Run(c.concern, [&] {
      EXPECT_TRUE(rules.InDialog()) << c.what;
      if (c.during == During::kReload) rules.Reloaded();
      if (c.during == During::kClose) {
        // False here means the close is put off; CloseDue checked below turns true only after Run
        // has returned.
        EXPECT_FALSE(rules.RequestClose(2)) << c.what << ": not under a running dialog";
      }
    });
    EXPECT_EQ(stands, c.stands) << c.what;
    EXPECT_FALSE(rules.InDialog()) << c.what;
    // CloseDue is true exactly in the close cases, so a reload alone never queues a close.
    EXPECT_EQ(rules.CloseDue(), c.during == During::kClose) << c.what;
  }
}

TEST(ModalRules, ACloseWaitsForTheOutermostDialogAndKeepsItsFirstResult) {
  ModalRules rules;
  // The program chooser, and its browse dialog over it.
  const bool outerStands = rules.Run(Concern::kProfile, [&] {
    const bool innerStands = rules.Run(Concern::kEverything, [&] {
      // The second request does not replace the first: CloseResult stays 2 after the loops end.
      EXPECT_FALSE(rules.RequestClose(2));  // Helper's WM_CLOSE
      EXPECT_FALSE(rules.RequestClose(1));
      // Closing is true as soon as a close is asked for, even while it waits.
      EXPECT_TRUE(rules.Closing());
    });
    EXPECT_FALSE(innerStands);
    EXPECT_FALSE(rules.CloseDue()) << "the outer dialog still runs";
  });
  EXPECT_FALSE(outerStands);
  EXPECT_TRUE(rules.CloseDue());
  EXPECT_EQ(rules.CloseResult(), 2);
  // Once the close is due, a new request returns true but keeps the earlier result 2.
  EXPECT_TRUE(rules.RequestClose(1)) << "the close that follows goes through";
  EXPECT_EQ(rules.CloseResult(), 2);

  ModalRules idle;
  EXPECT_FALSE(idle.CloseDue());
  EXPECT_TRUE(idle.RequestClose(1)) << "without a dialog the window closes at once";
  EXPECT_EQ(idle.CloseResult(), 1);
  // After a close, Run returns false even for an empty body.
  EXPECT_FALSE(idle.Run(Concern::kEverything, [] {})) << "nothing stands once closing";
}

// A reload inside the inner dialog voids the outer dialog's answer as well; it does not carry over
// to a Run that starts later.
TEST(ModalRules, AReloadInsideANestedDialogDropsTheOuterAnswerToo) {
  ModalRules rules;
  bool innerStands = true;
  const bool outerStands = rules.Run(Concern::kProfile, [&] {
    innerStands = rules.Run(Concern::kProfile, [&] { rules.Reloaded(); });
  });
  EXPECT_FALSE(innerStands);
  EXPECT_FALSE(outerStands);
  EXPECT_TRUE(rules.Run(Concern::kProfile, [] {})) << "the next dialog starts afresh";
}

// The window's own steps around every loop: captures end before any loop
// begins, and a close that waited runs once, after the outermost loop.
TEST(ModalRules, CapturesEndBeforeEachLoopAndAWaitingCloseFollowsTheOutermost) {
  std::vector<std::string> steps;
  ModalRules rules({.beforeLoop = [&] { steps.push_back("stop captures"); },
                    .closeDue = [&] { steps.push_back("close"); }});
  rules.Run(Concern::kProfile, [&] {
    steps.push_back("dialog");
    rules.Run(Concern::kProfile, [&] {
      steps.push_back("browse");
      rules.RequestClose(2);
    });
    steps.push_back("dialog returns");
  });
  // beforeLoop runs before each body, the nested browse included, and close runs once, after the
  // outer body returns, not when the inner one does.
  EXPECT_EQ(steps, (std::vector<std::string>{"stop captures", "dialog", "stop captures", "browse",
                                             "dialog returns", "close"}));

  steps.clear();
  ModalRules quiet({.beforeLoop = [&] { steps.push_back("stop captures"); },
                    .closeDue = [&] { steps.push_back("close"); }});
  EXPECT_TRUE(quiet.Run(Concern::kProfile, [&] { steps.push_back("menu"); }));
  EXPECT_EQ(steps, (std::vector<std::string>{"stop captures", "menu"}))
      << "no close without a request";
}

}  // namespace
}  // namespace mouse::app
