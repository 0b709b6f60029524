// What the main window's dialogs may rely on. A dialog (rename, the program
// chooser, the restore confirmation, a file dialog, a message) runs its own
// message loop inside the main window's, and Helper's messages keep
// arriving meanwhile: a reload (1254, 1255) replaces the profile a dialog
// was opened for, and a close (Helper's WM_CLOSE, the close button) cannot
// end the window under a dialog that is still running.
//
//   const ModalRules::Mark mark = rules.DialogBegins();
//   ... the dialog's own loop ...
//   const bool stands = rules.DialogEnded(mark, Concern::kProfile);
//   if (rules.CloseDue()) PostMessage(main, WM_CLOSE);
#pragma once

#include <cstdint>

namespace mouse::app {

class ModalRules {
 public:
  // What a dialog's answer is about.
  enum class Concern {
    // The profile shown when the dialog opened (a name, a program, a file
    // for it, a slot's reset): a reload meanwhile makes the answer moot.
    kProfile,
    // Every profile alike (the restore of the factory settings): it holds
    // whatever was reloaded meanwhile.
    kEverything,
  };

  struct Mark {
    std::uint64_t reloads;
  };

  // A dialog begins its loop; hand the mark back to DialogEnded.
  Mark DialogBegins();
  // The dialog returned. True when its answer stands: the window is not
  // closing, and for an answer about the profile, no reload came since
  // `mark`.
  bool DialogEnded(Mark mark, Concern concern);
  bool InDialog() const { return depth_ > 0; }

  // The working copy was replaced by Helper's block.
  void Reloaded() { ++reloads_; }

  // The window is asked to close with `result`. True when it closes now;
  // false while a dialog runs: the dialogs are ended first, and the close
  // follows once the last has returned (CloseDue).
  bool RequestClose(int result);
  // Whether a close asked for while dialogs ran is due now that none runs.
  bool CloseDue() const { return closing_ && depth_ == 0; }
  bool Closing() const { return closing_; }
  int CloseResult() const { return closeResult_; }

 private:
  int depth_ = 0;
  std::uint64_t reloads_ = 0;
  bool closing_ = false;
  int closeResult_ = 0;
};

}  // namespace mouse::app
