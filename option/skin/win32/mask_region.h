// Window outlines from pictures: the region of a page from its mask (every
// pixel that is not pure white), the region of a slider thumb from its key
// colour (every pixel that differs from its top-left pixel).
//
// A region without any pixel is never applied: a window that cannot be seen
// cannot be closed either. Such a window keeps its rectangle.
#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

#include "framework/handles.h"
#include "option/skin/mask_runs.h"

namespace mouse::skin {

// The region of a mask bitmap, made in batches of 2000 rectangles that are
// combined; none when there is no mask, no device context, or not a single
// visible pixel.
framework::GdiRegion BuildMaskRegion(HBITMAP mask);

// The region of a thumb window: the window's rectangle without the pixels of
// `picture` that have the colour of its top-left pixel. Sets it as the
// window region (redrawing) and returns true; false (the window keeps its
// rectangle) without a picture or when every pixel has the key colour.
bool BuildColourKeyRegion(HWND window, HBITMAP picture);

// Makes `region` the window's region (the system takes it over). An empty
// or missing region is not applied and false is returned.
bool ApplyWindowRegion(HWND window, framework::GdiRegion region);

// How the batches of rectangles become one region.
enum class RegionMerge {
  Sequential,  // each batch combined into the result in turn
  Balanced,    // batches combined pairwise, like a binary counter
};

// The region of the runs of `rows` that are not of colour `transparent`
// (0x00RRGGBB); none when there is no run. For the benchmark and the two
// functions above.
framework::GdiRegion RegionOfRuns(const PixelRows& rows, std::uint32_t transparent,
                                  RegionMerge merge = RegionMerge::Balanced);

// A region as its rectangles (what GetRegionData gives), and back, in
// batches of 2000; none for no rectangle.
std::vector<SkinRect> RectsOfRegion(HRGN region);
framework::GdiRegion RegionOfRects(std::span<const SkinRect> rects);

}  // namespace mouse::skin
