// A macro recorded in Option.exe with Helper and the virtual mouse, when the
// user leaves the recording running: picking another slot on the mouse
// picture, or pressing Apply, ends it as Stop does. The recording must land
// in the slot it was made for, in the mouse's macro reports and in
// sequence.dat; the slot picked next keeps its function.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "option/app/main_controls.h"
#include "option/buttons/macro_library_file.h"
#include "option_pages.h"
#include "settings/fixed_text.h"

namespace mouse::testing {
namespace {

// Keys "1".."15" of skin_mouse.ini are slots 0..14.
int SlotKey(int slot) { return slot + 1; }
constexpr int kMacrosTab = 7;

// Slot `slot` picked on the mouse picture, a new macro `name` typed and
// chosen for it, and a recording of `first` and `second` pressed and
// released, left running.
void RecordIntoSlot(OptionPages& option, int slot, std::initializer_list<WORD> name, WORD first,
                    WORD second) {
  option.Click(kPicture, L"skin_mouse.ini", SlotKey(slot));
  option.Click(kLeftColumn, L"skin_set_button_tab.ini", kMacrosTab);
  const int line = static_cast<int>(SendMessageW(option.List(4096), LB_GETCOUNT, 0, 0));
  option.Click(kContent, L"macro_manager.ini", 1);  // new macro
  TypeKeys(name);
  TypeKeys({VK_RETURN});
  option.ClickLine(4096, {14, 32, 174, 254}, line);  // choose it for the slot
  option.Click(kContent, L"macro_manager.ini", 5);   // record
  SendKeys({{first, false}, {first, true}, {second, false}, {second, true}});
}

// The macro report of a slot holds `name` and the four events recorded.
void ExpectMacroReport(SystemRun& system, int profile, int slot, const std::string& name,
                       int firstUsage, int secondUsage) {
  std::vector<int> macro;
  EXPECT_TRUE(PumpUntil(
      [&] {
        macro = ReportOf(system, 0x09, profile, slot);
        return macro.size() == 130 && macro[29] == 4;
      },
      kApplyMs))
      << "slot " << slot << ": the mouse has the four events";
  ASSERT_EQ(macro.size(), 130u);
  EXPECT_EQ(ButtonOf(system, profile, slot).code, 16) << slot;
  EXPECT_EQ(std::string(macro.begin() + 5, macro.begin() + 5 + static_cast<long>(name.size())),
            name);
  const std::vector<int> entries(macro.begin() + 30, macro.begin() + 38);
  EXPECT_EQ(entries, (std::vector<int>{firstUsage, 0x00, firstUsage, 0x80, secondUsage, 0x00,
                                       secondUsage, 0x80}))
      << slot;
}

TEST_F(ButtonPagesSystemTest, ARecordingLeftRunningLandsInItsSlotInTheMouseAndTheLibrary) {
  const Triple slot5Before = ButtonOf(system, profile, 5);
  ASSERT_NE(slot5Before.code, 16);

  OptionRun run(system.Folder());
  ASSERT_TRUE(run.Start());
  OptionPages option(run, system.Folder());
  PumpMessages(1500);

  {
    SCOPED_TRACE("recording for slot 3, then slot 5 picked without Stop");
    RecordIntoSlot(option, 3, {'R', '1'}, 'A', 'B');
    option.Click(kPicture, L"skin_mouse.ini", SlotKey(5));
    ASSERT_TRUE(option.Apply());
    ExpectMacroReport(system, profile, 3, "r1", 0x04, 0x05);
    EXPECT_EQ(ButtonOf(system, profile, 5), slot5Before) << "slot 5 keeps its function";
  }
  {
    SCOPED_TRACE("recording for slot 7, then Apply without Stop");
    RecordIntoSlot(option, 7, {'R', '2'}, 'C', 'D');
    ASSERT_TRUE(option.Apply());
    ExpectMacroReport(system, profile, 7, "r2", 0x06, 0x07);
  }

  std::filesystem::remove(library.File());
  option.Click(kMainArea, L"skin_main.ini", app::kKeyOk);
  ASSERT_TRUE(run.WaitForExit(20000));
  std::ifstream file(library.File(), std::ios::binary);
  ASSERT_TRUE(file.good()) << "sequence.dat written";
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  const std::vector<MacroLibraryEntry> entries =
      ParseMacroLibrary(std::u16string(bytes.begin(), bytes.end()));
  ASSERT_EQ(entries.size(), 2u);
  const std::pair<std::u16string, int> expected[] = {{u"r1", 0x04}, {u"r2", 0x06}};
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(FixedText(entries[i].Name), expected[i].first);
    ASSERT_EQ(entries[i].EventCount, 4) << i;
    EXPECT_EQ(entries[i].Events[0].Key, expected[i].second) << i;
    EXPECT_EQ(entries[i].Events[3].Key, expected[i].second + 1) << i;
    EXPECT_EQ(entries[i].Events[3].Action, kActionRelease) << i;
  }
}

}  // namespace
}  // namespace mouse::testing
