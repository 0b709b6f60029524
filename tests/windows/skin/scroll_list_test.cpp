// A list wrapped with skinned scroll bars: the system's bar never shows,
// the skinned one follows and scrolls the list (arrows with their repeat,
// a double-click that is no second press, thumb drag, wheel), notifications
// still reach the page, and the wrapping ends with the list.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "option/skin/skin_colours.h"
#include "option/skin/win32/list_box_ex.h"
#include "option/skin/win32/skin_scroll_wnd.h"
#include "skin_test_support.h"

namespace mouse::skin {
namespace {

using namespace mouse::skin::testing;

// Host-client coordinates with right and bottom exclusive, so the list is 153 x 113; the frame's
// left and bottom edges are later compared with these.
constexpr RECT kListRect{20, 20, 173, 133};  // 153 x 113, as the choosers' lists

class ScrollListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateAt(100, 100, 400, 300));
    picture_ = MakeScrollPicture();
    // Parks the cursor below the host, which spans screen y 100 to 400, so no hover on the bar
    // starts before a test moves the mouse itself.
    MoveMouseTo({5, 700});
  }

  void MakeList(int items) {
    // Id 2010 is checked later on the frame and in the list's own notifications, so both checks
    // rely on this value.
    ASSERT_TRUE(list_.Create(host_.hwnd(), kListRect, 2010));
    list_.BackColor = kPanelColour;
    // The notification test reads this colour back from the selected row.
    list_.HighlightColor = RGB(0x9B, 0x1F, 0x1F);
    list_.TextColor = list_.HighlightTextColor = RGB(255, 255, 255);
    // Items are numbered from 0, so n items give a bar maximum of n - 1: 100 items, max 99.
    for (int i = 0; i < items; ++i) list_.AddItem(L"Entry " + std::to_wstring(i));
  }

  // Reads the first visible item from the list control itself, so tests can compare it with the
  // bar's position.
  int Top() const { return static_cast<int>(SendMessageW(list_.hwnd(), LB_GETTOPINDEX, 0, 0)); }

  // The middle of the vertical bar's down arrow, in the bar's client
  // coordinates.
  static POINT DownArrow(CSkinScrollWnd& frame) {
    RECT client{};
    GetClientRect(frame.VerticalBar().hwnd(), &client);
    // x 6 lies near the middle of the 13-pixel bar, and y 5 pixels above its bottom.
    return {6, client.bottom - 5};
  }

  HostWindow host_;
  framework::GdiBitmap picture_;
  CListBoxEx list_;
};

TEST_F(ScrollListTest, WrappedListShowsOnlyTheSkinnedBar) {
  MakeList(100);
  CSkinScrollWnd* const frame = SkinWndScroll(list_.hwnd(), picture_.get());
  ASSERT_NE(frame, nullptr);
  // A second wrap of the same list returns null, so the first frame stays the only one.
  EXPECT_EQ(SkinWndScroll(list_.hwnd(), picture_.get()), nullptr) << "wrapped once";
  Pump(50);
  UpdateWindow(host_.hwnd());
  // RDW_UPDATENOW with RDW_ALLCHILDREN paints the frame, its bars and the clipped list before any
  // pixel is read; without it WindowPixel could read content not yet drawn.
  RedrawWindow(frame->hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  Pump(30);

  // The frame takes the list's place, id and border; the list sits in the
  // clip window.
  RECT rect{};
  GetWindowRect(frame->hwnd(), &rect);
  // Mapping two points converts the whole RECT from screen to host-client coordinates.
  MapWindowPoints(nullptr, host_.hwnd(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, kListRect.left);
  EXPECT_EQ(rect.bottom, kListRect.bottom);
  EXPECT_EQ(GetDlgCtrlID(frame->hwnd()), 2010);
  EXPECT_NE(GetWindowLongW(frame->hwnd(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(GetWindowLongW(list_.hwnd(), GWL_STYLE) & WS_BORDER, 0);
  EXPECT_EQ(GetParent(list_.hwnd()), frame->Clip());
  EXPECT_EQ(frame->Thickness(), 13);

  // The skinned vertical bar along the right edge, the horizontal one hidden.
  RECT client{};
  GetClientRect(frame->hwnd(), &client);
  CSkinScrollBar& bar = frame->VerticalBar();
  ASSERT_TRUE(IsWindowVisible(bar.hwnd()));
  EXPECT_FALSE(IsWindowVisible(frame->HorizontalBar().hwnd()));
  GetWindowRect(bar.hwnd(), &rect);
  MapWindowPoints(nullptr, frame->hwnd(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.right, client.right);
  EXPECT_EQ(rect.right - rect.left, 13);
  // 100 items give a maximum of 99, the index of the last item.
  EXPECT_EQ(bar.State().max, 99);
  // The page is the number of whole 18-pixel rows in the frame's client height; a client height of
  // 111, for instance, gives 111 / 18 = 6.
  EXPECT_EQ(bar.State().page, client.bottom / 18);

  // Every pixel of the bar's strip, seen on screen through the frame, is a
  // cell of the picture: the system's own bar is nowhere.
  const int length = rect.bottom - rect.top;
  // Samples every third row and every fourth column of the bar's strip to keep the readback short.
  for (int y = 0; y < length; y += 3) {
    for (int x = client.right - 13; x < client.right; x += 4) {
      const COLORREF c = WindowPixel(frame->hwnd(), x, y);
      bool cell = false;
      // A sample passes if it equals the colour of any of the 9 columns in either of the picture's
      // 2 rows.
      for (int column = 0; column < 9 && !cell; ++column) {
        cell = c == ScrollCellColour(column, 0) || c == ScrollCellColour(column, 1);
      }
      ASSERT_TRUE(cell) << x << "," << y << " shows " << std::hex << c;
    }
  }
  // Near the top the picture's first cell shows; near the bottom, at the height DownArrow aims
  // for, cell (1, 0) does.
  EXPECT_EQ(WindowPixel(frame->hwnd(), client.right - 6, 5), ScrollCellColour(0, 0));
  EXPECT_EQ(WindowPixel(frame->hwnd(), client.right - 6, client.bottom - 5),
            ScrollCellColour(1, 0));
  // The list's items cover the rest, drawn by the list.
  EXPECT_EQ(WindowPixel(list_.hwnd(), 100, 40), kPanelColour);
}

TEST_F(ScrollListTest, HeldArrowScrollsOnceThenRepeatsUntilReleasedOrAtTheEnd) {
  MakeList(100);
  CSkinScrollWnd* const frame = SkinWndScroll(list_.hwnd(), picture_.get());
  ASSERT_NE(frame, nullptr);
  Pump(50);
  const HWND bar = frame->VerticalBar().hwnd();
  const POINT arrow = DownArrow(*frame);
  // The press and the release use the same client point, so the release lands on the part that was
  // pressed.
  const LPARAM downArrow = MAKELPARAM(arrow.x, arrow.y);
  MoveMouseTo(ScreenPoint(bar, arrow.x, arrow.y));
  // Sent rather than posted, so the first step has happened when the call returns and can be
  // checked at once.
  SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, downArrow);
  EXPECT_EQ(Top(), 1) << "one line at once";
  // The repeat waits kFirstRepeatDelayMs; timers never come early, however
  // busy the machine.
  Pump(kFirstRepeatDelayMs * 7 / 10);
  EXPECT_EQ(Top(), 1) << "nothing more before the first delay";
  // When each tick scrolls is the rule of NextRepeatStep (native tests);
  // here: the repeat comes, goes on while held, and ends with the release.
  EXPECT_TRUE(PumpUntil([&] { return Top() >= 4; }, 10000)) << "the repeat never came";
  SendMessageW(bar, WM_LBUTTONUP, 0, downArrow);
  const int released = Top();
  // Three repeat intervals give a still-running timer time to fire, so an unchanged top shows the
  // timer stopped.
  Pump(kRepeatIntervalMs * 3);
  EXPECT_EQ(Top(), released) << "the release stops the repeat";
  // After the release the bar's position equals the list's top.
  EXPECT_EQ(frame->VerticalBar().State().pos, released);

  // Held at the end, the repeat stops there.
  SendMessageW(list_.hwnd(), LB_SETTOPINDEX, 90, 0);
  Pump(50);
  SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, downArrow);
  // A reference into the bar's state, so each PumpUntil check reads the current position.
  const ScrollState& state = frame->VerticalBar().State();
  EXPECT_TRUE(PumpUntil([&] { return state.pos == ScrollEnd(state); }, 10000));
  // Keeps holding for three more intervals at the end: pos must stay at ScrollEnd, not pass it.
  Pump(kRepeatIntervalMs * 3);
  SendMessageW(bar, WM_LBUTTONUP, 0, downArrow);
  EXPECT_EQ(state.pos, ScrollEnd(state));
  EXPECT_EQ(Top(), ScrollEnd(state));
  // No window keeps the mouse captured after the release.
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollListTest, DoubleClickOnAnArrowScrollsOneLine) {
  MakeList(100);
  CSkinScrollWnd* const frame = SkinWndScroll(list_.hwnd(), picture_.get());
  ASSERT_NE(frame, nullptr);
  Pump(50);
  const POINT arrow = DownArrow(*frame);
  // Two clicks at the down arrow's screen point, close enough in time to form a double-click.
  DoubleClickAt(ScreenPoint(frame->VerticalBar().hwnd(), arrow.x, arrow.y));
  Pump(50);
  EXPECT_EQ(Top(), 1) << "the second click of a double-click is no second press";
  // After both clicks nothing is left pressed, so no repeat can go on scrolling.
  EXPECT_EQ(frame->VerticalBar().PressedPart(), ScrollPart::None);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ScrollListTest, ThumbDragAndWheelScrollTheList) {
  MakeList(100);
  CSkinScrollWnd* const frame = SkinWndScroll(list_.hwnd(), picture_.get());
  ASSERT_NE(frame, nullptr);
  Pump(50);
  CSkinScrollBar& bar = frame->VerticalBar();
  RECT client{};
  GetClientRect(bar.hwnd(), &client);
  // Lays the bar out from its own inputs (client height, 13-pixel thickness, current state), so
  // the test finds the thumb without fixed pixel values.
  const ScrollLayout layout = LayoutScrollBar(client.bottom, 13, bar.State(), false);
  const int thumbMiddle = layout.ThumbStart() + layout.thumb / 2;

  MoveMouseTo(ScreenPoint(bar.hwnd(), 6, thumbMiddle));
  // Real input from here on: the press on the thumb starts a drag.
  LeftDown();
  EXPECT_TRUE(bar.Dragging());
  // 30 pixels down while still held: the list must follow during the drag, not only on release.
  MoveMouseTo(ScreenPoint(bar.hwnd(), 6, thumbMiddle + 30));
  const int during = Top();
  EXPECT_GT(during, 0) << "the list follows the thumb while it is dragged";
  // 2000 pixels is far past the bar's length, so the position clamps to ScrollEnd; with max 99 and
  // a page of 6 that would be 99 - 6 + 1 = 94.
  MoveMouseTo(ScreenPoint(bar.hwnd(), 6, thumbMiddle + 2000));
  LeftUp();
  Pump(50);
  EXPECT_FALSE(bar.Dragging());
  EXPECT_EQ(Top(), ScrollEnd(bar.State())) << "dragged beyond the end: max - page + 1";
  EXPECT_EQ(bar.State().pos, Top());

  // One positive notch sent to the list itself moves its top up one line; the bar must follow a
  // change the list made on its own.
  SendMessageW(list_.hwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
  Pump(20);
  EXPECT_EQ(Top(), ScrollEnd(bar.State()) - 1);
  EXPECT_EQ(bar.State().pos, Top()) << "the bar follows the list";
}

TEST_F(ScrollListTest, BarAppearsWhenTheListOutgrowsItsView) {
  // Three items fit in the view, so the bar stays hidden.
  MakeList(3);
  CSkinScrollWnd* const frame = SkinWndScroll(list_.hwnd(), picture_.get());
  ASSERT_NE(frame, nullptr);
  Pump(50);
  EXPECT_FALSE(IsWindowVisible(frame->VerticalBar().hwnd()));
  RECT clip{};
  GetClientRect(frame->Clip(), &clip);
  RECT client{};
  GetClientRect(frame->hwnd(), &client);
  EXPECT_EQ(clip.right, client.right) << "without a bar the list has the whole width";
  // 33 items in all outgrow the view and give a maximum of 32.
  for (int i = 0; i < 30; ++i) list_.AddItem(L"More " + std::to_wstring(i));
  Pump(100);
  EXPECT_TRUE(IsWindowVisible(frame->VerticalBar().hwnd()));
  GetClientRect(frame->Clip(), &clip);
  // The clip, and with it the list, gives up the bar's 13 pixels on the right.
  EXPECT_EQ(clip.right, client.right - 13);
  EXPECT_EQ(frame->VerticalBar().State().max, 32);
}

TEST_F(ScrollListTest, NotificationsReachThePageAndTheListDrawsItself) {
  MakeList(20);
  ASSERT_NE(SkinWndScroll(list_.hwnd(), picture_.get()), nullptr);
  Pump(50);
  // Drops the host's recorded messages so only the click's notifications are checked.
  host_.Clear();
  // y 45 is the middle of the third 18-pixel row, index 2.
  ClickAt(ScreenPoint(list_.hwnd(), 40, 18 * 2 + 9));
  Pump(30);
  bool selectionChange = false;
  // The list's parent is the clip window, yet its WM_COMMAND must reach the host with the list's
  // handle and id 2010.
  for (const auto& m : host_.Of(WM_COMMAND)) {
    if (HIWORD(m.wParam) == LBN_SELCHANGE && reinterpret_cast<HWND>(m.lParam) == list_.hwnd() &&
        LOWORD(m.wParam) == 2010) {
      selectionChange = true;
    }
  }
  EXPECT_TRUE(selectionChange);
  EXPECT_EQ(SendMessageW(list_.hwnd(), LB_GETCURSEL, 0, 0), 2);
  UpdateWindow(list_.hwnd());
  // y 38 lies inside row 2, which shows the highlight colour once UpdateWindow has repainted the
  // list.
  EXPECT_EQ(WindowPixel(list_.hwnd(), 100, 18 * 2 + 2), RGB(0x9B, 0x1F, 0x1F)) << "selected";
}

TEST_F(ScrollListTest, WrappingEndsWithTheListOrOnRequest) {
  MakeList(40);
  CSkinScrollWnd* frame = SkinWndScroll(list_.hwnd(), picture_.get());
  ASSERT_NE(frame, nullptr);
  // Returns true because the list was wrapped; the list goes back under the host.
  ASSERT_TRUE(UnskinWndScroll(list_.hwnd()));
  Pump(30);
  EXPECT_EQ(GetParent(list_.hwnd()), host_.hwnd());
  // The border moved to the frame comes back to the list.
  EXPECT_NE(GetWindowLongW(list_.hwnd(), GWL_STYLE) & WS_BORDER, 0) << "its border back";
  RECT rect{};
  GetWindowRect(list_.hwnd(), &rect);
  MapWindowPoints(nullptr, host_.hwnd(), reinterpret_cast<POINT*>(&rect), 2);
  // The list takes back the frame's horizontal extent.
  EXPECT_EQ(rect.left, kListRect.left);
  EXPECT_EQ(rect.right, kListRect.right);
  // No frame is recorded for the list any more, so a second unwrap returns false.
  EXPECT_EQ(ScrollFrameOf(list_.hwnd()), nullptr);
  EXPECT_FALSE(UnskinWndScroll(list_.hwnd()));

  frame = SkinWndScroll(list_.hwnd(), picture_.get());
  ASSERT_NE(frame, nullptr);
  // The frame's handle is read before the destroy, so the check afterwards needs only IsWindow on
  // that handle.
  const HWND frameWindow = frame->hwnd();
  // Destroying the list alone must take the frame with it.
  list_.Destroy();
  Pump(50);
  EXPECT_FALSE(IsWindow(frameWindow)) << "the frame goes with its list";
}

}  // namespace
}  // namespace mouse::skin
