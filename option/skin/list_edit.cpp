#include "option/skin/list_edit.h"

namespace mouse::skin {

EditOutcome EndInPlaceEdit(const InPlaceEdit& edit, EditEnd how, std::u16string_view text) {
  EditOutcome outcome;
  if (how == EditEnd::Commit && !text.empty()) {
    outcome.removeItem = true;
    outcome.reinsert = true;
    outcome.notifyOwner = true;
    return outcome;
  }
  // Nothing typed, or cancelled: only an item made for this edit goes.
  outcome.removeItem = edit.createdByAdd;
  return outcome;
}

}  // namespace mouse::skin
