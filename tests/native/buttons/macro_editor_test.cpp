/*
 * Drives a MacroEditor through its public calls, using a US layout, a settable text table and a
 * clock advanced by hand, and checks both the event lines it shows and the library entry it
 * writes. A recording starts with a hook request and takes key events from RecordEvent. The entry
 * is written only when the recording stops, and a refused hook leaves it untouched. Editing
 * commands address lines, and a delay line follows the event it belongs to. Each call returns an
 * EditorUpdate saying what to redraw, which hook to install or remove and which slot to reassign;
 * an all-default update means the call changed nothing.
 */
#include "option/buttons/macro_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "library_fixtures.h"
#include "manual_clock.h"
#include "map_texts.h"
#include "settings/text_encoding.h"
#include "support/lang/text_ids.h"
#include "table_layouts.h"

namespace mouse {
namespace {

using testing::MakeEntry;

// Hook flag values as HookKeyUsage reads them: bit 0x80 marks a release. Flag 0x01, used bare
// below, turns virtual key 0x0D into keypad Enter (usage 0x58) instead of the main Enter (0x28).
constexpr unsigned kDown = 0x00;
constexpr unsigned kUp = 0x80;

class MacroEditorTest : public ::testing::Test {
 protected:
  // Key names and usages in these tests come from the US table layout, so virtual key 0x41 records
  // usage 0x04 and shows as A.
  MacroEditorTest() : editor(library, testing::UsLayout(), texts, clock) {}

  // One string per shown line, in UTF-8 so expectations can be narrow literals; delay lines appear
  // as entries of their own, such as "40 ms".
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const EventLine& line : editor.Lines()) texts.push_back(ToUtf8(line.text));
    return texts;
  }
  // Line kinds in display order, needed to tell a press line from the release line that carries
  // the same key name.
  std::vector<int> Kinds() const {
    std::vector<int> kinds;
    for (const EventLine& line : editor.Lines()) kinds.push_back(line.kind);
    return kinds;
  }
  // Key events from the hook, `gap` milliseconds apart.
  EditorUpdate Keys(std::initializer_list<std::pair<unsigned, unsigned>> events, int gap = 0) {
    // Only the last event's update is returned. The clock moves after every event, the last
    // included, so with delays on, event n gets a pause of gap ms once event n+1 arrives.
    EditorUpdate last;
    for (const auto& [vk, flags] : events) {
      last = editor.RecordEvent(vk, flags);
      clock.Advance(gap);
    }
    return last;
  }
  // The four-event macro A down, A up, B down, B up in entry 0, selected.
  void SelectFourEvents(int delayStep = 0) {
    // MakeEntry with count 4 gives A down, A up, B down, B up with delays 0, delayStep,
    // 2×delayStep and 3×delayStep. The first event gets no delay line because its delay is 0.
    library.Append(MakeEntry(u"Four", 4, 1, delayStep));
    editor.SelectMacro(0);
  }
  // Looked up again on each call, because the library may move its entries when it grows.
  const MacroLibraryEntry& Entry(int index) { return *library.LibraryEntryAt(index); }

  MacroLibrary library;
  testing::MapTexts texts;  // no language module unless a test gives texts
  testing::ManualClock clock;
  // The editor is built from library, texts and clock, so it must stay declared after them:
  // members are initialized in declaration order.
  MacroEditor editor;
};

// SetRecordDelays is never turned on here, so the 150 ms gaps are ignored and every stored delay
// is 0.
TEST_F(MacroEditorTest, RecordingWithoutDelays) {
  library.AddLibraryEntry(u"m1");
  // SelectMacro reports the chosen entry as the index to assign; calls that assign nothing report
  // -1.
  EXPECT_EQ(editor.SelectMacro(0).assignIndex, 0);

  const EditorUpdate started = editor.ToggleRecording();
  EXPECT_EQ(started.hook, HookRequest::kInstall);
  EXPECT_TRUE(started.recordingChanged);
  EXPECT_TRUE(editor.Recording());

  // A held key repeats its press; only the first counts.
  Keys({{0x41, kDown}, {0x41, kDown}, {0x41, kDown}, {0x41, kUp}, {0x42, kDown}, {0x42, kUp}}, 150);
  // Both lines of a key carry the same name; only the kind checked below tells press from release.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A", "B", "B"}));
  EXPECT_EQ(Kinds(), (std::vector<int>{kLinePress, kLineRelease, kLinePress, kLineRelease}));
  EXPECT_EQ(Entry(0).EventCount, 0);  // written only when the recording stops

  const EditorUpdate stopped = editor.ToggleRecording();
  EXPECT_EQ(stopped.hook, HookRequest::kRemove);
  EXPECT_EQ(stopped.assignIndex, 0);
  EXPECT_FALSE(editor.Recording());
  ASSERT_EQ(Entry(0).EventCount, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Entry(0).Events[i].Delay, 0) << i;
  }
  // On stop the usages come from the layout: A is 0x04 and B is 0x05.
  EXPECT_EQ(Entry(0).Events[1].Key, 0x04);
  EXPECT_EQ(Entry(0).Events[1].Action, kActionRelease);
  EXPECT_EQ(Entry(0).Events[2].Key, 0x05);
}

// An event's delay is the time from it to the next event, so the pause after the last event is
// never measured and stays 0. A pause over 65535 ms is stored as 65535.
TEST_F(MacroEditorTest, RecordingWithDelaysMeasuresThePauseAfterEachEvent) {
  library.AddLibraryEntry(u"m1");
  editor.SelectMacro(0);
  editor.SetRecordDelays(true);
  editor.ToggleRecording();
  editor.RecordEvent(0x41, kDown);
  clock.Advance(120);
  editor.RecordEvent(0x41, kUp);
  clock.Advance(80);
  editor.RecordEvent(0x42, kDown);
  clock.Advance(70000);  // longer than a delay can be
  editor.RecordEvent(0x42, kUp);
  editor.ToggleRecording();

  // Each event with a nonzero delay is followed by a delay line, so four events make seven lines
  // here.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "120 ms", "A", "80 ms", "B", "65535 ms", "B"}));
  // Item data packs the 1-based event number into the high 16 bits. The low bits hold one value
  // for press lines, another for release lines and a third for delay lines, and a delay line
  // shares its event's number.
  const std::vector<std::uint32_t> data = {1 * 65536 + 141, 1 * 65536 + 143, 2 * 65536 + 142,
                                           2 * 65536 + 143, 3 * 65536 + 141, 3 * 65536 + 143,
                                           4 * 65536 + 142};
  for (std::size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(editor.Lines()[i].itemData, data[i]) << i;
  }
  EXPECT_EQ(Entry(0).Events[0].Delay, 120);
  EXPECT_EQ(Entry(0).Events[2].Delay, 65535);
  EXPECT_EQ(Entry(0).Events[3].Delay, 0);
}

// Twenty press-release pairs make forty events, the cap. The fortieth event stops the recording
// itself, writes the entry and asks for the hook to be removed, just as a manual stop would.
TEST_F(MacroEditorTest, TheFortiethEventEndsTheRecording) {
  library.AddLibraryEntry(u"long");
  editor.SelectMacro(0);
  editor.ToggleRecording();
  EditorUpdate last;
  for (int i = 0; i < 20; ++i) {
    const unsigned vk = 0x41 + static_cast<unsigned>(i % 26);
    editor.RecordEvent(vk, kDown);
    last = editor.RecordEvent(vk, kUp);
  }
  EXPECT_FALSE(editor.Recording());
  EXPECT_EQ(last.hook, HookRequest::kRemove);
  EXPECT_EQ(last.assignIndex, 0);
  EXPECT_TRUE(last.eventsChanged);
  EXPECT_EQ(Entry(0).EventCount, 40);
  // A key still arriving from the hook changes nothing.
  EXPECT_EQ(editor.RecordEvent(0x5A, kDown), EditorUpdate{});
  EXPECT_EQ(editor.WorkCount(), 40);
}

// Keys is called without a gap and delays are off, so the five events make exactly five lines with
// no delay lines among them.
TEST_F(MacroEditorTest, KeypadEnterAndTheMainEnterAreDifferentKeys) {
  library.AddLibraryEntry(u"enter");
  editor.SelectMacro(0);
  editor.ToggleRecording();
  Keys({{0x0D, 0x01}, {0x0D, 0x81}, {0x0D, kDown}, {0x0D, kUp}, {0x2C, kDown}});
  editor.ToggleRecording();
  EXPECT_EQ(Entry(0).Events[0].Key, 0x58);
  EXPECT_EQ(Entry(0).Events[2].Key, 0x28);
  EXPECT_EQ(Entry(0).Events[4].Key, 0x00);  // no row: recorded as usage 0, shown nameless
  EXPECT_EQ(Texts(), (std::vector<std::string>{"Num_Enter", "Num_Enter", "Enter", "Enter", ""}));
}

// Record-after on any line of an event, its delay line included, inserts after that event.
// InsertAt is the event index where the next recorded event goes, and it moves on by one per
// event.
TEST_F(MacroEditorTest, RecordAfterAndBeforeInsertAtTheSelectedEvent) {
  SelectFourEvents(40);  // A down, A up (40 ms), B down (80 ms), B up (120 ms)
  ASSERT_EQ(Texts(), (std::vector<std::string>{"A", "A", "40 ms", "B", "80 ms", "B", "120 ms"}));
  editor.SetRecordDelays(true);

  // After the line "40 ms" of the second event.
  const EditorUpdate started = editor.Command(kCmdRecordAfter, 2);
  EXPECT_EQ(started.hook, HookRequest::kInstall);
  EXPECT_EQ(editor.InsertAt(), 2);
  Keys({{0x43, kDown}, {0x43, kUp}}, 10);
  EXPECT_EQ(editor.InsertAt(), 4);
  editor.StopRecording();
  // No delay line follows C up, because the pause after the last inserted event is not measured. B
  // keeps its own 80 and 120 ms delays.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A", "40 ms", "C", "10 ms", "C", "B", "80 ms",
                                               "B", "120 ms"}));
  EXPECT_EQ(Entry(0).EventCount, 6);

  // Before the first event, without delays.
  editor.SetRecordDelays(false);
  editor.Command(kCmdRecordBefore, 0);
  EXPECT_EQ(editor.InsertAt(), 0);
  Keys({{0x44, kDown}, {0x44, kUp}}, 10);
  editor.StopRecording();
  EXPECT_EQ(Texts().front(), "D");
  EXPECT_EQ(Texts()[1], "D");
  EXPECT_EQ(Texts()[2], "A");
  // The six events plus the two new ones make eight; the insertion keeps every event already
  // there.
  EXPECT_EQ(Entry(0).EventCount, 8);
}

// HookRefused undoes both ways of starting: the entry was never written, its events are shown
// again, and InsertAt goes back to -1.
TEST_F(MacroEditorTest, ARecordingWhoseHookIsRefusedLeavesTheEntryAsItWas) {
  SelectFourEvents(40);
  const std::vector<std::string> shown = Texts();
  // A new recording over an emptied list, and one inserted after a line.
  for (const auto start : {+[](MacroEditor& e) { return e.ToggleRecording(); },
                           +[](MacroEditor& e) { return e.Command(kCmdRecordAfter, 2); }}) {
    ASSERT_EQ(start(editor).hook, HookRequest::kInstall);
    const EditorUpdate refused = editor.HookRefused();
    EXPECT_FALSE(editor.Recording());
    EXPECT_TRUE(refused.recordingChanged) << "the record button shows Record again";
    EXPECT_TRUE(refused.eventsChanged);
    EXPECT_EQ(refused.hook, HookRequest::kNone) << "there is no hook to remove";
    EXPECT_EQ(refused.assignIndex, -1) << "nothing is assigned";
    EXPECT_EQ(Texts(), shown) << "the entry's events are shown again";
    ASSERT_EQ(Entry(0).EventCount, 4) << "the entry keeps its events";
    EXPECT_EQ(Entry(0).Events[1].Delay, 40);
    // A key still on its way, and the record button pressed again as
    // Stop, change nothing.
    EXPECT_EQ(editor.RecordEvent(0x43, kDown), EditorUpdate{});
    EXPECT_EQ(editor.StopRecording(), EditorUpdate{});
    EXPECT_EQ(Entry(0).EventCount, 4);
    EXPECT_EQ(editor.InsertAt(), -1);
  }
  EXPECT_EQ(editor.HookRefused(), EditorUpdate{}) << "nothing when not recording";
}

// A mouse command on a selected line inserts before that line's event; with -1 it appends. The
// offset from kCmdFirstMouseEvent picks button and action: +0 is a left press, +2 a left click
// (two events), +6 a middle press, and kCmdLastMouseEvent - 1 the release of button 5.
TEST_F(MacroEditorTest, MouseEventsGoBeforeTheSelectedEventOrAtTheEnd) {
  SelectFourEvents();
  // Click of the left button before the third event (line 2).
  EditorUpdate update = editor.Command(kCmdFirstMouseEvent + 2, 2);
  EXPECT_EQ(update.assignIndex, 0);
  EXPECT_TRUE(update.eventsChanged);
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"A", "A", "L Button Down", "L Button Up", "B", "B"}));
  // Mouse events get kLineMouse rather than a press or release kind.
  EXPECT_EQ(Kinds()[2], kLineMouse);
  // Release of button 5 with no line selected: appended.
  editor.Command(kCmdLastMouseEvent - 1, -1);
  EXPECT_EQ(Texts().back(), "Button 5 Up");
  EXPECT_EQ(Entry(0).EventCount, 7);
  EXPECT_EQ(Entry(0).Events[6].Key, kMouseKeyButton5);
  EXPECT_EQ(Entry(0).Events[6].Action, kActionRelease);
  // Press of the middle button.
  editor.Command(kCmdFirstMouseEvent + 6, -1);
  EXPECT_EQ(Texts().back(), "M Button Down");
}

// The event list names keys and mouse buttons in the user's language; the
// macro keeps the same usages whatever the language.
TEST_F(MacroEditorTest, EventLinesNameTheKeysInTheLanguageOfTheTexts) {
  // Names come from the text table when it has them; A has no text and keeps its layout name. A
  // mouse line joins the button text and the action text with a space.
  texts.Set(kTextKeyNameLeftControl, u"Strg links");
  texts.Set(kTextKeyNameMouseLeft, u"Linke Taste");
  texts.Set(kTextEventButtonDown, u"gedr\u00FCckt");
  texts.Set(kTextEventButtonUp, u"losgelassen");
  library.AddLibraryEntry(u"m1");
  editor.SelectMacro(0);
  editor.ToggleRecording();
  Keys({{0xA2, kDown}, {0x41, kDown}, {0x41, kUp}, {0xA2, kUp}});
  editor.ToggleRecording();
  editor.Command(kCmdFirstMouseEvent + 2, -1);  // a click of the left button
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{"Strg links", "A", "A", "Strg links",
                                      "Linke Taste gedr\u00FCckt", "Linke Taste losgelassen"}));
  // The stored usages do not depend on the texts: left Ctrl is 0xE0 whatever name is shown.
  EXPECT_EQ(Entry(0).Events[0].Key, 0xE0);
  EXPECT_EQ(Entry(0).Events[4].Key, kMouseKeyLeft);
}

// Thirty-nine events leave room for one more. A click needs two and is refused whole, while a
// single press fits; after that, even one more event is refused.
TEST_F(MacroEditorTest, AClickIsRefusedWhenItWouldPassFortyEvents) {
  library.Append(MakeEntry(u"Full", 39, 1));
  editor.SelectMacro(0);
  EXPECT_EQ(editor.Command(kCmdFirstMouseEvent + 2, -1), EditorUpdate{});
  EXPECT_EQ(editor.WorkCount(), 39);
  editor.Command(kCmdFirstMouseEvent, -1);  // a press still fits
  EXPECT_EQ(editor.WorkCount(), 40);
  EXPECT_EQ(editor.Command(kCmdFirstMouseEvent + 1, -1), EditorUpdate{});
  EXPECT_EQ(Entry(0).EventCount, 40);
}

// Insert-delay on an event gives the event before it a delay of 1 ms, so on the first event there
// is nothing to give it to.
TEST_F(MacroEditorTest, InsertDelayAndEditItTo2500) {
  SelectFourEvents();
  // On the first event: nothing.
  EXPECT_EQ(editor.Command(kCmdInsertDelay, 0), EditorUpdate{});
  // On the third event: the second event gets 1 ms.
  const EditorUpdate inserted = editor.Command(kCmdInsertDelay, 2);
  EXPECT_EQ(inserted.assignIndex, 0);
  ASSERT_EQ(Texts(), (std::vector<std::string>{"A", "A", "1 ms", "B", "B"}));
  EXPECT_EQ(Entry(0).Events[1].Delay, 1);

  // Edit is offered only on delay lines, and kCmdEditDelay on an event line is refused.
  EXPECT_FALSE(editor.MenuOffersEdit(1));
  ASSERT_TRUE(editor.MenuOffersEdit(2));
  EXPECT_EQ(editor.Command(kCmdEditDelay, 1), EditorUpdate{});  // not a delay line
  // beginDelayEditLine tells the caller which line the edit box goes over. DelayEditEvent holds
  // the event whose delay is being edited until DelayEdited ends the edit.
  EXPECT_EQ(editor.Command(kCmdEditDelay, 2).beginDelayEditLine, 2);
  EXPECT_EQ(editor.DelayEditEvent(), 1);
  const EditorUpdate edited = editor.DelayEdited(u"2500");
  EXPECT_EQ(edited.assignIndex, 0);
  EXPECT_EQ(Texts()[2], "2500 ms");
  EXPECT_EQ(editor.Lines()[2].itemData, 2u * 65536 + 143);
  EXPECT_EQ(Entry(0).Events[1].Delay, 2500);
  EXPECT_EQ(editor.DelayEditEvent(), -1);

  struct Typed {
    const char16_t* text;
    int stored;
  };
  // Typed delays are clamped to 1..65535 and may have leading spaces: 0 becomes 1 and an 11-digit
  // number becomes 65535.
  for (const Typed& typed : {Typed{u"0", 1}, Typed{u"99999999999", 65535}, Typed{u" 30", 30}}) {
    editor.Command(kCmdEditDelay, 2);
    editor.DelayEdited(typed.text);
    EXPECT_EQ(Entry(0).Events[1].Delay, typed.stored) << ToUtf8(typed.text);
  }
}

// Deleting a delay line removes only the delay, and the event stays at 0 ms. Deleting an event
// line removes the event, and the later events move up one index.
TEST_F(MacroEditorTest, DeleteADelayLineOrAnEventLine) {
  SelectFourEvents(10);  // A, A, 10 ms, B, 20 ms, B, 30 ms
  // The delay line of the third event.
  editor.Command(kCmdDeleteEvent, 4);
  EXPECT_EQ(editor.WorkCount(), 4);
  EXPECT_EQ(Entry(0).Events[2].Delay, 0);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A", "10 ms", "B", "B", "30 ms"}));
  // The line of the third event.
  const EditorUpdate update = editor.Command(kCmdDeleteEvent, 3);
  EXPECT_EQ(update.assignIndex, 0);
  EXPECT_EQ(Entry(0).EventCount, 3);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"A", "A", "10 ms", "B", "30 ms"}));
  // Index 2 is now the B release that followed the deleted press.
  EXPECT_EQ(Entry(0).Events[2].Action, kActionRelease);
  // Nothing selected: nothing deleted.
  EXPECT_EQ(editor.Command(kCmdDeleteEvent, -1), EditorUpdate{});
  EXPECT_EQ(editor.Command(kCmdDeleteEvent, 99), EditorUpdate{});
}

TEST_F(MacroEditorTest, TheCaretKeepsTwoLinesOfWhatFollowsInView) {
  library.Append(MakeEntry(u"Twenty", 20, 1));
  editor.SelectMacro(0);
  EXPECT_EQ(editor.CaretIndex(), 19);  // the last event, near the end
  editor.Command(kCmdDeleteEvent, 5);
  EXPECT_EQ(editor.CaretLine(), 5);
  EXPECT_EQ(editor.CaretIndex(), 7);
  editor.Command(kCmdDeleteEvent, 0);
  EXPECT_EQ(editor.CaretIndex(), 0);
  editor.Command(kCmdDeleteEvent, 16);  // line 16 of 17: the end
  EXPECT_EQ(editor.CaretIndex(), 16);
  library.AddLibraryEntry(u"Empty");
  editor.SelectMacro(1);
  EXPECT_EQ(editor.CaretIndex(), -1);
}

// Loading another macro cancels the pending delay edit, so a late DelayEdited writes to neither
// entry and assigns nothing.
TEST_F(MacroEditorTest, ADelayEditInProgressIsCancelledWhenAnotherMacroLoads) {
  SelectFourEvents(10);
  library.Append(MakeEntry(u"Other", 4, 1, 10));
  editor.Command(kCmdEditDelay, 2);
  ASSERT_EQ(editor.DelayEditEvent(), 1);
  EXPECT_TRUE(editor.SelectMacro(1).entryLoaded);
  EXPECT_EQ(editor.DelayEditEvent(), -1);
  const EditorUpdate late = editor.DelayEdited(u"777");
  EXPECT_EQ(late.assignIndex, -1);
  EXPECT_EQ(Entry(0).Events[1].Delay, 10);
  EXPECT_EQ(Entry(1).Events[1].Delay, 10);
}

// A play count of 0 shows the repeat toggle off and the count box as 1, and turning repeat on
// stores 1. Typed counts are clamped to 1..255. countTextChanged says the box must be rewritten
// with the clamped value, which an in-range count such as 12 does not need.
TEST_F(MacroEditorTest, PlayCountAndTheRepeatToggle) {
  library.Append(MakeEntry(u"Never set", 2, 0));
  library.Append(MakeEntry(u"Once", 2, 1));
  editor.SelectMacro(0);
  EXPECT_FALSE(editor.RepeatOn());
  EXPECT_EQ(editor.CountText(), u"1");

  EXPECT_EQ(editor.SetRepeat(true).assignIndex, 0);
  EXPECT_EQ(Entry(0).PlayCount, 1);

  struct Typed {
    const char16_t* text;
    int playCount;
    bool rewritten;
  };
  const Typed typed[] = {
      {u"0", 1, true}, {u"999", 255, true}, {u"12", 12, false}, {u"99999999999999", 255, true}};
  for (const Typed& t : typed) {
    const EditorUpdate update = editor.CountEdited(t.text);
    EXPECT_EQ(Entry(0).PlayCount, t.playCount) << ToUtf8(t.text);
    EXPECT_EQ(update.countTextChanged, t.rewritten) << ToUtf8(t.text);
    EXPECT_EQ(update.assignIndex, 0);
  }
  EXPECT_EQ(editor.CountText(), u"255");

  editor.SetRepeat(false);
  EXPECT_EQ(Entry(0).PlayCount, 1);  // whatever the box shows

  editor.SelectMacro(1);
  EXPECT_TRUE(editor.RepeatOn());  // a play count of 1 shows the toggle on
  EXPECT_EQ(editor.RepeatValue(), 1);
}

// With no entry selected every call returns an empty update. SelectMacro with an index past the
// library clears the selection instead of picking an entry.
TEST_F(MacroEditorTest, NothingIsPostedOrChangedWithoutASelectedEntry) {
  EXPECT_EQ(editor.SelectMacro(-1).assignIndex, -1);
  EXPECT_EQ(editor.SetRepeat(true).assignIndex, -1);
  EXPECT_EQ(editor.CountEdited(u"5"), EditorUpdate{});
  EXPECT_EQ(editor.ToggleRecording(), EditorUpdate{});
  EXPECT_EQ(editor.Command(kCmdFirstMouseEvent, -1), EditorUpdate{});
  EXPECT_EQ(editor.Command(kCmdRecordAfter, -1), EditorUpdate{});
  EXPECT_EQ(editor.DeleteMacro(), EditorUpdate{});

  library.AddLibraryEntry(u"One");
  const EditorUpdate outside = editor.SelectMacro(3);
  EXPECT_EQ(outside.assignIndex, -1);
  EXPECT_EQ(editor.SelectedIndex(), -1);
  EXPECT_FALSE(editor.Recording());
}

// Names are trimmed, compared ignoring case and cut to 15 characters. A refused name still reports
// macroListChanged but adds nothing and keeps the selection; an accepted name is appended and
// selected.
TEST_F(MacroEditorTest, NewMacroNamesAreTrimmedCutAndUnique) {
  const EditorUpdate added = editor.NewMacroName(u"  Fire  ");
  EXPECT_TRUE(added.macroListChanged);
  EXPECT_EQ(added.assignIndex, -1);
  ASSERT_EQ(library.size(), 1u);
  EXPECT_EQ(FixedText(Entry(0).Name), u"Fire");
  EXPECT_EQ(Entry(0).PlayCount, 0);
  EXPECT_EQ(editor.SelectedIndex(), 0);

  for (const char16_t* refused : {u" fire", u"FIRE\t", u"   ", u""}) {
    EXPECT_TRUE(editor.NewMacroName(refused).macroListChanged) << ToUtf8(refused);
    EXPECT_EQ(library.size(), 1u) << ToUtf8(refused);
    EXPECT_EQ(editor.SelectedIndex(), 0) << ToUtf8(refused);
  }

  editor.NewMacroName(u"ABCDEFGHIJKLMNOPQRST");
  ASSERT_EQ(library.size(), 2u);
  EXPECT_EQ(FixedText(Entry(1).Name), u"ABCDEFGHIJKLMNO");
  EXPECT_EQ(editor.SelectedIndex(), 1);
  EXPECT_EQ(editor.LibraryNames(), (std::vector<std::u16string>{u"Fire", u"ABCDEFGHIJKLMNO"}));
}

// Deleting keeps the selection at the same index, falls back to the new last entry when the
// deleted one was last, and goes to -1 when the library empties. The newly selected entry is
// loaded, so WorkCount shows b's two events.
TEST_F(MacroEditorTest, DeletingAMacroSelectsTheOneInItsPlace) {
  for (const char16_t* name : {u"a", u"b", u"c"}) library.AddLibraryEntry(name);
  library.LibraryEntryAt(1)->EventCount = 2;
  editor.SelectMacro(2);
  EditorUpdate update = editor.DeleteMacro();
  EXPECT_TRUE(update.macroListChanged);
  EXPECT_EQ(update.assignIndex, -1);
  EXPECT_EQ(editor.SelectedIndex(), 1);
  EXPECT_EQ(editor.WorkCount(), 2);  // b's events are shown

  editor.SelectMacro(0);
  editor.DeleteMacro();
  EXPECT_EQ(editor.SelectedIndex(), 0);
  EXPECT_EQ(FixedText(Entry(0).Name), u"b");
  editor.DeleteMacro();
  EXPECT_TRUE(library.empty());
  EXPECT_EQ(editor.SelectedIndex(), -1);
}

// A macro record selects the entry whose name matches its own, ignoring case and a trailing space,
// so "fire " picks Fire and not Fireball. A record of another function, or one with an empty name,
// selects nothing, even when a nameless entry exists.
TEST_F(MacroEditorTest, ShowRecordSelectsTheMacroByItsWholeName) {
  library.Append(MakeEntry(u"Fireball", 2, 1));
  library.Append(MakeEntry(u"Fire", 6, 1));
  library.Append(MacroLibraryEntry{});  // lost its name in a damaged file

  MacroKeyInfo record = testing::MacroRecord(3, u"fire ", Entry(1));
  const EditorUpdate shown = editor.ShowRecord(record);
  EXPECT_TRUE(shown.macroListChanged);
  EXPECT_TRUE(shown.entryLoaded);
  EXPECT_EQ(shown.assignIndex, -1);
  EXPECT_EQ(editor.SelectedIndex(), 1);
  EXPECT_EQ(editor.WorkCount(), 6);

  record.FunctionCode = kKeyStroke;
  editor.ShowRecord(record);
  EXPECT_EQ(editor.SelectedIndex(), -1);

  MacroKeyInfo nameless = testing::MacroRecord(3, u"", Entry(2));
  editor.ShowRecord(nameless);
  EXPECT_EQ(editor.SelectedIndex(), -1);
}

// The main window reloads (and shows the slot again) while a recording
// runs: the events are kept in the library, nothing is assigned.
TEST_F(MacroEditorTest, ShowingARecordStopsARunningRecording) {
  library.AddLibraryEntry(u"rec");
  editor.SelectMacro(0);
  editor.ToggleRecording();
  Keys({{0x41, kDown}, {0x41, kUp}});
  // Stopping this way removes the hook and keeps the recorded events in the entry, but unlike a
  // manual stop it asks for no assignment.
  const EditorUpdate shown = editor.ShowRecord(MacroKeyInfo{});
  EXPECT_EQ(shown.hook, HookRequest::kRemove);
  EXPECT_EQ(shown.assignIndex, -1);
  EXPECT_FALSE(editor.Recording());
  EXPECT_EQ(Entry(0).EventCount, 2);
}

// The selected entry is held by index: the library may grow (and move its
// entries in memory) while the editor keeps working on it.
TEST_F(MacroEditorTest, TheSelectedEntrySurvivesTheLibraryGrowing) {
  // Two hundred appends grow the library, yet the editor still writes to entry 0 through its index
  // and leaves entry 1 alone.
  SelectFourEvents();
  for (int i = 0; i < 200; ++i) {
    library.Append(MakeEntry(u"filler", 1, 1));
  }
  editor.Command(kCmdFirstMouseEvent, -1);
  EXPECT_EQ(Entry(0).EventCount, 5);
  EXPECT_EQ(Entry(0).Events[4].Key, kMouseKeyLeft);
  EXPECT_EQ(Entry(1).EventCount, 1);
}

// While recording, the menu is withheld and event commands and macro deletion are ignored;
// stopping brings the menu back.
TEST_F(MacroEditorTest, NoMenuAndNoCommandsWhileRecording) {
  SelectFourEvents();
  editor.ToggleRecording();
  EXPECT_FALSE(editor.CanShowMenu());
  EXPECT_EQ(editor.Command(kCmdDeleteEvent, 0), EditorUpdate{});
  EXPECT_EQ(editor.DeleteMacro(), EditorUpdate{});
  EXPECT_EQ(library.size(), 1u);
  editor.ToggleRecording();
  EXPECT_TRUE(editor.CanShowMenu());
}

}  // namespace
}  // namespace mouse
