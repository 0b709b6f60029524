// What shared_file.cpp needs from the platform (shared_file_posix.cpp, or
// win32/shared_file_win.cpp on Windows).
#pragma once

#include <filesystem>
#include <string_view>

namespace mouse::platform {

enum class ReplaceResult {
  Replaced,
  TargetBusy,  // another program holds the target: worth another try
  Failed
};

// One attempt to rename `temporary` over `target`.
ReplaceResult Replace(const std::filesystem::path& temporary, const std::filesystem::path& target);

// "<problem>: <path>" and a line end to the debugger output (nothing where
// there is none).
void WriteDebugText(std::string_view problem, const std::filesystem::path& path);

}  // namespace mouse::platform
