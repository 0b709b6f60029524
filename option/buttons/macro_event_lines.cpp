// MacroEditor: the event list: its lines, the commands of its menu and
// the delay edited in place.
#include <algorithm>
#include <cstring>

#include "option/buttons/key_names.h"
#include "option/buttons/macro_editor.h"
#include "option/buttons/number_text.h"
#include "settings/ini_values.h"

namespace mouse {

namespace {

// Mouse keys form the contiguous range kMouseKeyLeft..kMouseKeyButton5; every other key value is
// shown as a keyboard usage.
bool IsMouseKey(std::uint8_t key) { return key >= kMouseKeyLeft && key <= kMouseKeyButton5; }

// Packs event+1 into the high 16 bits and the kind into the low ones. The +1 keeps event 0 nonzero
// in the high half; for example, event 2 of kind 3 gives 3*65536+3 = 196611.
EventLine MakeLine(std::u16string text, int kind, int event) {
  const auto data =
      static_cast<std::uint32_t>(event + 1) * 65536u + static_cast<std::uint32_t>(kind);
  return EventLine{std::move(text), kind, event, data};
}

}  // namespace

// Returns null for a negative or past-the-end index, such as -1 when nothing is selected, and
// callers treat null as "no selection".
const EventLine* MacroEditor::LineAt(int line) const {
  return line >= 0 && static_cast<std::size_t>(line) < lines_.size() ? &lines_[line] : nullptr;
}

// Ignored while recording or without a selected entry. Recording before the selected event inserts
// at its index (n-1), and recording after inserts at n; with no selection, -1 appends. For
// example, a line of event index 2 gives n=3, so "before" inserts at 2 and "after" at 3.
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
    // Gives the event before the selected one a 1 ms delay, which makes a delay line appear just
    // above the selected event. It is refused on a delay line, on the first event (n<2), or when
    // that earlier event already has a delay.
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
    // Only records which event's delay is being edited and asks the view to open the in-place
    // editor; DelayEdited finishes the edit.
    case kCmdEditDelay: {
      if (!delayLine) {
        return {};
      }
      delayEditEvent_ = n - 1;
      EditorUpdate update;
      update.beginDelayEditLine = selectedLine;
      return update;
    }
    // On a delay line only that event's delay is cleared. Otherwise the later events shift down
    // one place, and the freed last slot is zeroed so nothing stale remains past workCount_. For
    // example, with 5 events, deleting index 1 moves 2..4 to 1..3 and zeroes slot 4.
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

// Commands come in groups of three per button (press, release, click). For example, offset 4 gives
// button kMouseKeyLeft+1 with operation 1, a release. Inserting at the selected event's index puts
// the new event before it. A click needs two free slots and is checked before either half is
// inserted, and InsertEvent advancing insertAt_ puts the release after the press.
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

// The pending edit is cleared first, so a second call changes nothing. The edit is dropped if
// recording restarted (which resets the pending edit), if the event no longer exists, or if there
// is no entry. The text is clamped to 1..kMaxDelay, so an empty or zero box stores 1 ms and the
// delay line never disappears here.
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

EditorUpdate MacroEditor::RefreshEvents() {
  lines_.clear();
  for (int i = 0; i < workCount_; ++i) {
    const MacroEvent& event = workEvents_[i];
    const bool released = event.Action == kActionRelease;
    if (IsMouseKey(event.Key)) {
      lines_.push_back(
          MakeLine(ShownMouseEvent(layout_, texts_, event.Key, released), kLineMouse, i));
    } else {
      lines_.push_back(MakeLine(ShownUsageName(layout_, texts_, event.Key),
                                released ? kLineRelease : kLinePress, i));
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

// Matches the guard of kCmdEditDelay: only a delay line can be edited.
bool MacroEditor::MenuOffersEdit(int selectedLine) const {
  const EventLine* line = LineAt(selectedLine);
  return line != nullptr && line->kind == kLineDelay;
}

}  // namespace mouse
