// The platform-independent half of shared_file.h: the retries and the
// problem reports. The platform files open, read and replace.
#include "settings/shared_file.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "settings/shared_file_platform.h"

namespace mouse {

namespace {

std::mutex& SinkMutex() {
  static std::mutex mutex;
  return mutex;
}

FileProblemSink& Sink() {
  static FileProblemSink sink;
  return sink;
}

// Tries `attempt` until it no longer asks for another try or `patience` has
// passed, pausing a little longer each time.
template <typename Attempt>
auto KeepTrying(std::chrono::milliseconds patience, Attempt attempt) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::chrono::milliseconds pause{2};
  for (;;) {
    auto [done, result] = attempt();
    const auto now = std::chrono::steady_clock::now();
    if (done || now >= deadline) {
      return result;
    }
    std::this_thread::sleep_for(
        std::min(pause, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
}

}  // namespace

FileRead ReadSharedFile(const std::filesystem::path& path, std::chrono::milliseconds patience) {
  bool confirmingMissing = false;
  return KeepTrying(patience, [&] {
    FileRead read;
    auto reader = SharedFileReader::Open(path, &read.status);
    if (reader == nullptr) {
      // While another program replaces a file that a reader holds, the name
      // is free for a moment (see ReplaceWithFile): a missing file is looked
      // for once more before it counts as missing.
      if (read.status == FileReadStatus::Missing) {
        const bool done = confirmingMissing;
        confirmingMissing = true;
        return std::pair{done, read};
      }
      return std::pair{false, read};
    }
    if (!reader->ReadAll(read.bytes)) {
      read.bytes.clear();
      read.status = FileReadStatus::Unavailable;
      return std::pair{false, read};
    }
    read.status = FileReadStatus::Read;
    return std::pair{true, read};
  });
}

bool ReplaceWithFile(const std::filesystem::path& temporary, const std::filesystem::path& target,
                     std::chrono::milliseconds patience) {
  return KeepTrying(patience, [&] {
    const platform::ReplaceResult result = platform::Replace(temporary, target);
    return std::pair{result != platform::ReplaceResult::TargetBusy,
                     result == platform::ReplaceResult::Replaced};
  });
}

void SetFileProblemSink(FileProblemSink sink) {
  std::lock_guard lock(SinkMutex());
  Sink() = std::move(sink);
}

void ReportFileProblem(std::string_view problem, const std::filesystem::path& path) {
  std::lock_guard lock(SinkMutex());
  if (Sink()) {
    Sink()(problem, path);
  } else {
    platform::WriteDebugText(problem, path);
  }
}

}  // namespace mouse
