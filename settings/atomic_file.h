// Writing a whole file safely: the bytes go to a temporary file in the same
// folder, which then replaces the old file. A crash or a full disk never
// leaves a half-written file; on failure the old file stays as it was.
//
// Other programs may hold the file open meanwhile (see shared_file.h): the
// replace waits a short while for a reader that does not share deletion,
// and a save that still fails is reported (the debugger output on Windows).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace mouse {

// False when the file could not be written or replaced; the old file is
// then whole and no temporary file is left.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// The whole content of a file; nothing when it is missing or cannot be read
// (after the short wait of ReadSharedFile).
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// The temporary files of a save are named "<file name>.~<digits>.tmp",
// beside the file; every call gives a new name.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
bool IsTemporaryFileName(const std::filesystem::path& fileName);

// A save that was cut short (the program was ended in the middle of it)
// leaves its temporary file behind. This removes the temporary files of our
// naming in `folder` (not in its subfolders) that are older than
// `minimumAge`; a younger one may belong to a save running right now in
// another program. Returns how many were removed.
inline constexpr std::chrono::seconds kStaleTemporaryAge{60};
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder,
                              std::chrono::seconds minimumAge = kStaleTemporaryAge);

}  // namespace mouse
