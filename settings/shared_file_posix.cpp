// shared_file.h on POSIX systems, where an open file never keeps another
// program from replacing it.
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "settings/shared_file.h"
#include "settings/shared_file_platform.h"

namespace mouse {

// Closes the file it holds.
struct SharedFileReader::Handle {
  explicit Handle(std::FILE* opened) : file(opened) {}
  // Only built from a file that fopen opened, so the close never sees null.
  ~Handle() { std::fclose(file); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  std::FILE* file;
};

SharedFileReader::SharedFileReader(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
SharedFileReader::~SharedFileReader() = default;

std::unique_ptr<SharedFileReader> SharedFileReader::Open(const std::filesystem::path& path,
                                                         FileReadStatus* status) {
  // errno is cleared so that the Missing or Unavailable choice reads only what this fopen set.
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    // ENOENT and ENOTDIR count as missing. Any other error, such as EACCES, counts as unavailable,
    // which ReadSharedFile tries again.
    if (status != nullptr) {
      *status = errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Missing
                                                    : FileReadStatus::Unavailable;
    }
    return nullptr;
  }
  return std::unique_ptr<SharedFileReader>(
      new SharedFileReader(std::unique_ptr<Handle>(new Handle(file))));
}

bool SharedFileReader::ReadAll(std::string& bytes) {
  bytes.clear();
  // Rewinds first, so a second ReadAll on the same reader again returns the whole file.
  if (std::fseek(handle_->file, 0, SEEK_SET) != 0) {
    return false;
  }
  char buffer[16384];
  for (;;) {
    const std::size_t count = std::fread(buffer, 1, sizeof buffer, handle_->file);
    bytes.append(buffer, count);
    // A short count means end of file or an error, and ferror tells them apart. A 20000-byte file
    // gives 16384 and then 3616 bytes, and the shorter read ends the loop. A file of exactly 16384
    // bytes takes one more read, which returns 0.
    if (count < sizeof buffer) {
      return std::ferror(handle_->file) == 0;
    }
  }
}

namespace platform {

ReplaceResult Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  std::error_code error;
  std::filesystem::rename(temporary, target, error);
  if (!error) {
    return ReplaceResult::Replaced;
  }
  // Only EBUSY counts as busy, which ReplaceWithFile tries again. Any other error fails at once.
  return error == std::errc::device_or_resource_busy ? ReplaceResult::TargetBusy
                                                     : ReplaceResult::Failed;
}

// No debugger output exists here, so problems go nowhere unless a sink is set.
void WriteDebugText(std::string_view, const std::filesystem::path&) {}

}  // namespace platform

}  // namespace mouse
