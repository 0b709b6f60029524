/*
 * Finds the module that contains this function's own code by its address, leaving that module's
 * reference count unchanged.
 */
#include "support/hidgate/win32/library_module.h"

namespace mouse::hidgate::win32 {

HMODULE LibraryModule() {
  HMODULE module = nullptr;
  GetModuleHandleExW(
      GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
      reinterpret_cast<LPCWSTR>(&LibraryModule), &module);
  return module;
}

}  // namespace mouse::hidgate::win32
