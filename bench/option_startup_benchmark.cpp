// How long Option takes from its start to its first complete paint, against
// a minimal Win32 program that shows a window of the same size started the
// same way. A program counts as painted when the screen shows what it
// draws: for Option, chosen pixels of its own picture, of the start page
// and of the mouse picture, each in its place; for the yardstick, its
// colour. Prints each program's median of several runs and their ratio.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/blit.h"
#include "option/page_contract/page_types.h"
#include "option/skin/win32/skin_picture.h"

namespace {

constexpr int kRuns = 7;
constexpr double kGiveUpMs = 30000;

struct Probe {
  POINT client;  // in the program's window
  COLORREF colour;
};

double NowMs() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

bool Near(COLORREF a, COLORREF b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= 10; };
  return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) &&
         close(GetBValue(a), GetBValue(b));
}

// The brightest pixel of a picture (far from the dark background, so the
// screen shows it only once the picture is drawn), at `offset` in the
// window.
bool BrightestOf(const std::filesystem::path& picture, POINT offset, Probe& probe) {
  framework::GdiBitmap bitmap;
  SIZE size{};
  if (!mouse::skin::LoadSkinPicture(picture, bitmap, size)) return false;
  const HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, bitmap.get());
  int best = -1;
  for (int y = 2; y < size.cy - 2; y += 3) {
    for (int x = 2; x < size.cx - 2; x += 3) {
      const COLORREF c = GetPixel(dc, x, y);
      const int light = GetRValue(c) + GetGValue(c) + GetBValue(c);
      if (light > best) {
        best = light;
        probe = {{offset.x + x, offset.y + y}, c};
      }
    }
  }
  SelectObject(dc, old);
  DeleteDC(dc);
  return best > 0;
}

// Starts the program, waits until its window shows every probe; the time
// it took in milliseconds, or a negative number when it never did.
double TimeToPaint(const std::filesystem::path& program, const wchar_t* title,
                   const std::vector<Probe>& probes) {
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  const double start = NowMs();
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      program.parent_path().c_str(), &startup, &process)) {
    return -1;
  }
  double painted = -1;
  const HDC screen = GetDC(nullptr);
  while (NowMs() - start < kGiveUpMs) {
    const HWND window = FindWindowW(nullptr, title);
    if (window != nullptr && IsWindowVisible(window)) {
      POINT origin{0, 0};
      ClientToScreen(window, &origin);
      const bool all = std::all_of(probes.begin(), probes.end(), [&](const Probe& p) {
        return Near(GetPixel(screen, origin.x + p.client.x, origin.y + p.client.y), p.colour);
      });
      if (all) {
        painted = NowMs() - start;
        break;
      }
    }
    Sleep(1);
  }
  ReleaseDC(nullptr, screen);
  TerminateProcess(process.hProcess, 0);
  WaitForSingleObject(process.hProcess, 10000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  Sleep(300);  // the window is gone before the next start
  return painted;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? -1 : values[values.size() / 2];
}

}  // namespace

int main() {
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  const std::filesystem::path build = std::filesystem::path(self).parent_path().parent_path();
  const std::filesystem::path dist = build / "dist";
  const std::filesystem::path skins = dist / "Skins";

  using mouse::app::kContentArea;
  using mouse::app::kPictureArea;
  std::vector<Probe> optionProbes(3);
  if (!BrightestOf(skins / "main_normal.JPG", {0, 0}, optionProbes[0]) ||
      !BrightestOf(skins / "start.JPG", {kContentArea.left, kContentArea.top}, optionProbes[1]) ||
      !BrightestOf(skins / "mouse_normal.JPG", {kPictureArea.left, kPictureArea.top},
                   optionProbes[2])) {
    std::printf("option startup: the skin's pictures are missing in %ls\n", skins.c_str());
    return 1;
  }
  const std::vector<Probe> minimalProbes = {{{385, 340}, RGB(200, 30, 30)}};

  std::vector<double> option, minimal;
  for (int run = 0; run < kRuns; ++run) {
    minimal.push_back(
        TimeToPaint(build / "bench" / "minimal_window.exe", L"Minimal window", minimalProbes));
    option.push_back(TimeToPaint(dist / "Option.exe", L"TALVO Gaming Mouse", optionProbes));
  }
  std::printf("%-40s", "start to first complete paint (ms):");
  for (double ms : option) std::printf(" %.0f", ms);
  std::printf("\n%-40s", "minimal window (ms):");
  for (double ms : minimal) std::printf(" %.0f", ms);
  const double optionMedian = Median(option);
  const double minimalMedian = Median(minimal);
  std::printf("\nmedian of %d runs: Option %.0f ms, minimal window %.0f ms, ratio %.2f\n", kRuns,
              optionMedian, minimalMedian, minimalMedian > 0 ? optionMedian / minimalMedian : 0);
  return 0;
}
