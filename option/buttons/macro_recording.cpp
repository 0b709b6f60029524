// MacroEditor: recording a macro from the keyboard hook.
#include <algorithm>
#include <cstring>

#include "option/buttons/key_tables.h"
#include "option/buttons/macro_editor.h"

namespace mouse {

// Starting afresh wipes the whole working array, including slots past the count, and appends from
// an empty list; a second call stops the recording and saves.
EditorUpdate MacroEditor::ToggleRecording() {
  if (recording_) {
    return StopRecording();
  }
  if (!HasEntry()) {
    return {};
  }
  std::memset(workEvents_, 0, sizeof workEvents_);
  workCount_ = 0;
  insertAt_ = -1;
  EditorUpdate update = StartRecording();
  update.Merge(RefreshEvents());
  return update;
}

// Clearing the previous-event state means the first recorded event stores no delay, and clearing
// the last hook event means the first key is never taken as a repeat. A pending delay edit is
// cancelled because recording changes the event indexes.
EditorUpdate MacroEditor::StartRecording() {
  EditorUpdate update;
  recording_ = true;
  hasPrevious_ = false;
  lastHookEvent_.reset();
  delayEditEvent_ = -1;
  update.hook = HookRequest::kInstall;
  update.recordingChanged = true;
  return update;
}

EditorUpdate MacroEditor::StopRecording() {
  if (!recording_) {
    return {};
  }
  EditorUpdate update;
  recording_ = false;
  lastEventTime_ = 0;
  update.hook = HookRequest::kRemove;
  update.recordingChanged = true;
  update.Merge(SaveWork());
  return update;
}

// When the hook could not be installed, the working events are thrown away and reloaded from the
// selected library entry, with the count clamped to 0..kMaxMacroEvents and the caret on the last
// event.
EditorUpdate MacroEditor::HookRefused() {
  if (!recording_) {
    return {};
  }
  recording_ = false;
  lastEventTime_ = 0;
  insertAt_ = -1;
  const MacroLibraryEntry* entry = library_.LibraryEntryAt(selectedIndex_);
  std::memset(workEvents_, 0, sizeof workEvents_);
  workCount_ = 0;
  if (entry != nullptr) {
    std::memcpy(workEvents_, entry->Events, sizeof workEvents_);
    workCount_ = std::clamp(entry->EventCount, 0, kMaxMacroEvents);
  }
  caretEvent_ = workCount_ - 1;
  caretLine_ = -1;
  EditorUpdate update = RefreshEvents();
  update.recordingChanged = true;
  return update;
}

// Only the extended and released bits are compared, so two hook events that differ in other bits
// still count as a repeat. The time since the previous event, clamped to 0..kMaxDelay, goes on the
// event before the insertion point: the last event when appending, and event k-1 when inserting at
// k. Inserting at 0 stores no delay. For example, a press at 1000 ms and a release at 1180 ms give
// the press a delay of 180.
EditorUpdate MacroEditor::RecordEvent(unsigned vk, unsigned flags) {
  if (!recording_) {
    return {};
  }
  flags &= kKeyFlagExtended | kKeyFlagReleased;
  // A held key repeats its press: only the first one counts.
  const std::pair<unsigned, unsigned> event{vk, flags};
  if (lastHookEvent_ == event) {
    return {};
  }
  lastHookEvent_ = event;

  const std::uint8_t usage = HookKeyUsage(layout_, vk, flags);
  const std::int64_t now = clock_.NowMs();
  if (hasPrevious_ && recordDelays_) {
    const auto delay =
        static_cast<std::uint16_t>(std::clamp<std::int64_t>(now - lastEventTime_, 0, kMaxDelay));
    if (insertAt_ == -1 && workCount_ >= 1) {
      workEvents_[workCount_ - 1].Delay = delay;
    } else if (insertAt_ >= 1 && insertAt_ <= workCount_) {
      workEvents_[insertAt_ - 1].Delay = delay;
    }
  }
  const std::uint8_t action = (flags & kKeyFlagReleased) != 0 ? kActionRelease : kActionPress;
  InsertEvent(MacroEvent{usage, action, 0});
  lastEventTime_ = now;
  hasPrevious_ = true;

  EditorUpdate update;
  if (workCount_ >= kMaxMacroEvents) {
    update.Merge(StopRecording());
  }
  update.Merge(RefreshEvents());
  return update;
}

// Does nothing when the array is full. Later events move up one slot. For example, with 4 events
// and insertAt_ 2, events 2 and 3 move to 3 and 4, the new event goes to 2, and insertAt_ becomes
// 3 so the next insert follows it.
void MacroEditor::InsertEvent(const MacroEvent& event) {
  if (workCount_ >= kMaxMacroEvents) {
    return;
  }
  const int at = insertAt_ == -1 ? workCount_ : std::clamp(insertAt_, 0, workCount_);
  std::copy_backward(workEvents_ + at, workEvents_ + workCount_, workEvents_ + workCount_ + 1);
  workEvents_[at] = event;
  ++workCount_;
  if (insertAt_ != -1) {
    insertAt_ = at + 1;
  }
  caretEvent_ = at;
}

}  // namespace mouse
