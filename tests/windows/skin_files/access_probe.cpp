/*
 * Two probes that show from outside whether a name or a file was opened. PipeProbe makes a pipe
 * with a name unique to this process and starts an asynchronous connect, whose event any client
 * open sets. ReadProbe writes a file and sets its last access time to a fixed past value, then
 * later compares the stored time with that value. Probes must be made before the watched program
 * runs and asked afterwards.
 */
#include "access_probe.h"

#include <atomic>

#include "temp_folder.h"

namespace mouse::testing {

namespace {

// Far back and a whole number of seconds, so that a file system that keeps
// coarser times stores it as it is.
FILETIME LongAgo() {
  const SYSTEMTIME time{2001, 1, 1, 1, 0, 0, 0, 0};
  FILETIME file{};
  SystemTimeToFileTime(&time, &file);
  return file;
}

ULONGLONG LastAccess(const std::filesystem::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data)) {
    // A failed query gives 0, which differs from LongAgo, so Read counts a file it cannot query as
    // read.
    return 0;
  }
  return ULONGLONG{data.ftLastAccessTime.dwHighDateTime} << 32 |
         data.ftLastAccessTime.dwLowDateTime;
}

ULONGLONG AsNumber(const FILETIME& time) {
  return ULONGLONG{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

}  // namespace

PipeProbe::PipeProbe() {
  // The process id and this counter together give each probe of each process its own pipe name.
  static std::atomic<int> count{0};
  name_ = L"\\\\.\\pipe\\skin-probe-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
          std::to_wstring(++count);
  pipe_.reset(CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED,
                               PIPE_TYPE_BYTE, PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr));
  connected_.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!pipe_ || !connected_) {
    return;
  }
  overlapped_.hEvent = connected_.get();
  // ERROR_IO_PENDING leaves the connect waiting. ERROR_PIPE_CONNECTED means a client came first
  // and the system sets no event, so it is set here. Any other error leaves pending_ false.
  if (!ConnectNamedPipe(pipe_.get(), &overlapped_)) {
    const DWORD error = GetLastError();
    pending_ = error == ERROR_IO_PENDING;
    if (error == ERROR_PIPE_CONNECTED) {
      SetEvent(connected_.get());
      pending_ = true;
    }
  }
}

PipeProbe::~PipeProbe() {
  // A connect still pending refers to overlapped_, so it is cancelled and waited for before that
  // memory and the event go away.
  if (pipe_ && WaitForSingleObject(connected_.get(), 0) != WAIT_OBJECT_0) {
    CancelIo(pipe_.get());
    DWORD ignored = 0;
    GetOverlappedResult(pipe_.get(), &overlapped_, &ignored, TRUE);
  }
}

bool PipeProbe::Opened() const { return WaitForSingleObject(connected_.get(), 0) == WAIT_OBJECT_0; }

ReadProbe::ReadProbe(std::filesystem::path path, const std::string& bytes)
    : path_(std::move(path)) {
  std::filesystem::create_directories(path_.parent_path());
  WriteBytes(path_, bytes);
  // A handle with only FILE_WRITE_ATTRIBUTES changes the time without reading the file. The null
  // arguments keep the creation and write times.
  const framework::FileHandle file(CreateFileW(
      path_.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  const FILETIME longAgo = LongAgo();
  SetFileTime(file.get(), nullptr, &longAgo, nullptr);
}

bool ReadProbe::Read() const { return LastAccess(path_) != AsNumber(LongAgo()); }

bool ReadProbe::RecordsReads(const std::filesystem::path& folder) {
  const ReadProbe probe(folder / "read-probe.bin", "probe");
  if (probe.Read()) {
    return false;  // the time did not even stay where it was set
  }
  const framework::FileHandle file(CreateFileW(probe.Path().c_str(), GENERIC_READ, FILE_SHARE_READ,
                                               nullptr, OPEN_EXISTING, 0, nullptr));
  char byte = 0;
  DWORD read = 0;
  // Reading one byte moves the access time on a volume that records reads.
  ReadFile(file.get(), &byte, 1, &read, nullptr);
  return probe.Read();
}

}  // namespace mouse::testing
