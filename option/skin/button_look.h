// What the image button shows in each state: which of its four images, the
// caption's colour, and where and how the caption is drawn.
#pragma once

#include <cstdint>

#include "option/skin/skin_colours.h"
#include "option/skin/skin_item.h"

namespace mouse::skin {

enum class ButtonImage { Normal, Over, Down, Disabled };

struct ButtonState {
  bool toggleMode = false;
  bool checked = false;
  bool hover = false;
  bool selected = false;  // pressed (the system's ODS_SELECTED)
  bool disabled = false;
};

// Normal mode: disabled wins, then checked or pressed, then hover.
// Toggle mode: checked wins (also while disabled), then disabled, then
// hover; pressing alone shows nothing.
ButtonImage ChooseButtonImage(const ButtonState& state);

struct ButtonColours {
  std::uint32_t text = kCaptionWhite;
  std::uint32_t hover = kCaptionWhite;
  std::uint32_t disabled = kCaptionWhite;
  std::uint32_t down = kCaptionWhite;
};

// Hover first, then disabled, then pressed or checked, else the text colour.
std::uint32_t ChooseTextColour(const ButtonColours& colours, const ButtonState& state);

// DrawText flags, spelled out so that this file needs no Windows header.
inline constexpr std::uint32_t kDtCenter = 0x0001;
inline constexpr std::uint32_t kDtRight = 0x0002;
inline constexpr std::uint32_t kDtVCenter = 0x0004;
inline constexpr std::uint32_t kDtWordBreak = 0x0010;
inline constexpr std::uint32_t kDtSingleLine = 0x0020;
inline constexpr std::uint32_t kDtNoClip = 0x0100;
inline constexpr std::uint32_t kDtNoPrefix = 0x0800;
inline constexpr std::uint32_t kDtEndEllipsis = 0x8000;

struct CaptionLayout {
  SkinRect rect;
  std::uint32_t flags = 0;
};

// The caption's rectangle and DrawText flags. Without an explicit text
// rectangle the caption keeps 5 pixels from both sides (10 on the right
// when left-aligned); alignment 0 centres, 1 aligns left, 2 right; other
// alignments in an explicit rectangle break words at the right.
CaptionLayout LayoutCaption(const SkinRect& client, bool useTextRect, const SkinRect& textRect,
                            std::int32_t textAlign);

}  // namespace mouse::skin
