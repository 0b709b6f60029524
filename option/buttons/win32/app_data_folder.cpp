#include "option/buttons/win32/app_data_folder.h"

#include <windows.h>

#include <shlobj.h>

#include <system_error>

#include "option/buttons/macro_library_file.h"

namespace mouse::win32 {

namespace {

// The folder the session's environment names, when it exists. Windows sets
// APPDATA for every user at logon from the same setting the shell reads;
// taking it spares Option loading the shell before its window shows.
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

}  // namespace

std::filesystem::path UserAppDataFolder() {
  if (std::filesystem::path folder = FolderFromEnvironment(L"APPDATA"); !folder.empty()) {
    return folder;
  }
  wchar_t folder[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                              SHGFP_TYPE_CURRENT, folder)) ||
      folder[0] == L'\0') {
    return {};
  }
  return std::filesystem::path(folder);
}

std::filesystem::path UserMacroLibraryFile() { return MacroLibraryFile(UserAppDataFolder()); }

}  // namespace mouse::win32
