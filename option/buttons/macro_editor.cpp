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

namespace {

constexpr int kMaxDelay = 65535;

bool IsMouseKey(std::uint8_t key) { return key >= kMouseKeyLeft && key <= kMouseKeyButton5; }

EventLine MakeLine(std::u16string text, int kind, int event) {
  const auto data =
      static_cast<std::uint32_t>(event + 1) * 65536u + static_cast<std::uint32_t>(kind);
  return EventLine{std::move(text), kind, event, data};
}

}  // namespace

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

MacroEditor::MacroEditor(MacroLibrary& library, const KeyboardLayout& layout, const Clock& clock)
    : library_(library), layout_(layout), clock_(clock) {}

EditorUpdate MacroEditor::ShowRecord(const MacroKeyInfo& record) {
  int line = -1;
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
  if (HasEntry()) {
    update.assignIndex = selectedIndex_;
  }
  return update;
}

EditorUpdate MacroEditor::LoadEntry(int line) {
  EditorUpdate update = StopRecording();
  const MacroLibraryEntry* entry = library_.LibraryEntryAt(line);
  selectedIndex_ = entry != nullptr ? line : -1;
  delayEditEvent_ = -1;
  insertAt_ = -1;
  if (entry != nullptr) {
    std::memcpy(workEvents_, entry->Events, sizeof workEvents_);
    workCount_ = std::clamp(entry->EventCount, 0, kMaxMacroEvents);
    repeatValue_ = entry->PlayCount;
    repeatOn_ = entry->PlayCount != 0;
  } else {
    std::memset(workEvents_, 0, sizeof workEvents_);
    workCount_ = 0;
    repeatValue_ = 1;
    repeatOn_ = false;
  }
  repeatValue_ = std::clamp(repeatValue_, 1, kMaxPlayCount);
  caretEvent_ = workCount_ - 1;
  caretLine_ = -1;
  update.Merge(RefreshEvents());
  update.entryLoaded = true;
  return update;
}

EditorUpdate MacroEditor::NewMacroName(std::u16string_view text) {
  std::u16string_view name = TrimWhiteSpace(text);
  name = TrimWhiteSpace(name.substr(0, FittingLength(name, kTypedMacroNameLength + 1)));
  int line = selectedIndex_;
  if (!name.empty() && library_.FindByName(name) < 0) {
    line = library_.AddLibraryEntry(name);
  }
  EditorUpdate update = LoadEntry(line);
  update.macroListChanged = true;
  return update;
}

EditorUpdate MacroEditor::DeleteMacro() {
  if (recording_ || !library_.DeleteLibraryEntry(selectedIndex_)) {
    return {};
  }
  const int last = static_cast<int>(library_.size()) - 1;
  EditorUpdate update = LoadEntry(std::min(selectedIndex_, last));
  update.macroListChanged = true;
  return update;
}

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

const EventLine* MacroEditor::LineAt(int line) const {
  return line >= 0 && static_cast<std::size_t>(line) < lines_.size() ? &lines_[line] : nullptr;
}

EditorUpdate MacroEditor::Command(int command, int selectedLine) {
  if (recording_ || !HasEntry()) {
    return {};
  }
  const EventLine* selected = LineAt(selectedLine);
  // Event number of the selected line, from 1.
  const int n = selected != nullptr ? selected->event + 1 : 0;
  const bool delayLine = selected != nullptr && selected->kind == kLineDelay;

  switch (command) {
    case kCmdRecordBefore:
      insertAt_ = selected != nullptr ? n - 1 : -1;
      return StartRecording();
    case kCmdRecordAfter:
      insertAt_ = selected != nullptr ? n : -1;
      return StartRecording();
    case kCmdInsertDelay: {
      if (selected == nullptr) {
        return {};
      }
      insertAt_ = n;
      if (delayLine || n < 2 || workEvents_[n - 2].Delay != 0) {
        return {};
      }
      workEvents_[n - 2].Delay = 1;
      caretEvent_ = n - 2;
      caretLine_ = selectedLine - 1;
      EditorUpdate update = RefreshEvents();
      update.Merge(SaveWork());
      return update;
    }
    case kCmdEditDelay: {
      if (!delayLine) {
        return {};
      }
      delayEditEvent_ = n - 1;
      EditorUpdate update;
      update.beginDelayEditLine = selectedLine;
      return update;
    }
    case kCmdDeleteEvent: {
      if (selected == nullptr) {
        return {};
      }
      if (delayLine) {
        workEvents_[n - 1].Delay = 0;
      } else {
        std::copy(workEvents_ + n, workEvents_ + workCount_, workEvents_ + n - 1);
        --workCount_;
        workEvents_[workCount_] = MacroEvent{};
      }
      caretEvent_ = n - 1;
      caretLine_ = selectedLine;
      EditorUpdate update = SaveWork();
      update.Merge(RefreshEvents());
      return update;
    }
    default:
      if (command >= kCmdFirstMouseEvent && command <= kCmdLastMouseEvent) {
        return InsertMouseEvent(command, selectedLine);
      }
      return {};
  }
}

EditorUpdate MacroEditor::InsertMouseEvent(int command, int selectedLine) {
  if (workCount_ >= kMaxMacroEvents) {
    return {};
  }
  const int offset = command - kCmdFirstMouseEvent;
  const auto button = static_cast<std::uint8_t>(kMouseKeyLeft + offset / 3);
  const int operation = offset % 3;  // 0 press, 1 release, 2 click
  const EventLine* selected = LineAt(selectedLine);
  insertAt_ = selected != nullptr ? selected->event : -1;
  switch (operation) {
    case 0:
      InsertEvent({button, kActionPress, 0});
      break;
    case 1:
      InsertEvent({button, kActionRelease, 0});
      break;
    default:
      if (workCount_ + 2 > kMaxMacroEvents) {
        return {};
      }
      InsertEvent({button, kActionPress, 0});
      InsertEvent({button, kActionRelease, 0});
      break;
  }
  EditorUpdate update = RefreshEvents();
  update.Merge(SaveWork());
  return update;
}

EditorUpdate MacroEditor::DelayEdited(std::u16string_view text) {
  const int event = delayEditEvent_;
  delayEditEvent_ = -1;
  EditorUpdate update;
  if (event >= 0 && event < workCount_ && HasEntry()) {
    workEvents_[event].Delay =
        static_cast<std::uint16_t>(ParseBoundedNumber(text, 1, kMaxDelay).value);
    caretEvent_ = event;
    update.Merge(SaveWork());
  }
  // The edited line shows the stored value (or, for an edit that was
  // cancelled meanwhile, the line as it was).
  update.Merge(RefreshEvents());
  return update;
}

EditorUpdate MacroEditor::CountEdited(std::u16string_view text) {
  if (!HasEntry()) {
    return {};
  }
  const BoundedNumber count = ParseBoundedNumber(text, 1, kMaxPlayCount);
  repeatValue_ = count.value;
  EditorUpdate update = StorePlayCount();
  update.countTextChanged = count.corrected;
  return update;
}

EditorUpdate MacroEditor::SetRepeat(bool on) {
  repeatOn_ = on;
  return StorePlayCount();
}

EditorUpdate MacroEditor::SaveWork() {
  MacroLibraryEntry* entry = library_.LibraryEntryAt(selectedIndex_);
  if (entry == nullptr) {
    return {};
  }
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
  entry->PlayCount = repeatOn_ ? repeatValue_ : 1;
  EditorUpdate update;
  update.assignIndex = selectedIndex_;
  return update;
}

EditorUpdate MacroEditor::RefreshEvents() {
  lines_.clear();
  for (int i = 0; i < workCount_; ++i) {
    const MacroEvent& event = workEvents_[i];
    const bool released = event.Action == kActionRelease;
    if (IsMouseKey(event.Key)) {
      lines_.push_back(
          MakeLine(UsageName(layout_, event.Key) + (released ? u" Up" : u" Down"), kLineMouse, i));
    } else {
      lines_.push_back(
          MakeLine(UsageName(layout_, event.Key), released ? kLineRelease : kLinePress, i));
    }
    if (event.Delay != 0) {
      lines_.push_back(MakeLine(FormatInt(event.Delay) + u" ms", kLineDelay, i));
    }
    if (i == caretEvent_) {
      caretLine_ = static_cast<int>(lines_.size()) - 1;
    }
  }
  caretIndex_ = -1;
  if (!lines_.empty()) {
    const int count = static_cast<int>(lines_.size());
    const int b = caretLine_ >= 0 && caretLine_ < count ? caretLine_ : count - 1;
    // Two lines of what follows stay in view, unless near either end.
    caretIndex_ = 3 < b && b < count - 3 ? b + 2 : b;
  }
  EditorUpdate update;
  update.eventsChanged = true;
  return update;
}

std::vector<std::u16string> MacroEditor::LibraryNames() const {
  std::vector<std::u16string> names;
  names.reserve(library_.size());
  for (const MacroLibraryEntry& entry : library_.entries()) {
    names.emplace_back(FixedText(entry.Name));
  }
  return names;
}

std::u16string MacroEditor::CountText() const { return FormatInt(repeatValue_); }

bool MacroEditor::MenuOffersEdit(int selectedLine) const {
  const EventLine* line = LineAt(selectedLine);
  return line != nullptr && line->kind == kLineDelay;
}

}  // namespace mouse
