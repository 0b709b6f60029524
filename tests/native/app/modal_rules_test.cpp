/*
 * Checks ModalRules, which tracks running modal dialogs, profile reloads and close requests so
 * that a dialog's answer can be dropped when things changed under it. DialogBegins returns a Mark.
 * DialogEnded takes that Mark and a Concern and says whether the answer still stands; Reloaded and
 * RequestClose may come in between. A close asked for while a dialog runs is refused and held
 * until the outermost dialog ends. CloseDue then reports it, and CloseResult keeps the first
 * result given.
 */
#include "option/app/modal_rules.h"

#include <gtest/gtest.h>

namespace mouse::app {
namespace {

using Concern = ModalRules::Concern;

// A reload voids only answers of kind kProfile, while a close voids both kinds. The table crosses
// each event with each concern.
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
    const ModalRules::Mark mark = rules.DialogBegins();
    EXPECT_TRUE(rules.InDialog()) << c.what;
    if (c.during == During::kReload) rules.Reloaded();
    if (c.during == During::kClose) {
      EXPECT_FALSE(rules.RequestClose(2)) << c.what << ": not under a running dialog";
    }
    EXPECT_EQ(rules.DialogEnded(mark, c.concern), c.stands) << c.what;
    EXPECT_FALSE(rules.InDialog()) << c.what;
    // A close refused during the dialog is due once the dialog ends, and only in the close case.
    EXPECT_EQ(rules.CloseDue(), c.during == During::kClose) << c.what;
  }
}

// RequestClose(1) after RequestClose(2) does not replace the held result.
TEST(ModalRules, ACloseWaitsForTheOutermostDialogAndKeepsItsFirstResult) {
  ModalRules rules;
  const ModalRules::Mark outer = rules.DialogBegins();
  const ModalRules::Mark inner = rules.DialogBegins();  // a file dialog over the program chooser
  EXPECT_FALSE(rules.RequestClose(2));                  // Helper's WM_CLOSE
  EXPECT_FALSE(rules.RequestClose(1));
  EXPECT_TRUE(rules.Closing());
  // Even a kEverything answer fails once closing has begun, and the inner end does not yet make
  // the close due.
  EXPECT_FALSE(rules.DialogEnded(inner, Concern::kEverything));
  EXPECT_FALSE(rules.CloseDue()) << "the outer dialog still runs";
  EXPECT_FALSE(rules.DialogEnded(outer, Concern::kProfile));
  EXPECT_TRUE(rules.CloseDue());
  EXPECT_EQ(rules.CloseResult(), 2);
  EXPECT_TRUE(rules.RequestClose(1)) << "the close that follows goes through";
  EXPECT_EQ(rules.CloseResult(), 2);

  ModalRules idle;
  EXPECT_FALSE(idle.CloseDue());
  EXPECT_TRUE(idle.RequestClose(1)) << "without a dialog the window closes at once";
  EXPECT_EQ(idle.CloseResult(), 1);
  const ModalRules::Mark late = idle.DialogBegins();
  EXPECT_FALSE(idle.DialogEnded(late, Concern::kEverything)) << "nothing stands once closing";
}

// A Mark taken before the reload is void, so the outer answer falls as well as the inner one. A
// Mark taken after both ends is not affected.
TEST(ModalRules, AReloadInsideANestedDialogDropsTheOuterAnswerToo) {
  ModalRules rules;
  const ModalRules::Mark outer = rules.DialogBegins();
  const ModalRules::Mark inner = rules.DialogBegins();
  rules.Reloaded();
  EXPECT_FALSE(rules.DialogEnded(inner, Concern::kProfile));
  EXPECT_FALSE(rules.DialogEnded(outer, Concern::kProfile));
  const ModalRules::Mark next = rules.DialogBegins();
  EXPECT_TRUE(rules.DialogEnded(next, Concern::kProfile)) << "the next dialog starts afresh";
}

}  // namespace
}  // namespace mouse::app
