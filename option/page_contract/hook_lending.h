// Who holds the process's one keyboard hook. Its owner lends it to one
// holder at a time: lending it again moves it to the new holder and ends
// the earlier loan, so the hook is never installed twice and a holder whose
// loan ended can tell. A loan is named by its ticket; returning a loan that
// has already ended does nothing.
#pragma once

#include <cstdint>

namespace mouse {

class HookLending {
 public:
  using Ticket = std::uint64_t;
  static constexpr Ticket kNoTicket = 0;

  // A new loan; the loan out before it, if any, has ended.
  Ticket Lend() { return current_ = ++issued_; }
  // Whether the hook is out.
  bool Lent() const { return current_ != kNoTicket; }
  // Whether `ticket` is the loan out now.
  bool Holds(Ticket ticket) const { return ticket != kNoTicket && ticket == current_; }
  // Ends the loan of `ticket`. True when it was the loan out, so the hook
  // comes off; false for a loan that had already ended.
  bool Return(Ticket ticket) {
    if (!Holds(ticket)) {
      return false;
    }
    current_ = kNoTicket;
    return true;
  }

 private:
  Ticket issued_ = kNoTicket;
  Ticket current_ = kNoTicket;
};

}  // namespace mouse
