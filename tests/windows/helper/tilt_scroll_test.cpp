// Horizontal scrolling from the tilt wheel, over real windows under Wine.
#include "helper/win32/tilt_scroll.h"

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>

#include "recording_window.h"

namespace mouse::win32 {
namespace {

using ::mouse::testing::CentreOf;
using ::mouse::testing::PumpMessages;
using ::mouse::testing::RecordingWindow;

// Style of the top-level test windows: a visible popup with no frame.
constexpr DWORD kFrameStyle = WS_POPUP | WS_VISIBLE;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;

// Each test gets a visible 500 by 300 popup at 100,100 that records the messages it receives. Its
// child windows are placed inside it.
class TiltScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = std::make_unique<RecordingWindow>(L"TiltTestFrame", L"tilt test", kFrameStyle, 100,
                                               100, 500, 300);
    ASSERT_NE(frame_->hwnd(), nullptr);
  }
  // Moves the cursor to the window's centre and pumps so the move is handled. The assert makes
  // sure no other window covers that point before TiltScroll is called.
  void PointAt(HWND window) {
    const POINT centre = CentreOf(window);
    SetCursorPos(centre.x, centre.y);
    PumpMessages(50);
    ASSERT_EQ(WindowFromPoint(centre), window) << "the test window is under the cursor";
  }
  std::unique_ptr<RecordingWindow> frame_;
};

// A list view that scrolls sideways, and the WM_HSCROLL messages it gets.
class ScrollingListView {
 public:
  // A report-style list view with one 2000-pixel column in a 300-pixel view, which gives it a
  // horizontal scroll bar (the first test checks WS_HSCROLL).
  explicit ScrollingListView(HWND parent) {
    // The list view class has to be registered through the common controls before CreateWindowExW
    // can make one.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    hwnd_ = CreateWindowExW(0, WC_LISTVIEWW, L"", kChildStyle | LVS_REPORT, 10, 10, 300, 200,
                            parent, nullptr, nullptr, nullptr);
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    column.cx = 2000;  // wider than the view: it scrolls sideways
    SendMessageW(hwnd_, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
    // The object's address is the subclass data. Record casts it back, so the destructor destroys
    // the window while the object still exists.
    SetWindowSubclass(hwnd_, Record, 1, reinterpret_cast<DWORD_PTR>(this));
  }
  ~ScrollingListView() { DestroyWindow(hwnd_); }
  HWND hwnd() const { return hwnd_; }
  std::vector<WPARAM> scrolls;

 private:
  // Logs the wParam of each WM_HSCROLL and passes every message on, so the list view still scrolls
  // itself.
  static LRESULT CALLBACK Record(HWND w, UINT m, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR self) {
    if (m == WM_HSCROLL) reinterpret_cast<ScrollingListView*>(self)->scrolls.push_back(wp);
    return DefSubclassProc(w, m, wp, lp);
  }
  HWND hwnd_;
};

TEST_F(TiltScrollTest, AListViewScrollsItselfTiltSpeedTimes) {
  ScrollingListView list(frame_->hwnd());
  ASSERT_NE(GetWindowLongW(list.hwnd(), GWL_STYLE) & WS_HSCROLL, 0);
  PointAt(list.hwnd());
  // A direction of -1 scrolls right. With speed 3 the list view itself gets three SB_LINERIGHT
  // messages.
  TiltScroll(-1, 3);
  PumpMessages(100);
  EXPECT_EQ(list.scrolls, (std::vector<WPARAM>{SB_LINERIGHT, SB_LINERIGHT, SB_LINERIGHT}));
}

TEST_F(TiltScrollTest, ATiltSpeedOutsideOneToEightIsTakenAsTheNearest) {
  ScrollingListView list(frame_->hwnd());
  PointAt(list.hwnd());
  // An edited profile file can hold any number; one step must never flood
  // the window (or hold up Helper) with it.
  TiltScroll(-1, 5000);
  PumpMessages(100);
  // 5000 is clamped to 8 messages, and below, -7 is raised to 1, which sends a single SB_LINELEFT
  // for direction +1.
  EXPECT_EQ(list.scrolls.size(), 8u);
  list.scrolls.clear();
  TiltScroll(+1, -7);
  PumpMessages(100);
  EXPECT_EQ(list.scrolls, std::vector<WPARAM>{SB_LINELEFT});
}

TEST_F(TiltScrollTest, AMozillaWindowGetsArrowKeysThroughItsParent) {
  RecordingWindow page(L"MozillaWindowClass", L"", kChildStyle, 10, 10, 300, 200, frame_->hwnd());
  PointAt(page.hwnd());
  TiltScroll(+1, 2);
  PumpMessages(100);
  // The keystrokes go to the page's parent frame, not to the page. Direction +1 at speed 2 gives
  // two VK_LEFT down/up pairs.
  const auto downs = frame_->Of(WM_KEYDOWN);
  const auto ups = frame_->Of(WM_KEYUP);
  ASSERT_EQ(downs.size(), 2u);
  ASSERT_EQ(ups.size(), 2u);
  EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>(VK_LEFT));
  // A key-down lParam with repeat count 1, scan code 0x4B in bits 16 to 23 and the extended-key
  // bit 24 set. The key-up adds bits 30 and 31.
  EXPECT_EQ(downs[0].lParam, 0x014B0001);
  EXPECT_EQ(static_cast<DWORD>(ups[1].lParam), 0xC14B0001u);
  EXPECT_TRUE(page.Of(WM_KEYDOWN).empty());
}

TEST_F(TiltScrollTest, ASpreadsheetIsClickedInItsCornerAndTheCursorReturns) {
  RecordingWindow sheet(L"EXCEL7", L"", kChildStyle | WS_HSCROLL, 20, 20, 300, 200, frame_->hwnd());
  PointAt(sheet.hwnd());
  POINT before{};
  GetCursorPos(&before);
  TiltScroll(-1, 3);  // right: the right end of the scroll bar
  PumpMessages(200);
  const auto clicks = sheet.Of(WM_LBUTTONDOWN);
  ASSERT_EQ(clicks.size(), 3u);
  RECT client{};
  GetClientRect(sheet.hwnd(), &client);
  RECT window{};
  GetWindowRect(sheet.hwnd(), &window);
  // A click's lParam holds client coordinates as signed 16-bit values. After conversion to the
  // screen they lie 5 pixels in from the window's right and top edges.
  POINT clicked{static_cast<short>(LOWORD(clicks[0].lParam)),
                static_cast<short>(HIWORD(clicks[0].lParam))};
  ClientToScreen(sheet.hwnd(), &clicked);
  EXPECT_EQ(clicked.x, window.right - 5);
  EXPECT_EQ(clicked.y, window.top + 5);
  // Each click moves the cursor, and it has to end up back where it started.
  POINT after{};
  GetCursorPos(&after);
  EXPECT_EQ(after.x, before.x);
  EXPECT_EQ(after.y, before.y);
}

TEST_F(TiltScrollTest, AWordProcessorScrollsThroughTheScrollBarBesideIt) {
  RecordingWindow document(L"_WwG", L"", kChildStyle, 0, 0, 500, 250, frame_->hwnd());
  // A sibling SCROLLBAR placed directly below the 250-pixel-high document.
  HWND bar = CreateWindowExW(0, L"SCROLLBAR", L"", kChildStyle | SBS_HORZ, 0, 250, 500, 20,
                             frame_->hwnd(), nullptr, nullptr, nullptr);
  PointAt(document.hwnd());
  TiltScroll(+1, 2);
  PumpMessages(100);
  // The frame gets two WM_HSCROLL messages whose lParam is the bar's handle. The document has no
  // scroll bar and gets none.
  const auto scrolls = frame_->Of(WM_HSCROLL);
  ASSERT_EQ(scrolls.size(), 2u);
  EXPECT_EQ(scrolls[0].wParam, static_cast<WPARAM>(SB_LINELEFT));
  EXPECT_EQ(scrolls[0].lParam, reinterpret_cast<LPARAM>(bar));
  EXPECT_TRUE(document.Of(WM_HSCROLL).empty());
}

TEST_F(TiltScrollTest, DesktopIconsAreLeftAlone) {
  // A Progman window titled Program Manager. The list view inside it scrolls sideways, but a tilt
  // over it must send nothing.
  RecordingWindow desktop(L"Progman", L"Program Manager", kFrameStyle, 600, 100, 400, 300);
  ScrollingListView icons(desktop.hwnd());
  PointAt(icons.hwnd());
  TiltScroll(-1, 3);
  PumpMessages(100);
  EXPECT_TRUE(icons.scrolls.empty());
  EXPECT_TRUE(desktop.Of(WM_HSCROLL).empty());
}

TEST_F(TiltScrollTest, NothingHappensOverTheDesktopOrWhereNothingScrolls) {
  // A child window without scroll bars: a tilt over it sends nothing.
  RecordingWindow plain(L"TiltTestPlain", L"", kChildStyle, 10, 10, 200, 100, frame_->hwnd());
  PointAt(plain.hwnd());
  TiltScroll(+1, 3);
  SetCursorPos(1270, 1010);  // no window there
  PumpMessages(50);
  // Over an empty spot, WindowFromPoint gives the desktop window, and the tilt there must reach
  // none of the test windows.
  ASSERT_EQ(WindowFromPoint(POINT{1270, 1010}), GetDesktopWindow());
  TiltScroll(-1, 3);
  PumpMessages(100);
  EXPECT_TRUE(plain.Of(WM_HSCROLL).empty());
  EXPECT_TRUE(frame_->Of(WM_HSCROLL).empty());
  EXPECT_TRUE(frame_->Of(WM_KEYDOWN).empty());
}

}  // namespace
}  // namespace mouse::win32
