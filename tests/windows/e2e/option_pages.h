// Option's button pages as the system tests drive them: clicks at the
// centres of the rectangles the pages' ini files give, keys as a keyboard
// sends them, and what then landed in the virtual mouse's memory.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "option_run.h"
#include "system_run.h"

namespace mouse::testing {

inline constexpr DWORD kReadBackMs = 40000;
inline constexpr DWORD kApplyMs = 20000;

// Where the main window puts its pages (client coordinates).
inline constexpr POINT kMainArea{0, 0};
inline constexpr POINT kLeftColumn{21, 379};
inline constexpr POINT kPicture{165, 63};
inline constexpr POINT kContent{209, 372};

// Presses and releases keys from another thread, as a keyboard does, while
// this thread (which may hold a hook) keeps handling messages. Each pair is
// (virtual key, released).
void SendKeys(const std::vector<std::pair<WORD, bool>>& events);
// Each key pressed and released in turn.
void TypeKeys(std::initializer_list<WORD> keys);

// Option.exe (OptionRun) and the controls of its pages, found at the
// rectangles of the pages' ini files.
class OptionPages {
 public:
  OptionPages(OptionRun& option, const std::filesystem::path& folder);

  // The centre of the control at `key` of `ini` on a window whose client
  // area starts at `origin` on the screen, the page sitting at `area`.
  POINT PointOf(POINT origin, POINT area, const wchar_t* ini, int key) const;
  void Click(POINT area, const wchar_t* ini, int key);
  // A click on Option's window (or on `front`, one of its dialogs) once it
  // is the one under the point; handled before this returns.
  void ClickAt(POINT screen, HWND front = nullptr);
  // Entry `index` of the list with control id `id` whose frame is `rect`
  // (left, top, right, bottom) on the content page: lines are 18 pixels
  // high inside a one-pixel frame, counted from the list's first shown line.
  void ClickLine(int id, RECT rect, int index);
  // The shown list box with control id `id`.
  HWND List(int id) const;
  // Apply, then wait until Option no longer holds the mouse (its wait for
  // Helper has ended).
  bool Apply();

 private:
  HANDLE ProcessHandle() const;

  OptionRun& option_;
  std::filesystem::path skins_;
};

// Starts Helper while a window stands in for Option, and waits until Helper
// has read the mouse back (so Option starts on what the mouse holds).
bool StartHelperAndReadBack(SystemRun& system);

// --- The mouse's memory ------------------------------------------------------

// The dump line of a report: id, profile (byte 2) and, for macros, the
// button (byte 3); empty when the mouse holds none.
std::vector<int> ReportOf(SystemRun& system, int id, int profile, int button = -1);

struct Triple {
  int code, modifiers, usage;
  bool operator==(const Triple&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Triple& t);
// What the mouse's button map holds for a slot.
Triple ButtonOf(SystemRun& system, int profile, int slot);

// Keeps the user's macro library aside while the test runs Option.
class LibraryAside {
 public:
  LibraryAside();
  ~LibraryAside();
  LibraryAside(const LibraryAside&) = delete;
  LibraryAside& operator=(const LibraryAside&) = delete;
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path Kept() const { return file_.wstring() + L".kept"; }
  std::filesystem::path file_;
  bool kept_ = false;
};

// The system ready for Option: the user's macro library kept aside, the
// virtual mouse started and read back by Helper; `profile` is the mouse's
// current profile.
class ButtonPagesSystemTest : public ::testing::Test {
 protected:
  void SetUp() override;

  LibraryAside library;
  SystemRun system;
  int profile = -1;
};

}  // namespace mouse::testing
