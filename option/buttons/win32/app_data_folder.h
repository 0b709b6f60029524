// The user's application-data folder, where the macro library lives.
#pragma once

#include <filesystem>

namespace mouse::win32 {

// The folder (created when missing); empty when Windows cannot give one.
std::filesystem::path UserAppDataFolder();

// The macro library file in it, its folders created; empty without an
// application-data folder (the library then stays in memory only).
std::filesystem::path UserMacroLibraryFile();

}  // namespace mouse::win32
