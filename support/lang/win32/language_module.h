// The language module a program loads: the one of the language chosen for
// this user (languages.h), loaded as data (no code of it runs).
#pragma once

#include <filesystem>
#include <string>

#include "framework/handles.h"
#include "settings/button_codes.h"
#include "support/lang/languages.h"

namespace mouse::win32 {

// Nothing when the file is missing or not a module: the texts are then empty.
framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& file);

// The language the programs of `programFolder` show this user now: the
// stored choice, else the user's Windows display language, else English.
const Language& ChosenLanguage(const std::filesystem::path& programFolder);

// Text N of a loaded module; empty without the module or the text.
std::u16string ModuleText(HMODULE module, int id);

// The module of the chosen language, kept by a program that runs long
// (Helper, the display program) and brought in step with the stored choice
// whenever the program asks (Follow).
class FollowedLanguageModule final : public TextSource {
 public:
  // Loads the module of the language chosen now for `programFolder` when it
  // is not the one loaded; true when the texts changed.
  bool Follow(const std::filesystem::path& programFolder);
  const Language* Current() const { return current_; }
  std::u16string Text(int id) const override { return ModuleText(module_.get(), id); }

 private:
  const Language* current_ = nullptr;
  framework::ModuleHandle module_;
};

}  // namespace mouse::win32
