#include "option/app/win32/language_module.h"

namespace mouse::app {

framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& path) {
  return framework::ModuleHandle(LoadLibraryExW(
      path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
}

}  // namespace mouse::app
