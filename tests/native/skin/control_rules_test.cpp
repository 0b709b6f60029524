// The smaller rules of the skinned controls: numbers-only text and keys,
// the image button's looks, in-place edit endings, menu item sizes and the
// scroll frame's layout.
#include <gtest/gtest.h>

#include <string>

#include "option/skin/button_look.h"
#include "option/skin/list_edit.h"
#include "option/skin/menu_layout.h"
#include "option/skin/numeric_text.h"
#include "option/skin/scroll_frame_layout.h"

namespace mouse::skin {
namespace {

// Digits, comma and dot are kept and everything else is dropped, including spaces, the minus sign
// and the fullwidth digit. The text counts as numbers only when nothing would be dropped, so the
// empty text does.
TEST(NumbersOnly, RebuildsTextFromItsNumberCharacters) {
  struct Case {
    std::u16string in;
    std::u16string out;
    bool clean;
  };
  const Case cases[] = {
      {u"12a,3", u"12,3", false},
      {u"12,3", u"12,3", true},
      {u"", u"", true},
      {u"abc", u"", false},
      {u" 1.5 ", u"1.5", false},
      {u"\uFF11"
       u"2",
       u"2", false},
      {u"-7", u"7", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeepNumberCharacters(c.in), c.out);
    EXPECT_EQ(IsNumbersOnlyText(c.in), c.clean);
  }
}

// These are Windows virtual-key codes. The accepted extras are backspace, enter, end, home, left,
// right, delete, comma and period, while the keypad digits 0x60 to 0x69 are refused.
TEST(NumbersOnly, KeyFilterTakesMainRowDigitsAndEditingKeysOnly) {
  for (std::uint32_t vk = '0'; vk <= '9'; ++vk) EXPECT_TRUE(IsNumbersOnlyKey(vk)) << vk;
  for (std::uint32_t vk : {0x08u, 0x0Du, 0x23u, 0x24u, 0x25u, 0x27u, 0x2Eu, 0xBCu, 0xBEu}) {
    EXPECT_TRUE(IsNumbersOnlyKey(vk)) << vk;
  }
  for (std::uint32_t vk = 0x60; vk <= 0x69; ++vk) EXPECT_FALSE(IsNumbersOnlyKey(vk)) << vk;
  for (std::uint32_t vk : {0x41u, 0x5Au, 0x20u, 0x26u, 0x28u, 0x2Du, 0x6Eu, 0xBDu, 0x09u}) {
    EXPECT_FALSE(IsNumbersOnlyKey(vk))
        << vk;  // letters, space, up, down, insert, keypad ., minus, tab
  }
}

// By position the five flags act as toggle, checked, hover, pressed and disabled. A plain button
// shows Disabled whenever it is disabled, otherwise Down when checked or when hovered and pressed,
// and otherwise Over on hover. A toggle shows Down when checked even if disabled, ignores the
// press, and otherwise picks Disabled, Over or Normal.
TEST(ButtonLook, ImageForEveryState) {
  struct Case {
    ButtonState state;
    ButtonImage image;
  };
  const Case cases[] = {
      {{false, false, false, false, false}, ButtonImage::Normal},
      {{false, false, true, false, false}, ButtonImage::Over},
      {{false, false, true, true, false}, ButtonImage::Down},
      {{false, true, true, false, false}, ButtonImage::Down},
      {{false, true, false, false, true}, ButtonImage::Disabled},  // checked + disabled
      {{false, false, true, false, true}, ButtonImage::Disabled},
      {{true, true, false, false, true}, ButtonImage::Down},  // toggle: checked + disabled
      {{true, false, false, false, true}, ButtonImage::Disabled},
      {{true, false, true, true, false}, ButtonImage::Over},  // toggle ignores the press
      {{true, false, false, true, false}, ButtonImage::Normal},
      {{true, true, true, true, false}, ButtonImage::Down},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(ChooseButtonImage(cases[i].state), cases[i].image) << "case " << i;
  }
}

// The four colours act as normal, hover, disabled and down. Checked or selected takes down,
// disabled wins over down, and hover wins over both.
TEST(ButtonLook, TextColourPrefersHoverThenDisabledThenDown) {
  const ButtonColours colours{0x5B5B5B, 0x746E45, 0x333333, 0x0808FF};
  EXPECT_EQ(ChooseTextColour(colours, {}), 0x5B5B5Bu);
  EXPECT_EQ(ChooseTextColour(colours, {.checked = true}), 0x0808FFu);
  EXPECT_EQ(ChooseTextColour(colours, {.selected = true}), 0x0808FFu);
  EXPECT_EQ(ChooseTextColour(colours, {.checked = true, .disabled = true}), 0x333333u);
  EXPECT_EQ(ChooseTextColour(colours, {.checked = true, .hover = true, .disabled = true}),
            0x746E45u);
}

// Without the text rectangle, the caption sits in the client area inset by 5 on each side, with 5
// more on the right for align 1. With it, the given rectangle is used as is, even past the
// client's right edge. Aligns 0, 1 and 2 each have their own flags. Any other align takes align
// 2's flags when there is no text rectangle, and align 3 has flags of its own with one.
TEST(ButtonLook, CaptionRectangleAndFlags) {
  const SkinRect client{0, 0, 100, 20};
  const SkinRect textRect{4, 0, 115, 20};
  struct Case {
    bool useTextRect;
    int align;
    SkinRect rect;
    std::uint32_t flags;
  };
  const Case cases[] = {
      {false, 0, {5, 0, 95, 20}, 0x8825}, {false, 1, {5, 0, 90, 20}, 0x8824},
      {false, 2, {5, 0, 95, 20}, 0x8826}, {false, 7, {5, 0, 95, 20}, 0x8826},
      {true, 0, textRect, 0x8825},        {true, 1, textRect, 0x8824},
      {true, 2, textRect, 0x8826},        {true, 3, textRect, 0x8136},
  };
  for (const Case& c : cases) {
    const CaptionLayout layout = LayoutCaption(client, c.useTextRect, textRect, c.align);
    EXPECT_EQ(layout.rect, c.rect) << c.useTextRect << "/" << c.align;
    EXPECT_EQ(layout.flags, c.flags) << c.useTextRect << "/" << c.align;
  }
}

// Committing text removes and reinserts item 3 and tells the owner, whether it is new or existing.
// An empty or cancelled edit removes only an item the add created and leaves an existing one as it
// was.
TEST(InPlaceEditEnd, CommitAndCancelForNewAndExistingItems) {
  struct Case {
    const char* label;
    bool createdByAdd;
    EditEnd how;
    std::u16string text;
    EditOutcome expected;
  };
  const Case cases[] = {
      {"CommitNew", true, EditEnd::Commit, u"abc", {true, true, true}},
      {"CommitExisting", false, EditEnd::Commit, u"250", {true, true, true}},
      {"CommitEmptyNew", true, EditEnd::Commit, u"", {true, false, false}},
      {"CommitEmptyExisting", false, EditEnd::Commit, u"", {false, false, false}},
      {"CancelNew", true, EditEnd::Cancel, u"abc", {true, false, false}},
      {"CancelExisting", false, EditEnd::Cancel, u"abc", {false, false, false}},
  };
  for (const Case& c : cases) {
    const EditOutcome outcome = EndInPlaceEdit({3, c.createdByAdd}, c.how, c.text);
    EXPECT_EQ(outcome.removeItem, c.expected.removeItem) << c.label;
    EXPECT_EQ(outcome.reinsert, c.expected.reinsert) << c.label;
    EXPECT_EQ(outcome.notifyOwner, c.expected.notifyOwner) << c.label;
  }
}

TEST(MenuLayout, ItemSizesByKind) {
  // Text width is 16 plus 6 per character, so the 13 characters of Record before give 94, the
  // width passed in below.
  EXPECT_EQ(MenuTextWidth(u"Record before"), 16 + 6 * 13);
  // With 18 passed in, command and popup items measure 20 high and keep the width given.
  EXPECT_EQ(MeasureMenuItem(MenuItemKind::Command, 1001, 18, 94).height, 20);
  EXPECT_EQ(MeasureMenuItem(MenuItemKind::Popup, 0, 18, 94).height, 20);
  EXPECT_EQ(MeasureMenuItem(MenuItemKind::Command, 1001, 18, 94).width, 94);
  // Separators by kind, whatever their id (2048 when appended, 0 as the
  // system reports them).
  for (std::uint32_t id : {0u, 1u, 2048u, 1001u}) {
    EXPECT_EQ(MeasureMenuItem(MenuItemKind::Separator, id, 18, 94).height, 5) << id;
  }
  // A command whose id is 1 gets no height.
  EXPECT_EQ(MeasureMenuItem(MenuItemKind::Command, 1, 18, 94).height, 0);
}

// The frame is 153 × 113 with 13-pixel skinned bars and 17-pixel system bars. The clip loses 13 on
// each side that has a bar, and the target reaches 17 beyond the clip on that side, so the
// system's own bars fall outside the clip. A square corner fills the spot where both bars meet, on
// the vertical bar's side.
TEST(ScrollFrameLayout, BarsAlongTheEdgesAndTheSystemBarsOutsideTheClip) {
  ScrollFrameInput in{153, 113, 13, true, false, false, 17, 17};
  ScrollFrameLayout out = LayoutScrollFrame(in);
  EXPECT_EQ(out.clip, (SkinRect{0, 0, 140, 113}));
  EXPECT_EQ(out.target, (SkinRect{0, 0, 157, 113}));  // its 17-pixel bar beyond x 140
  EXPECT_EQ(out.vertical, (SkinRect{140, 0, 153, 113}));
  EXPECT_TRUE(out.horizontal.Empty());
  EXPECT_EQ(out.corner, FrameCorner::None);

  in.horizontal = true;
  out = LayoutScrollFrame(in);
  EXPECT_EQ(out.clip, (SkinRect{0, 0, 140, 100}));
  EXPECT_EQ(out.target, (SkinRect{0, 0, 157, 117}));
  EXPECT_EQ(out.vertical, (SkinRect{140, 0, 153, 100}));
  EXPECT_EQ(out.horizontal, (SkinRect{0, 100, 140, 113}));
  EXPECT_EQ(out.corner, FrameCorner::Right);
  EXPECT_EQ(out.cornerRect, (SkinRect{140, 100, 153, 113}));

  in.leftScrollBar = true;
  out = LayoutScrollFrame(in);
  EXPECT_EQ(out.clip, (SkinRect{13, 0, 153, 100}));
  // With the bar on the left, the target's extra 17 lies before x 0 and it ends at 140, the clip's
  // width.
  EXPECT_EQ(out.target, (SkinRect{-17, 0, 140, 117}));
  EXPECT_EQ(out.vertical, (SkinRect{0, 0, 13, 100}));
  EXPECT_EQ(out.horizontal, (SkinRect{13, 100, 153, 113}));
  EXPECT_EQ(out.corner, FrameCorner::Left);
  EXPECT_EQ(out.cornerRect, (SkinRect{0, 100, 13, 113}));

  // No bars: the clip window and the target fill the frame.
  out = LayoutScrollFrame({153, 113, 13, false, false, false, 17, 17});
  EXPECT_EQ(out.clip, (SkinRect{0, 0, 153, 113}));
  EXPECT_EQ(out.target, (SkinRect{0, 0, 153, 113}));
}

}  // namespace
}  // namespace mouse::skin
