// Where Option's start goes: every tick from the program's entry to the end
// of its first complete paint is charged to exactly one phase. A phase
// entered inside another (a picture decoded while a page builds) pauses the
// outer one, so the phases add up to the whole start and none is counted
// twice.
//
// The start-up benchmark reads the figures through a record it shares with
// the program it starts (StartupTraceRecord); nobody listening, nothing is
// recorded (see win32/startup_trace.h).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace mouse::skin {

enum class StartupPhase : int {
  kApplication,  // the entry to the main window's creation: one instance, COM, the menu hook
  kSettings,     // Helper's block or the configuration files, the macro library
  kLanguage,     // the language module
  kFonts,        // the interface face and the fonts
  kPictures,     // reading and decoding the skin's pictures
  kPages,        // the pages' and controls' windows, their images
  kRegion,       // window outlines from masks
  kShow,         // the window's initialisation: position, captions, the profile shown
  kPaint,        // the first paint of the window, its pages and controls
};
inline constexpr int kStartupPhaseCount = 9;

// A short name for tables ("pictures").
std::string_view StartupPhaseName(StartupPhase phase);

// What the program counts besides time.
enum class StartupCount : int {
  kPictureFiles,    // pictures read from the skin folder
  kPictureDecodes,  // pictures the system decoder decoded
  kFontsCreated,    // fonts made
  kWindowsCreated,  // pages and controls whose window exists at the first paint
};
inline constexpr int kStartupCountCount = 4;
std::string_view StartupCountName(StartupCount count);

// Charges elapsed ticks to the phase being run. Not thread-safe: Option's
// start runs on one thread.
class PhaseClock {
 public:
  // Starts at `now` in `phase`.
  void Start(StartupPhase phase, std::int64_t now);
  // Charges the time since the last switch to the current phase, then runs
  // `phase`; returns the phase that was running (to go back to). Nothing
  // happens before Start or after Stop.
  StartupPhase Enter(StartupPhase phase, std::int64_t now);
  // Charges the last stretch and stops counting.
  void Stop(std::int64_t now);

  bool Running() const { return running_; }
  StartupPhase Current() const { return current_; }
  std::int64_t Ticks(StartupPhase phase) const { return ticks_[static_cast<int>(phase)]; }
  std::int64_t Total() const;

 private:
  bool running_ = false;
  StartupPhase current_ = StartupPhase::kApplication;
  std::int64_t since_ = 0;
  std::array<std::int64_t, kStartupPhaseCount> ticks_{};
};

// The record the benchmark shares with the program: plain data in a fixed
// layout, written by the program only. Times are ticks of the system's
// performance counter, which both processes read alike.
struct StartupTraceRecord {
  static constexpr std::uint32_t kMagic = 0x4F505354;  // "OPST"

  std::uint32_t magic;
  std::uint32_t size;           // sizeof(StartupTraceRecord), as the program knows it
  std::int64_t frequency;       // ticks per second
  std::int64_t entry;           // the program's entry
  std::int64_t firstPaintDone;  // the first complete paint is over; 0 until then
  std::int64_t phaseTicks[kStartupPhaseCount];
  std::uint32_t counts[kStartupCountCount];
};

}  // namespace mouse::skin
