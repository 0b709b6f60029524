// The start-up benchmark's hold on the programs it starts: scratch folders
// for their copies and their local application data, the environment they
// inherit (the name of the record Option writes its start into), starting
// and stopping them, their private memory, and a click on the screen.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "framework/handles.h"
#include "option/skin/win32/startup_trace.h"

namespace bench {

// Committed private memory in MB (under Wine: the resident anonymous
// memory); negative when it cannot be read.
double PrivateMb(HANDLE process);

// A folder beside the benchmark, empty at first, removed at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(std::filesystem::path path);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Removes everything in it.
  bool Empty();
  // Fills it with a copy of a program folder.
  bool CopyProgramFolder(const std::filesystem::path& from);
  bool ok() const { return ok_; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool ok_ = false;
};

// An environment variable of the benchmark, set for the programs it starts
// while the object lives.
class ScopedVariable {
 public:
  ScopedVariable(const wchar_t* name, const wchar_t* value);
  ~ScopedVariable();
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const wchar_t* name_;
  std::optional<std::wstring> old_;
};

// The record a started Option writes its phases into, named in its
// environment.
class TraceChannel {
 public:
  explicit TraceChannel(int number);
  ~TraceChannel() { Unset(); }
  TraceChannel(const TraceChannel&) = delete;
  TraceChannel& operator=(const TraceChannel&) = delete;

  // The started program has its copy of the environment: later programs
  // get none.
  void Unset();

  // The record once the program has stamped its first complete paint;
  // nothing at once when the program keeps no record (another build).
  std::optional<mouse::skin::StartupTraceRecord> Read(double waitMs) const;

 private:
  framework::KernelHandle mapping_;
  framework::MappedView view_;
};

struct Started {
  framework::KernelHandle process;
  double startMs = 0;  // NowMs() at CreateProcess
};

// Starts the program in its own folder; no process when it cannot.
Started Start(const std::filesystem::path& program, const wchar_t* arguments = nullptr);
// Ends it and waits until its window is gone.
void Stop(Started& started);

// A left click at a point of the screen.
void ClickAt(POINT screen);

}  // namespace bench
