// shared_file.h on Windows: readers share reading, writing and deletion;
// a replace is one MoveFileEx, tried again while the target is held.
#include <windows.h>

#include "settings/atomic_file.h"
#include "settings/shared_file.h"
#include "settings/shared_file_platform.h"

namespace mouse {

// Closes the file it holds.
struct SharedFileReader::Handle {
  explicit Handle(HANDLE opened) : file(opened) {}
  ~Handle() { CloseHandle(file); }
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE file;
};

SharedFileReader::SharedFileReader(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}
SharedFileReader::~SharedFileReader() = default;

std::unique_ptr<SharedFileReader> SharedFileReader::Open(const std::filesystem::path& path,
                                                         FileReadStatus* status) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (status != nullptr) {
      *status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                        error == ERROR_INVALID_NAME || error == ERROR_BAD_NETPATH
                    ? FileReadStatus::Missing
                    : FileReadStatus::Unavailable;
    }
    return nullptr;
  }
  return std::unique_ptr<SharedFileReader>(
      new SharedFileReader(std::unique_ptr<Handle>(new Handle(file))));
}

bool SharedFileReader::ReadAll(std::string& bytes) {
  bytes.clear();
  LARGE_INTEGER start{};
  if (!SetFilePointerEx(handle_->file, start, nullptr, FILE_BEGIN)) {
    return false;
  }
  char buffer[16384];
  for (;;) {
    DWORD count = 0;
    if (!ReadFile(handle_->file, buffer, sizeof buffer, &count, nullptr)) {
      return false;
    }
    if (count == 0) {
      return true;
    }
    bytes.append(buffer, count);
  }
}

namespace platform {

namespace {

bool TargetHeld(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
         error == ERROR_LOCK_VIOLATION || error == ERROR_USER_MAPPED_FILE;
}

}  // namespace

ReplaceResult Replace(const std::filesystem::path& temporary, const std::filesystem::path& target) {
  if (MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
    return ReplaceResult::Replaced;
  }
  if (!TargetHeld(GetLastError())) {
    return ReplaceResult::Failed;
  }
  // Windows does not rename over a file that is open, not even one opened
  // with delete sharing; such a file can itself be renamed, though. So the
  // old file steps aside under a temporary name (its reader keeps reading
  // it), the new one takes its name, and the old one is deleted once its
  // last reader lets go. A reader without delete sharing blocks the first
  // step: worth another try later.
  const std::filesystem::path aside = TemporaryPathFor(target);
  if (!MoveFileExW(target.c_str(), aside.c_str(), 0)) {
    return TargetHeld(GetLastError()) ? ReplaceResult::TargetBusy : ReplaceResult::Failed;
  }
  if (!MoveFileExW(temporary.c_str(), target.c_str(), 0)) {
    MoveFileExW(aside.c_str(), target.c_str(), 0);
    return ReplaceResult::Failed;
  }
  DeleteFileW(aside.c_str());
  return ReplaceResult::Replaced;
}

void WriteDebugText(std::string_view problem, const std::filesystem::path& path) {
  std::wstring text(problem.begin(), problem.end());
  text += L": " + path.wstring() + L"\n";
  OutputDebugStringW(text.c_str());
}

}  // namespace platform

}  // namespace mouse
