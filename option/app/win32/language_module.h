// The language module: a resource-only library holding every text of the
// interface, loaded as data (no code of it runs).
#pragma once

#include <filesystem>
#include <string>

#include "framework/handles.h"
#include "settings/button_codes.h"
#include "support/lang/languages.h"

namespace mouse::app {

// Nothing when the module is missing or not a module: the interface then
// shows empty texts.
framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& path);

// The module of the language this user's Option shows (support/lang/
// languages.h): the choice kept in config.ini of `programFolder`, else the
// Windows display language, else English.
std::filesystem::path ChosenLanguageModule(const std::filesystem::path& programFolder);

// The texts every window of Option reads: those of one language module,
// which Load replaces while the windows keep this object.
class LanguageTexts final : public TextSource {
 public:
  // Loads `module` in place of the module loaded before. False when it
  // could not be loaded (missing, or no module): the texts loaded before
  // stay, and without any the texts are empty.
  bool Load(const std::filesystem::path& module);
  // The language of the loaded module (English for a file that is none of
  // ours, and before any Load).
  const Language& Shown() const { return *shown_; }
  std::u16string Text(int id) const override;

 private:
  framework::ModuleHandle module_;
  const Language* shown_ = &EnglishLanguage();
};

}  // namespace mouse::app
