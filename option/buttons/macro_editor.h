// The macro manager's model: which library entry is being edited, its
// working events, recording from the keyboard hook, event editing, delays
// and the play count. The page draws what this model holds and does what
// each operation's EditorUpdate asks (refill a list, move the caret,
// install or remove the hook, post 11026 (5, index) to the main window).
// Every change of the selected macro is written into its library entry at
// once. The entry is held by its index, never by a reference into the
// library, which grows and shrinks.
// Files: macro_editor.cpp (the library entry: choosing, naming, deleting,
// the play count), macro_recording.cpp (recording from the hook),
// macro_event_lines.cpp (the event list: its lines, the menu commands, a
// delay edited in place).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "device/clock.h"
#include "option/page_contract/keyboard_layout.h"
#include "option/page_contract/macro_library.h"
#include "settings/button_codes.h"
#include "settings/settings_block.h"

namespace mouse {

// Commands of the event list's popup menu (and the delete-event button,
// which is command 1005).
enum MacroCommand : int {
  kCmdRecordBefore = 1001,
  kCmdRecordAfter = 1002,
  kCmdInsertDelay = 1003,
  kCmdEditDelay = 1004,
  kCmdDeleteEvent = 1005,
  // Press, release and click of the mouse buttons 0xF1..0xF5:
  // 1020 + 3 * (button - 0xF1) + (0 press, 1 release, 2 click).
  kCmdFirstMouseEvent = 1020,
  kCmdLastMouseEvent = 1034,
};

// Kind of an event-list line; also the resource id of the line's icon.
enum EventLineKind : int {
  kLinePress = 141,
  kLineRelease = 142,
  kLineDelay = 143,
  kLineMouse = 150,
};

struct EventLine {
  std::u16string text;
  int kind;
  int event;               // index of the event the line belongs to
  std::uint32_t itemData;  // (event + 1) * 65536 + kind
};

enum class HookRequest { kNone, kInstall, kRemove };

// What the page does after an operation, in this order: hook, lists,
// boxes, message. Several may be asked at once.
struct EditorUpdate {
  HookRequest hook = HookRequest::kNone;  // borrow the keyboard hook / release it
  bool recordingChanged = false;  // record button caption (Recording() ? 205 : 204); macro list,
                                  // new and delete buttons disabled while recording
  bool macroListChanged = false;  // refill the macro list from LibraryNames()
  bool entryLoaded = false;       // select SelectedIndex() in the macro list, end any in-place
                                  // delay edit, count box = CountText(), repeat toggle = RepeatOn()
  bool eventsChanged = false;     // refill the event list from Lines(), caret on CaretIndex()
  bool countTextChanged = false;  // count box = CountText() (the typed number was corrected)
  int beginDelayEditLine = -1;    // >= 0: start the in-place delay editor on this line
  int assignIndex = -1;           // >= 0: post 11026 (5, assignIndex) to the main window

  void Merge(const EditorUpdate& later);
  bool operator==(const EditorUpdate&) const = default;
};

class MacroEditor {
 public:
  // The library, the layout and the texts (for key names) and the clock
  // (for recorded delays) must outlive the editor.
  MacroEditor(MacroLibrary& library, const KeyboardLayout& layout, const TextSource& texts,
              const Clock& clock);

  // --- page inputs ---------------------------------------------------------
  // The main window shows a slot's record: the macro list is refilled and
  // the entry with the record's macro name (trimmed, without regard to
  // case, never a mere prefix) is selected and loaded; none when the record
  // holds no macro. Nothing is posted: a running recording is stopped and
  // kept in the library, not assigned to the slot just shown.
  EditorUpdate ShowRecord(const MacroKeyInfo& record);
  // The user selected a line of the macro list: load it and assign it.
  EditorUpdate SelectMacro(int line);
  // Loads the entry at `line` (-1 or an index outside the library: none).
  // A running recording is stopped (and saved) first; a delay edit in
  // progress is cancelled.
  EditorUpdate LoadEntry(int line);
  // The in-place editor of a new macro line was closed with this text.
  // Trimmed and cut to 15 characters; an empty name or one the library
  // already has (trimmed, without regard to case) is refused and the
  // previous selection stays. An accepted name becomes a new, empty entry,
  // selected and loaded. Nothing is posted.
  EditorUpdate NewMacroName(std::u16string_view text);
  // The delete-macro button: removes the selected entry, selects the one
  // that moved into its place (or the last). Slots holding the macro keep
  // their own copy.
  EditorUpdate DeleteMacro();
  // The record button: stops a running recording, or starts a new one over
  // an emptied event list. Nothing without a selected entry.
  EditorUpdate ToggleRecording();
  // Stops a running recording and saves it (also when the main window shows
  // another page). Nothing when not recording.
  EditorUpdate StopRecording();
  // The keyboard hook a recording asked for could not be installed: there
  // is no recording, and the entry keeps its events (the event list shows
  // them again). Nothing is saved or assigned.
  EditorUpdate HookRefused();
  // Message 1034 from the keyboard hook (virtual key, flags). Ignored when
  // not recording.
  EditorUpdate RecordEvent(unsigned vk, unsigned flags);
  // A popup-menu command (or the delete-event button, kCmdDeleteEvent) with
  // the event-list line selected when it arrived (-1 for none). Nothing
  // while recording or without a selected entry.
  EditorUpdate Command(int command, int selectedLine);
  // The in-place delay editor was closed with this text: 1..65535 ms.
  EditorUpdate DelayEdited(std::u16string_view text);
  // The count box's text changed or it lost the focus: 1..255.
  EditorUpdate CountEdited(std::u16string_view text);
  // The record-delays toggle.
  void SetRecordDelays(bool on) { recordDelays_ = on; }
  // The repeat toggle.
  EditorUpdate SetRepeat(bool on);

  // --- what the page shows -------------------------------------------------
  std::vector<std::u16string> LibraryNames() const;
  const std::vector<EventLine>& Lines() const { return lines_; }
  // The event-list line that gets the caret; -1 for an empty list.
  int CaretIndex() const { return caretIndex_; }
  std::u16string CountText() const;
  // The popup menu is shown only while not recording; its Edit item only
  // for a selected delay line.
  bool CanShowMenu() const { return !recording_; }
  bool MenuOffersEdit(int selectedLine) const;
  // The texts are now those of another language: the event lines are made
  // again with the new key names; nothing else changes.
  EditorUpdate NamesChanged() { return RefreshEvents(); }

  // --- state ---------------------------------------------------------------
  int SelectedIndex() const { return selectedIndex_; }
  bool HasEntry() const { return library_.LibraryEntryAt(selectedIndex_) != nullptr; }
  int WorkCount() const { return workCount_; }
  const MacroEvent* WorkEvents() const { return workEvents_; }
  int InsertAt() const { return insertAt_; }
  int DelayEditEvent() const { return delayEditEvent_; }
  int CaretEvent() const { return caretEvent_; }
  int CaretLine() const { return caretLine_; }
  bool Recording() const { return recording_; }
  bool RecordDelays() const { return recordDelays_; }
  bool RepeatOn() const { return repeatOn_; }
  int RepeatValue() const { return repeatValue_; }

 private:
  // The longest delay of an event, in milliseconds.
  static constexpr int kMaxDelay = 65535;

  EditorUpdate StartRecording();
  EditorUpdate SaveWork();
  EditorUpdate StorePlayCount();
  EditorUpdate RefreshEvents();
  EditorUpdate InsertMouseEvent(int command, int selectedLine);
  void InsertEvent(const MacroEvent& event);
  const EventLine* LineAt(int line) const;

  MacroLibrary& library_;
  const KeyboardLayout& layout_;
  const TextSource& texts_;
  const Clock& clock_;

  int selectedIndex_ = -1;
  int workCount_ = 0;
  MacroEvent workEvents_[kMaxMacroEvents] = {};
  int insertAt_ = -1;
  int delayEditEvent_ = -1;
  int caretEvent_ = -1;
  int caretLine_ = -1;
  bool recording_ = false;
  bool recordDelays_ = false;
  bool hasPrevious_ = false;
  bool repeatOn_ = false;
  int repeatValue_ = 1;
  std::int64_t lastEventTime_ = 0;
  std::optional<std::pair<unsigned, unsigned>> lastHookEvent_;

  std::vector<EventLine> lines_;
  int caretIndex_ = -1;
};

}  // namespace mouse
