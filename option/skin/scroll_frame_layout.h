// Where the parts of a skinned scroll frame go. The frame takes the wrapped
// window's place; inside it, a clip window shows the wrapped window's client
// area only (its own system scroll bars lie outside the clip window and are
// never seen), and the skinned bars run along the right (or left) and
// bottom edges, with a corner square where both meet.
#pragma once

#include <cstdint>

#include "option/skin/skin_item.h"

namespace mouse::skin {

struct ScrollFrameInput {
  std::int32_t width = 0;  // the frame's client size
  std::int32_t height = 0;
  std::int32_t thickness = 16;              // of the skinned bars
  bool vertical = false;                    // the wrapped window shows a vertical bar
  bool horizontal = false;                  // ... a horizontal bar
  bool leftScrollBar = false;               // its vertical bar is on the left
  std::int32_t systemVerticalWidth = 0;     // the system's vertical bar width
  std::int32_t systemHorizontalHeight = 0;  // the system's horizontal bar height
};

enum class FrameCorner { None = 0, Left = 1, Right = 2 };

struct ScrollFrameLayout {
  SkinRect clip;      // in frame coordinates
  SkinRect target;    // the wrapped window, in clip window coordinates
  SkinRect vertical;  // in frame coordinates; empty when absent
  SkinRect horizontal;
  FrameCorner corner = FrameCorner::None;
  SkinRect cornerRect;
};

ScrollFrameLayout LayoutScrollFrame(const ScrollFrameInput& in);

}  // namespace mouse::skin
