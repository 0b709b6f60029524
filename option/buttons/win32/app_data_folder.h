// The user's application-data folders: the roaming one, where the macro
// library lives, and the local one.
#pragma once

#include <filesystem>

namespace mouse::win32 {

// The folder (created when missing); empty when Windows cannot give one.
std::filesystem::path UserAppDataFolder();

// The macro library file in it, its folders created; empty without an
// application-data folder (the library then stays in memory only).
std::filesystem::path UserMacroLibraryFile();

// The user's local (not roaming) application-data folder, for caches;
// empty when Windows cannot give one.
std::filesystem::path UserLocalAppDataFolder();

}  // namespace mouse::win32
