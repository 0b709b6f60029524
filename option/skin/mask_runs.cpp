/*
 * Feeds each visible run of a picture into a RectBatcher as a one-pixel-high rectangle. The
 * batcher hands its rectangles on whenever it holds capacity of them, and once more when BatchRuns
 * calls Finish at the end, so no run is left unflushed.
 */
#include "option/skin/mask_runs.h"

#include <algorithm>
#include <utility>

namespace mouse::skin {

RectBatcher::RectBatcher(Flush flush, std::size_t capacity)
    : flush_(std::move(flush)), capacity_(std::max<std::size_t>(capacity, 1)) {
  rects_.reserve(std::min<std::size_t>(capacity_, 100));
}

void RectBatcher::Add(const SkinRect& rect) {
  if (rects_.empty()) {
    // The first rectangle of a batch sets the bounds outright, so the emptied bounds left by
    // Finish never widen the box.
    bounds_ = rect;
  } else {
    bounds_.left = std::min(bounds_.left, rect.left);
    bounds_.top = std::min(bounds_.top, rect.top);
    bounds_.right = std::max(bounds_.right, rect.right);
    bounds_.bottom = std::max(bounds_.bottom, rect.bottom);
  }
  rects_.push_back(rect);
  if (rects_.size() >= capacity_) {
    Finish();
  }
}

void RectBatcher::Finish() {
  if (rects_.empty()) {
    return;
  }
  ++batches_;
  flush_(rects_, bounds_);
  rects_.clear();
  bounds_ = {};
}

namespace {

std::size_t BatchRuns(const PixelRows& rows, std::uint32_t transparent, RectBatcher& batcher) {
  std::size_t runs = 0;
  ForEachRun(rows, transparent, [&](int x0, int x1, int y) {
    batcher.Add({x0, y, x1, y + 1});
    ++runs;
  });
  batcher.Finish();
  return runs;
}

}  // namespace

std::size_t BatchMaskRuns(const PixelRows& rows, RectBatcher& batcher) {
  return BatchRuns(rows, kPureWhite, batcher);
}

std::size_t BatchColourKeyRuns(const PixelRows& rows, std::uint32_t keyColour,
                               RectBatcher& batcher) {
  // The top byte of the key is masked off because PixelColour never sets it; a key with it set
  // would otherwise match no pixel.
  return BatchRuns(rows, keyColour & 0xFFFFFF, batcher);
}

}  // namespace mouse::skin
