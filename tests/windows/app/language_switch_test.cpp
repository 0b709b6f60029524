// The language chosen on the main window's caption, in process with the
// program's own pages: a click on the caption and one on an entry of its
// menu show every text in the new language at once, the pages keeping what
// they showed, and keep the choice in config.ini.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>

#include "dist_folder.h"
#include "option/app/language_choice.h"
#include "option/buttons/pages/dlg_key_command.h"
#include "option/buttons/pages/function_choosers.h"
#include "option/buttons/pages/macro_manager.h"
#include "option/pages/win32/sens_ex_dlg.h"
#include "option_window_fixture.h"
#include "page_input.h"
#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/ini_file.h"
#include "settings/win32/windows_code_page.h"
#include "support/lang/languages.h"

namespace mouse::app::testing {
namespace {

// Checks, with the program's real pages in place of the fixture's recording pages, that switching
// language through the caption's menu retranslates the window and its pages without losing their
// state. Install copies language modules from the dist folder into the test folder and must run
// before OpenWindow, because the window is built from `environment_`. Choose works out the menu
// command for a code from the modules installed in that folder, then clicks the caption and picks
// that command. Stored reads config.ini from disk after each switch. The keys name skin controls,
// and kSlot is the button slot the tests edit.
constexpr int kKeyApply = 4, kKeyProfile = 6, kKeyLanguageHeading = 18, kKeyLanguage = 20;
constexpr int kSlot = 3;
constexpr std::uint8_t kDeleteKey = 0x4C;

class LanguageSwitchTest : public OptionWindowTest {
 protected:
  // The base fixture builds recording pages. Swapping in CreateMainPage gives the real page
  // classes, which PageOf's dynamic_cast needs; a recording page would cast to null.
  LanguageSwitchTest() {
    // The program's own pages.
    environment_.createPage = CreateMainPage;
  }

  // The modules of `codes` in the program folder; Option starts in the
  // first.
  void Install(std::initializer_list<const char16_t*> codes) {
    // Each code must name a known language, since the lookup is dereferenced. copy_file with
    // default options throws if the target already exists, so a code listed twice fails here.
    for (const char16_t* code : codes) {
      const Language& language = *LanguageByCode(code);
      std::filesystem::copy_file(LanguageModuleFile(mouse::testing::DistFolder(), language),
                                 LanguageModuleFile(Folder(), language));
    }
    // The list must not be empty. The module path points at the copy in the test folder, so the
    // window starts from a module that InstalledLanguages also finds there.
    environment_.languageModule = LanguageModuleFile(Folder(), *LanguageByCode(*codes.begin()));
  }

  // A click on the caption, then on the entry of `code` in its menu.
  bool Choose(const char16_t* code) {
    // The entries come from the modules present in the test folder, with English passed in as
    // well. Only the entry whose language matches `code` gives the command to pick.
    const Language* language = LanguageByCode(code);
    for (const LanguageEntry& entry :
         LanguageEntries(InstalledLanguages(Folder()), EnglishLanguage())) {
      if (entry.language == language) {
        // The click is passed in as a callback, so the menu opens inside ChooseFromMenu and that
        // call picks the command. Its bool becomes Choose's result.
        return buttons::testing::ChooseFromMenu(static_cast<UINT>(entry.command),
                                                [&] { Click(kKeyLanguage); });
      }
    }
    // No entry matched, for example because the language was not installed, so nothing was
    // clicked.
    return false;
  }

  // Reads the file again on each call, using the Windows code page. An empty code means no
  // language has been stored.
  std::u16string Stored() const {
    return StoredLanguageCode(LoadIniFile(Folder() / "config.ini", win32::WindowsCodePage()));
  }

  // The page for `page` must really be a PageClass, because the null check is skipped. This holds
  // only with CreateMainPage from the constructor.
  template <typename PageClass>
  PageClass& PageOf(ContentPage page) {
    return *dynamic_cast<PageClass*>(Window().Page(page));
  }
};

// German is installed first, so the window opens in German. The table rows then switch to French
// and then English, each switch starting from the previous language.
TEST_F(LanguageSwitchTest, ACaptionClickAndAnEntryShowEveryTextInTheChosenLanguage) {
  Install({u"de", u"en", u"fr"});
  ASSERT_TRUE(OpenWindow());
  // Waits up to 10 s for the speed page's window, which the speed row checks below read.
  ASSERT_TRUE(
      PumpUntil([&] { return Window().Page(ContentPage::kSpeed)->hwnd() != nullptr; }, 10000));
  // Slot 3 holds the Delete key and is being edited.
  MacroKeyInfo& record = Working().Profiles[0].MacroKeyInfo[kSlot];
  // Puts one key event into the working copy's record for slot 3: the key the pages name "Delete".
  record.FunctionCode = kKeyStroke;
  record.EventCount = 1;
  record.Events[0].Key = kDeleteKey;
  // Selecting the slot makes the pages show its record, and showing the tab brings up the key
  // command page. Both are handled before PostToMain returns.
  PostToMain(kMsgSlotSelected, kSlotSelectedCode, kSlot);
  PostToMain(kMsgShowTab, static_cast<WPARAM>(ContentPage::kKeyCommand));

  // These references are taken once, before any switch. The checks in the loop only hold if the
  // same page objects survive every language change.
  auto& keys = PageOf<buttons::CDlgKeyCommand>(ContentPage::kKeyCommand);
  auto& functions = PageOf<buttons::CDlgMouseFunc>(ContentPage::kMouseFunctions);
  auto& macros = PageOf<buttons::CMacroManager>(ContentPage::kMacroManager);
  auto& speed = PageOf<pages::CSensExDlg>(ContentPage::kSpeed);
  const struct {
    const char16_t* code;
    const wchar_t* shortName;
    const wchar_t* heading;
    const wchar_t* apply;
    const wchar_t* applyTip;
    const wchar_t* profile;
    const wchar_t* keyName;
    const wchar_t* capture;
    const wchar_t* firstFunction;
    const wchar_t* record;
    const wchar_t* firstLevel;
  } languages[] = {
      {u"de", L"DE", L"Sprache", L"Senden", L"\u00C4nderungen an die Maus senden", L"Profil 1/5",
       L"Entf", L"Bearbeiten", L"Linksklick", L"Aufnehmen", L"CPI-Stufe 1"},
      {u"fr", L"FR", L"Langue", L"Envoyer", L"Envoyer les modifications \u00E0 la souris",
       L"Profil 1/5", L"Suppr", L"Modifier", L"Clic gauche", L"Enregistrer", L"Niveau CPI 1"},
      {u"en", L"EN", L"Language", L"Apply", L"Send the changes to the mouse", L"Profile 1/5",
       L"Delete", L"Edit", L"Left click", L"Record", L"CPI level 1"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(ToUtf8(l.code));
    // German is already shown, so its row only checks the texts. Every other row switches first
    // and checks that the new code was written to config.ini.
    if (l.code != std::u16string_view(u"de")) {  // Option started in German
      ASSERT_TRUE(Choose(l.code)) << "the entry of the menu";
      EXPECT_EQ(Stored(), l.code) << "kept in config.ini";
    }
    EXPECT_EQ(CaptionOf(kKeyLanguage), l.shortName);
    EXPECT_EQ(CaptionOf(kKeyLanguageHeading), l.heading);
    EXPECT_EQ(CaptionOf(kKeyApply), l.apply);
    EXPECT_EQ(TipOf(kKeyApply), l.applyTip);
    EXPECT_EQ(CaptionOf(kKeyProfile), l.profile);
    // The texts inside the pages are read through the references taken earlier, so they prove the
    // existing pages were retranslated in place.
    EXPECT_EQ(keys.KeyName().Text, l.keyName);
    EXPECT_EQ(keys.CaptureButton().Text, l.capture);
    EXPECT_EQ(functions.List(0).ItemText(0), l.firstFunction);
    EXPECT_EQ(macros.RecordButton().Text, l.record);
    EXPECT_EQ(speed.Row(0).SelectButton().Text, l.firstLevel);
    // What the pages showed stays: the slot, its key, the page.
    EXPECT_EQ(Window().SelectedSlot(), kSlot);
    ASSERT_TRUE(keys.CapturedKey().has_value());
    EXPECT_EQ(keys.CapturedKey()->key, kDeleteKey);
    EXPECT_EQ(Window().ShownContentPage(), ContentPage::kKeyCommand);
  }
}

// English starts here, so every row, German included, goes through Choose. The last row switches
// back to English.
TEST_F(LanguageSwitchTest, TheShownMacrosEventLinesTakeTheNewWords) {
  Install({u"en", u"de", u"fr"});
  ASSERT_TRUE(OpenWindow());
  auto& macros = PageOf<buttons::CMacroManager>(ContentPage::kMacroManager);
  ASSERT_TRUE(PumpUntil([&] { return macros.hwnd() != nullptr; }, 10000));
  // Macro m1 (the left button pressed, then Delete released) on slot 3,
  // shown on the macros page.
  const int entry = Window().Library().AddLibraryEntry(u"m1");
  MacroLibraryEntry& macro = *Window().Library().LibraryEntryAt(entry);
  macro.EventCount = 2;
  macro.Events[0] = {kMouseKeyLeft, kActionPress, 0};
  macro.Events[1] = {kDeleteKey, kActionRelease, 0};
  MacroKeyInfo& record = Working().Profiles[0].MacroKeyInfo[kSlot];
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, u"m1");
  PostToMain(kMsgSlotSelected, kSlotSelectedCode, kSlot);
  PostToMain(kMsgShowTab, static_cast<WPARAM>(ContentPage::kMacroManager));
  // Both event lines must be shown before any switch, or the checks below would test an empty
  // list.
  ASSERT_EQ(macros.EventList().Count(), 2);

  const struct {
    const char16_t* code;
    const wchar_t* mouseLine;
    const wchar_t* keyLine;
  } languages[] = {
      {u"de", L"Linke Taste gedr\u00FCckt", L"Entf"},
      {u"fr", L"Bouton gauche enfonc\u00E9", L"Suppr"},
      {u"en", L"L Button Down", L"Delete"},
  };
  for (const auto& l : languages) {
    SCOPED_TRACE(ToUtf8(l.code));
    ASSERT_TRUE(Choose(l.code));
    EXPECT_EQ(macros.EventList().ItemText(0), l.mouseLine);
    EXPECT_EQ(macros.EventList().ItemText(1), l.keyLine);
  }
}

// With only one module installed, the caption shows its short name but is disabled. Clicking it
// opens no menu, so no command can be picked, and nothing is written to config.ini.
TEST_F(LanguageSwitchTest, WithOneLanguageTheCaptionStaysAndOpensNothing) {
  Install({u"en"});
  ASSERT_TRUE(OpenWindow());
  EXPECT_EQ(CaptionOf(kKeyLanguage), L"EN");
  EXPECT_FALSE(Enabled(kKeyLanguage));
  EXPECT_FALSE(buttons::testing::ChooseFromMenu(kFirstLanguageCommand, [&] {
    Click(kKeyLanguage);
  })) << "no menu";
  EXPECT_EQ(Stored(), u"");
}

}  // namespace
}  // namespace mouse::app::testing
