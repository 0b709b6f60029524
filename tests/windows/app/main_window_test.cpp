// Option's main window in process: what it opens with, the profile
// selector, lighting and colour, applying with and without Helper, the wait
// for Helper's answer, and Helper's reloads.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

#include "dist_folder.h"
#include "framework/text.h"
#include "option/app/main_controls.h"
#include "option/page_contract/page_types.h"
#include "option/skin/win32/menu_frame_hook.h"
#include "option_window_fixture.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/ini_file.h"
#include "settings/profile_file.h"
#include "settings/win32/windows_code_page.h"
#include "support/lang/text_ids.h"

namespace mouse::app::testing {
namespace {

SettingsBlock Defaults() {
  SettingsBlock block{};
  InitBlock(block);
  ResetAllDefaults(block);
  return block;
}

// Starts from the defaults for `index`, applies `change`, then writes config/Default<index>.gmp.
// For example, index 0 writes Default0.gmp. The folder is created first because a fresh test
// folder has no config subfolder.
void WriteProfile(const std::filesystem::path& folder, int index,
                  const std::function<void(ProfileRecord&)>& change) {
  ProfileRecord profile{};
  ResetProfileDefaults(profile, index);
  change(profile);
  std::filesystem::create_directories(folder / "config");
  WriteProfileFile(profile, folder / "config" / ("Default" + std::to_string(index) + ".gmp"),
                   win32::WindowsCodePage());
}

TEST_F(OptionWindowTest, OpensOnTheStartPageWithTheCurrentProfilesCaption) {
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(framework::WindowText(Main()), L"TALVO Gaming Mouse");
  EXPECT_EQ(FindWindowW(nullptr, L"TALVO Gaming Mouse"), Main());
  EXPECT_NE(SendMessageW(Main(), WM_GETICON, ICON_BIG, 0), 0);
  EXPECT_NE(SendMessageW(Main(), WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_TRUE(Window().Shaped()) << "cut to the mask's outline";
  EXPECT_FALSE(Window().Attached()) << "no Helper: the files";

  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profile 1/5");
  EXPECT_EQ(CaptionOf(kKeyLanguage), L"EN");
  EXPECT_EQ(CaptionOf(kKeyLanguageHeading), L"Language");
  EXPECT_EQ(CaptionOf(kKeyOk), L"OK");
  // The window opens on profile 1 of 5, so only Next can move.
  EXPECT_FALSE(Enabled(kKeyPrevious));
  EXPECT_TRUE(Enabled(kKeyNext));
  EXPECT_FALSE(Checked(kKeySettings));
  // Every control of the table is in the skin, captioned with its text;
  // captions and pictures are shown, never pressed.
  for (const MainControl& control : kMainControls) {
    const skin::CBitmapBtn* button = Window().Control(control.key);
    ASSERT_NE(button, nullptr) << control.key;
    ASSERT_NE(button->hwnd(), nullptr) << control.key << " is not in the skin";
    // Controls whose action is kNone are only captions or pictures, so they must be disabled.
    if (control.action == MainAction::kNone) {
      EXPECT_FALSE(Enabled(control.key)) << control.key;
    }
    // A text id of 0 means the control has no caption to compare.
    if (control.text != 0) {
      EXPECT_EQ(CaptionOf(control.key), Window().Text(control.text)) << control.key;
    }
  }

  EXPECT_EQ(Window().ShownContentPage(), ContentPage::kStart);
  EXPECT_TRUE(IsWindowVisible(Window().Page(ContentPage::kStart)->hwnd()));
  // At start the speed page is hidden, while the layout and settings pages are shown next to the
  // start page.
  EXPECT_FALSE(IsWindowVisible(Recorded(MainPageId::kSpeed)->hwnd()));
  EXPECT_TRUE(IsWindowVisible(Recorded(MainPageId::kLayout)->hwnd()));
  EXPECT_TRUE(IsWindowVisible(Recorded(MainPageId::kSetPage)->hwnd()));
  EXPECT_FALSE(Window().ButtonTabsShown());
  EXPECT_EQ(Recorded(MainPageId::kSetPage)->tab, 0);
  EXPECT_EQ(Recorded(MainPageId::kSetButtonPage)->tab, 0);
  // Every page is built (the hidden ones right after the window shows), in
  // its area, and starts from the working copy.
  for (const MainPage& row : kMainPages) {
    const HWND page = Recorded(row.id)->hwnd();
    ASSERT_NE(page, nullptr) << row.name;
    // Each page must have logged a Refresh, which is how the recording page shows it was filled
    // from the working copy.
    EXPECT_NE(std::find(log_.begin(), log_.end(), std::string(row.name) + ".Refresh"), log_.end())
        << row.name;
    RECT placed{};
    GetWindowRect(page, &placed);
    // The window rectangle is in screen coordinates. Mapping its two corner points into the main
    // window makes its top-left comparable with the table's area.
    MapWindowPoints(nullptr, Main(), reinterpret_cast<POINT*>(&placed), 2);
    EXPECT_EQ(placed.left, row.area.left) << row.name;
    EXPECT_EQ(placed.top, row.area.top) << row.name;
  }
}

// Every file of the configuration folder and its bytes.
std::map<std::filesystem::path, std::string> FilesIn(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // sequence.dat, the macro library file the fixture sets, is left out of the snapshot. Only
    // regular files are read.
    if (!entry.is_regular_file() || entry.path().filename() == "sequence.dat") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // Reads the whole file in binary, so the comparison is byte for byte. `{}` is the
    // end-of-stream iterator.
    files[entry.path()] = std::string((std::istreambuf_iterator<char>(in)), {});
  }
  return files;
}

TEST_F(OptionWindowTest, MenusAreFramedFromTheFirstPaintUntilTheWindowCloses) {
  // The hook must not exist before the window does, so the check after painting proves the window
  // installed it.
  ASSERT_FALSE(skin::MenuFrameHook::Installed());
  ASSERT_TRUE(OpenWindow());
  EXPECT_TRUE(skin::MenuFrameHook::Installed()) << "in place once the window has painted";
  DestroyWindow(Main());
  EXPECT_FALSE(skin::MenuFrameHook::Installed()) << "the window takes it away as it closes";
}

TEST_F(OptionWindowTest, APageAskedForBeforeItsTurnIsBuiltAtOnceAndLaterOnesShowTheChosenSlot) {
  // Returns right after the first paint, before the hidden pages are built.
  ASSERT_TRUE(OpenWindow(/*waitForHiddenPages=*/false));
  EXPECT_EQ(Recorded(MainPageId::kMacroManager)->hwnd(), nullptr)
      << "hidden pages wait for the first paint";

  // The choosers are built last; a slot holding a macro
  // asks for it, and for the button tabs, before any hidden page exists.
  Working().Profiles[0].MacroKeyInfo[9].FunctionCode = 16;
  PostToMain(kMsgSlotSelected, kSlotSelectedCode, 9);
  ASSERT_NE(Recorded(MainPageId::kMacroManager)->hwnd(), nullptr);
  EXPECT_TRUE(IsWindowVisible(Recorded(MainPageId::kMacroManager)->hwnd()));
  EXPECT_TRUE(Window().ButtonTabsShown());
  // Both entries come from the same log, so comparing the iterators compares the order the calls
  // were made in.
  const auto refreshed = std::find(log_.begin(), log_.end(), "macroManager.Refresh");
  const auto shown = std::find(log_.begin(), log_.end(), "macroManager.ShowRecord");
  EXPECT_TRUE(refreshed < shown) << "built from the working copy, then shown the slot";

  // Once the remaining hidden pages exist, each chooser built later must have been shown slot 9 as
  // well.
  ASSERT_TRUE(PumpUntil([this] { return Window().HiddenPagesBuilt(); }, 30000));
  for (RecordingPage* chooser :
       {Recorded(MainPageId::kMouseFunctions), Recorded(MainPageId::kKeyCommand),
        Recorded(MainPageId::kMacroManager), Recorded(MainPageId::kKeyFunctions)}) {
    EXPECT_EQ(chooser->shownSlot, 9) << "a chooser built later shows the slot being edited";
  }
  EXPECT_EQ(Window().ShownContentPage(), ContentPage::kMacroManager);
  EXPECT_FALSE(IsWindowVisible(Recorded(MainPageId::kKeyFunctions)->hwnd()))
      << "built pages stay hidden";
}

TEST_F(OptionWindowTest, ProfileArrowsStopAtTheEndsAndChangeOnlyTheWorkingCopy) {
  ASSERT_TRUE(OpenWindow());
  // Apply writes the files first, so the snapshot has something that Cancel could change.
  Click(kKeyApply);  // the configuration files exist
  const auto before = FilesIn(Folder());
  ASSERT_TRUE(before.count(Folder() / "config.ini"));
  ASSERT_TRUE(before.count(Folder() / "config" / "Default4.gmp"));
  Click(kKeyColour0 + 3);
  // Five presses from profile 1 stop at the last one: CurrentProfile is zero-based, so 4 is shown
  // as 5/5 and the extra press does nothing.
  for (int press = 0; press < 5; ++press) Click(kKeyNext);
  EXPECT_EQ(Working().CurrentProfile, 4);
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profile 5/5");
  EXPECT_FALSE(Enabled(kKeyNext));
  EXPECT_TRUE(Enabled(kKeyPrevious));
  Click(kKeyPrevious);
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profile 4/5");
  EXPECT_TRUE(Enabled(kKeyNext));

  // An edit is made to the working copy just before Cancel, so a save would show up in the file
  // comparison.
  Working().Profiles[4].CpiStep = 3;
  Click(kKeyCancel);
  EXPECT_EQ(Window().hwnd(), nullptr) << "Cancel closes";
  const auto after = FilesIn(Folder());
  EXPECT_EQ(after.size(), before.size()) << "and saves nothing";
  // Every file must still exist with the same bytes.
  for (const auto& [file, bytes] : before) {
    EXPECT_TRUE(after.count(file) && after.at(file) == bytes) << file << " changed";
  }
}

TEST_F(OptionWindowTest, EnterAndEscapeAreNeitherOkNorCancel) {
  StartHelper(Defaults());
  ASSERT_TRUE(OpenWindow());
  Click(kKeyColour0 + 3);
  SetForegroundWindow(Main());
  // The keys as a keyboard gives them, to the window and to its OK and
  // Cancel buttons in turn.
  for (const HWND focus :
       {Main(), Window().Control(kKeyOk)->hwnd(), Window().Control(kKeyCancel)->hwnd()}) {
    SetFocus(focus);
    for (const WORD key : {WORD{VK_RETURN}, WORD{VK_ESCAPE}}) {
      // Each key is sent as a key-down followed by a key-up. A zero flag means down. SendInput
      // goes to the foreground window, which is why the window was brought forward first.
      INPUT input[2] = {};
      for (INPUT& event : input) {
        event.type = INPUT_KEYBOARD;
        event.ki.wVk = key;
      }
      input[1].ki.dwFlags = KEYEVENTF_KEYUP;
      ASSERT_EQ(SendInput(2, input, sizeof(INPUT)), 2u);
      Pump(150);
      ASSERT_NE(Window().hwnd(), nullptr) << "neither key closes the window";
    }
  }
  // Colour button 3 was clicked before the keys, so an apply or save would have shown up here.
  EXPECT_TRUE(helper_->Of(kMsgApplySettings).empty()) << "nor applies";
  EXPECT_FALSE(std::filesystem::exists(Folder() / "config.ini"));
  EXPECT_EQ(Working().Profiles[0].ColorOptions1, 2) << "the edit is still there";
}

TEST_F(OptionWindowTest, LightingAndColourButtonsWriteTheProfileAndHighlightOneButton) {
  ASSERT_TRUE(OpenWindow());
  // Colour button 3 sets the colour flag and stores option 2. Button 5 stores 4 in the apply test
  // below, so button i gives i - 1 in those cases.
  Click(kKeyColour0 + 3);
  const ProfileRecord& profile = Working().Profiles[0];
  EXPECT_EQ(profile.ColorFlag, 1);
  EXPECT_EQ(profile.ColorOptions1, 2);
  // Exactly one of the seven colour buttons is checked.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(Checked(kKeyColour0 + i), i == 3) << i;
  // Button 0 clears the colour flag instead of storing an option.
  Click(kKeyColour0);
  EXPECT_EQ(profile.ColorFlag, 0);
  EXPECT_TRUE(Checked(kKeyColour0));

  // Off clears both the switch and the type. Button A turns the switch on with type 0.
  Click(kKeyLightingOff);
  EXPECT_EQ(profile.LightEffectSwitch1, 0);
  EXPECT_EQ(profile.LightEffectType1, 0);
  Click(kKeyLightingA);
  EXPECT_EQ(profile.LightEffectSwitch1, 1);
  EXPECT_EQ(profile.LightEffectType1, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Checked(kKeyLightingA + i), i == 0) << i;
}

TEST_F(OptionWindowTest, AStoredColourWithoutAButtonHighlightsNone) {
  // 9 is stored as the colour option of profile 1. The check below expects none of the seven
  // buttons to match it.
  WriteProfile(Folder(), 0, [](ProfileRecord& p) {
    p.ColorFlag = 1;
    p.ColorOptions1 = 9;
  });
  ASSERT_TRUE(OpenWindow());
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(Checked(kKeyColour0 + i)) << i;
}

TEST_F(OptionWindowTest, WithoutTheLanguageModuleTheWindowOpensWithEmptyTexts) {
  // The test folder holds no such module, so loading it fails and every text lookup is empty.
  environment_.languageModule = Folder() / "Lang.dll";
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(CaptionOf(kKeyOk), L"");
  EXPECT_EQ(CaptionOf(kKeyLanguageHeading), L"");
  // The profile name comes from the profile record, not from the module, so it stays.
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profile 1/5") << "the profile's own name";
  EXPECT_EQ(Window().Text(kTextMainOk), L"");
}

// With the German module every text of the window is German: the captions,
// the short name of the language, the name of a profile never renamed (the
// files keep the factory name) and the tooltips the skin names by number.
TEST_F(OptionWindowTest, WithTheGermanModuleTheWindowShowsGermanTexts) {
  environment_.languageModule = mouse::testing::DistFolder() / "Lang_DE.dll";
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(CaptionOf(kKeyLanguage), L"DE");
  EXPECT_EQ(CaptionOf(kKeyLanguageHeading), L"Sprache");
  EXPECT_EQ(CaptionOf(kKeyApply), L"Senden");
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profil 1/5");
  // Only the shown caption is translated. The working copy keeps the factory name, as the files
  // do.
  EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), kFactoryProfileName);
  const struct {
    int key;
    const wchar_t* tip;
  } tips[] = {{kKeyApply, L"\u00C4nderungen an die Maus senden"},
              {kKeyPrevious, L"Vorheriges Profil"},
              {kKeySettings, L"Informationen und Werkseinstellungen"}};
  for (const auto& t : tips) {
    EXPECT_EQ(TipOf(t.key), t.tip) << "key " << t.key;
  }
}

TEST_F(OptionWindowTest, ApplyWithoutHelperSavesTheFilesAndDoesNotWait) {
  ASSERT_TRUE(OpenWindow());
  // Next selects profile index 1. Colour button 3 then stores option 2 there, and Apply writes it.
  Click(kKeyNext);
  Click(kKeyColour0 + 3);
  Click(kKeyApply);
  EXPECT_FALSE(Window().Waiting());
  EXPECT_NE(GetCapture(), Main());
  const SettingsBlock files = LoadFiles();
  EXPECT_EQ(files.CurrentProfile, 1);
  EXPECT_EQ(files.Profiles[1].ColorFlag, 1);
  EXPECT_EQ(files.Profiles[1].ColorOptions1, 2);
  // What was applied is also kept as the last applied block.
  EXPECT_EQ(Window().Blocks().lastApplied().Profiles[1].ColorOptions1, 2);

  // Colour button 5 stores 4. OK must save it before the window closes.
  Click(kKeyColour0 + 5);
  Click(kKeyOk);
  EXPECT_EQ(Window().hwnd(), nullptr) << "OK applies, then closes";
  EXPECT_EQ(LoadFiles().Profiles[1].ColorOptions1, 4);
}

TEST_F(OptionWindowTest, ApplyToHelperPublishesTheChangesAndWaitsForItsAnswer) {
  StartHelper(Defaults());
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(Window().Attached());
  Click(kKeyColour0 + 3);
  Click(kKeyApply);
  // Waits for the first apply message. Its wParam of 0 marks an apply without the data block,
  // unlike the restore case below.
  const auto applies = AppliesReceived(1);
  ASSERT_EQ(applies.size(), 1u);
  EXPECT_EQ(applies[0].wParam, 0u);
  const SettingsBlock shared = Shared();
  EXPECT_EQ(shared.Profiles[0].ColorOptions1, 2);
  // Only profile 0 was changed, so only its dirty flag is set.
  EXPECT_EQ(shared.SettingsDirty[0], 1) << "the changed profile is marked for Helper";
  EXPECT_EQ(shared.SettingsDirty[1], 0);
  EXPECT_EQ(LoadFiles().Profiles[0].ColorOptions1, 2) << "the files are saved too";
  EXPECT_TRUE(Window().Waiting());
  // While Helper applies, the window holds the mouse capture and disables OK and Apply, so a
  // second apply cannot start.
  EXPECT_EQ(GetCapture(), Main()) << "the mouse is held while Helper applies";
  EXPECT_FALSE(Enabled(kKeyOk));
  EXPECT_FALSE(Enabled(kKeyApply));

  // Helper's answer ends the wait, which releases the capture and enables both buttons again.
  PostToMain(kMsgApplyDone);
  EXPECT_FALSE(Window().Waiting());
  EXPECT_NE(GetCapture(), Main());
  EXPECT_TRUE(Enabled(kKeyOk));
  EXPECT_TRUE(Enabled(kKeyApply));
}

TEST_F(OptionWindowTest, AnApplyAskedForDuringTheWaitRunsOnceHelperHasAnswered) {
  StartHelper(Defaults());
  ASSERT_TRUE(OpenWindow());
  Click(kKeyColour0 + 3);
  Click(kKeyApply);
  ASSERT_EQ(AppliesReceived(1).size(), 1u);
  ASSERT_TRUE(Window().Waiting());

  // The capture went to another program meanwhile: the user changes the
  // colour again and the settings page asks for the factory settings.
  ReleaseCapture();
  Click(kKeyColour0 + 5);
  Click(kKeyApply);
  // Posting this message with 0, 0 makes the settings page ask for the factory settings.
  PostToMain(kMsgAssignment, 0, 0);
  Pump(200);
  // Only the first apply message has arrived, and the shared block still holds what Helper took
  // with it.
  EXPECT_EQ(helper_->Of(kMsgApplySettings).size(), 1u) << "nothing more while Helper applies";
  EXPECT_EQ(Shared().Profiles[0].ColorOptions1, 2) << "the view keeps what Helper takes";

  PostToMain(kMsgApplyDone);
  // After the answer, the queued colour change and restore go out as one apply. wParam 1 shows
  // that the data block was sent.
  const auto applies = AppliesReceived(2);
  ASSERT_EQ(applies.size(), 2u) << "the requests made during the wait become one apply";
  EXPECT_EQ(applies[1].wParam, 1u) << "a restore among them sends the data block";
  EXPECT_EQ(Shared().CurrentProfile, 0);
  EXPECT_EQ(Shared().ProfileDirty, 1);
  EXPECT_EQ(LoadFiles().Profiles[0].ColorOptions1, Working().Profiles[0].ColorOptions1);
  // The combined apply starts its own wait, which the second answer ends without a third message.
  EXPECT_TRUE(Window().Waiting()) << "the new apply waits for its own answer";
  PostToMain(kMsgApplyDone);
  Pump(200);
  EXPECT_EQ(helper_->Of(kMsgApplySettings).size(), 2u);
  EXPECT_FALSE(Window().Waiting());
}

TEST_F(OptionWindowTest, TheWaitEndsWhenHelpersWindowDisappears) {
  StartHelper(Defaults());
  ASSERT_TRUE(OpenWindow());
  Click(kKeyApply);
  ASSERT_TRUE(Window().Waiting());
  StopHelperWindow();
  EXPECT_TRUE(PumpUntil([&] { return !Window().Waiting(); }, 3000));
  EXPECT_NE(GetCapture(), Main());
}

TEST_F(OptionWindowTest, OptionShowsHelpersBlockRatherThanTheFiles) {
  // The files and the shared block give profile 1 different names. The caption shows which source
  // was loaded.
  WriteProfile(Folder(), 0, [](ProfileRecord& p) { SetFixedText(p.ProFileName, u"Files"); });
  SettingsBlock published = Defaults();
  SetFixedText(published.Profiles[0].ProFileName, u"Helper's");
  StartHelper(published);
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Helper's 1/5");
}

TEST_F(OptionWindowTest, HelperFindsTheWindowWhileItIsBeingBuilt) {
  SettingsBlock published = Defaults();
  StartHelper(published);
  // Helper's read-back ends while Option builds its pages: Helper finds the
  // window by its title and posts 1254, which Option handles once built.
  bool posted = false;
  // Wraps the fixture's page builder, captured by value so it can still be called. On the first
  // page built, it publishes a renamed profile and posts the read-back message to the window it
  // finds by its title. `posted` keeps this to one time.
  environment_.createPage = [&, buildPage = environment_.createPage](MainPageId id,
                                                                     PageHost& host) {
    if (!posted) {
      posted = true;
      SetFixedText(published.Profiles[0].ProFileName, u"Read back");
      Publish(published);
      const HWND found = FindWindowW(nullptr, L"TALVO Gaming Mouse");
      EXPECT_NE(found, nullptr);
      PostMessageW(found, kMsgReadBackDone, 0, 0);
    }
    return buildPage(id, host);
  };
  ASSERT_TRUE(OpenWindow());
  // The message waits until the window is built. The caption then shows the published name.
  EXPECT_TRUE(PumpUntil([&] { return CaptionOf(kKeyProfile) == L"Read back 1/5"; }, 2000));
}

TEST_F(OptionWindowTest, AProfileChangeDropsEditsWhileADeviceChangeKeepsThem) {
  SettingsBlock published = Defaults();
  StartHelper(published);
  ASSERT_TRUE(OpenWindow());
  SetFixedText(Working().Profiles[0].ProFileName, u"Edited");
  Working().Profiles[1].TiltSpeed = 9;

  // Changes three device values in the shared block. The device message must bring them into the
  // working copy while the local edits to the name and tilt speed stay.
  published.Profiles[0].CpiStep = 3;
  published.Profiles[0].Sensitivity_X = 17;
  published.Profiles[0].PollingRate = 2;
  Publish(published);
  // The log is cleared so that the speed page's Refresh found below comes from this message.
  log_.clear();
  PostToMain(kMsgDeviceStateChanged);
  EXPECT_EQ(Working().Profiles[0].CpiStep, 3);
  EXPECT_EQ(Working().Profiles[0].Sensitivity_X, 17);
  EXPECT_EQ(Working().Profiles[0].PollingRate, 2);
  EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), u"Edited") << "1257 keeps the edits";
  EXPECT_EQ(Working().Profiles[1].TiltSpeed, 9);
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Edited 1/5");
  EXPECT_NE(std::find(log_.begin(), log_.end(), "speed.Refresh"), log_.end());

  // Switching to profile 3 in the shared block and posting the profile change replaces the working
  // copy, so the edits are gone.
  published.CurrentProfile = 2;
  Publish(published);
  PostToMain(kMsgProfileChanged);
  EXPECT_EQ(Working().CurrentProfile, 2);
  EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), u"Profile") << "1255 drops the edits";
  EXPECT_NE(Working().Profiles[1].TiltSpeed, 9);
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profile 3/5");
  EXPECT_TRUE(Enabled(kKeyPrevious));
}

TEST_F(OptionWindowTest, AReadBackBringsItsMacrosIntoTheLibraryBeforeThePagesRefresh) {
  SettingsBlock published = Defaults();
  StartHelper(published);
  ASSERT_TRUE(OpenWindow());
  ASSERT_EQ(Window().Library().size(), 0u);

  // Profile 2, slot 4 is published with function code 16, a macro name and two events. The
  // read-back must add it to the empty library.
  MacroKeyInfo& button = published.Profiles[1].MacroKeyInfo[4];
  button.FunctionCode = 16;
  SetFixedText(button.MacroName, u"Burst");
  button.EventCount = 2;
  button.Events[0] = {0x04, kActionPress, 30};
  button.Events[1] = {0x04, kActionRelease, 0};
  Publish(published);
  PostToMain(kMsgReadBackDone);
  EXPECT_EQ(Window().Library().size(), 1u);
  // RecordingPage stores the library size when Refresh runs, so a value of 1 shows the library was
  // filled before the pages refreshed.
  EXPECT_EQ(Recorded(MainPageId::kMacroManager)->librarySizeAtRefresh, 1u)
      << "the macro page sees the synchronised library when it refreshes";
}

}  // namespace
}  // namespace mouse::app::testing
