// How an in-place edit of a list item ends. The edit is committed (Enter,
// or the edit losing the focus) or cancelled (Escape, or the list being
// emptied, hidden, disabled or destroyed under it); either happens once.
#pragma once

#include <string>
#include <string_view>

namespace mouse::skin {

struct InPlaceEdit {
  int item = -1;              // the edited item's index
  bool createdByAdd = false;  // an empty item appended for this edit
};

enum class EditEnd { Commit, Cancel };

struct EditOutcome {
  bool removeItem = false;   // the item is taken out of the list
  bool reinsert = false;     // ... and put back at the same index with the new text
  bool notifyOwner = false;  // the owner learns the index of the committed item
};

// Commit: the item is replaced by the typed text and the owner notified; an
// empty text removes a new item without notice and leaves an existing item
// as it was. Cancel: a new item is removed, an existing one keeps its text.
EditOutcome EndInPlaceEdit(const InPlaceEdit& edit, EditEnd how, std::u16string_view text);

}  // namespace mouse::skin
