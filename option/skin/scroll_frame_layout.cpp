/*
 * Computes every rectangle of a scroll frame in one pass from its client size. The skinned bars
 * are clamped into the frame, the clip window is what they leave, and the wrapped window overflows
 * the clip by the system bar sizes.
 */
#include "option/skin/scroll_frame_layout.h"

#include <algorithm>

namespace mouse::skin {

ScrollFrameLayout LayoutScrollFrame(const ScrollFrameInput& in) {
  ScrollFrameLayout out;
  const std::int32_t width = std::max(in.width, 0);
  const std::int32_t height = std::max(in.height, 0);
  // Thickness is held to 0..1000 and each bar to the frame's width or height, so the clip is never
  // negative; width 10 with thickness 16 gives v 10 and a clip 0 wide.
  const std::int32_t w = std::clamp(in.thickness, 0, 1000);
  const std::int32_t v = in.vertical ? std::min(w, width) : 0;
  const std::int32_t h = in.horizontal ? std::min(w, height) : 0;

  out.clip.left = in.leftScrollBar ? v : 0;
  out.clip.right = in.leftScrollBar ? width : width - v;
  out.clip.top = 0;
  out.clip.bottom = height - h;

  // The wrapped window is larger than the clip window by its own bars, which
  // thus fall outside it.
  const std::int32_t systemV = in.vertical ? std::max(in.systemVerticalWidth, 0) : 0;
  const std::int32_t systemH = in.horizontal ? std::max(in.systemHorizontalHeight, 0) : 0;
  // With the bar on the left, the wrapped window starts left of the clip by the system bar width,
  // hiding that bar.
  out.target.left = in.leftScrollBar ? -systemV : 0;
  out.target.top = 0;
  out.target.right = out.clip.Width() + (in.leftScrollBar ? 0 : systemV);
  out.target.bottom = out.clip.Height() + systemH;

  if (v > 0) {
    out.vertical = in.leftScrollBar ? SkinRect{0, 0, v, out.clip.bottom}
                                    : SkinRect{width - v, 0, width, out.clip.bottom};
  }
  if (h > 0) {
    out.horizontal = {out.clip.left, height - h, out.clip.right, height};
  }
  if (v > 0 && h > 0) {
    out.corner = in.leftScrollBar ? FrameCorner::Left : FrameCorner::Right;
    out.cornerRect = in.leftScrollBar ? SkinRect{0, height - h, v, height}
                                      : SkinRect{width - v, height - h, width, height};
  }
  return out;
}

}  // namespace mouse::skin
