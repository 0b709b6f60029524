#include "option/buttons/win32/app_data_folder.h"

#include <windows.h>

#include <shlobj.h>

#include "option/buttons/macro_library_file.h"

namespace mouse::win32 {

std::filesystem::path UserAppDataFolder() {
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
