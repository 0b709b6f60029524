// The main window's dialogs in process: renaming the profile, the program
// tied to it, export and import, and what happens when Helper closes Option
// or reloads the settings while a dialog is open.
#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "dist_folder.h"
#include "option/app/main_controls.h"
#include "option/app/win32/dlg_prog_sel.h"
#include "option/app/win32/dlg_rename.h"
#include "option_window_fixture.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/ini_file.h"
#include "settings/profile_file.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::app::testing {
namespace {

// The edit ids are taken from the dialog classes, so the tests follow them if they change.
constexpr int kRenameEdit = CDlgRename::kEditId;
constexpr int kProgramEdit = CDlgProgSel::kEditId;

// Writes the given bytes as they are. It places files the profile writer would never produce, such
// as stale keys, an extra section or a file that is not a profile.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  mouse::testing::WriteBytes(path, text);
}

TEST_F(OptionWindowTest, RenameTakesTheNameOnEnterAndKeepsTheOldOneOtherwise) {
  ASSERT_TRUE(OpenWindow());
  enum class End { kEnter, kEscape, kCloseButton, kCancelButton, kOkButton };
  struct Case {
    const char* what;
    std::wstring typed;
    End end;
    std::u16string stored;
  };
  // The cases run in order on profile 0, and each one starts from the name the previous case left.
  // The first name holds characters beyond ASCII, to check that they survive the edit and the
  // store.
  const Case cases[] = {
      {"Enter", L"Zo\u00EB\u2019s 1", End::kEnter, u"Zo\u00EB\u2019s 1"},
      {"Escape", L"Other", End::kEscape, u"Zo\u00EB\u2019s 1"},
      {"close button", L"Other", End::kCloseButton, u"Zo\u00EB\u2019s 1"},
      {"cancel button", L"Other", End::kCancelButton, u"Zo\u00EB\u2019s 1"},
      {"OK with blanks only", L"   ", End::kOkButton, u"Zo\u00EB\u2019s 1"},
      {"OK", L"  Sniper  ", End::kOkButton, u"Sniper"},
  };
  for (const Case& c : cases) {
    std::wstring shownAtOpen;
    LRESULT limit = 0;
    // The action runs inside the rename dialog's own loop. It reads the name shown and the edit's
    // limit, types the case's text, and then ends the dialog in the way the case names.
    OnNextDialog([&](HWND dialog) {
      shownAtOpen = EditText(dialog, kRenameEdit);
      limit = SendDlgItemMessageW(dialog, kRenameEdit, EM_GETLIMITTEXT, 0, 0);
      SetEditText(dialog, kRenameEdit, c.typed);
      const HWND edit = GetDlgItem(dialog, kRenameEdit);
      switch (c.end) {
        case End::kEnter:
          PostKey(edit, WM_KEYDOWN, VK_RETURN);
          break;
        case End::kEscape:
          PostKey(edit, WM_KEYDOWN, VK_ESCAPE);
          break;
        case End::kCloseButton:
          // In Restore.ini, keys 3, 2 and 1 are the close, cancel and OK buttons, as these cases
          // use them.
          ClickButton(DialogControl(dialog, u"Restore.ini", 3));
          break;
        case End::kCancelButton:
          ClickButton(DialogControl(dialog, u"Restore.ini", 2));
          break;
        case End::kOkButton:
          ClickButton(DialogControl(dialog, u"Restore.ini", 1));
          break;
      }
    });
    // The name is read before the click, so it is the name the dialog must show when it opens.
    const std::u16string before(FixedText(Working().Profiles[0].ProFileName));
    Click(kKeyRename);
    Pump(100);
    // The char16_t to wchar_t copy keeps each unit, because both are 16 bits wide on Windows.
    EXPECT_EQ(shownAtOpen, std::wstring(before.begin(), before.end())) << c.what;
    EXPECT_EQ(limit, 249) << "the edit holds what the profile's name can";
    EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), c.stored) << c.what;
    // Profile index 0 is shown as "1/5" after the name. For example, "Sniper" becomes "Sniper
    // 1/5".
    const std::u16string caption = c.stored + u" 1/5";
    EXPECT_EQ(CaptionOf(kKeyProfile), std::wstring(caption.begin(), caption.end())) << c.what;
  }
  // Only Apply writes Default0.gmp. Reading it back shows the last name stored, "Sniper".
  Click(kKeyApply);
  ProfileRecord saved{};
  ReadProfileFile(saved, Folder() / "config" / "Default0.gmp", win32::WindowsCodePage());
  EXPECT_EQ(FixedText(saved.ProFileName), u"Sniper");
}

// The rename dialog shows a profile never renamed under the user's word
// for it; confirming that unchanged keeps the factory name in the files.
TEST_F(OptionWindowTest, ConfirmingTheShownDefaultNameKeepsTheStoredName) {
  // Under the French module, a profile that was never renamed shows as "Profil". Confirming it
  // unchanged must keep kFactoryProfileName in the block and the file, while the caption stays
  // translated.
  environment_.languageModule = mouse::testing::DistFolder() / "Lang_FR.dll";
  ASSERT_TRUE(OpenWindow());
  std::wstring shownAtOpen;
  OnNextDialog([&](HWND dialog) {
    shownAtOpen = EditText(dialog, kRenameEdit);
    ClickButton(DialogControl(dialog, u"Restore.ini", 1));
  });
  Click(kKeyRename);
  Pump(100);
  EXPECT_EQ(shownAtOpen, L"Profil");
  EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), kFactoryProfileName);
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profil 1/5");
  Click(kKeyApply);
  ProfileRecord saved{};
  ReadProfileFile(saved, Folder() / "config" / "Default0.gmp", win32::WindowsCodePage());
  EXPECT_EQ(FixedText(saved.ProFileName), kFactoryProfileName);
}

TEST_F(OptionWindowTest, TheProgramButtonTiesTheConfirmedProgramToTheProfile) {
  ASSERT_TRUE(OpenWindow());
  // Next makes profile 1 current, so the program must land in Profiles[1].GameFile.
  Click(kKeyNext);
  LRESULT limit = 0;
  OnNextDialog([&](HWND dialog) {
    limit = SendDlgItemMessageW(dialog, kProgramEdit, EM_GETLIMITTEXT, 0, 0);
    SetEditText(dialog, kProgramEdit, L"C:\\Games\\Arena\\arena.exe");
    PostKey(GetDlgItem(dialog, kProgramEdit), WM_KEYDOWN, VK_RETURN);
  });
  Click(kKeyProgram);
  Pump(100);
  // The program edit takes at most 499 characters.
  EXPECT_EQ(limit, 499);
  EXPECT_EQ(FixedText(Working().Profiles[1].GameFile), u"C:\\Games\\Arena\\arena.exe");

  // Browsing fills the edit; cancelling afterwards keeps the old program.
  dialogs_.programAnswers.push_back(std::filesystem::path(L"D:\\Other\\tool.exe"));
  std::wstring browsed;
  // Key 2 of ProgSel.ini is the browse button. The scripted dialog answers from the queued path,
  // and the pump lets the edit fill before Escape cancels the whole dialog.
  OnNextDialog([&](HWND dialog) {
    ClickButton(DialogControl(dialog, u"ProgSel.ini", 2));
    Pump(50);
    browsed = EditText(dialog, kProgramEdit);
    PostKey(GetDlgItem(dialog, kProgramEdit), WM_KEYDOWN, VK_ESCAPE);
  });
  Click(kKeyProgram);
  Pump(100);
  EXPECT_EQ(browsed, L"D:\\Other\\tool.exe");
  EXPECT_EQ(FixedText(Working().Profiles[1].GameFile), u"C:\\Games\\Arena\\arena.exe");
}

TEST_F(OptionWindowTest, ExportWritesOnlyTheProfileKeysWithItsTraces) {
  ASSERT_TRUE(OpenWindow());
  // Two clicks on Next make profile index 2 current. Its name is changed in the working block
  // only, without being applied.
  Click(kKeyNext);
  Click(kKeyNext);
  SetFixedText(Working().Profiles[2].ProFileName, u"Not applied yet");
  const auto target = Folder() / "mine.gmp";
  // The target already holds a stale key, a CpiStep and an extra section. Export must rewrite the
  // whole file, so none of them is left.
  WriteText(target, "[Setting]\r\nOld=1\r\nCpiStep=77\r\n[Extra]\r\nKey=1\r\n");
  dialogs_.exportAnswers.push_back(target);
  Click(kKeyExport);
  ASSERT_EQ(dialogs_.folders.size(), 1u);
  EXPECT_EQ(dialogs_.folders[0], Folder() / "config") << "the dialog starts in config";

  const win32::WindowsCodePage ansi;
  const IniDocument exported = LoadIniFile(target, ansi);
  EXPECT_EQ(exported.Keys(u"Setting").size(), ProfileKeys().size());
  EXPECT_FALSE(exported.Find(u"Setting", u"Old").has_value());
  EXPECT_TRUE(exported.Keys(u"Extra").empty());
  EXPECT_EQ(exported.GetString(u"Setting", u"ProFileName"), u"Not applied yet");
  // Profile index 2 has the section "Profile3". FileName gets the file's stem, "mine", without its
  // extension.
  EXPECT_EQ(LoadIniFile(Folder() / "config.ini", ansi).GetString(u"Profile3", u"FileName"),
            u"mine");
  EXPECT_TRUE(std::filesystem::exists(Folder() / "config" / "Default2.gkp"));
  EXPECT_FALSE(std::filesystem::exists(Folder() / "config" / "Default2.gmp"))
      << "export applies nothing";

  // The export queue is empty now, so this dialog answers as cancelled and the file keeps its
  // contents.
  Click(kKeyExport);  // cancelled: nothing written
  EXPECT_EQ(LoadIniFile(target, ansi).GetString(u"Setting", u"ProFileName"), u"Not applied yet");
}

// The edit of the system's file dialog that takes the file's name: the
// only visible edit in it (inside the name's combo box).
HWND FileNameEdit(HWND dialog) {
  // EnumChildWindows walks every descendant, not only direct children. The callback stops at the
  // first visible window whose class is "Edit" in any letter case, and found stays null when there
  // is none.
  HWND found = nullptr;
  EnumChildWindows(
      dialog,
      [](HWND window, LPARAM data) -> BOOL {
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (lstrcmpiW(name, L"Edit") != 0 || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

TEST_F(OptionWindowTest, TheSystemsSaveDialogAddsTheExtensionAndAsksBeforeOverwriting) {
  // With no scripted dialogs, Option opens the system's own file dialogs, and the test drives them
  // by their windows.
  environment_.fileDialogs = nullptr;  // the dialogs Option runs for the user
  std::filesystem::create_directories(Folder() / "config");
  ASSERT_TRUE(OpenWindow());
  const auto mine = Folder() / "config" / "mine.gmp";
  const win32::WindowsCodePage ansi;
  const auto exportedName = [&] {
    ProfileRecord profile{};
    ReadProfileFile(profile, mine, ansi);
    return std::u16string(FixedText(profile.ProFileName));
  };
  enum class Prompt { kNone, kReplace, kKeep };
  int prompts = 0;
  // The user types "mine" and presses Save; an overwrite prompt, if one
  // comes, is answered Yes (replace) or No (and the save dialog is then
  // cancelled).
  const auto exportAs = [&](Prompt answer) {
    bool typed = false;
    OnNextDialog([&, answer](HWND dialog) {
      const HWND edit = FileNameEdit(dialog);
      // If no name box is found, the dialog is cancelled so the export cannot hang. typed then
      // stays false, and the assertion below fails.
      if (edit == nullptr) {
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      SetWindowTextW(edit, L"mine");
      typed = true;
      if (answer != Prompt::kNone) {
        // The overwrite prompt is owned by the save dialog, not by the main window. With No, the
        // next dialog the main window owns gets IDCANCEL.
        testing::OnNextDialog(dialog, [&, answer](HWND prompt) {
          ++prompts;
          PostMessageW(prompt, WM_COMMAND, answer == Prompt::kReplace ? IDYES : IDNO, 0);
          if (answer == Prompt::kKeep) {
            OnNextDialog([](HWND again) { PostMessageW(again, WM_COMMAND, IDCANCEL, 0); });
          }
        });
      }
      // IDOK with BN_CLICKED and the button's handle is what a click on the button itself would
      // send.
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    });
    Click(kKeyExport);
    ASSERT_TRUE(typed) << "the name box of the save dialog";
  };

  SetFixedText(Working().Profiles[0].ProFileName, u"First");
  // The first export targets a file that does not exist yet. No prompt comes, ".gmp" is added, and
  // profile index 0 is recorded under "Profile1".
  exportAs(Prompt::kNone);
  ASSERT_TRUE(std::filesystem::exists(mine)) << "\"mine\" is saved as mine.gmp";
  EXPECT_FALSE(std::filesystem::exists(Folder() / "config" / "mine"));
  EXPECT_EQ(exportedName(), u"First");
  EXPECT_EQ(prompts, 0) << "a new file needs no question";
  EXPECT_EQ(LoadIniFile(Folder() / "config.ini", ansi).GetString(u"Profile1", u"FileName"),
            u"mine");

  SetFixedText(Working().Profiles[0].ProFileName, u"Second");
  // The name is changed to "Second", but No keeps the file, so the exported name stays "First".
  // Only Yes replaces it.
  exportAs(Prompt::kKeep);
  EXPECT_EQ(prompts, 1) << "overwriting asks";
  EXPECT_EQ(exportedName(), u"First") << "No keeps the file";

  exportAs(Prompt::kReplace);
  EXPECT_EQ(prompts, 2);
  EXPECT_EQ(exportedName(), u"Second") << "Yes replaces it";
}

// The system's open and save dialogs name the kind of file in the user's
// language.
TEST_F(OptionWindowTest, TheSystemsDialogsNameTheKindOfFileInTheUsersLanguage) {
  environment_.fileDialogs = nullptr;
  environment_.languageModule = mouse::testing::DistFolder() / "Lang_DE.dll";
  std::filesystem::create_directories(Folder() / "config");
  ASSERT_TRUE(OpenWindow());
  // The file-type combo (cmb1) is read in both the open and the save dialog. Its length is checked
  // first so the text fits the 256-character buffer.
  for (const int key : {kKeyImport, kKeyExport}) {
    std::wstring kind;
    OnNextDialog([&](HWND dialog) {
      const HWND types = GetDlgItem(dialog, cmb1);
      wchar_t text[256] = {};
      if (types != nullptr && SendMessageW(types, CB_GETLBTEXTLEN, 0, 0) < 256) {
        SendMessageW(types, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
      }
      kind = text;
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    Click(key);
    EXPECT_EQ(kind, L"Gaming-Maus-Profil (*.gmp)") << "key " << key;
  }
}

TEST_F(OptionWindowTest, ImportReplacesTheCurrentProfileAndRefusesOtherFiles) {
  ASSERT_TRUE(OpenWindow());
  ProfileRecord source{};
  ResetProfileDefaults(source, 3);
  SetFixedText(source.ProFileName, u"Imported");
  source.MacroKeyInfo[5].FunctionCode = 16;
  SetFixedText(source.MacroKeyInfo[5].MacroName, u"Spray");
  source.MacroKeyInfo[5].EventCount = 2;
  source.MacroKeyInfo[5].Events[0] = {0x2C, kActionPress, 10};
  source.MacroKeyInfo[5].Events[1] = {0x2C, kActionRelease, 0};
  WriteProfileFile(source, Folder() / "in.gmp", win32::WindowsCodePage());
  WriteText(Folder() / "notes.gmp", "[Setting]\r\nSomething=1\r\n");

  // notes.gmp has a Setting section but is not a profile. The import must refuse it and leave
  // every byte of the block unchanged.
  dialogs_.importAnswers.push_back(Folder() / "notes.gmp");
  const SettingsBlock before = Working();
  Click(kKeyImport);
  EXPECT_EQ(std::memcmp(&before, &Working(), sizeof before), 0) << "not a profile: refused";

  dialogs_.importAnswers.push_back(Folder() / "in.gmp");
  log_.clear();
  Click(kKeyImport);
  EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), u"Imported");
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Imported 1/5");
  for (int p = 0; p < kProfileCount; ++p) {
    // Only profile 0, the current one, gets its button flags set. The other profiles stay
    // untouched.
    for (int b = 0; b < kButtonCount; ++b) EXPECT_EQ(Working().ButtonDirty[p][b], p == 0 ? 1 : 0);
  }
  // The imported slot's macro "Spray" is added to the library, and is found as its first entry.
  EXPECT_EQ(Window().Library().FindByName(u"Spray"), 0) << "the library learns its macro";
  EXPECT_NE(std::find(log_.begin(), log_.end(), "speed.Refresh"), log_.end());

  // Cancel discards the import, so no profile file is written for profile 0.
  Click(kKeyCancel);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "config" / "Default0.gmp"))
      << "an import is applied only with OK or Apply";
}

TEST_F(OptionWindowTest, HelpersCloseEndsAnOpenDialogFirstThenTheWindow) {
  ASSERT_TRUE(OpenWindow());
  OnNextDialog([&](HWND dialog) {
    SetEditText(dialog, kRenameEdit, L"Never stored");
    // WM_CLOSE is posted from inside the rename dialog's loop. The window must end the dialog,
    // then close itself without storing the typed name.
    PostMessageW(Main(), WM_CLOSE, 0, 0);  // the mouse was unplugged
  });
  Click(kKeyRename);
  // The window's hwnd becomes null once it is destroyed. PumpUntil keeps handling messages for up
  // to 3000 ms while waiting for that.
  EXPECT_TRUE(PumpUntil([&] { return Window().hwnd() == nullptr; }, 3000));
  EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), u"Profile");

  // The same while a file dialog runs its own loop: its answer is dropped.
  ASSERT_TRUE(OpenWindow());
  dialogs_.importAnswers.push_back(Folder() / "any.gmp");
  WriteText(Folder() / "any.gmp", "[Setting]\r\nProFileName=Late\r\n");
  // whileOpen runs inside the scripted import dialog before it answers. The close is handled
  // there, so the queued any.gmp answer comes after the window has closed and must be dropped.
  dialogs_.whileOpen = [&] {
    PostMessageW(Main(), WM_CLOSE, 0, 0);
    Pump(50);
  };
  Click(kKeyImport);
  EXPECT_TRUE(PumpUntil([&] { return Window().hwnd() == nullptr; }, 3000));
  EXPECT_EQ(FixedText(Working().Profiles[0].ProFileName), u"Profile");
}

TEST_F(OptionWindowTest, AReloadWhileADialogIsOpenDropsAnAnswerAboutTheProfileShown) {
  SettingsBlock published{};
  InitBlock(published);
  ResetAllDefaults(published);
  StartHelper(published);
  ASSERT_TRUE(OpenWindow());
  // SendMessageW finishes the reload before Enter is posted. The typed name therefore answers for
  // a profile that is no longer shown, and is dropped.
  OnNextDialog([&](HWND dialog) {
    SetEditText(dialog, kRenameEdit, L"Lost");
    published.CurrentProfile = 3;
    Publish(published);
    SendMessageW(Main(), kMsgProfileChanged, 0, 0);  // the mouse's profile button
    PostKey(GetDlgItem(dialog, kRenameEdit), WM_KEYDOWN, VK_RETURN);
  });
  Click(kKeyRename);
  Pump(100);
  // The reload makes profile 3 current, shown as "4/5". No profile takes the typed name "Lost".
  EXPECT_EQ(Working().CurrentProfile, 3);
  for (int p = 0; p < kProfileCount; ++p) {
    EXPECT_EQ(FixedText(Working().Profiles[p].ProFileName), u"Profile") << p;
  }
  EXPECT_EQ(CaptionOf(kKeyProfile), L"Profile 4/5");

  // The dialogs pages open for a slot answer nothing after a reload either.
  std::optional<std::u16string> chosen = u"unset";
  OnNextDialog([&](HWND dialog) {
    // The program dialog gets kMsgReadBackDone before Enter, so its answer is dropped and
    // ChooseProgram returns no value.
    SendMessageW(Main(), kMsgReadBackDone, 0, 0);
    PostKey(GetDlgItem(dialog, kProgramEdit), WM_KEYDOWN, VK_RETURN);
  });
  chosen = Window().Programs().ChooseProgram(u"C:\\a.exe", 259);
  EXPECT_FALSE(chosen.has_value());
  // Arms the next dialog to get a profile change and then OK, and then runs confirm, which opens
  // that dialog. The reload therefore always comes before the confirmation.
  const auto confirmDuringReload = [&](const std::function<bool()>& confirm) {
    OnNextDialog([&](HWND dialog) {
      SendMessageW(Main(), kMsgProfileChanged, 0, 0);
      ClickButton(DialogControl(dialog, u"Restore.ini", 1));
    });
    return confirm();
  };
  EXPECT_FALSE(confirmDuringReload([&] { return Window().Restore().ConfirmSlotReset(); }))
      << "the slot confirmed belonged to the profile shown before";
  // The restore of every profile concerns none of them: it stands.
  EXPECT_TRUE(confirmDuringReload([&] { return Window().Restore().ConfirmRestore(); }));
}

}  // namespace
}  // namespace mouse::app::testing
