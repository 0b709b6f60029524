// The module of hidgate.dll itself (not the program that loaded it).
#pragma once

#include <windows.h>

namespace mouse::hidgate::win32 {

HMODULE LibraryModule();

}  // namespace mouse::hidgate::win32
