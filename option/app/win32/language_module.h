// The language module: a resource-only library holding every text of the
// interface, loaded as data (no code of it runs).
#pragma once

#include <filesystem>

#include "framework/handles.h"

namespace mouse::app {

// Nothing when the module is missing or not a module: the interface then
// shows empty texts.
framework::ModuleHandle LoadLanguageModule(const std::filesystem::path& path);

}  // namespace mouse::app
