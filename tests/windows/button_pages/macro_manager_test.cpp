// The macro manager in the page test host: naming new macros, recording
// from the keyboard hook (with and without the pauses), the event list's
// popup menu and its commands, the play count, and what reaches the main
// window (11026 (5, index)).
#include "option/buttons/pages/macro_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/text.h"
#include "option/page_contract/page_types.h"
#include "option/page_contract/win32/key_hook.h"
#include "page_input.h"
#include "page_test_host.h"
#include "recording_window.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "support/lang/text_ids.h"

namespace mouse::buttons {
namespace {

using app::testing::PageTestHost;
using testing::ChooseFromMenu;
using testing::ClickControl;
using testing::ClickListLine;
using testing::RightClickListLine;

// Short names, so each event in the tables below fits on one line.
constexpr std::uint8_t kPress = kActionPress;
constexpr std::uint8_t kRelease = kActionRelease;

struct Line {
  std::wstring text;
  int kind;
  bool operator==(const Line&) const = default;
};
// Printed when an expectation fails; the wide text is narrowed one character at a time, which
// reads correctly for the plain ASCII texts used here.
std::ostream& operator<<(std::ostream& out, const Line& line) {
  return out << std::string(line.text.begin(), line.text.end()) << "/" << line.kind;
}

// Fixture with the macro manager page shown in a test host; TearDown stops any capture, so a test
// that fails mid-recording does not leave the keyboard hook installed for the next test.
class MacroManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.Show(page)); }
  void TearDown() override { page.StopCapture(); }

  // An entry with these events (delays as given), shown selected.
  int AddMacro(const std::u16string& name, std::vector<MacroEvent> events, int playCount = 1) {
    // The events are written straight into the library entry, not through the page; ShowRecord
    // with a slot record naming the macro then makes the page show that entry as its current
    // macro. AddLibraryEntry's return value is the index that Entry takes later.
    const int index = host.library.AddLibraryEntry(name);
    MacroLibraryEntry& entry = *host.library.LibraryEntryAt(index);
    entry.PlayCount = playCount;
    entry.EventCount = static_cast<int>(events.size());
    for (std::size_t i = 0; i < events.size(); ++i) entry.Events[i] = events[i];
    MacroKeyInfo record{};
    record.FunctionCode = kMacro;
    SetFixedText(record.MacroName, name);
    page.ShowRecord(3, record);
    return index;
  }
  // Read from the library each time, so after a command it shows what the page wrote there.
  const MacroLibraryEntry& Entry(int index) { return *host.library.LibraryEntryAt(index); }

  // Built from the list box itself, so the tests check what a user would see rather than the
  // editor's own data.
  std::vector<Line> Lines() {
    std::vector<Line> lines;
    const HWND list = page.EventList().hwnd();
    for (int i = 0; i < page.EventList().Count(); ++i) {
      const auto data = SendMessageW(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0);
      lines.push_back({page.EventList().ItemText(i), static_cast<int>(LOWORD(data))});
    }
    return lines;
  }
  std::vector<std::wstring> MacroNames() {
    std::vector<std::wstring> names;
    for (int i = 0; i < page.MacroList().Count(); ++i)
      names.push_back(page.MacroList().ItemText(i));
    return names;
  }
  // Every assignment request must carry 5 in wParam; its lParam is the library index of the
  // assigned macro, as the stored AssignmentMessage{5, index} below also shows.
  std::vector<LPARAM> Assignments() {
    std::vector<LPARAM> indexes;
    for (const auto& request : host.Requests(kMsgAssignment)) {
      EXPECT_EQ(request.wParam, 5u);
      indexes.push_back(request.lParam);
    }
    return indexes;
  }
  // Names a macro as a user does: New opens an in-place editor in the macro list, the name goes
  // into its edit window and Return commits it; the pump lets the posted key and the commit be
  // handled.
  void TypeName(const std::wstring& name) {
    ClickControl(page.NewButton().hwnd());
    ASSERT_TRUE(page.MacroList().Editing());
    SetWindowTextW(page.MacroList().EditWindow(), name.c_str());
    testing::PostKeyMessage(page.MacroList().EditWindow(), WM_KEYDOWN, VK_RETURN);
    host.Pump(30);
  }
  void SelectEventLine(int line) { ClickListLine(page.EventList().hwnd(), line); }
  // A key event as the hook delivers it, handled before this returns (on a
  // busy machine a short pump may end before a posted one is handled).
  void Hook(WPARAM vk, LPARAM flags) {
    // Sent, not posted, so the page handles it before Hook returns; as the expected events show,
    // flag 0x80 marks a release and 0x01 turns Return into the keypad Enter.
    SendMessageW(page.hwnd(), kMsgKeyHookEvent, vk, flags);
    host.Pump(20);
  }

  // As in the layout test, the host comes first because the page's constructor takes it.
  PageTestHost host;
  CMacroManager page{host};
};

TEST_F(MacroManagerTest, ANewMacroIsNamedInPlaceAndANameTakenAlreadyIsRefused) {
  EXPECT_EQ(framework::WindowText(page.hwnd()), L"Gaming Mouse Macro Manager");
  EXPECT_EQ(page.NewButton().Text, host.Text(kTextMacroNew));
  EXPECT_EQ(page.RecordButton().Text, host.Text(kTextMacroRecord));
  TypeName(L"  m1 ");
  EXPECT_EQ(host.library.size(), 1u);
  EXPECT_EQ(FixedText(Entry(0).Name), u"m1") << "trimmed";
  EXPECT_EQ(MacroNames(), (std::vector<std::wstring>{L"m1"}));
  EXPECT_EQ(page.Editor().SelectedIndex(), 0);
  EXPECT_EQ(page.MacroList().Send(LB_GETCURSEL), 0);
  EXPECT_TRUE(Assignments().empty()) << "a new macro is not assigned yet";

  TypeName(L" M1");
  TypeName(L"   ");
  EXPECT_EQ(host.library.size(), 1u) << "the same name apart from case and blanks, and no name";
  EXPECT_EQ(MacroNames(), (std::vector<std::wstring>{L"m1"}));
  EXPECT_EQ(page.Editor().SelectedIndex(), 0);

  // Longer than fifteen characters: the first fifteen are "a name of more " with a trailing blank,
  // which trimming cuts to fourteen.
  TypeName(L"a name of more than fifteen");
  ASSERT_EQ(host.library.size(), 2u);
  EXPECT_EQ(FixedText(Entry(1).Name), u"a name of more") << "fifteen characters, trimmed";
  EXPECT_EQ(page.MacroList().Send(LB_GETCURSEL), 1);

  // Delete: the entry goes, the last one is selected again.
  ClickControl(page.DeleteButton().hwnd());
  // Delete acts on the selected entry, index 1 here, and the selection falls back to the last
  // remaining entry, index 0.
  EXPECT_EQ(host.library.size(), 1u);
  EXPECT_EQ(MacroNames(), (std::vector<std::wstring>{L"m1"}));
  EXPECT_EQ(page.MacroList().Send(LB_GETCURSEL), 0);
}

TEST_F(MacroManagerTest, RecordingTakesEveryKeyUntilStoppedAndAssignsTheMacro) {
  TypeName(L"m1");
  ClickListLine(page.MacroList().hwnd(), 0);
  EXPECT_EQ(Assignments(), (std::vector<LPARAM>{0})) << "choosing a macro assigns it";
  // Cleared so that the final check counts only what the recording posts.
  host.ClearRequests();

  // Record becomes a pushed Stop button and installs the keyboard hook; the macro list, New and
  // Delete stay disabled while recording.
  ClickControl(page.RecordButton().hwnd());
  ASSERT_TRUE(page.Editor().Recording());
  EXPECT_TRUE(win32::KeyHookInstalled());
  EXPECT_EQ(page.RecordButton().Text, host.Text(kTextMacroStop));
  EXPECT_EQ(page.RecordButton().Checked, 1) << "held down while recording";
  EXPECT_FALSE(IsWindowEnabled(page.MacroList().hwnd()));
  EXPECT_FALSE(IsWindowEnabled(page.NewButton().hwnd()));
  EXPECT_FALSE(IsWindowEnabled(page.DeleteButton().hwnd()));

  // Real key input reaches the page through the installed hook; each key gives a press line and a
  // release line, and without the delays toggle no delay lines appear.
  testing::TypeKeys({'A', 'B'});
  EXPECT_EQ(Lines(), (std::vector<Line>{{L"A", 141}, {L"A", 142}, {L"B", 141}, {L"B", 142}}));
  EXPECT_EQ(Entry(0).EventCount, 0) << "the library gets the events when the recording stops";

  // The second click stops the recording: the hook goes, the buttons return, and the four events
  // reach the library, A and B stored as 0x04 and 0x05, each with delay 0.
  ClickControl(page.RecordButton().hwnd());
  EXPECT_FALSE(page.Editor().Recording());
  EXPECT_FALSE(win32::KeyHookInstalled());
  EXPECT_EQ(page.RecordButton().Text, host.Text(kTextMacroRecord));
  EXPECT_EQ(page.RecordButton().Checked, 0);
  EXPECT_TRUE(IsWindowEnabled(page.MacroList().hwnd()));
  ASSERT_EQ(Entry(0).EventCount, 4);
  const MacroEvent expected[] = {
      {0x04, kPress, 0}, {0x04, kRelease, 0}, {0x05, kPress, 0}, {0x05, kRelease, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(Entry(0).Events[i].Key, expected[i].Key) << i;
    EXPECT_EQ(Entry(0).Events[i].Action, expected[i].Action) << i;
    EXPECT_EQ(Entry(0).Events[i].Delay, 0) << i;
  }
  // Stopping posts one assignment of the recorded macro, index 0.
  EXPECT_EQ(Assignments(), (std::vector<LPARAM>{0}));
}

TEST_F(MacroManagerTest, RecordedPausesHeldKeysAndTheKeypadEnter) {
  const int index = AddMacro(u"timed", {});
  // With the toggle on, the time between events is kept, measured on host.clock, which the test
  // moves by hand so every delay is exact.
  ClickControl(page.RecordDelaysToggle().hwnd());
  ASSERT_EQ(page.RecordDelaysToggle().Checked, 1);
  ClickControl(page.RecordButton().hwnd());
  ASSERT_TRUE(page.Editor().Recording());
  // Times traced: A pressed at 0, the repeat at 120 is dropped, A released at 150, so the press
  // keeps 150 (120 + 30), counted from the kept press to the release.
  Hook('A', 0);
  host.clock.Advance(120);
  Hook('A', 0);  // held: the repeated press is dropped
  host.clock.Advance(30);
  Hook('A', 0x80);
  host.clock.Advance(80);
  // Flag 0x01 records the keypad Enter (0x58, "Num_Enter"), while flag 0 below records the plain
  // Enter (0x28); the release at 230 gives the A release 80 ms.
  Hook(VK_RETURN, 0x01);
  // 70000 ms to the next event is more than a delay holds: the Num_Enter press stores 65535, and
  // the release followed at once by Enter stores 0.
  host.clock.Advance(70000);
  Hook(VK_RETURN, 0x81);
  Hook(VK_RETURN, 0);
  ClickControl(page.RecordButton().hwnd());

  const MacroLibraryEntry& entry = Entry(index);
  ASSERT_EQ(entry.EventCount, 5);
  const MacroEvent expected[] = {{0x04, kPress, 150},
                                 {0x04, kRelease, 80},
                                 {0x58, kPress, 65535},
                                 {0x58, kRelease, 0},
                                 {0x28, kPress, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(entry.Events[i].Key, expected[i].Key) << i;
    EXPECT_EQ(entry.Events[i].Action, expected[i].Action) << i;
    EXPECT_EQ(entry.Events[i].Delay, expected[i].Delay) << i;
  }
  // A delay above zero gets its own "N ms" line after its event; a delay of zero gets none, as
  // after the Num_Enter release.
  EXPECT_EQ(Lines(), (std::vector<Line>{{L"A", 141},
                                        {L"150 ms", 143},
                                        {L"A", 142},
                                        {L"80 ms", 143},
                                        {L"Num_Enter", 141},
                                        {L"65535 ms", 143},
                                        {L"Num_Enter", 142},
                                        {L"Enter", 141}}));
}

TEST_F(MacroManagerTest, TheFortiethEventStopsTheRecording) {
  const int index = AddMacro(u"long", {});
  ClickControl(page.RecordButton().hwnd());
  // Twenty press and release pairs make forty events; the fortieth ends the recording as Stop
  // would, and a later key is ignored with the hook gone.
  for (int i = 0; i < 20; ++i) {
    Hook('A', 0);
    Hook('A', 0x80);
  }
  EXPECT_FALSE(page.Editor().Recording());
  EXPECT_FALSE(win32::KeyHookInstalled());
  EXPECT_EQ(page.RecordButton().Text, host.Text(kTextMacroRecord));
  EXPECT_TRUE(IsWindowEnabled(page.MacroList().hwnd()));
  EXPECT_EQ(Entry(index).EventCount, 40);
  Hook('B', 0);
  EXPECT_EQ(Entry(index).EventCount, 40);
}

TEST_F(MacroManagerTest, LeavingThePageStopsTheRecordingAndKeepsWhatWasRecorded) {
  const int index = AddMacro(u"cut short", {});
  host.ClearRequests();
  ClickControl(page.RecordButton().hwnd());
  testing::TypeKeys({'C'});
  // StopCapture, as when the page is left, writes the two events of C and returns the assignment
  // instead of posting it.
  const std::optional<app::AssignmentMessage> stored = page.StopCapture();
  EXPECT_FALSE(page.Editor().Recording());
  EXPECT_FALSE(win32::KeyHookInstalled());
  EXPECT_EQ(Entry(index).EventCount, 2);
  EXPECT_EQ(stored, (app::AssignmentMessage{5, index}))
      << "the main window assigns the macro itself, before it shows anything else";
  host.Pump(30);
  EXPECT_TRUE(Assignments().empty()) << "so nothing is posted for it to handle later";
  // A second call finds no recording left.
  EXPECT_EQ(page.StopCapture(), std::nullopt) << "nothing more to store";
}

TEST_F(MacroManagerTest, AnotherProgramInFrontEndsTheRecording) {
  const int index = AddMacro(u"interrupted", {});
  ClickControl(page.RecordButton().hwnd());
  testing::TypeKeys({'C'});
  // The helper program takes the foreground; once the page's window is no longer in front the
  // recording ends, so Z, typed into the other program, is not recorded.
  testing::ProgramInFront other;
  ASSERT_TRUE(other.InFront());
  testing::TypeKeys({'Z'});
  EXPECT_FALSE(page.Editor().Recording());
  EXPECT_FALSE(win32::KeyHookInstalled());
  EXPECT_EQ(Entry(index).EventCount, 2) << "what was typed in Option, not in the other program";
}

// Four events A down (10 ms), A up, B down (20 ms), B up: lines
//   0 A  1 "10 ms"  2 A  3 B  4 "20 ms"  5 B
std::vector<MacroEvent> FourEvents() {
  return {{0x04, kPress, 10}, {0x04, kRelease, 0}, {0x05, kPress, 20}, {0x05, kRelease, 0}};
}

// Windows refuses the keyboard hook (rare, but it happens).
class RefusingHook final : public win32::KeyHookOwner {
 public:
  // Counts calls, so the test can check that each Record click tried the hook once and that the
  // page never removed a hook it did not get.
  int attempts = 0;
  int removals = 0;

 private:
  bool Install(HWND) override {
    ++attempts;
    return false;
  }
  void Remove() override { ++removals; }
};

TEST_F(MacroManagerTest, WithoutItsHookNoRecordingStartsAndTheMacroKeepsItsEvents) {
  const int index = AddMacro(u"kept", FourEvents());
  const std::vector<Line> shown = Lines();
  host.ClearRequests();
  RefusingHook refusing;
  // The page installs its hook through host.keyHook, so this swaps in the refusing owner.
  host.keyHook = &refusing;
  // Clicked twice: each click must leave the page out of recording, not toggle it into a stopped
  // state on the second.
  for (int press = 1; press <= 2; ++press) {
    ClickControl(page.RecordButton().hwnd());
    EXPECT_EQ(refusing.attempts, press);
    EXPECT_FALSE(page.Editor().Recording()) << press;
    EXPECT_EQ(page.RecordButton().Text, host.Text(kTextMacroRecord)) << press;
    EXPECT_EQ(page.RecordButton().Checked, 0) << press;
    EXPECT_TRUE(IsWindowEnabled(page.MacroList().hwnd())) << press;
    EXPECT_EQ(Lines(), shown) << press << ": the macro's events are shown as they are";
    // A hook message sent while not recording must add nothing to the shown lines or the entry.
    Hook('C', 0);
  }
  EXPECT_EQ(page.StopCapture(), std::nullopt) << "no recording to store";
  host.Pump(30);
  const MacroLibraryEntry& entry = Entry(index);
  ASSERT_EQ(entry.EventCount, 4) << "the entry is untouched";
  EXPECT_EQ(entry.Events[0].Delay, 10);
  EXPECT_EQ(entry.Events[2].Key, 0x05);
  EXPECT_TRUE(Assignments().empty()) << "nothing was recorded, so nothing is assigned";
  EXPECT_EQ(refusing.removals, 0) << "no hook to remove";
}

TEST_F(MacroManagerTest, CommandsActOnTheSelectedLine) {
  // line is the event-list line selected before the command, -1 for none; command is the menu
  // command run; expected is the entry's events afterwards.
  struct Case {
    const char* name;
    int line;
    int command;
    std::vector<MacroEvent> expected;
  };
  const Case cases[] = {
      {"delete the third event's delay line",
       4,
       kCmdDeleteEvent,
       {{0x04, kPress, 10}, {0x04, kRelease, 0}, {0x05, kPress, 0}, {0x05, kRelease, 0}}},
      {"delete the third event",
       3,
       kCmdDeleteEvent,
       {{0x04, kPress, 10}, {0x04, kRelease, 0}, {0x05, kRelease, 0}}},
      {"insert a delay before the first event: nothing", 0, kCmdInsertDelay, FourEvents()},
      {"insert a delay before the third event",
       3,
       kCmdInsertDelay,
       {{0x04, kPress, 10}, {0x04, kRelease, 1}, {0x05, kPress, 20}, {0x05, kRelease, 0}}},
      {"right button press before the second event",
       2,
       1023,
       {{0x04, kPress, 10},
        {0xF2, kPress, 0},
        {0x04, kRelease, 0},
        {0x05, kPress, 20},
        {0x05, kRelease, 0}}},
      {"middle click at the end (no line)",
       -1,
       1028,
       {{0x04, kPress, 10},
        {0x04, kRelease, 0},
        {0x05, kPress, 20},
        {0x05, kRelease, 0},
        {0xF3, kPress, 0},
        {0xF3, kRelease, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty library, so AddMacro makes a fresh entry from FourEvents.
    host.library.FreeMacroLibrary();
    const int index = AddMacro(u"four", FourEvents());
    if (c.line >= 0) SelectEventLine(c.line);
    page.RunCommand(c.command);
    const MacroLibraryEntry& entry = Entry(index);
    ASSERT_EQ(entry.EventCount, static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
      EXPECT_EQ(entry.Events[i].Key, c.expected[i].Key) << i;
      EXPECT_EQ(entry.Events[i].Action, c.expected[i].Action) << i;
      EXPECT_EQ(entry.Events[i].Delay, c.expected[i].Delay) << i;
    }
  }
  // A click needs room for two events.
  host.library.FreeMacroLibrary();
  // 39 events leave room for one in a forty-event entry: 1022 is refused whole rather than cut to
  // one event, while 1020 adds one and reaches 40.
  std::vector<MacroEvent> many(39, MacroEvent{0x04, kPress, 0});
  const int full = AddMacro(u"full", many);
  page.RunCommand(1022);
  EXPECT_EQ(Entry(full).EventCount, 39);
  page.RunCommand(1020);
  EXPECT_EQ(Entry(full).EventCount, 40);
}

TEST_F(MacroManagerTest, ThePopupMenuOffersEditOnDelayLinesAndCarriesOutItsCommands) {
  const int index = AddMacro(u"four", FourEvents());
  host.ClearRequests();
  // Right click on the third event's line: insert delay from the menu.
  ASSERT_TRUE(
      ChooseFromMenu(kCmdInsertDelay, [&] { RightClickListLine(page.EventList().hwnd(), 3); }));
  EXPECT_EQ(Entry(index).Events[1].Delay, 1);
  EXPECT_EQ(Lines()[3], (Line{L"1 ms", 143}));
  EXPECT_EQ(Assignments(), (std::vector<LPARAM>{index}));

  // A mouse event two submenus deep: button 5 released, before the first
  // event.
  ASSERT_TRUE(ChooseFromMenu(1033, [&] { RightClickListLine(page.EventList().hwnd(), 0); }));
  ASSERT_EQ(Entry(index).EventCount, 5);
  EXPECT_EQ(Entry(index).Events[0].Key, 0xF5);
  EXPECT_EQ(Entry(index).Events[0].Action, kRelease);
  EXPECT_EQ(Lines()[0], (Line{L"Button 5 Up", 150}));

  // Edit is offered on a delay line only, and edits that delay in place.
  EXPECT_FALSE(
      ChooseFromMenu(kCmdEditDelay, [&] { RightClickListLine(page.EventList().hwnd(), 1); }));
  const int delayLine = 2;  // "10 ms" of the first key event
  ASSERT_EQ(Lines()[delayLine], (Line{L"10 ms", 143}));
  // Edit opens an in-place editor on the delay line; 70000 is typed, more than a delay can hold.
  ASSERT_TRUE(ChooseFromMenu(kCmdEditDelay,
                             [&] { RightClickListLine(page.EventList().hwnd(), delayLine); }));
  ASSERT_TRUE(page.EventList().Editing());
  SetWindowTextW(page.EventList().EditWindow(), L"70000");
  testing::PostKeyMessage(page.EventList().EditWindow(), WM_KEYDOWN, VK_RETURN);
  // The key is posted, and so is the list's word to the page that a line
  // was committed: the macro changes once both have been handled.
  EXPECT_TRUE(mouse::testing::PumpUntil([&] { return Entry(index).Events[1].Delay != 10; }));
  EXPECT_FALSE(page.EventList().Editing());
  EXPECT_EQ(Entry(index).Events[1].Delay, 65535) << "at most 65535 ms";
  EXPECT_EQ(Lines()[delayLine], (Line{L"65535 ms", 143}));
}

// The rules the host's loops run by, for the timer below.
app::ModalRules* g_reloadingRules = nullptr;

// Helper's block arrives (1254, 1255) while the menu's own loop runs.
void CALLBACK ReloadInsideTheMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  // The timer fires in any loop that dispatches this thread's messages; it acts only once the
  // host's rules report a dialog loop, here the menu's, and kills itself first so Reloaded runs
  // once.
  if (g_reloadingRules != nullptr && g_reloadingRules->InDialog()) {
    KillTimer(nullptr, timer);
    g_reloadingRules->Reloaded();
  }
}

TEST_F(MacroManagerTest, AReloadWhileTheMenuIsOpenDropsItsCommand) {
  const int index = AddMacro(u"four", FourEvents());
  const std::vector<Line> shown = Lines();
  host.ClearRequests();
  g_reloadingRules = &host.modal;
  // A timer without a window every 20 ms, dispatched by whichever loop is pumping this thread, the
  // menu's own included.
  const UINT_PTR reload = SetTimer(nullptr, 0, 20, ReloadInsideTheMenu);
  EXPECT_TRUE(ChooseFromMenu(kCmdInsertDelay, [&] {
    RightClickListLine(page.EventList().hwnd(), 3);
  })) << "the menu opened and the command was chosen";
  KillTimer(nullptr, reload);
  g_reloadingRules = nullptr;
  // Still 0: had the command run, this delay would be 1.
  EXPECT_EQ(Entry(index).Events[1].Delay, 0)
      << "the command belonged to the block before the reload";
  EXPECT_EQ(Lines(), shown);
  EXPECT_TRUE(Assignments().empty());

  // Without a reload the same command is carried out.
  ASSERT_TRUE(
      ChooseFromMenu(kCmdInsertDelay, [&] { RightClickListLine(page.EventList().hwnd(), 3); }));
  EXPECT_EQ(Entry(index).Events[1].Delay, 1);
  EXPECT_EQ(Lines()[3], (Line{L"1 ms", 143}));
}

TEST_F(MacroManagerTest, NoMenuAndNoCommandWhileRecordingOrWithoutAMacro) {
  // Without a macro the menu shows but its commands change nothing.
  ASSERT_TRUE(ChooseFromMenu(1022, [&] { RightClickListLine(page.EventList().hwnd(), 0); }));
  EXPECT_EQ(page.EventList().Count(), 0);
  EXPECT_TRUE(host.library.empty());
  ClickControl(page.RecordButton().hwnd());
  EXPECT_FALSE(page.Editor().Recording()) << "nothing to record into";

  const int index = AddMacro(u"four", FourEvents());
  // Recording starts with FourEvents shown; the final count shows that it cleared them.
  ClickControl(page.RecordButton().hwnd());
  ASSERT_TRUE(page.Editor().Recording());
  EXPECT_FALSE(ChooseFromMenu(kCmdDeleteEvent, [&] {
    RightClickListLine(page.EventList().hwnd(), 0);
  })) << "no menu while recording";
  ClickControl(page.DeleteEventButton().hwnd());
  ClickControl(page.RecordButton().hwnd());
  EXPECT_EQ(Entry(index).EventCount, 0) << "a new recording replaced the events, none came";
}

TEST_F(MacroManagerTest, PlayCountBoxAndRepeatToggle) {
  const int once = AddMacro(u"once", {{0x04, kPress, 0}}, 1);
  EXPECT_EQ(page.RepeatToggle().Checked, 1) << "a play count of 1 shows the toggle on";
  EXPECT_EQ(framework::WindowText(page.CountBox().hwnd()), L"1");
  const int unset = AddMacro(u"unset", {{0x04, kPress, 0}}, 0);
  EXPECT_EQ(page.RepeatToggle().Checked, 0) << "a count never set shows the toggle off";
  EXPECT_EQ(framework::WindowText(page.CountBox().hwnd()), L"1");
  host.Pump(50);
  EXPECT_EQ(Entry(unset).PlayCount, 0) << "showing an entry changes nothing";
  EXPECT_TRUE(Assignments().empty());

  ClickListLine(page.MacroList().hwnd(), once);
  struct Case {
    const wchar_t* typed;
    const wchar_t* shown;
    int stored;
  };
  // 0 is raised to 1, 999 is lowered to 255 and 12 is kept; the box shows the clamped value and
  // the entry stores it.
  const Case cases[] = {{L"0", L"1", 1}, {L"999", L"255", 255}, {L"12", L"12", 12}};
  for (const Case& c : cases) {
    SetWindowTextW(page.CountBox().hwnd(), c.typed);
    host.Pump(50);
    EXPECT_EQ(framework::WindowText(page.CountBox().hwnd()), c.shown);
    EXPECT_EQ(Entry(once).PlayCount, c.stored);
  }
  // Emptied while typing: left alone until the box loses the focus.
  SetFocus(page.CountBox().hwnd());
  SetWindowTextW(page.CountBox().hwnd(), L"");
  host.Pump(50);
  EXPECT_EQ(framework::WindowText(page.CountBox().hwnd()), L"");
  SetFocus(page.hwnd());
  host.Pump(50);
  EXPECT_EQ(framework::WindowText(page.CountBox().hwnd()), L"1");
  EXPECT_EQ(Entry(once).PlayCount, 1);

  SetWindowTextW(page.CountBox().hwnd(), L"7");
  host.Pump(50);
  // Off stores 1 whatever the box holds; on again stores the box's 7.
  ClickControl(page.RepeatToggle().hwnd());
  EXPECT_EQ(page.RepeatToggle().Checked, 0);
  EXPECT_EQ(Entry(once).PlayCount, 1) << "the toggle off plays once whatever the box says";
  ClickControl(page.RepeatToggle().hwnd());
  EXPECT_EQ(Entry(once).PlayCount, 7);
  const auto assignments = Assignments();
  ASSERT_FALSE(assignments.empty());
  EXPECT_EQ(assignments.back(), once);
}

TEST_F(MacroManagerTest, ShowRecordSelectsTheSlotsMacroByItsWholeName) {
  host.library.AddLibraryEntry(u"Fireball");
  host.library.AddLibraryEntry(u"Fire");
  MacroKeyInfo record{};
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, u"fire");
  // "fire" selects "Fire" at index 1, not "Fireball": case is ignored, but the whole name must
  // match, so a prefix does not count.
  page.ShowRecord(2, record);
  EXPECT_EQ(MacroNames(), (std::vector<std::wstring>{L"Fireball", L"Fire"}));
  EXPECT_EQ(page.MacroList().Send(LB_GETCURSEL), 1);
  // A function code other than kMacro leaves nothing selected.
  record.FunctionCode = 5;
  page.ShowRecord(2, record);
  EXPECT_EQ(page.MacroList().Send(LB_GETCURSEL), LB_ERR) << "not a macro: nothing selected";
  host.Pump(30);
  EXPECT_TRUE(Assignments().empty());
}

}  // namespace
}  // namespace mouse::buttons
