// The language modules as the programs use them: loaded from the program
// folder, every text fetched by number with LoadStringW into the programs'
// buffer, and measured with the fonts the pages draw it with, in every
// language; and the module a program picks for the choice in config.ini.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dist_folder.h"
#include "option/buttons/key_tables.h"
#include "option/buttons/win32/windows_keyboard_layout.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"
#include "support/lang/languages.h"
#include "support/lang/text_ids.h"
#include "support/lang/win32/language_module.h"
#include "temp_folder.h"
#include "text_meter.h"

namespace mouse {
namespace {

std::wstring ModulePath(const Language& language) {
  return LanguageModuleFile(testing::DistFolder(), language).wstring();
}

std::wstring Text(HMODULE module, unsigned id) {
  wchar_t buffer[kTextBufferLength];
  const int length = LoadStringW(module, id, buffer, kTextBufferLength);
  return std::wstring(buffer, length > 0 ? static_cast<std::size_t>(length) : 0);
}

// Length of the text as stored, whatever buffer it would be loaded into.
int StoredLength(HMODULE module, unsigned id) {
  const wchar_t* text = nullptr;
  return LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
}

std::string Name(const Language& language) { return ToUtf8(language.code); }

TEST(LangModule, EveryLanguageLoadsAsALibraryAndAsADataFile) {
  for (const Language& language : kLanguages) {
    const std::wstring path = ModulePath(language);
    for (const DWORD flags : {DWORD{0}, DWORD{LOAD_LIBRARY_AS_DATAFILE}}) {
      HMODULE module = LoadLibraryExW(path.c_str(), nullptr, flags);
      ASSERT_NE(module, nullptr) << Name(language) << ", flags " << flags << ", error "
                                 << GetLastError();
      EXPECT_FALSE(Text(module, kTextTrayTip).empty()) << Name(language) << ", flags " << flags;
      FreeLibrary(module);
    }
  }
}

// Each module answers in its own language whatever the user's (here
// English) display language: a module holds one language only.
TEST(LangModule, EachModuleAnswersInItsOwnLanguage) {
  const struct {
    const char16_t* code;
    const wchar_t* exit;
    const wchar_t* cancel;
  } cases[] = {{u"en", L"Exit", L"Cancel"},
               {u"de", L"Beenden", L"Abbrechen"},
               {u"fr", L"Quitter", L"Annuler"}};
  for (const auto& c : cases) {
    const Language* language = LanguageByCode(c.code);
    ASSERT_NE(language, nullptr);
    framework::ModuleHandle module = win32::LoadLanguageModule(ModulePath(*language));
    ASSERT_TRUE(module) << Name(*language);
    EXPECT_EQ(Text(module.get(), kTextTrayExit), c.exit) << Name(*language);
    EXPECT_EQ(Text(module.get(), kTextDialogCancel), c.cancel) << Name(*language);
  }
}

class LangTexts : public ::testing::TestWithParam<const Language*> {
 protected:
  void SetUp() override {
    module_ = LoadLibraryW(ModulePath(*GetParam()).c_str());
    ASSERT_NE(module_, nullptr) << Name(*GetParam()) << " did not load";
  }
  void TearDown() override {
    if (module_) FreeLibrary(module_);
  }

  std::wstring Get(unsigned id) const { return Text(module_, id); }

  HMODULE module_ = nullptr;
};

TEST_P(LangTexts, EveryNumberHasATextThatFitsTheBuffer) {
  for (const TextId id : kAllTextIds) {
    const int stored = StoredLength(module_, id);
    EXPECT_GT(stored, 0) << "text " << id;
    EXPECT_LT(stored, kTextBufferLength) << "text " << id;  // room for the NUL
    EXPECT_EQ(Get(id).size(), static_cast<std::size_t>(stored)) << "text " << id;
  }
}

// The controls are known to users and to every page by these names.
TEST(LangEnglish, NamedControlsReadExactly) {
  HMODULE module = LoadLibraryW(ModulePath(EnglishLanguage()).c_str());
  ASSERT_NE(module, nullptr);
  const struct {
    TextId id;
    const wchar_t* text;
  } cases[] = {
      {kTextMainOk, L"OK"},
      {kTextMainApply, L"Apply"},
      {kTextMainCancel, L"Cancel"},
      {kTextDialogOk, L"OK"},
      {kTextDialogCancel, L"Cancel"},
      {kTextModifierShift, L"Shift"},
      {kTextModifierCtrl, L"Ctrl"},
      {kTextModifierAlt, L"Alt"},
      {kTextModifierWin, L"Win"},
      {kTextMenuRecordBefore, L"Record before"},
      {kTextMenuRecordAfter, L"Record after"},
      {kTextMenuInsertDelay, L"Insert delay"},
      {kTextMenuEdit, L"Edit"},
      {kTextMenuDelete, L"Delete"},
  };
  for (const auto& c : cases) EXPECT_EQ(Text(module, c.id), c.text) << "text " << c.id;
  FreeLibrary(module);
}

// In English every key keeps the name it always had: the English module's
// key names are the fixed names of the key table.
TEST(LangEnglish, KeyNamesAreTheFixedNames) {
  framework::ModuleHandle module = win32::LoadLanguageModule(ModulePath(EnglishLanguage()));
  ASSERT_TRUE(module);
  const win32::WindowsKeyboardLayout layout;  // the test session's US layout
  for (const TextId id : kTextKeyNames) {
    const auto usage = static_cast<std::uint8_t>(id - kKeyNameTextBase);
    EXPECT_EQ(Text(module.get(), id), std::wstring(win32::Wide(UsageName(layout, usage))))
        << "text " << id;
  }
}

TEST(LangModule, NonAsciiCharactersSurvive) {
  const struct {
    const char16_t* code;
    TextId id;
    const wchar_t* text;
  } cases[] = {
      {u"en", kTextTrayTip, L"Gaming mouse \u2013 double-click to open the settings"},
      {u"en", kTextFuncRunProgram, L"Start a program\u2026"},
      {u"de", kTextTrayOpen, L"Mauseinstellungen \u00F6ffnen"},
      {u"de", kTextFuncPlayPause, L"Wiedergabe/Pause"},
      {u"fr", kTextLightingCaption, L"\u00C9clairage"},
      // French puts a no-break space before a colon.
      {u"fr", kTextModelLabel, L"Mod\u00E8le\u00A0:"},
  };
  for (const auto& c : cases) {
    framework::ModuleHandle module = win32::LoadLanguageModule(ModulePath(*LanguageByCode(c.code)));
    ASSERT_TRUE(module);
    EXPECT_EQ(Text(module.get(), c.id), c.text) << "text " << c.id;
  }
}

// Menus and DrawText without DT_NOPREFIX take '&' for an accelerator, tabs
// and line breaks split single-line captions, and no page formats a text.
TEST_P(LangTexts, ShowAsTheyAreInMenusAndDrawnTexts) {
  for (const TextId id : kAllTextIds) {
    const std::wstring text = Get(id);
    if (text.empty()) continue;  // reported by EveryNumberHasATextThatFitsTheBuffer
    EXPECT_TRUE(text.find_first_of(L"&%\t\r\n") == std::wstring::npos)
        << "text " << id << ": " << ::testing::PrintToString(text);
    EXPECT_NE(text.front(), L' ') << "text " << id;
    EXPECT_NE(text.back(), L' ') << "text " << id;
  }
}

TEST_P(LangTexts, TrayTipFitsTheNotificationIcon) { EXPECT_LE(Get(kTextTrayTip).size(), 127u); }

// Skinned buttons and tabs are small and end a long caption with an
// ellipsis; their captions keep to 16 characters.
TEST_P(LangTexts, ButtonCaptionsAreShort) {
  std::vector<TextId> captions = {
      kTextMainProgram, kTextMainImport,   kTextMainExport,    kTextEdit,
      kTextMainOk,      kTextMainApply,    kTextMainCancel,    kTextMainSettings,
      kTextMacroRecord, kTextMacroStop,    kTextMacroNew,      kTextMacroDelete,
      kTextDialogOk,    kTextDialogCancel, kTextRestoreButton, kTextResetToDefault};
  captions.insert(captions.end(), std::begin(kTextTabCaptions), std::end(kTextTabCaptions));
  captions.insert(captions.end(), std::begin(kTextSlotCaptions), std::end(kTextSlotCaptions));
  for (const TextId id : captions) {
    EXPECT_LE(Get(id).size(), 16u) << "text " << id;
  }
}

// The space a page gives a text: up to the next control or the edge of its
// area, measured with the font the page draws it with (the face Option
// draws with when the skin's own face is not installed, at the same cell
// height and average width).
struct Place {
  TextId id;
  int fontHeight;
  int fontWidth;
  int width;
  int height;  // 0: one line
};

void AddGroup(std::vector<Place>& places, std::initializer_list<TextId> ids, Place shape) {
  for (const TextId id : ids) {
    shape.id = id;
    places.push_back(shape);
  }
}

std::vector<Place> PaintedPlaces() {
  std::vector<Place> places = {
      // Word-wrapped texts: program chooser hint, restore explanation,
      // restore question.
      {kTextProgramHint, 16, 6, 311, 36},
      {kTextRestoreExplanation, 16, 6, 346, 35},
      {kTextRestoreQuestion, 18, 7, 281, 64},
      // Headings of the dialogs and pages.
      {kTextProgramTitle, 18, 7, 311, 0},
      {kTextRenameTitle, 18, 7, 279, 0},
      {kTextResetToDefault, 18, 7, 287, 0},
      {kTextModifierHeading, 18, 7, 282, 0},
      {kTextRestoreHeading, 17, 7, 346, 0},
      {kTextMacroListHeading, 17, 6, 175, 0},
      // Labels that end where the next one starts.
      {kTextModifierNone, 17, 6, 51, 0},
      {kTextModifierShift, 17, 6, 44, 0},
      {kTextModifierCtrl, 17, 6, 50, 0},
      {kTextModifierAlt, 17, 6, 38, 0},
      {kTextModifierWin, 17, 6, 66, 0},
      {kTextSensitivityHeading, 17, 6, 87, 0},
      {kTextSensitivityLink, 17, 6, 92, 0},
      {kTextPollingRateHeading, 17, 6, 119, 0},
      {kTextOtgSpeedHeading, 17, 6, 102, 0},
      {kTextAcceleration, 17, 6, 216, 0},
      {kTextScrollOneScreen, 17, 6, 216, 0},
  };
  AddGroup(places, {kTextCpiLevel1, kTextCpiLevel2, kTextCpiLevel3, kTextCpiLevel4},
           {{}, 17, 6, 111, 0});
  AddGroup(places, {kTextPollingRate0, kTextPollingRate1, kTextPollingRate2, kTextPollingRate3},
           {{}, 17, 6, 73, 0});
  AddGroup(places, {kTextOtgSpeedLow, kTextOtgSpeedMiddle, kTextOtgSpeedHigh}, {{}, 17, 6, 116, 0});
  AddGroup(places, {kTextSoftwareVersionLabel, kTextHelperVersionLabel, kTextModelLabel},
           {{}, 17, 7, 150, 0});
  // The start page's facts, up to the mouse beside them.
  AddGroup(places, {kTextStartButtons, kTextStartProfiles, kTextStartCpi, kTextStartPolling},
           {{}, 17, 7, 232, 0});
  // The macro page's toggles: up to the repeat label, up to its check box.
  places.push_back({kTextMacroRecordDelays, 16, 6, 85, 0});
  places.push_back({kTextMacroRepeat, 16, 6, 70, 0});
  // The website line, up to its button.
  places.push_back({kTextWebsiteLabel, 16, 6, 228, 0});
  AddGroup(
      places,
      {kTextLightingModeA, kTextLightingModeB, kTextLightingOff, kTextColourNone, kTextColourRed,
       kTextColourYellow, kTextColourBlue, kTextColourMagenta, kTextColourGreen, kTextColourCyan},
      {{}, 18, 7, 150, 0});
  // Entries and headings of the two chooser pages: lists of 153 pixels with
  // a scroll bar and a 5-pixel margin.
#define MOUSE_LIST_TEXT(name, number) name,
  AddGroup(places, {MOUSE_TEXTS_MOUSE_FUNCTIONS(MOUSE_LIST_TEXT)}, {{}, 17, 6, 132, 0});
  AddGroup(places, {MOUSE_TEXTS_MORE_FUNCTIONS(MOUSE_LIST_TEXT)}, {{}, 17, 6, 132, 0});
#undef MOUSE_LIST_TEXT
  return places;
}

TEST_P(LangTexts, PaintedTextsFitTheirPlace) {
  const testing::TextMeter meter(testing::DistFolder(), std::string(GetParam()->moduleFile));
  ASSERT_TRUE(meter.FontRegistered());
  for (const Place& place : PaintedPlaces()) {
    const std::wstring text = Get(place.id);
    const SIZE box =
        meter.Box(text, place.fontHeight, place.fontWidth, place.height ? place.width : 0);
    EXPECT_GT(box.cx, 0) << "text " << place.id;  // measured at all
    EXPECT_LE(box.cx, place.width) << "text " << place.id << ": " << ::testing::PrintToString(text);
    if (place.height) {
      EXPECT_LE(box.cy, place.height)
          << "text " << place.id << ": " << ::testing::PrintToString(text);
    }
  }
}

std::vector<const Language*> AllLanguages() {
  std::vector<const Language*> all;
  for (const Language& language : kLanguages) all.push_back(&language);
  return all;
}

INSTANTIATE_TEST_SUITE_P(Languages, LangTexts, ::testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return Name(*info.param); });

// A program folder with some of the modules: the module a long-running
// program loads follows the choice in config.ini, and a missing one gives
// English.
class FollowedLanguage : public ::testing::Test {
 protected:
  void Install(const char16_t* code) {
    const Language& language = *LanguageByCode(code);
    std::filesystem::copy_file(LanguageModuleFile(testing::DistFolder(), language),
                               LanguageModuleFile(folder(), language));
  }
  void Choose(const char16_t* code) {
    ASSERT_TRUE(StoreLanguage(folder(), win32::WindowsCodePage(), *LanguageByCode(code)));
  }
  const std::filesystem::path& folder() const { return temp_.path(); }

  testing::TempFolder temp_;
};

TEST_F(FollowedLanguage, LoadsTheChosenModuleAndFollowsAChange) {
  Install(u"en");
  Install(u"fr");
  win32::FollowedLanguageModule module;
  // Nothing stored, English display language (the test session's).
  ASSERT_TRUE(module.Follow(folder()));
  EXPECT_EQ(module.Current(), &EnglishLanguage());
  EXPECT_EQ(module.Text(kTextTrayExit), u"Exit");
  EXPECT_FALSE(module.Follow(folder())) << "nothing changed";

  Choose(u"fr");
  EXPECT_TRUE(module.Follow(folder()));
  EXPECT_EQ(module.Text(kTextTrayExit), u"Quitter");

  Choose(u"de");  // not installed here
  EXPECT_TRUE(module.Follow(folder()));
  EXPECT_EQ(module.Current(), &EnglishLanguage());
  EXPECT_EQ(module.Text(kTextTrayExit), u"Exit");
}

TEST_F(FollowedLanguage, WithoutAnyModuleTheTextsAreEmpty) {
  win32::FollowedLanguageModule module;
  module.Follow(folder());
  EXPECT_EQ(module.Text(kTextTrayExit), u"");
}

}  // namespace
}  // namespace mouse
