/*
 * Gives the start-up benchmark its hold on each program it starts. ScratchFolder resets, fills and
 * removes a folder, and ScopedVariable changes an environment variable and restores it.
 * TraceChannel creates a named shared mapping and puts its name into the benchmark's environment,
 * so a channel must exist before Start for the child to inherit that name, and Unset keeps later
 * programs from getting it. Start records the moment before CreateProcessW, and Read then waits on
 * the mapping for the child's first-paint stamp. PrivateMb, Stop and ClickAt measure, end and
 * drive the started program.
 */
#include "bench/started_program.h"

#include <psapi.h>

#include <cstring>
#include <system_error>
#include <utility>

#include "bench/screen_probe.h"

namespace bench {

namespace fs = std::filesystem;
using mouse::skin::StartupTraceRecord;

double PrivateMb(HANDLE process) {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  if (!GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                            sizeof counters)) {
    return -1;
  }
  // When PrivateUsage reads zero, PagefileUsage is used instead; for example 52,428,800 bytes
  // gives 50.0 MB.
  const SIZE_T bytes = counters.PrivateUsage != 0 ? counters.PrivateUsage : counters.PagefileUsage;
  return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

// ok_ is true only if this first emptying removed any old folder and created a fresh one.
ScratchFolder::ScratchFolder(fs::path path) : path_(std::move(path)) { ok_ = Empty(); }

ScratchFolder::~ScratchFolder() {
  std::error_code error;
  fs::remove_all(path_, error);
}

bool ScratchFolder::Empty() {
  std::error_code error;
  // Removal errors are ignored because a missing folder is fine, but create_directories gives
  // false when the folder already exists, so a folder that could not be removed makes Empty fail.
  fs::remove_all(path_, error);
  return fs::create_directories(path_, error) && !error;
}

bool ScratchFolder::CopyProgramFolder(const fs::path& from) {
  std::error_code error;
  // The old folder goes first so the copy does not mix with earlier contents; success also needs
  // Option.exe to be present in the copy.
  fs::remove_all(path_, error);
  fs::copy(from, path_, fs::copy_options::recursive, error);
  return !error && fs::exists(path_ / "Option.exe");
}

ScopedVariable::ScopedVariable(const wchar_t* name, const wchar_t* value) : name_(name) {
  wchar_t old[MAX_PATH] = {};
  // The call returns 0 for an unset or empty variable and the required size when the value does
  // not fit; in both cases old_ stays empty and the destructor deletes the variable instead of
  // restoring it.
  const DWORD length = GetEnvironmentVariableW(name, old, MAX_PATH);
  if (length > 0 && length < MAX_PATH) old_ = old;
  SetEnvironmentVariableW(name, value);
}

ScopedVariable::~ScopedVariable() {
  SetEnvironmentVariableW(name_, old_ ? old_->c_str() : nullptr);
}

TraceChannel::TraceChannel(int number) {
  // The benchmark's process id and the channel number make the name differ between benchmarks
  // running at once and between channels of one run.
  const std::wstring name = L"Local\\OptionStartupTrace." + std::to_wstring(GetCurrentProcessId()) +
                            L"." + std::to_wstring(number);
  // A page-file-backed mapping of exactly one record, which the started program opens by this
  // name.
  mapping_.reset(CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                    sizeof(StartupTraceRecord), name.c_str()));
  if (mapping_) {
    view_.reset(MapViewOfFile(mapping_.get(), FILE_MAP_READ, 0, 0, sizeof(StartupTraceRecord)));
  }
  // The name is published only when the view exists, so a program is never pointed at a record the
  // benchmark cannot read.
  if (view_) {
    SetEnvironmentVariableW(mouse::skin::startup_trace::kVariable, name.c_str());
  }
}

void TraceChannel::Unset() {
  SetEnvironmentVariableW(mouse::skin::startup_trace::kVariable, nullptr);
}

std::optional<StartupTraceRecord> TraceChannel::Read(double waitMs) const {
  if (!view_) return std::nullopt;
  // Volatile makes each loop pass re-read the fields the other process writes.
  const auto* shared = static_cast<const volatile StartupTraceRecord*>(view_.get());
  // No magic at the first look means Read returns at once rather than waiting out waitMs.
  if (shared->magic != StartupTraceRecord::kMagic) return std::nullopt;
  const double until = NowMs() + waitMs;
  do {
    if (shared->magic == StartupTraceRecord::kMagic && shared->firstPaintDone != 0) {
      // The barrier keeps the copy from using values read before the first-paint flag was seen.
      MemoryBarrier();
      StartupTraceRecord copy;
      std::memcpy(&copy, view_.get(), sizeof copy);
      if (copy.size != sizeof copy) return std::nullopt;  // another build's layout
      return copy;
    }
    Sleep(5);
  } while (NowMs() < until);
  return std::nullopt;
}

Started Start(const fs::path& program, const wchar_t* arguments) {
  // The quoted path is the command line's first word, so spaces in the path survive; any arguments
  // follow after one space.
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  if (arguments != nullptr) commandLine += std::wstring(L" ") + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  Started started;
  started.startMs = NowMs();
  if (CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                     program.parent_path().c_str(), &startup, &process)) {
    // The thread handle is not needed and is closed here; the process handle is now owned by
    // started.process.
    CloseHandle(process.hThread);
    started.process.reset(process.hProcess);
  }
  return started;
}

void Stop(Started& started) {
  if (!started.process) return;
  TerminateProcess(started.process.get(), 0);
  // Waits up to 10 seconds for the end; the result is not checked.
  WaitForSingleObject(started.process.get(), 10000);
  started.process.reset();
  Sleep(300);  // the window is gone before the next start
}

void ClickAt(POINT screen) {
  // The move travels with the button events: a click sent after a separate
  // SetCursorPos may still land where the pointer was before.
  INPUT inputs[3] = {};
  for (INPUT& input : inputs) input.type = INPUT_MOUSE;
  // Absolute coordinates run over 0..65535 across the primary screen; the
  // centre of each pixel avoids rounding onto its neighbour.
  inputs[0].mi.dx = static_cast<LONG>((screen.x * 65536LL + 32768) / GetSystemMetrics(SM_CXSCREEN));
  inputs[0].mi.dy = static_cast<LONG>((screen.y * 65536LL + 32768) / GetSystemMetrics(SM_CYSCREEN));
  inputs[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  inputs[2].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  SendInput(3, inputs, sizeof(INPUT));
}

}  // namespace bench
