// Telling from outside whether a program opened a file it should not have:
//   PipeProbe  a named pipe, whose name stands for a network share ("\\.\pipe\..."
//              is opened through the same prefix as "\\host\share\..."): any
//              open of the name connects to it;
//   ReadProbe  a file whose last access time is set far back: reading it
//              moves the time (where the file system records reads, which
//              RecordsReads checks on a file of its own).
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "framework/handles.h"

namespace mouse::testing {

class PipeProbe {
 public:
  PipeProbe();
  ~PipeProbe();
  PipeProbe(const PipeProbe&) = delete;
  PipeProbe& operator=(const PipeProbe&) = delete;

  // "\\.\pipe\..." with a name of this process's own.
  const std::wstring& Name() const { return name_; }
  bool Listening() const { return pending_; }
  // Whether anything opened the name since the probe was made.
  bool Opened() const;

 private:
  std::wstring name_;
  framework::FileHandle pipe_;
  framework::KernelHandle connected_;
  OVERLAPPED overlapped_{};
  bool pending_ = false;
};

class ReadProbe {
 public:
  // Writes `bytes` to `path` and sets its last access far back.
  ReadProbe(std::filesystem::path path, const std::string& bytes);
  const std::filesystem::path& Path() const { return path_; }
  // Whether the file was read since.
  bool Read() const;
  // Whether reads of files in `folder` can be seen at all: a probe file of
  // its own, read here.
  static bool RecordsReads(const std::filesystem::path& folder);

 private:
  std::filesystem::path path_;
};

}  // namespace mouse::testing
