/*
 * Holds one process-wide Trace (a mapping, a view of a StartupTraceRecord and a PhaseClock) and
 * fills the record for an outside reader. Begin must run first: it maps the record named by the
 * environment and starts the clock. Until it succeeds, every other call finds no record or a
 * stopped clock and returns. Phase, Switch and Count charge time and counts while the clock runs.
 * FirstPaintDone stops the clock, copies the per-phase ticks into the record and writes
 * firstPaintDone last, as the reader's sign that the figures are complete.
 */
#include "option/skin/win32/startup_trace.h"

#include <cstring>

namespace mouse::skin::startup_trace {

namespace {

struct Trace {
  HANDLE mapping = nullptr;
  StartupTraceRecord* record = nullptr;
  PhaseClock clock;
};

Trace& State() {
  static Trace trace;
  return trace;
}

// Performance-counter ticks; the record's frequency field converts them to seconds.
std::int64_t Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now.QuadPart;
}

// EnumChildWindows visits every descendant, not only direct children, so the count covers the
// whole tree.
BOOL CALLBACK CountWindow(HWND, LPARAM count) {
  ++*reinterpret_cast<unsigned*>(count);
  return TRUE;
}

void Publish(Trace& trace) {
  for (int i = 0; i < kStartupPhaseCount; ++i) {
    trace.record->phaseTicks[i] = trace.clock.Ticks(static_cast<StartupPhase>(i));
  }
}

}  // namespace

void Begin() {
  Trace& trace = State();
  // A second Begin finds the record open and does nothing.
  if (trace.record != nullptr) {
    return;
  }
  // Taken before the environment and mapping calls, so their time counts toward the application
  // phase.
  const std::int64_t entry = Now();
  wchar_t name[128] = {};
  const DWORD length =
      GetEnvironmentVariableW(kVariable, name, static_cast<DWORD>(std::size(name)));
  // 0 means the variable is unset; a result of at least the buffer size is the length needed, so
  // names of 128 or more characters are ignored.
  if (length == 0 || length >= std::size(name)) {
    return;
  }
  trace.mapping = OpenFileMappingW(FILE_MAP_WRITE, FALSE, name);
  if (trace.mapping == nullptr) {
    return;
  }
  void* view = MapViewOfFile(trace.mapping, FILE_MAP_WRITE, 0, 0, sizeof(StartupTraceRecord));
  if (view == nullptr) {
    CloseHandle(trace.mapping);
    trace.mapping = nullptr;
    return;
  }
  // The mapping and its view stay for the process's lifetime: the listener
  // reads the record while the program runs.
  trace.record = static_cast<StartupTraceRecord*>(view);
  // Zeroed before any field is set, so counts start at 0 and a leftover magic is cleared.
  std::memset(trace.record, 0, sizeof(StartupTraceRecord));
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  trace.record->size = sizeof(StartupTraceRecord);
  trace.record->frequency = frequency.QuadPart;
  trace.record->entry = entry;
  trace.clock.Start(StartupPhase::kApplication, entry);
  // Last, so a reader that sees the magic sees the rest.
  MemoryBarrier();
  trace.record->magic = StartupTraceRecord::kMagic;
}

bool Active() { return State().record != nullptr; }

// previous_ matters only when the clock ran at construction; Enter returns the phase it replaces.
Phase::Phase(StartupPhase phase) : previous_(phase), active_(State().clock.Running()) {
  if (active_) {
    previous_ = State().clock.Enter(phase, Now());
  }
}

Phase::~Phase() {
  // Once FirstPaintDone has stopped the clock, a scope ending later restores nothing.
  if (active_ && State().clock.Running()) {
    State().clock.Enter(previous_, Now());
  }
}

void Switch(StartupPhase phase) {
  if (State().clock.Running()) {
    State().clock.Enter(phase, Now());
  }
}

void Count(StartupCount count, unsigned by) {
  Trace& trace = State();
  if (trace.record != nullptr && trace.clock.Running()) {
    // Counts accumulate only until the first complete paint.
    trace.record->counts[static_cast<int>(count)] += by;
  }
}

void PaintEnded(HWND window) {
  Trace& trace = State();
  if (trace.record == nullptr || !trace.clock.Running()) {
    return;
  }
  // The high word of GetQueueStatus lists the kinds of input in the queue; no QS_PAINT means no
  // window of this thread still needs painting.
  if ((HIWORD(GetQueueStatus(QS_PAINT)) & QS_PAINT) == 0) {
    FirstPaintDone(GetAncestor(window, GA_ROOT));
  }
}

void FirstPaintDone(HWND mainWindow) {
  Trace& trace = State();
  if (trace.record == nullptr || !trace.clock.Running()) {
    return;
  }
  const std::int64_t now = Now();
  trace.clock.Stop(now);
  Publish(trace);
  unsigned windows = 0;
  if (mainWindow != nullptr) {
    EnumChildWindows(mainWindow, CountWindow, reinterpret_cast<LPARAM>(&windows));
  }
  trace.record->counts[static_cast<int>(StartupCount::kWindowsCreated)] = windows;
  MemoryBarrier();
  // Stamped after the barrier, last, so a reader seeing it also sees the final ticks and counts.
  trace.record->firstPaintDone = now;
}

}  // namespace mouse::skin::startup_trace
