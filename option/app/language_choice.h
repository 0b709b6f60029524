// The main window's language chooser. Its caption shows the short name of
// the language Option shows ("DE"); a click lists the installed languages,
// each in its own name ("Deutsch"), the one shown marked; a pick switches
// every text of Option to that language at once and keeps it as the user's
// choice in config.ini (StoreLanguage, support/lang/languages.h), where
// Helper and the display program find it too. With one language installed
// the caption opens nothing.
// Portable: no Windows header.
#pragma once

#include <string_view>
#include <vector>

#include "support/lang/languages.h"

namespace mouse::app {

// The menu command of the first entry; the others follow.
inline constexpr int kFirstLanguageCommand = 3000;

struct LanguageEntry {
  const Language* language;
  int command;
  bool shown;  // the language Option shows now: marked in the menu
  std::u16string_view Name() const { return language->name; }
};

// The chooser's entries: the installed languages in the order of
// kLanguages; none when fewer than two are installed.
std::vector<LanguageEntry> LanguageEntries(const std::vector<const Language*>& installed,
                                           const Language& shown);

// The caption of the language button.
std::u16string_view LanguageCaption(const Language& shown);

// The language an entry's command picks; null for any other command (the
// menu was closed without a pick).
const Language* PickedLanguage(const std::vector<LanguageEntry>& entries, int command);

}  // namespace mouse::app
