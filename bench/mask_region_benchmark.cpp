// Window regions from masks: a 770 x 680 outline like the main window's and
// a worst case (alternating pixels), built in batches of 2000 rectangles
// (combined in turn, or pairwise as the toolkit does), against one region
// combined per run. Prints median times and ratios; never fails.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "framework/handles.h"
#include "option/skin/mask_runs.h"
#include "option/skin/win32/mask_region.h"

namespace {

using namespace mouse::skin;
using Clock = std::chrono::steady_clock;

// A picture held as 32-bit rows, bottom-up like a DIB section.
struct Mask {
  int width;
  int height;
  std::vector<std::uint8_t> pixels;

  Mask(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4, 0xFF) {}
  void Ink(int x, int y) {
    std::uint8_t* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    p[0] = p[1] = p[2] = 0x1F;
  }
  PixelRows Rows(int rows) const {
    // The top `rows` rows of the picture.
    const std::uint8_t* top = pixels.data() + static_cast<std::size_t>(height - rows) * width * 4;
    return {top, width, rows, static_cast<std::size_t>(width) * 4, true};
  }
};

// The main window's kind of outline: a rounded body, a header tab with
// slanted sides, round knobs on both sides, notches and holes.
Mask MainWindowOutline() {
  Mask mask(770, 680);
  for (int y = 0; y < 680; ++y) {
    for (int x = 0; x < 770; ++x) {
      bool inside = false;
      // Body with rounded corners (radius 24) from y 40 down.
      if (y >= 40 && x >= 10 && x < 760) {
        const int cx = x < 34 ? 34 - x : x > 735 ? x - 735 : 0;
        const int cy = y < 64 ? 64 - y : y > 655 ? y - 655 : 0;
        inside = cx * cx + cy * cy <= 24 * 24;
      }
      // A header tab with slanted sides.
      if (y < 40 && x >= 200 - y && x < 570 + y) inside = true;
      // Round knobs left and right.
      const int ly = y - 300;
      if ((x - 10) * (x - 10) + ly * ly <= 40 * 40) inside = true;
      if ((x - 760) * (x - 760) + ly * ly <= 40 * 40 && x < 770) inside = true;
      // Notches along the bottom edge and two holes.
      if (y > 660 && (x / 40) % 3 == 1) inside = false;
      if ((x - 300) * (x - 300) + (y - 500) * (y - 500) < 15 * 15) inside = false;
      if (x >= 600 && x < 640 && y >= 100 && y < 110) inside = false;
      if (inside) mask.Ink(x, y);
    }
  }
  return mask;
}

Mask Alternating() {
  Mask mask(770, 680);
  for (int y = 0; y < 680; ++y) {
    for (int x = y % 2; x < 770; x += 2) mask.Ink(x, y);
  }
  return mask;
}

framework::GdiRegion OneRegionPerRun(const PixelRows& rows) {
  framework::GdiRegion result(CreateRectRgn(0, 0, 0, 0));
  ForEachMaskRun(rows, [&](int x0, int x1, int y) {
    const framework::GdiRegion run(CreateRectRgn(x0, y, x1, y + 1));
    CombineRgn(result.get(), result.get(), run.get(), RGN_OR);
  });
  return result;
}

// Median of `repeats` runs, in milliseconds.
double Median(int repeats, const std::function<framework::GdiRegion()>& build,
              framework::GdiRegion* keep = nullptr) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    const auto start = Clock::now();
    framework::GdiRegion region = build();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (keep != nullptr && i == 0) *keep = std::move(region);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

std::size_t RunCount(const PixelRows& rows) {
  std::size_t runs = 0;
  ForEachMaskRun(rows, [&](int, int, int) { ++runs; });
  return runs;
}

void Compare(const char* name, const Mask& mask, int rows, int repeats, int perRunRepeats) {
  const PixelRows pixels = mask.Rows(rows);
  framework::GdiRegion perRun, sequential, balanced;
  const double balancedMs = Median(
      repeats, [&] { return RegionOfRuns(pixels, kPureWhite, RegionMerge::Balanced); }, &balanced);
  const double sequentialMs = Median(
      repeats, [&] { return RegionOfRuns(pixels, kPureWhite, RegionMerge::Sequential); },
      &sequential);
  const double perRunMs = Median(
      perRunRepeats, [&] { return OneRegionPerRun(pixels); }, &perRun);
  const bool same =
      EqualRgn(balanced.get(), sequential.get()) && EqualRgn(balanced.get(), perRun.get());
  std::printf(
      "%-34s %4d x %3d %7zu runs | per run %10.2f ms | batched %8.2f ms (x%.1f) | "
      "batched pairwise %7.2f ms (x%.1f) | same region: %s\n",
      name, mask.width, rows, RunCount(pixels), perRunMs, sequentialMs, perRunMs / sequentialMs,
      balancedMs, perRunMs / balancedMs, same ? "yes" : "NO");
}

}  // namespace

int main() {
  const Mask outline = MainWindowOutline();
  const Mask alternating = Alternating();
  std::printf("Window regions from masks (median times; x = per-run time / this time)\n");
  Compare("main window outline", outline, 680, 15, 5);
  // One region per run on the whole worst case would take minutes: it is
  // compared on the top rows only.
  Compare("alternating pixels, top 40 rows", alternating, 40, 9, 3);
  Compare("alternating pixels, top 80 rows", alternating, 80, 5, 1);
  const PixelRows all = alternating.Rows(680);
  const double sequential =
      Median(3, [&] { return RegionOfRuns(all, kPureWhite, RegionMerge::Sequential); });
  const double balanced =
      Median(3, [&] { return RegionOfRuns(all, kPureWhite, RegionMerge::Balanced); });
  std::printf("%-34s %4d x %3d %7zu runs | batched %.2f ms | batched pairwise %.2f ms (x%.1f)\n",
              "alternating pixels, whole mask", alternating.width, 680, RunCount(all), sequential,
              balanced, sequential / balanced);

  // The whole path from a bitmap, as a page builds its outline.
  BITMAPINFO info{};
  info.bmiHeader = {sizeof info.bmiHeader, 770, 680, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  framework::GdiBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  std::copy(outline.pixels.begin(), outline.pixels.end(), static_cast<std::uint8_t*>(bits));
  const double fromBitmap = Median(15, [&] { return BuildMaskRegion(bitmap.get()); });
  std::printf(
      "BuildMaskRegion of the 770 x 680 main window outline (copy, runs, region): %.2f ms\n",
      fromBitmap);
  return 0;
}
