// The image button on real windows: the image it shows in each state read
// back from its pixels, clicks and toggles with synthetic input, hover and
// the mouse moves it forwards, captions and tooltips. And the text label.
#include "option/skin/win32/bitmap_btn.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/dc.h"
#include "option/skin/win32/text_label.h"
#include "skin_test_support.h"

namespace mouse::skin {
namespace {

using namespace mouse::skin::testing;

// Each state picture is one flat colour, so the image a button shows tells
// which picture it was cut from.
constexpr COLORREF kNormal = RGB(40, 40, 40);
constexpr COLORREF kOver = RGB(60, 60, 90);
constexpr COLORREF kDown = RGB(200, 16, 16);
constexpr COLORREF kDisabled = RGB(25, 25, 25);

class ButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateAt(kLeft, kTop, 300, 120));
    normal_ = MakePicture(300, 120, [](int, int) { return kNormal; });
    over_ = MakePicture(300, 120, [](int, int) { return kOver; });
    down_ = MakePicture(300, 120, [](int, int) { return kDown; });
    disabled_ = MakePicture(300, 120, [](int, int) { return kDisabled; });
    // Park the mouse away from every test window.
    MoveMouseTo({5, 700});
  }

  void Make(CBitmapBtn& button, const RECT& rect, UINT id = 0) {
    ASSERT_TRUE(button.Create(host_.hwnd(), rect, id));
    button.SetStateImages(normal_.get(), over_.get(), down_.get(), disabled_.get(), rect);
  }

  // The colour at the button's centre once it has painted.
  COLORREF Shown(const CBitmapBtn& button) {
    InvalidateRect(button.hwnd(), nullptr, FALSE);
    UpdateWindow(button.hwnd());
    Pump(20);
    RECT client{};
    GetClientRect(button.hwnd(), &client);
    return WindowPixel(button.hwnd(), client.right / 2, client.bottom / 2);
  }

  static constexpr int kLeft = 200;
  static constexpr int kTop = 150;
  HostWindow host_;
  framework::GdiBitmap normal_, over_, down_, disabled_;
};

TEST_F(ButtonTest, ShowsTheImageOfItsState) {
  struct Case {
    const char* label;
    int toggle;
    int checked;
    int hover;
    bool enabled;
    COLORREF shown;
  };
  const Case cases[] = {
      {"Normal", 0, 0, 0, true, kNormal},
      {"Hover", 0, 0, 1, true, kOver},
      {"Checked", 0, 1, 0, true, kDown},
      {"Disabled", 0, 0, 0, false, kDisabled},
      {"CheckedDisabled", 0, 1, 0, false, kDisabled},
      {"ToggleCheckedDisabled", 1, 1, 0, false, kDown},
      {"ToggleDisabled", 1, 0, 0, false, kDisabled},
      {"ToggleHover", 1, 0, 1, true, kOver},
  };
  for (const Case& c : cases) {
    CBitmapBtn button;
    Make(button, {10, 10, 110, 40});
    button.ToggleMode = c.toggle;
    button.Checked = c.checked;
    button.Hover = c.hover;
    EnableWindow(button.hwnd(), c.enabled ? TRUE : FALSE);
    EXPECT_EQ(Shown(button), c.shown) << c.label;
  }
}

TEST_F(ButtonTest, ImagesAreCutAtTheButtonsRectangle) {
  // A picture whose colour encodes the position: the button at (30, 20)
  // must show the picture's pixel (30 + x, 20 + y) at its own (x, y).
  const framework::GdiBitmap picture =
      MakePicture(300, 120, [](int x, int y) { return RGB(x, y, 77); });
  CBitmapBtn button;
  ASSERT_TRUE(button.Create(host_.hwnd(), {30, 20, 90, 50}));
  button.SetStateImages(picture.get(), picture.get(), picture.get(), picture.get(),
                        {30, 20, 90, 50});
  UpdateWindow(button.hwnd());
  Pump(20);
  EXPECT_EQ(WindowPixel(button.hwnd(), 0, 0), RGB(30, 20, 77));
  EXPECT_EQ(WindowPixel(button.hwnd(), 59, 29), RGB(89, 49, 77));
  EXPECT_EQ(BitmapPixel(button.ImageCopy(ButtonImage::Over).get(), 5, 7), RGB(35, 27, 77));
  // Owner-drawn, no tab stop, no border.
  const LONG style = GetWindowLongW(button.hwnd(), GWL_STYLE);
  EXPECT_EQ(style & 0xF, BS_OWNERDRAW);
  EXPECT_EQ(style & (WS_TABSTOP | WS_BORDER), 0);
}

TEST_F(ButtonTest, ClickSendsCommandWithTheButtonsHandle) {
  CBitmapBtn first;
  CBitmapBtn second;
  Make(first, {10, 10, 110, 40});
  Make(second, {150, 10, 250, 40});
  ClickAt(ScreenPoint(second.hwnd(), 50, 15));
  Pump(50);
  const auto commands = host_.Of(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(HIWORD(commands[0].wParam), BN_CLICKED);
  EXPECT_EQ(LOWORD(commands[0].wParam), 0);  // most buttons have id 0
  EXPECT_EQ(reinterpret_cast<HWND>(commands[0].lParam), second.hwnd());
}

TEST_F(ButtonTest, ToggleFlipsOnlyWhenReleasedOverItself) {
  CBitmapBtn toggle;
  Make(toggle, {10, 10, 110, 40}, 77);
  toggle.ToggleMode = 1;

  ClickAt(ScreenPoint(toggle.hwnd(), 50, 15));
  Pump(30);
  EXPECT_EQ(toggle.Checked, 1);
  ASSERT_EQ(host_.Of(WM_COMMAND).size(), 1u);
  EXPECT_EQ(host_.Of(WM_COMMAND)[0].wParam, MAKEWPARAM(77, BN_CLICKED));
  EXPECT_EQ(reinterpret_cast<HWND>(host_.Of(WM_COMMAND)[0].lParam), toggle.hwnd());
  EXPECT_EQ(GetCapture(), nullptr) << "the capture taken by the press is released";
  EXPECT_EQ(SendMessageW(toggle.hwnd(), BM_GETSTATE, 0, 0) & BST_PUSHED, 0u);
  EXPECT_EQ(Shown(toggle), kDown);

  // A press dragged off the button and released elsewhere does not toggle.
  MoveMouseTo(ScreenPoint(toggle.hwnd(), 50, 15));
  LeftDown();
  MoveMouseTo(ScreenPoint(host_.hwnd(), 200, 100));
  LeftUp();
  Pump(30);
  EXPECT_EQ(toggle.Checked, 1);
  EXPECT_EQ(host_.Of(WM_COMMAND).size(), 1u);
  EXPECT_EQ(GetCapture(), nullptr);

  ClickAt(ScreenPoint(toggle.hwnd(), 20, 20));
  Pump(30);
  EXPECT_EQ(toggle.Checked, 0);
  EXPECT_EQ(host_.Of(WM_COMMAND).size(), 2u);
}

TEST_F(ButtonTest, HoverFollowsTheMouseAndMovesReachTheParentInScreenCoordinates) {
  CBitmapBtn button;
  Make(button, {10, 10, 110, 40});
  host_.Clear();
  MoveMouseTo(ScreenPoint(button.hwnd(), 30, 12));
  MoveMouseTo(ScreenPoint(button.hwnd(), 31, 12));
  EXPECT_EQ(button.Hover, 1);
  EXPECT_EQ(Shown(button), kOver);
  const auto moves = host_.Of(WM_MOUSEMOVE);
  ASSERT_FALSE(moves.empty());
  // The button sits at client (10, 10) of a host at screen (200, 150): the
  // parent's client point would be (41, 22), the screen point is (241, 172).
  EXPECT_EQ(static_cast<short>(LOWORD(moves.back().lParam)), kLeft + 10 + 31);
  EXPECT_EQ(static_cast<short>(HIWORD(moves.back().lParam)), kTop + 10 + 12);

  MoveMouseTo(ScreenPoint(host_.hwnd(), 250, 100));
  PumpUntil([&] { return button.Hover == 0; }, 1000);
  EXPECT_EQ(button.Hover, 0);
  EXPECT_EQ(Shown(button), kNormal);
}

TEST_F(ButtonTest, PressFromElsewhereIsNotForwarded) {
  CBitmapBtn button;
  Make(button, {10, 10, 110, 40});
  MoveMouseTo(ScreenPoint(host_.hwnd(), 200, 100));
  LeftDown();
  host_.Clear();
  // The host holds no capture here: the move reaches the button with the
  // left button down while it is not hovered.
  SendMessageW(button.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(20, 10));
  Pump(20);
  LeftUp();
  EXPECT_EQ(button.Hover, 0);
  EXPECT_TRUE(host_.Of(WM_MOUSEMOVE).empty());
}

TEST_F(ButtonTest, CaptionIsDrawnInItsColourAndTheImageAround) {
  CBitmapBtn button;
  Make(button, {10, 10, 190, 50});
  button.Text = L"MMMMMMMM";
  button.TextColor = RGB(255, 255, 255);
  button.FontHeight = 30;
  button.FontWidth = 12;
  InvalidateRect(button.hwnd(), nullptr, FALSE);
  UpdateWindow(button.hwnd());
  Pump(20);
  int bright = 0;
  for (int x = 20; x < 160; ++x) {
    for (int y = 10; y < 30; ++y) {
      if (NearColour(WindowPixel(button.hwnd(), x, y), RGB(255, 255, 255), 60)) ++bright;
    }
  }
  EXPECT_GT(bright, 40) << "the caption shows";
  EXPECT_EQ(WindowPixel(button.hwnd(), 2, 2), kNormal) << "the image around it";
  // Left-aligned captions keep 5 pixels from the left edge.
  button.TextAlign = 1;
  InvalidateRect(button.hwnd(), nullptr, FALSE);
  UpdateWindow(button.hwnd());
  for (int x = 0; x < 5; ++x) {
    for (int y = 0; y < 40; ++y)
      ASSERT_EQ(WindowPixel(button.hwnd(), x, y), kNormal) << x << "," << y;
  }
}

TEST_F(ButtonTest, TooltipCarriesTheTextAndCanBeSwitchedOff) {
  CBitmapBtn button;
  Make(button, {10, 10, 110, 40});
  EXPECT_FALSE(button.Tooltip().created()) << "made only when needed";
  button.SetTooltipText(nullptr, true);
  EXPECT_FALSE(button.Tooltip().created());
  EXPECT_TRUE(button.TooltipText().empty());
  button.SetTooltipText(L"Lock both axes", true);
  EXPECT_EQ(button.TooltipText(), L"Lock both axes");
  EXPECT_FALSE(button.Tooltip().created()) << "not before the mouse comes to the button";
  MoveMouseTo(ScreenPoint(button.hwnd(), 50, 15));
  ASSERT_TRUE(PumpUntil([&] { return button.Tooltip().created(); }));
  EXPECT_TRUE(button.Tooltip().HasTool(button.hwnd(), 1));
  EXPECT_EQ(button.Tooltip().ToolText(button.hwnd(), 1), L"Lock both axes");
  EXPECT_TRUE(button.Tooltip().active());
  // The mouse rests where it came to the button: the tooltip, made after
  // that move, shows all the same.
  EXPECT_TRUE(PumpUntil([&] { return IsWindowVisible(button.Tooltip().hwnd()) != FALSE; }))
      << "shown without another move";
  MoveMouseTo({5, 700});
  button.SetTooltipText(L"Other", false);
  EXPECT_EQ(button.Tooltip().ToolText(button.hwnd(), 1), L"Other");
  EXPECT_FALSE(button.Tooltip().active());
}

TEST_F(ButtonTest, LabelFillsItsBackgroundAndDrawsItsText) {
  CTextLabel label;
  ASSERT_TRUE(label.Create(host_.hwnd(), {10, 60, 110, 90}));
  label.BackColor = RGB(2, 2, 2);
  label.SetText(L"5000");
  UpdateWindow(label.hwnd());
  Pump(20);
  EXPECT_EQ(WindowPixel(label.hwnd(), 1, 1), RGB(2, 2, 2));
  int white = 0;
  int grey = 0;
  const auto count = [&] {
    white = grey = 0;
    for (int x = 30; x < 70; ++x) {
      for (int y = 5; y < 25; ++y) {
        const COLORREF c = WindowPixel(label.hwnd(), x, y);
        if (NearColour(c, RGB(255, 255, 255), 40)) ++white;
        if (NearColour(c, RGB(0x5B, 0x5B, 0x5B), 12)) ++grey;
      }
    }
  };
  count();
  EXPECT_GT(white, 10) << "white text, centred";
  EnableWindow(label.hwnd(), FALSE);
  UpdateWindow(label.hwnd());
  Pump(20);
  count();
  EXPECT_EQ(white, 0);
  EXPECT_GT(grey, 10) << "greyed while disabled";
}

}  // namespace
}  // namespace mouse::skin
