// The slider (click and thumb drag, reported with 1094) and the edit box
// (key filter, paste rebuild, notifications) on real windows with
// synthetic input.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/subclass.h"
#include "framework/text.h"
#include "option/skin/win32/bmp_edit.h"
#include "option/skin/win32/click_slider.h"
#include "option/skin/win32/skin_messages.h"
#include "skin_test_support.h"
#include "temp_folder.h"

namespace mouse::skin {
namespace {

using namespace mouse::skin::testing;
using mouse::testing::TempFolder;

// Thumb pixels in this colour are left out of the thumb window's region, as the shape test checks.
constexpr COLORREF kKey = RGB(255, 0, 255);
// The thumb on a 200-pixel track has 200 - 16 = 184 pixels of travel.
constexpr int kThumbWidth = 16;
constexpr int kThumbHeight = 20;

class SliderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateAt(100, 100, 400, 200));
    // A thumb with key-coloured corners.
    WriteBmpFile(thumb_, kThumbWidth, kThumbHeight, [](int x, int y) {
      // The corners are 2x2 squares: x in 0-1 or 14-15 and y in 0-1 or 18-19.
      const bool corner = (x < 2 || x >= kThumbWidth - 2) && (y < 2 || y >= kThumbHeight - 2);
      return corner ? kKey : RGB(0xE0, 0x20, 0x20);
    });
    // Parks the pointer below the host, which spans y 100 to 300, so that hovering does not touch
    // the controls.
    MoveMouseTo({5, 700});
  }

  // A slider of 200 pixels at (20, 50) of the host.
  void Make(CClickHSlider& slider, int minimum, int maximum, bool rounding, UINT id = 201) {
    // 200 pixels wide and 20 high, in host client coordinates.
    ASSERT_TRUE(slider.Create(thumb_, host_.hwnd(), id, {20, 50, 220, 70}));
    slider.SetRange(minimum, maximum, rounding);
    slider.SetPos(minimum);
    UpdateWindow(host_.hwnd());
  }

  // Reads the value from wParam and the slider id from lParam.
  std::vector<int> Reported(UINT id) const {
    std::vector<int> values;
    for (const auto& m : host_.Of(kSliderValueMessage)) {
      if (m.lParam == static_cast<LPARAM>(id)) values.push_back(static_cast<int>(m.wParam));
    }
    return values;
  }

  int ThumbLeft(const CClickHSlider& slider) const {
    RECT rect{};
    GetWindowRect(slider.Thumb.hwnd(), &rect);
    // Converts the thumb's screen rectangle into the slider's client coordinates.
    MapWindowPoints(nullptr, slider.hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect.left;
  }

  TempFolder folder_;
  // Declared after folder_ so that the folder exists before this path is built from it.
  std::filesystem::path thumb_ = folder_ / "scroll_arrow_down.bmp";
  HostWindow host_;
};

TEST_F(SliderTest, ClickAt45PercentRoundsOrTruncates) {
  CClickHSlider rounded;
  Make(rounded, 1, 11, true, 201);
  // x = 90 is 45% of 200, which is 4.5 steps of the 10-step range. Rounding gives value 6, and the
  // thumb left is 184 * 5 / 10 = 92.
  ClickAt(ScreenPoint(rounded.hwnd(), 90, 10));
  Pump(30);
  EXPECT_EQ(Reported(201), (std::vector<int>{6}));
  EXPECT_EQ(rounded.Thumb.Value, 6);
  EXPECT_EQ(ThumbLeft(rounded), (200 - kThumbWidth) * 5 / 10);

  CClickHSlider truncated;
  ASSERT_TRUE(truncated.Create(thumb_, host_.hwnd(), 202, {20, 100, 220, 120}));
  truncated.SetRange(1, 11, false);
  truncated.SetPos(1);
  UpdateWindow(host_.hwnd());
  ClickAt(ScreenPoint(truncated.hwnd(), 90, 10));
  Pump(30);
  // Truncating the same 4.5 steps gives 4, so the value is 5.
  EXPECT_EQ(Reported(202), (std::vector<int>{5}));
  // The ends of the track.
  host_.Clear();
  // 199 / 200 of 10 steps is 9.95, which truncates to 9 and gives value 10. x = 0 gives 1.
  ClickAt(ScreenPoint(truncated.hwnd(), 199, 10));
  ClickAt(ScreenPoint(truncated.hwnd(), 0, 10));
  Pump(30);
  EXPECT_EQ(Reported(202), (std::vector<int>{10, 1}));
}

TEST_F(SliderTest, ThumbDragReportsEachMoveAndTheRelease) {
  CClickHSlider slider;
  Make(slider, 4, 56, true, 300);
  host_.Clear();
  // Travel 184: left 50 stands for 4 + 50 * 52 / 184 = 18.
  MoveMouseTo(ScreenPoint(slider.Thumb.hwnd(), 8, 10));
  LeftDown();
  MoveMouseTo(ScreenPoint(slider.hwnd(), 8 + 50, 10));
  EXPECT_EQ(ThumbLeft(slider), 50);
  MoveMouseTo(ScreenPoint(slider.hwnd(), 8 + 80, 10));
  EXPECT_EQ(ThumbLeft(slider), 80);
  LeftUp();
  Pump(30);
  const std::vector<int> values = Reported(300);
  ASSERT_GE(values.size(), 3u);
  EXPECT_EQ(values.front(), 4) << "the first move reports the position before it";
  EXPECT_EQ(values[values.size() - 2], 18) << "the last move reports left 50";
  // The release: 4 + 52 * 80 / 184 = 26.6, rounded to 27, the thumb snapped.
  EXPECT_EQ(values.back(), 27);
  // The value 27 is 23 of the 52 steps, so the thumb snaps to 184 * 23 / 52 = 81.
  EXPECT_EQ(ThumbLeft(slider), 184 * 23 / 52);
  EXPECT_EQ(GetCapture(), nullptr);

  // Dragging far beyond the right end stops the thumb there.
  MoveMouseTo(ScreenPoint(slider.Thumb.hwnd(), 8, 10));
  LeftDown();
  // Host x 390 is far to the right of the slider's end at host x 220.
  MoveMouseTo(ScreenPoint(host_.hwnd(), 390, 60));
  MoveMouseTo(ScreenPoint(host_.hwnd(), 395, 60));
  LeftUp();
  Pump(30);
  EXPECT_EQ(ThumbLeft(slider), 184);
  // Clamped at the right end, the release reports the maximum, 56.
  EXPECT_EQ(Reported(300).back(), 56);
}

TEST_F(SliderTest, DoubleClickOnTheTrackArrivesAsOneAndCountsAsTwoClicks) {
  CClickHSlider slider;
  Make(slider, 1, 11, true, 205);
  std::vector<UINT> presses;
  framework::WindowSubclass watch;
  ASSERT_TRUE(watch.Attach(
      slider.hwnd(),
      [&](framework::WindowSubclass& self, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        // The subclass watches the presses before they reach the slider.
        if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) presses.push_back(message);
        return self.CallNext(message, wParam, lParam);
      }));
  host_.Clear();
  DoubleClickAt(ScreenPoint(slider.hwnd(), 90, 10));
  Pump(30);
  // The second press is expected as WM_LBUTTONDBLCLK, not as a second WM_LBUTTONDOWN.
  EXPECT_EQ(presses, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}));
  EXPECT_EQ(Reported(205), (std::vector<int>{6, 6})) << "the double-click moves the thumb too";
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(SliderTest, SetPosClampsNegativeValuesToTheRightEndWithoutReporting) {
  CClickHSlider slider;
  Make(slider, 4, 56, false, 500);
  host_.Clear();
  // -1 is taken as the right end (56, left 184), while 2 lies below the minimum and clamps to 4.
  // Neither reports to the parent.
  slider.Thumb.SetPos(-1);
  Pump(20);
  EXPECT_EQ(slider.Thumb.Value, 56);
  EXPECT_EQ(ThumbLeft(slider), 200 - kThumbWidth);
  slider.Thumb.SetPos(2);
  EXPECT_EQ(slider.Thumb.Value, 4);
  EXPECT_EQ(ThumbLeft(slider), 0);
  EXPECT_TRUE(Reported(500).empty());
}

TEST_F(SliderTest, ThumbTakesTheShapeOfItsPicture) {
  CClickHSlider slider;
  Make(slider, 0, 10, false);
  framework::GdiRegion region(CreateRectRgn(0, 0, 0, 0));
  // Copies the thumb's window region into `region`. ERROR means the thumb has none.
  ASSERT_NE(GetWindowRgn(slider.Thumb.hwnd(), region.get()), ERROR);
  EXPECT_FALSE(PtInRegion(region.get(), 0, 0));
  // (15, 19) is a key-coloured corner pixel, while (0, 10) on the left edge is part of the thumb.
  EXPECT_FALSE(PtInRegion(region.get(), 15, 19));
  EXPECT_TRUE(PtInRegion(region.get(), 8, 10));
  EXPECT_TRUE(PtInRegion(region.get(), 0, 10));
}

TEST_F(SliderTest, DegenerateSlidersNeverDivideByZero) {
  // A missing thumb picture: nothing is made.
  CClickHSlider none;
  EXPECT_FALSE(none.Create(folder_ / "absent.bmp", host_.hwnd(), 7, {0, 0, 100, 20}));
  EXPECT_EQ(none.hwnd(), nullptr);

  // An empty rectangle (a missing key) and a range of one value.
  CClickHSlider empty;
  // A zero-size track with a range of one value, so 9 clamps to 5.
  ASSERT_TRUE(empty.Create(thumb_, host_.hwnd(), 8, {0, 0, 0, 0}));
  empty.SetRange(5, 5, true);
  empty.SetPos(9);
  EXPECT_EQ(empty.Thumb.Value, 5);
  SendMessageW(empty.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessageW(empty.hwnd(), WM_LBUTTONUP, 0, 0);
  Pump(20);
  EXPECT_TRUE(Reported(8).empty()) << "a track without width has no point to click";
  // The thumb dragged on it: the move and the release report the one value.
  SendMessageW(empty.Thumb.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
  SendMessageW(empty.Thumb.hwnd(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(40, 2));
  SendMessageW(empty.Thumb.hwnd(), WM_LBUTTONUP, 0, MAKELPARAM(40, 2));
  Pump(20);
  EXPECT_EQ(Reported(8), (std::vector<int>{5, 5}));
}

class EditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateAt(100, 100, 300, 100));
    ASSERT_TRUE(edit_.Create(host_.hwnd(), {10, 10, 200, 32}, 4010));
    edit_.BackColor = RGB(0xE5, 0xE5, 0xE5);
    edit_.TextColor = RGB(0, 0, 0);
    // The focus lets synthetic keys reach the edit. Clearing drops the messages from the setup.
    SetFocus(edit_.hwnd());
    Pump(20);
    host_.Clear();
  }

  std::wstring Text() const { return framework::WindowText(edit_.hwnd()); }
  std::vector<WPARAM> Notices() const {
    std::vector<WPARAM> notices;
    // wParam is 0 after a text change and 1 after a loss of focus, as these tests expect.
    for (const auto& m : host_.Of(BitmapEditKillFocusMessage())) notices.push_back(m.wParam);
    return notices;
  }

  HostWindow host_;
  CBmpEdit edit_;
};

TEST_F(EditTest, NumbersOnlyKeyFilterTakesMainRowDigitsOnly) {
  edit_.NumbersOnly = 1;
  // A letter never reaches the edit: no change, no notice.
  TypeKey('A');
  // Numpad digits are rejected in this mode, just like letters.
  TypeKey(VK_NUMPAD7);
  EXPECT_EQ(Text(), L"");
  EXPECT_TRUE(Notices().empty());
  for (const WORD key : {WORD{'A'}, WORD{'1'}, WORD{VK_NUMPAD5}, WORD{'2'}, WORD{VK_OEM_COMMA},
                         WORD{VK_SPACE}, WORD{'3'}, WORD{VK_OEM_PERIOD}, WORD{'Q'}, WORD{'4'}}) {
    TypeKey(key);
  }
  // Main-row digits, comma and period pass through; letters, numpad keys and space are dropped.
  EXPECT_EQ(Text(), L"12,3.4");
  TypeKey(VK_BACK);
  TypeKey(VK_HOME);
  // Backspace removes the trailing 4, Home goes to the start and Delete removes the 1.
  TypeKey(VK_DELETE);
  EXPECT_EQ(Text(), L"2,3.");

  // Without the mode, every key is a character.
  edit_.NumbersOnly = 0;
  SetWindowTextW(edit_.hwnd(), L"");
  TypeKey('A');
  TypeKey('1');
  // 'A' without Shift types a lowercase a.
  EXPECT_EQ(Text(), L"a1");
}

TEST_F(EditTest, PasteIsRebuiltFromItsNumberCharactersWithOneNoticePerChange) {
  edit_.NumbersOnly = 1;
  ASSERT_TRUE(OpenClipboard(host_.hwnd()));
  EmptyClipboard();
  const wchar_t pasted[] = L"12a,3";
  // After SetClipboardData succeeds, the clipboard owns this memory.
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, sizeof pasted);
  memcpy(GlobalLock(memory), pasted, sizeof pasted);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();

  SendMessageW(edit_.hwnd(), WM_PASTE, 0, 0);
  Pump(30);
  // The letter is dropped and the number characters are kept in order.
  EXPECT_EQ(Text(), L"12,3");
  // The paste and the corrected text: two changes, two notices.
  EXPECT_EQ(Notices(), (std::vector<WPARAM>{0, 0}));
  // The caret ends after the text.
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(edit_.hwnd(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  // 4 is the length of "12,3", so the selection is empty and sits at the end.
  EXPECT_EQ(start, 4u);

  // A clean text is left as it is: one notice.
  host_.Clear();
  SetWindowTextW(edit_.hwnd(), L"255");
  Pump(20);
  EXPECT_EQ(Text(), L"255");
  EXPECT_EQ(Notices(), (std::vector<WPARAM>{0}));
}

TEST_F(EditTest, EnterAndFocusLossAreReportedToTheParent) {
  KeyDown(VK_RETURN);
  KeyUp(VK_RETURN);
  Pump(20);
  const auto enters = host_.Of(kEditEnterMessage);
  ASSERT_EQ(enters.size(), 1u);
  // 13 is the value of VK_RETURN.
  EXPECT_EQ(enters[0].wParam, 13u);
  EXPECT_EQ(enters[0].lParam, 0);

  // Moving the focus to the host makes the edit lose it, which gives notice 1.
  SetFocus(host_.hwnd());
  Pump(20);
  EXPECT_EQ(Notices(), (std::vector<WPARAM>{1}));
}

TEST_F(EditTest, DrawsOnItsOwnBackgroundColour) {
  InvalidateRect(edit_.hwnd(), nullptr, TRUE);
  UpdateWindow(edit_.hwnd());
  Pump(20);
  // (150, 10) lies inside the 190 x 22 edit, to the right of any text.
  EXPECT_EQ(WindowPixel(edit_.hwnd(), 150, 10), RGB(0xE5, 0xE5, 0xE5));
}

}  // namespace
}  // namespace mouse::skin
