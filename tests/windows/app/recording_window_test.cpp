// A macro recorded on the real macro page inside the main window: whatever
// ends the recording (another slot, another profile, Apply, OK), the macro
// lands in the slot it was recorded for, and in the files when applied.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "option/app/main_controls.h"
#include "option/buttons/macro_library_file.h"
#include "option/buttons/pages/macro_manager.h"
#include "option/page_contract/page_types.h"
#include "option_window_fixture.h"
#include "settings/button_codes.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/profile_file.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::app::testing {
namespace {

// The two slots must differ: the recording targets kRecordedSlot, and selecting kOtherSlot is one
// of the ways a test ends that recording.
constexpr int kRecordedSlot = 3, kOtherSlot = 5;

// SetUp opens the window with macro m1 in the library. Each test then starts a recording with
// RecordIntoSlot, ends it in its own way, and checks where the four recorded events went.
class RecordingInMainWindowTest : public OptionWindowTest {
 protected:
  void SetUp() override { OpenWithMacro(); }
  // The window with the program's own button pages, and macro m1 in the
  // library.
  void OpenWithMacro() {
    // Only the speed, system and settings pages come from MakeRecordingPage. Every other page,
    // including the macro page under test, is built by CreateMainPage.
    environment_.createPage = [this](MainPageId id, PageHost& host) {
      const bool performance =
          id == MainPageId::kSpeed || id == MainPageId::kSystem || id == MainPageId::kSettings;
      return performance ? MakeRecordingPage(id, host) : CreateMainPage(id, host);
    };
    ASSERT_TRUE(OpenWindow());
    // Macros() dereferences the page it looks up, so the macro page's window must exist first. The
    // test waits up to 10000 ms for it.
    ASSERT_TRUE(PumpUntil([&] { return Macros().hwnd() != nullptr; }, 10000));
    // ChooseMacro(0) picks m1 because it is the first line of the macro list.
    Window().Library().AddLibraryEntry(u"m1");
  }

  buttons::CMacroManager& Macros() {
    return *dynamic_cast<buttons::CMacroManager*>(Window().Page(ContentPage::kMacroManager));
  }
  // The user's clicks on the macro page, as the page's controls report them.
  void Press(HWND control) {
    // The parent receives the BN_CLICKED notification that the button itself would send. Pump(20)
    // then runs whatever the click posts.
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), BN_CLICKED),
                 reinterpret_cast<LPARAM>(control));
    Pump(20);
  }
  void ChooseMacro(int line) {
    const HWND list = Macros().MacroList().hwnd();
    // LB_SETCURSEL sends no LBN_SELCHANGE notification, so the page is told of the change
    // explicitly below.
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    SendMessageW(Macros().hwnd(), WM_COMMAND,
                 MAKEWPARAM(buttons::CMacroManager::kMacroListId, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    Pump(30);
  }
  // Slot 3 selected, macro m1 chosen for it, a recording of A and B
  // running (not stopped).
  void RecordIntoSlot() {
    PostToMain(kMsgSlotSelected, kSlotSelectedCode, kRecordedSlot);
    PostToMain(kMsgShowTab, 6);  // the macros tab
    ASSERT_EQ(Window().ShownContentPage(), ContentPage::kMacroManager);
    ChooseMacro(0);
    Press(Macros().RecordButton().hwnd());
    ASSERT_TRUE(Macros().Editor().Recording());
    // Flags 0 is a press and 0x80 a release. A down, A up, B down and B up go to the page the way
    // the key hook delivers them, making the four events counted below.
    for (const auto& [vk, flags] : {std::pair{'A', 0}, {'A', 0x80}, {'B', 0}, {'B', 0x80}}) {
      SendMessageW(Macros().hwnd(), kMsgKeyHookEvent, static_cast<WPARAM>(vk), flags);
    }
    Pump(30);
    // Four events here means every key reached the editor while the recording is still running.
    ASSERT_EQ(Macros().Editor().WorkCount(), 4);
  }
  static void ExpectRecorded(const MacroKeyInfo& slot, const char* where) {
    EXPECT_EQ(slot.FunctionCode, kMacro) << where;
    EXPECT_EQ(FixedText(slot.MacroName), u"m1") << where;
    ASSERT_EQ(slot.EventCount, 4) << where;
    // Only the first three events are compared: A pressed, A released, B pressed, each as the key
    // usage the page stored.
    const MacroEvent expected[] = {
        {0x04, kActionPress, 0}, {0x04, kActionRelease, 0}, {0x05, kActionPress, 0}};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(slot.Events[i].Key, expected[i].Key) << where << " " << i;
      EXPECT_EQ(slot.Events[i].Action, expected[i].Action) << where << " " << i;
    }
  }
  // Index 0 reads config/Default0.gmp under the test folder, decoded with the Windows code page.
  ProfileRecord SavedProfile(int index) const {
    ProfileRecord profile{};
    ReadProfileFile(profile, Folder() / "config" / ("Default" + std::to_string(index) + ".gmp"),
                    win32::WindowsCodePage());
    return profile;
  }
};

TEST_F(RecordingInMainWindowTest, ARecordingStoppedByAnotherSlotOrProfileBelongsToItsSlot) {
  // Both endings run in the same window, so the state is reset at the top of each pass.
  for (const bool anotherProfile : {false, true}) {
    SCOPED_TRACE(anotherProfile ? "the next profile" : "another slot picked on the mouse");
    // Each case from the same start: factory settings, an empty macro.
    ResetAllDefaults(Working());
    *Window().Library().LibraryEntryAt(0) = MacroLibraryEntry{};
    SetFixedText(Window().Library().LibraryEntryAt(0)->Name, u"m1");
    // These snapshots show that the recording lands in neither the slot picked next nor the same
    // slot of profile 1.
    const MacroKeyInfo otherBefore = Working().Profiles[0].MacroKeyInfo[kOtherSlot];
    const MacroKeyInfo nextBefore = Working().Profiles[1].MacroKeyInfo[kRecordedSlot];
    RecordIntoSlot();
    if (anotherProfile) {
      Click(kKeyNext);
    } else {
      PostToMain(kMsgSlotSelected, kSlotSelectedCode, kOtherSlot);
    }
    EXPECT_FALSE(Macros().Editor().Recording());
    ExpectRecorded(Working().Profiles[0].MacroKeyInfo[kRecordedSlot], "the slot recorded for");
    // ButtonDirty[profile][slot] is set to 1 only for the slot that took the macro.
    EXPECT_EQ(Working().ButtonDirty[0][kRecordedSlot], 1);
    EXPECT_EQ(Working().Profiles[0].MacroKeyInfo[kOtherSlot].FunctionCode, otherBefore.FunctionCode)
        << "the slot picked next keeps its function";
    EXPECT_EQ(Working().Profiles[1].MacroKeyInfo[kRecordedSlot].FunctionCode,
              nextBefore.FunctionCode)
        << "the same slot of the next profile keeps its function";
    // The library entry holds the events as well as the slot.
    EXPECT_EQ(Window().Library().LibraryEntryAt(0)->EventCount, 4);
  }
}

TEST_F(RecordingInMainWindowTest, TheMousesOwnButtonsDoNotEndARecording) {
  // The mouse's CPI button pressed while recording: Helper reports the new
  // level (1257), which changes no slot.
  SettingsBlock published{};
  InitBlock(published);
  ResetAllDefaults(published);
  // The window opened by SetUp is closed so that OpenWithMacro can open a new one after the helper
  // has started with the published block.
  window_.reset();
  StartHelper(published);
  OpenWithMacro();
  RecordIntoSlot();
  // Changing CpiStep in the published block and then posting kMsgDeviceStateChanged imitates the
  // device reporting a new CPI level.
  published.Profiles[0].CpiStep = 3;
  Publish(published);
  PostToMain(kMsgDeviceStateChanged);
  EXPECT_EQ(Working().Profiles[0].CpiStep, 3);
  EXPECT_TRUE(Macros().Editor().Recording()) << "the user records on";
  EXPECT_EQ(Macros().Editor().WorkCount(), 4);
  // A second press on the record button stops the recording.
  Press(Macros().RecordButton().hwnd());  // Stop
  ExpectRecorded(Working().Profiles[0].MacroKeyInfo[kRecordedSlot], "the slot recorded for");
}

TEST_F(RecordingInMainWindowTest, ApplyDuringARecordingEndsItAsStopDoesThenApplies) {
  RecordIntoSlot();
  Click(kKeyApply);
  EXPECT_FALSE(Macros().Editor().Recording());
  ExpectRecorded(Working().Profiles[0].MacroKeyInfo[kRecordedSlot], "the working copy");
  ExpectRecorded(SavedProfile(0).MacroKeyInfo[kRecordedSlot], "the saved profile");
  // The library file is read back from the folder to prove that Apply also wrote the macro's
  // events to disk.
  MacroLibraryStore store(Folder() / "sequence.dat");
  MacroLibrary saved;
  store.LoadMacroLibrary(saved);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved.LibraryEntryAt(0)->EventCount, 4) << "sequence.dat";
}

TEST_F(RecordingInMainWindowTest, OkDuringARecordingSavesItInItsSlot) {
  RecordIntoSlot();
  Click(kKeyOk);
  // OK closes the main window, so only the saved profile file is left to check.
  ASSERT_EQ(Window().hwnd(), nullptr);
  ExpectRecorded(SavedProfile(0).MacroKeyInfo[kRecordedSlot], "the saved profile");
}

}  // namespace
}  // namespace mouse::app::testing
