#include "option/buttons/win32/app_data_folder.h"

#include <windows.h>

#include <shlobj.h>

#include <system_error>

#include "option/buttons/macro_library_file.h"

namespace mouse::win32 {

namespace {

// The folder the session's environment names, when it exists. Windows sets
// APPDATA and LOCALAPPDATA for every user at logon from the same settings
// the shell reads; taking them spares Option loading the shell before its
// window shows.
std::filesystem::path FolderFromEnvironment(const wchar_t* variable) {
  wchar_t folder[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(variable, folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) {
    return {};
  }
  std::error_code error;
  const std::filesystem::path path(folder);
  return path.is_absolute() && std::filesystem::is_directory(path, error) ? path
                                                                          : std::filesystem::path();
}

// The folder the environment names, else the shell's (created when
// missing).
std::filesystem::path UserFolder(const wchar_t* variable, int shellFolder) {
  if (std::filesystem::path folder = FolderFromEnvironment(variable); !folder.empty()) {
    return folder;
  }
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, shellFolder | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT,
                              folder)) ||
      folder[0] == L'\0') {
    return {};
  }
  return std::filesystem::path(folder);
}

}  // namespace

std::filesystem::path UserAppDataFolder() { return UserFolder(L"APPDATA", CSIDL_APPDATA); }

std::filesystem::path UserLocalAppDataFolder() {
  return UserFolder(L"LOCALAPPDATA", CSIDL_LOCAL_APPDATA);
}

std::filesystem::path UserMacroLibraryFile() { return MacroLibraryFile(UserAppDataFolder()); }

}  // namespace mouse::win32
