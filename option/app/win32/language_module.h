// The language module: a resource-only library holding every text of the
// interface, loaded as data (no code of it runs).
#pragma once

#include <filesystem>
#include <string>

#include "framework/handles.h"

namespace mouse::app {

// Nothing when the module is missing or not a module: the interface then
// shows empty texts.
framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& path);

// The module of the language this user's Option shows (support/lang/
// languages.h): the choice kept in config.ini of `programFolder`, else the
// Windows display language, else English.
std::filesystem::path ChosenLanguageModule(const std::filesystem::path& programFolder);

// The language button's caption for a module: its language's short name
// ("DE"), English's for a file that is none of ours.
std::wstring LanguageCaption(const std::filesystem::path& module);

}  // namespace mouse::app
