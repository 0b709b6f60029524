/*
 * Builds the language menu's entries, gives each a command number and maps a chosen command back
 * to its language.
 */
#include "option/app/language_choice.h"

namespace mouse::app {

std::vector<LanguageEntry> LanguageEntries(const std::vector<const Language*>& installed,
                                           const Language& shown) {
  std::vector<LanguageEntry> entries;
  // With fewer than two installed there is nothing to choose, so the caption opens no menu.
  if (installed.size() < 2) {
    return entries;
  }
  for (const Language& language : kLanguages) {
    for (const Language* present : installed) {
      if (present == &language) {
        // Commands count entries, not kLanguages, so installed languages 1 and 3 get 3000 and
        // 3001.
        entries.push_back({&language, kFirstLanguageCommand + static_cast<int>(entries.size()),
                           &language == &shown});
      }
    }
  }
  return entries;
}

std::u16string_view LanguageCaption(const Language& shown) { return shown.shortName; }

// Any command not found, such as a closed menu, returns null.
const Language* PickedLanguage(const std::vector<LanguageEntry>& entries, int command) {
  for (const LanguageEntry& entry : entries) {
    if (entry.command == command) {
      return entry.language;
    }
  }
  return nullptr;
}

}  // namespace mouse::app
