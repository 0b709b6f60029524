/*
 * Checks HookLending's ticket rules. Lend hands out a new ticket each time and ends any earlier
 * loan. Holds tells whether a ticket is the live one, and Return ends the loan only for its
 * holder, and only once.
 */
#include "option/page_contract/hook_lending.h"

#include <gtest/gtest.h>

namespace mouse {
namespace {

TEST(HookLending, OneLoanAtATimeAndOnlyTheHolderTakesTheHookOff) {
  HookLending lending;
  EXPECT_FALSE(lending.Lent());
  EXPECT_FALSE(lending.Holds(HookLending::kNoTicket));
  // kNoTicket is never held, and returning it changes nothing.
  EXPECT_FALSE(lending.Return(HookLending::kNoTicket)) << "no loan: nothing comes off";

  const HookLending::Ticket first = lending.Lend();
  EXPECT_TRUE(lending.Lent());
  EXPECT_TRUE(lending.Holds(first));

  // A second holder takes the hook over: the first loan has ended.
  const HookLending::Ticket second = lending.Lend();
  EXPECT_NE(first, second);
  EXPECT_FALSE(lending.Holds(first));
  EXPECT_TRUE(lending.Holds(second));
  // A stale ticket cannot end the newer loan, which stays lent.
  EXPECT_FALSE(lending.Return(first)) << "the first holder must not take the second's hook off";
  EXPECT_TRUE(lending.Lent());

  EXPECT_TRUE(lending.Return(second));
  EXPECT_FALSE(lending.Lent());
  EXPECT_FALSE(lending.Return(second)) << "returning twice takes nothing off";
}

TEST(HookLending, ATicketIsNeverGivenAgain) {
  HookLending lending;
  const HookLending::Ticket first = lending.Lend();
  ASSERT_TRUE(lending.Return(first));
  const HookLending::Ticket next = lending.Lend();
  // A returned ticket is not issued again by the next Lend, so an old holder cannot regain the
  // hook.
  EXPECT_NE(next, first);
  EXPECT_FALSE(lending.Holds(first)) << "an old loan never comes back to life";
  EXPECT_FALSE(lending.Return(first));
  EXPECT_TRUE(lending.Holds(next));
}

}  // namespace
}  // namespace mouse
