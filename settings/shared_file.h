// Reading and replacing files that other programs open at the same time:
// Helper and Option write config.ini and the profile files without a lock,
// the display program reads config.ini on every notice, and on users'
// machines virus scanners and indexers open files too.
//
// Every reader of ours opens a file through SharedFileReader (or
// ReadSharedFile, which uses it): with read, write and delete sharing, so
// that holding a file open never keeps another program from replacing it.
// Use these for every file another program may write or replace, also the
// macro library and Option's own files; never std::ifstream, which grants no
// delete sharing on Windows.
//
// A file that exists but cannot be opened or read at the moment (another
// program holds it without sharing, as Windows' own profile functions do
// while they write) is not the same as a missing one: the readers try again
// for a short while and then say "unavailable", so that nobody mistakes a
// busy file for an empty one and writes a new file over it. Replacing a file
// likewise tries again while a reader that does not share deletion holds
// the target.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace mouse {

// How long a read or a replace keeps trying while another program holds the
// file.
inline constexpr std::chrono::milliseconds kFileBusyPatience{1000};

enum class FileReadStatus {
  Read,
  Missing,     // the file (or its folder) does not exist
  Unavailable  // it exists but could not be opened or read in time
};

struct FileRead {
  FileReadStatus status = FileReadStatus::Missing;
  std::string bytes;  // the whole file when status is Read
};

// An open file, held the way every reader of ours holds one.
class SharedFileReader {
 public:
  // One attempt to open `path` for reading; nothing when it fails, with the
  // reason in `status` (Missing or Unavailable).
  static std::unique_ptr<SharedFileReader> Open(const std::filesystem::path& path,
                                                FileReadStatus* status = nullptr);
  ~SharedFileReader();
  SharedFileReader(const SharedFileReader&) = delete;
  SharedFileReader& operator=(const SharedFileReader&) = delete;

  // The whole file from its start; false when reading failed.
  bool ReadAll(std::string& bytes);

 private:
  struct Handle;
  explicit SharedFileReader(std::unique_ptr<Handle> handle);
  std::unique_ptr<Handle> handle_;
};

// Reads a whole file, trying again for `patience` while it is unavailable.
// A missing file is looked for once more after a moment (a replace can free
// the name for an instant) before it counts as missing.
FileRead ReadSharedFile(const std::filesystem::path& path,
                        std::chrono::milliseconds patience = kFileBusyPatience);

// Puts `temporary` in the place of `target` (the old target, if any, is
// gone; a reader that holds it keeps reading the old content). One atomic
// rename when nobody holds the target; on Windows, where an open file cannot
// be renamed over, a held target first steps aside under a temporary name.
// While the target is held by a program that does not share deletion, tries
// again for `patience`. False when the target could not be replaced: it is
// then as it was, and `temporary` is left for the caller.
bool ReplaceWithFile(const std::filesystem::path& temporary, const std::filesystem::path& target,
                     std::chrono::milliseconds patience = kFileBusyPatience);

// Where file problems (a save that failed, a file that could not be read)
// are reported: by default the debugger output on Windows, nowhere else.
// A test may listen; an empty function restores the default.
using FileProblemSink =
    std::function<void(std::string_view problem, const std::filesystem::path& path)>;
void SetFileProblemSink(FileProblemSink sink);
void ReportFileProblem(std::string_view problem, const std::filesystem::path& path);

}  // namespace mouse
