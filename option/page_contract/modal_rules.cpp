#include "option/page_contract/modal_rules.h"

namespace mouse::app {

ModalRules::Mark ModalRules::DialogBegins() {
  ++depth_;
  return Mark{reloads_};
}

bool ModalRules::DialogEnded(Mark mark, Concern concern) {
  if (depth_ > 0) {
    --depth_;
  }
  if (closing_) {
    return false;
  }
  return concern == Concern::kEverything || mark.reloads == reloads_;
}

bool ModalRules::RequestClose(int result) {
  if (!closing_) {
    // The first request names the result; a second one while the dialogs
    // end changes nothing.
    closeResult_ = result;
  }
  closing_ = true;
  return depth_ == 0;
}

}  // namespace mouse::app
