// MacroEditor: the library entry being edited: choosing, naming and
// deleting macros, the play count, and keeping the work in the entry.
#include "option/buttons/macro_editor.h"

#include <algorithm>
#include <cstring>

#include "option/buttons/key_tables.h"
#include "option/buttons/macro_sync.h"
#include "option/buttons/number_text.h"
#include "settings/button_codes.h"
#include "settings/fixed_text.h"
#include "settings/ini_values.h"
#include "settings/text_case.h"

namespace mouse {

// The later update's hook replaces this one's unless it is kNone, its flags are ORed in, and its
// indexes replace ours only when non-negative. For example, an assignIndex of 3 from StopRecording
// survives merging a later RefreshEvents result that carries -1.
void EditorUpdate::Merge(const EditorUpdate& later) {
  if (later.hook != HookRequest::kNone) {
    hook = later.hook;
  }
  recordingChanged |= later.recordingChanged;
  macroListChanged |= later.macroListChanged;
  entryLoaded |= later.entryLoaded;
  eventsChanged |= later.eventsChanged;
  countTextChanged |= later.countTextChanged;
  if (later.beginDelayEditLine >= 0) {
    beginDelayEditLine = later.beginDelayEditLine;
  }
  if (later.assignIndex >= 0) {
    assignIndex = later.assignIndex;
  }
}

MacroEditor::MacroEditor(MacroLibrary& library, const KeyboardLayout& layout,
                         const TextSource& texts, const Clock& clock)
    : library_(library), layout_(layout), texts_(texts), clock_(clock) {}

EditorUpdate MacroEditor::ShowRecord(const MacroKeyInfo& record) {
  int line = -1;
  // Only a macro record with a nonempty match name is looked up; a failed lookup yields an index
  // of -1, and LoadEntry then selects nothing.
  if (record.FunctionCode == kMacro && !MacroMatchName(FixedText(record.MacroName)).empty()) {
    line = FindLibraryMacro(library_, record).index;
  }
  EditorUpdate update = LoadEntry(line);
  update.macroListChanged = true;
  // A recording stopped here is kept in the library but not assigned: the
  // main window has just reloaded the slot.
  update.assignIndex = -1;
  return update;
}

EditorUpdate MacroEditor::SelectMacro(int line) {
  EditorUpdate update = LoadEntry(line);
  // Assigns only when the line resolved to a library entry.
  if (HasEntry()) {
    update.assignIndex = selectedIndex_;
  }
  return update;
}

EditorUpdate MacroEditor::LoadEntry(int line) {
  // Stopping first saves a running recording into the entry still selected, before selectedIndex_
  // moves on.
  EditorUpdate update = StopRecording();
  const MacroLibraryEntry* entry = library_.LibraryEntryAt(line);
  selectedIndex_ = entry != nullptr ? line : -1;
  delayEditEvent_ = -1;
  insertAt_ = -1;
  if (entry != nullptr) {
    std::memcpy(workEvents_, entry->Events, sizeof workEvents_);
    // The count is clamped so that a stored count outside 0..kMaxMacroEvents cannot reach past
    // workEvents_.
    workCount_ = std::clamp(entry->EventCount, 0, kMaxMacroEvents);
    repeatValue_ = entry->PlayCount;
    // Repeat shows as on for any nonzero PlayCount. The value is then clamped to 1..kMaxPlayCount,
    // so a stored 0 shows as 1.
    repeatOn_ = entry->PlayCount != 0;
  } else {
    std::memset(workEvents_, 0, sizeof workEvents_);
    workCount_ = 0;
    repeatValue_ = 1;
    repeatOn_ = false;
  }
  repeatValue_ = std::clamp(repeatValue_, 1, kMaxPlayCount);
  // The caret starts on the last event, or at -1 for an empty list.
  caretEvent_ = workCount_ - 1;
  caretLine_ = -1;
  update.Merge(RefreshEvents());
  update.entryLoaded = true;
  return update;
}

EditorUpdate MacroEditor::NewMacroName(std::u16string_view text) {
  std::u16string_view name = TrimWhiteSpace(text);
  // Trimmed again after cutting, because the cut can leave a trailing blank.
  name = TrimWhiteSpace(name.substr(0, FittingLength(name, kTypedMacroNameLength + 1)));
  int line = selectedIndex_;
  // A refused name keeps selectedIndex_, so the current entry is reloaded, which still stops a
  // recording.
  if (!name.empty() && library_.FindByName(name) < 0) {
    line = library_.AddLibraryEntry(name);
  }
  EditorUpdate update = LoadEntry(line);
  update.macroListChanged = true;
  return update;
}

EditorUpdate MacroEditor::DeleteMacro() {
  // Refused while recording, and when the library declines the delete (for example with no
  // selection); then nothing changes.
  if (recording_ || !library_.DeleteLibraryEntry(selectedIndex_)) {
    return {};
  }
  const int last = static_cast<int>(library_.size()) - 1;
  // selectedIndex_ still holds the removed index, so min picks the entry that moved into its place
  // or the new last one. An emptied library gives -1 and loads none.
  EditorUpdate update = LoadEntry(std::min(selectedIndex_, last));
  update.macroListChanged = true;
  return update;
}

EditorUpdate MacroEditor::CountEdited(std::u16string_view text) {
  if (!HasEntry()) {
    return {};
  }
  // The parsed value is always within 1..kMaxPlayCount; corrected tells the page to rewrite the
  // box.
  const BoundedNumber count = ParseBoundedNumber(text, 1, kMaxPlayCount);
  repeatValue_ = count.value;
  EditorUpdate update = StorePlayCount();
  update.countTextChanged = count.corrected;
  return update;
}

EditorUpdate MacroEditor::SetRepeat(bool on) {
  // The toggle is kept even without an entry; StorePlayCount then writes and asks nothing.
  repeatOn_ = on;
  return StorePlayCount();
}

EditorUpdate MacroEditor::SaveWork() {
  MacroLibraryEntry* entry = library_.LibraryEntryAt(selectedIndex_);
  if (entry == nullptr) {
    return {};
  }
  // Copies the whole event buffer back; only workCount_ of the events are counted as used.
  std::memcpy(entry->Events, workEvents_, sizeof entry->Events);
  entry->EventCount = workCount_;
  EditorUpdate update;
  update.assignIndex = selectedIndex_;
  return update;
}

EditorUpdate MacroEditor::StorePlayCount() {
  MacroLibraryEntry* entry = library_.LibraryEntryAt(selectedIndex_);
  if (entry == nullptr) {
    return {};
  }
  // Repeat off stores a play count of 1 whatever value the box holds.
  entry->PlayCount = repeatOn_ ? repeatValue_ : 1;
  EditorUpdate update;
  update.assignIndex = selectedIndex_;
  return update;
}

std::vector<std::u16string> MacroEditor::LibraryNames() const {
  std::vector<std::u16string> names;
  names.reserve(library_.size());
  // The names come in library order, so a macro-list line equals its library index.
  for (const MacroLibraryEntry& entry : library_.entries()) {
    names.emplace_back(FixedText(entry.Name));
  }
  return names;
}

std::u16string MacroEditor::CountText() const { return FormatInt(repeatValue_); }

}  // namespace mouse
