// COptionDlg: the language chooser. The caption shows the language's short
// name; a click lists the installed languages in their own names, and a
// pick switches every text at once, from the one text source the window
// and its pages read, and keeps the choice in config.ini.
#include "option/app/win32/dlg_start.h"
#include "option/app/win32/option_dlg.h"
#include "option/skin/win32/ex_menu.h"
#include "settings/win32/wide.h"

namespace mouse::app {

namespace {

// Room beside an entry's text: its margins in the menu.
constexpr int kEntryRoom = 2 + 16;

}  // namespace

std::vector<LanguageEntry> COptionDlg::LanguageChoices() const {
  return LanguageEntries(InstalledLanguages(environment_.programFolder), texts_.Shown());
}

void COptionDlg::OnLanguageButton() {
  const std::vector<LanguageEntry> entries = LanguageChoices();
  skin::CBitmapBtn& caption = Button<kKeyLanguage>();
  if (entries.empty() || caption.hwnd() == nullptr) {
    return;
  }
  skin::CExMenu menu;
  menu.Create();
  for (const LanguageEntry& entry : entries) {
    menu.AppendItem(static_cast<UINT>(entry.command), std::wstring(win32::Wide(entry.Name())),
                    nullptr, entry.shown);
  }
  menu.FitToTexts(kEntryRoom);
  // Under the caption, as wide as its texts.
  RECT below{};
  GetWindowRect(caption.hwnd(), &below);
  // The caption's tooltip would show over the menu.
  caption.EnableTooltip(false);
  UINT command = 0;
  const bool answered = rules_.Run(ModalRules::Concern::kEverything, [&] {
    command = menu.Track(hwnd(), {below.left, below.bottom});
  });
  caption.EnableTooltip(true);
  if (!answered) {
    return;
  }
  if (const Language* picked = PickedLanguage(entries, static_cast<int>(command))) {
    SwitchLanguage(*picked);
  }
}

void COptionDlg::SwitchLanguage(const Language& language) {
  if (&language != &texts_.Shown()) {
    // A module that cannot be loaded leaves the language as it was.
    if (!texts_.Load(LanguageModuleFile(environment_.programFolder, language))) {
      return;
    }
    LoadTexts();
    tips_.Show(texts_);
    ShowProfileControls();
    for (OptionPage* page : AllPages()) {
      page->ShowTexts();
    }
    // The legend the window paints.
    InvalidateRect(hwnd(), nullptr, FALSE);
  }
  // Kept for the next start, and for Helper and the display program.
  StoreLanguage(environment_.programFolder, ansi_, language);
}

}  // namespace mouse::app
