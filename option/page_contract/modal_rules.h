// What the main window's modal loops may rely on. A dialog (rename, the
// program chooser and its browse dialog, the restore confirmation, a file
// dialog, a message) or a page's popup menu runs its own message loop
// inside the main window's, and Helper's messages keep arriving meanwhile:
// a reload (1254, 1255) replaces the profile a loop was opened for, and a
// close (Helper's WM_CLOSE, the close button) cannot end the window under a
// loop that is still running. Every modal loop of the window runs through
// Run:
//
//   ModalRules rules({.beforeLoop = stop captures, .closeDue = post WM_CLOSE});
//   std::optional<Answer> answer;
//   if (rules.Run(Concern::kProfile, [&] { answer = dialog.DoModal(owner); })) {
//     ... the answer stands: use it ...
//   }
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace mouse::app {

class ModalRules {
 public:
  // What the window does around a loop.
  struct Steps {
    // Before a loop begins (the window ends a capture or recording, so keys
    // typed into a dialog are no shortcut and no macro).
    std::function<void()> beforeLoop;
    // Once the outermost loop has returned while a close waited for it
    // (the window then closes).
    std::function<void()> closeDue;
  };

  ModalRules() = default;
  explicit ModalRules(Steps steps) : steps_(std::move(steps)) {}
  ModalRules(const ModalRules&) = delete;
  ModalRules& operator=(const ModalRules&) = delete;

  // What a dialog's answer is about.
  enum class Concern {
    // The profile shown when the dialog opened (a name, a program, a file
    // for it, a slot's reset): a reload meanwhile makes the answer moot.
    kProfile,
    // Every profile alike (the restore of the factory settings): it holds
    // whatever was reloaded meanwhile.
    kEverything,
  };

  // Runs one modal loop (`loop` returns when the dialog or menu has
  // ended). True when its answer stands (DialogEnded); when a close waited
  // for this loop, the close is carried out after it.
  template <typename Loop>
  bool Run(Concern concern, Loop&& loop) {
    if (steps_.beforeLoop) {
      steps_.beforeLoop();
    }
    const Mark mark = DialogBegins();
    std::forward<Loop>(loop)();
    const bool stands = DialogEnded(mark, concern);
    if (CloseDue() && steps_.closeDue) {
      steps_.closeDue();
    }
    return stands;
  }

  // Whether a loop runs.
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
  struct Mark {
    std::uint64_t reloads;
  };

  // A loop begins; the mark goes back to DialogEnded.
  Mark DialogBegins();
  // The loop returned. True when its answer stands: the window is not
  // closing, and for an answer about the profile, no reload came since
  // `mark`.
  bool DialogEnded(Mark mark, Concern concern);

  Steps steps_;
  int depth_ = 0;
  std::uint64_t reloads_ = 0;
  bool closing_ = false;
  int closeResult_ = 0;
};

}  // namespace mouse::app
