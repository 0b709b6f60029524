// Files held open by other programs, under Wine's real sharing rules: our
// key writes never replace a file they could not read, our readers never
// keep another program from replacing a file, and a replace waits a moment
// for a reader that does not share deletion.
#include "settings/shared_file.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "settings/atomic_file.h"
#include "settings/ini_file.h"
#include "temp_folder.h"

namespace mouse {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

const CodePage1252 kAnsi;

// The sharing of Windows' own profile functions while they write, and of a
// reader that opens files as std::ifstream does.
constexpr DWORD kNoSharing = 0;
constexpr DWORD kNoDeleteSharing = FILE_SHARE_READ | FILE_SHARE_WRITE;

// A file held open as another program would hold it, until `release` or
// the end of the test.
class HeldFile {
 public:
  HeldFile(const std::filesystem::path& path, DWORD sharing)
      : handle_(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, sharing, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldFile() {
    if (releaser_.joinable()) releaser_.join();
    Release();
  }
  bool held() const { return handle_ != INVALID_HANDLE_VALUE; }
  void Release() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
  }
  // Lets go after `ms`, from another thread.
  void ReleaseAfter(int ms) {
    releaser_ = std::thread([this, ms] {
      Sleep(static_cast<DWORD>(ms));
      Release();
    });
  }

 private:
  HANDLE handle_;
  std::thread releaser_;
};

// Collects what is reported as a file problem.
class ProblemLog {
 public:
  ProblemLog() {
    SetFileProblemSink([this](std::string_view problem, const std::filesystem::path& path) {
      std::lock_guard lock(mutex_);
      entries_.push_back(std::string(problem) + ": " + path.filename().string());
    });
  }
  ~ProblemLog() { SetFileProblemSink(nullptr); }
  std::vector<std::string> Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> entries_;
};

std::size_t FilesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    (void)entry;
    ++count;
  }
  return count;
}

const std::string kConfig = "[Setting]\r\nCurrentProfile=3\r\nMouseType=2\r\nDevice=1\r\n";

void SetDevice(IniDocument& doc) { doc.SetInt(u"Setting", u"Device", 0); }

TEST(SharedFiles, AKeyWriteNeverReplacesAFileItCannotRead) {
  TempFolder folder;
  const auto config = folder / "config.ini";
  WriteBytes(config, kConfig);
  ProblemLog problems;
  {
    HeldFile writer(config, kNoSharing);
    ASSERT_TRUE(writer.held());
    EXPECT_FALSE(UpdateIniFile(config, kAnsi, SetDevice));
  }
  EXPECT_EQ(ReadBytes(config), kConfig) << "every key is still there";
  EXPECT_EQ(FilesIn(folder.path()), 1u) << "no temporary file is left";
  ASSERT_EQ(problems.Entries().size(), 1u);
  EXPECT_NE(problems.Entries()[0].find("config.ini"), std::string::npos);
}

TEST(SharedFiles, AKeyWriteWaitsForAMomentaryHolder) {
  TempFolder folder;
  const auto config = folder / "config.ini";
  WriteBytes(config, kConfig);
  HeldFile writer(config, kNoSharing);
  ASSERT_TRUE(writer.held());
  writer.ReleaseAfter(100);
  ASSERT_TRUE(UpdateIniFile(config, kAnsi, SetDevice));
  const IniDocument doc = LoadIniFile(config, kAnsi);
  EXPECT_EQ(doc.GetInt(u"Setting", u"Device", -1), 0);
  EXPECT_EQ(doc.GetInt(u"Setting", u"CurrentProfile", -1), 3);
  EXPECT_EQ(doc.GetInt(u"Setting", u"MouseType", -1), 2);
}

TEST(SharedFiles, OurReaderNeverKeepsAnotherProgramFromReplacingTheFile) {
  TempFolder folder;
  const auto config = folder / "config.ini";
  WriteBytes(config, "old");
  FileReadStatus status = FileReadStatus::Missing;
  auto reader = SharedFileReader::Open(config, &status);
  ASSERT_NE(reader, nullptr);
  // Held for the whole replace: only delete sharing lets it through.
  ASSERT_TRUE(WriteFileAtomically(config, "new"));
  EXPECT_EQ(ReadBytes(config), "new");
  std::string held;
  ASSERT_TRUE(reader->ReadAll(held));
  EXPECT_EQ(held, "old") << "the open reader keeps the file it opened";
}

TEST(SharedFiles, AReplaceWaitsForAReaderThatDoesNotShareDeletion) {
  TempFolder folder;
  const auto config = folder / "config.ini";
  WriteBytes(config, "old");
  HeldFile reader(config, kNoDeleteSharing);
  ASSERT_TRUE(reader.held());
  reader.ReleaseAfter(100);
  EXPECT_TRUE(WriteFileAtomically(config, "new"));
  EXPECT_EQ(ReadBytes(config), "new");
}

TEST(SharedFiles, AReplaceThatCannotHappenLeavesTheOldFileWholeAndSaysSo) {
  TempFolder folder;
  const auto config = folder / "config.ini";
  WriteBytes(config, "old");
  ProblemLog problems;
  {
    HeldFile reader(config, kNoDeleteSharing);
    ASSERT_TRUE(reader.held());
    EXPECT_FALSE(WriteFileAtomically(config, "new"));
  }
  EXPECT_EQ(ReadBytes(config), "old");
  EXPECT_EQ(FilesIn(folder.path()), 1u) << "no temporary file is left";
  EXPECT_EQ(problems.Entries().size(), 1u);
}

TEST(SharedFiles, AReaderTellsABusyFileFromAMissingOne) {
  TempFolder folder;
  const auto config = folder / "config.ini";
  WriteBytes(config, kConfig);
  {
    HeldFile writer(config, kNoSharing);
    ASSERT_TRUE(writer.held());
    EXPECT_EQ(ReadSharedFile(config, std::chrono::milliseconds(200)).status,
              FileReadStatus::Unavailable);
    writer.ReleaseAfter(100);
    const FileRead read = ReadSharedFile(config);
    EXPECT_EQ(read.status, FileReadStatus::Read) << "read once the holder let go";
    EXPECT_EQ(read.bytes, kConfig);
  }
  EXPECT_EQ(ReadSharedFile(folder / "missing.ini").status, FileReadStatus::Missing);
  EXPECT_EQ(ReadSharedFile(folder / "no folder" / "missing.ini").status, FileReadStatus::Missing);
}

}  // namespace
}  // namespace mouse
