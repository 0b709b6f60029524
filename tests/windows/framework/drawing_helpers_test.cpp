// Owner-drawn menu items routed to their painter, tooltips, copies of
// pictures, and the wait cursor.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/blit.h"
#include "framework/dc.h"
#include "framework/menu_items.h"
#include "framework/tooltip.h"
#include "framework/wait_cursor.h"
#include "framework/window.h"

namespace framework {
namespace {

// Builds a screen-compatible bitmap and sets each pixel from `pixel(x, y)`; the selection guard,
// declared after the DC, releases the bitmap before the DC goes and before the bitmap is returned.
GdiBitmap Filled(int width, int height, COLORREF (*pixel)(int, int)) {
  const WindowDC screen(nullptr);
  GdiBitmap bitmap(CreateCompatibleBitmap(screen, width, height));
  MemoryDC dc(screen);
  SelectObjectGuard select(dc, bitmap.get());
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) SetPixel(dc, x, y, pixel(x, y));
  }
  return bitmap;
}

// A bitmap can be selected into only one DC at a time, so the bitmap read here must not be
// selected anywhere else.
COLORREF Pixel(HBITMAP bitmap, int x, int y) {
  MemoryDC dc;
  SelectObjectGuard select(dc, bitmap);
  return GetPixel(dc, x, y);
}

// Counts the calls routed to it; measuring also checks that the item data is the registered
// address and answers a height of 5, so a test can see the answer reached the sender.
class Painter : public MenuItemPainter {
 public:
  int item = 0;
  // The item data handed back is the address of `item`, which the dispatch later matches.
  ULONG_PTR Register() { return RegisterItem(&item); }
  void Forget() { UnregisterItems(); }
  int measured = 0;
  int drawn = 0;
  void MeasureMenuItem(ULONG_PTR data, MEASUREITEMSTRUCT& measure) override {
    EXPECT_EQ(data, reinterpret_cast<ULONG_PTR>(&item));
    measure.itemHeight = 5;
    ++measured;
  }
  void DrawMenuItem(ULONG_PTR, const DRAWITEMSTRUCT&) override { ++drawn; }
};

TEST(MenuItemPainter, FrameworkWindowsRouteRegisteredItemsToTheirPainter) {
  Window window;
  ASSERT_TRUE(window.Create({.width = 20, .height = 20}));
  Painter painter;
  MEASUREITEMSTRUCT measure{};
  measure.CtlType = ODT_MENU;
  measure.itemData = painter.Register();
  // TRUE comes back only because the window's procedure found the painter through the item data
  // and handed the message to it.
  EXPECT_EQ(window.Send(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure)), TRUE);
  EXPECT_EQ(painter.measured, 1);
  EXPECT_EQ(measure.itemHeight, 5u);
  DRAWITEMSTRUCT draw{};
  draw.CtlType = ODT_MENU;
  draw.itemData = measure.itemData;
  window.Send(WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw));
  EXPECT_EQ(painter.drawn, 1);

  // Unknown item data is never followed; nor are items of other controls.
  measure.itemData = 0x12345678;
  EXPECT_FALSE(DispatchMenuItemMessage(WM_MEASUREITEM, reinterpret_cast<LPARAM>(&measure)));
  measure.itemData = reinterpret_cast<ULONG_PTR>(&painter.item);
  measure.CtlType = ODT_LISTBOX;
  EXPECT_FALSE(DispatchMenuItemMessage(WM_MEASUREITEM, reinterpret_cast<LPARAM>(&measure)));
  // After Forget the same address is no longer known, so the menu message is not handled either
  // and measured stays at 1.
  painter.Forget();
  measure.CtlType = ODT_MENU;
  EXPECT_FALSE(DispatchMenuItemMessage(WM_MEASUREITEM, reinterpret_cast<LPARAM>(&measure)));
  EXPECT_EQ(painter.measured, 1);
}

TEST(Blit, CopiesPartsAndLeavesTheKeyColourOut) {
  const GdiBitmap source = Filled(8, 6, [](int x, int y) { return RGB(x * 20, y * 20, 5); });
  // Columns 2..10 of an 8-wide source give a part 8 wide and 3 high: part (0,0) is source (2,1),
  // RGB(40,20,5); part (5,2) is source (7,3), RGB(140,60,5); part columns 6 and 7 lie past the
  // source.
  const GdiBitmap part = CopyBitmapPart(source.get(), {2, 1, 10, 4});  // beyond the right edge
  ASSERT_TRUE(part);
  EXPECT_EQ(BitmapSize(part.get()).cx, 8);
  EXPECT_EQ(BitmapSize(part.get()).cy, 3);
  EXPECT_EQ(Pixel(part.get(), 0, 0), RGB(40, 20, 5));
  EXPECT_EQ(Pixel(part.get(), 5, 2), RGB(140, 60, 5));
  EXPECT_EQ(Pixel(part.get(), 7, 0), RGB(0, 0, 0)) << "beyond the source: black";
  // A rectangle with left equal to right is empty, so no bitmap comes back, nor for a null source.
  EXPECT_FALSE(CopyBitmapPart(source.get(), {3, 3, 3, 5}));
  EXPECT_FALSE(CopyBitmapPart(nullptr, {0, 0, 2, 2}));

  // An icon with a black background drawn over grey: black stays out.
  const GdiBitmap icon =
      Filled(4, 4, [](int x, int y) { return x == y ? RGB(255, 0, 0) : RGB(0, 0, 0); });
  const GdiBitmap canvas = Filled(10, 10, [](int, int) { return RGB(90, 90, 90); });
  {
    MemoryDC dc;
    SelectObjectGuard select(dc, canvas.get());
    // The red diagonal lands at 3..6 on both axes; the black pixels are skipped, so grey stays
    // both beside the diagonal inside the icon and outside it.
    ASSERT_TRUE(DrawTransparentBitmap(dc, 3, 3, icon.get(), RGB(0, 0, 0)));
  }
  EXPECT_EQ(Pixel(canvas.get(), 3, 3), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(canvas.get(), 6, 6), RGB(255, 0, 0));
  EXPECT_EQ(Pixel(canvas.get(), 4, 3), RGB(90, 90, 90));
  EXPECT_EQ(Pixel(canvas.get(), 2, 2), RGB(90, 90, 90));
}

TEST(Blit, TilesWholeCopiesAndCutsTheLast) {
  const GdiBitmap tile = Filled(3, 1, [](int x, int) { return RGB(x * 100, 0, 0); });
  const GdiBitmap canvas = Filled(8, 2, [](int, int) { return RGB(1, 1, 1); });
  {
    MemoryDC source;
    SelectObjectGuard selectSource(source, tile.get());
    MemoryDC target;
    SelectObjectGuard selectTarget(target, canvas.get());
    // The target 1..8 is 7 wide: whole 3-wide copies at x 1 and 4, then one cut to a single column
    // at 7, with x 0 untouched. The 1-high tile repeats down too, so row 1 gets column (x-1)%3: x
    // 5 gets column 1, RGB(100,0,0).
    TileCopy(target, {1, 0, 8, 2}, source, {0, 0, 3, 1});
  }
  EXPECT_EQ(Pixel(canvas.get(), 0, 0), RGB(1, 1, 1));
  for (int x = 1; x < 8; ++x) {
    EXPECT_EQ(Pixel(canvas.get(), x, 1), RGB(((x - 1) % 3) * 100, 0, 0)) << x;
  }
}

TEST(Tooltip, ToolsTextsAndActivation) {
  Window owner;
  ASSERT_TRUE(owner.Create({.width = 50, .height = 50}));
  Tooltip tip;
  EXPECT_FALSE(tip.HasTool(owner.hwnd(), 1));
  ASSERT_TRUE(tip.Create(owner.hwnd()));
  // A second Create on the same Tooltip fails and keeps the first window.
  EXPECT_FALSE(tip.Create(owner.hwnd())) << "once";
  EXPECT_EQ(GetWindow(tip.hwnd(), GW_OWNER), owner.hwnd());
  EXPECT_FALSE(tip.active());
  ASSERT_TRUE(tip.AddTool(owner.hwnd(), 1, {0, 0, 50, 50}, L"first"));
  EXPECT_TRUE(tip.HasTool(owner.hwnd(), 1));
  EXPECT_FALSE(tip.HasTool(owner.hwnd(), 2));
  // The text is longer than 80 characters, and ToolText must still return all of it.
  tip.SetToolText(owner.hwnd(), 1,
                  L"second text, longer than eighty characters so that the "
                  L"whole of it must come back unchanged");
  EXPECT_EQ(tip.ToolText(owner.hwnd(), 1),
            L"second text, longer than eighty characters so that the whole of it must come back "
            L"unchanged");
  tip.Activate(true);
  EXPECT_TRUE(tip.active());
}

TEST(WaitCursor, ShowsTheWaitCursorAndCapturesTheMouseUntilTheWaitEnds) {
  Window window;
  ASSERT_TRUE(window.Create({.style = WS_POPUP | WS_VISIBLE, .width = 50, .height = 50}));
  const HCURSOR wait = LoadCursorW(nullptr, IDC_WAIT);
  HCURSOR during = nullptr;
  HWND captured = nullptr;
  bool answered = false;
  // Both timers fire while WaitWithWaitCursor is waiting: at 30 ms the cursor is changed, at 80 ms
  // cursor and capture are sampled and the wait's condition becomes true.
  window.RunAfter(1, 30, [&] {
    SetCursor(LoadCursorW(nullptr, IDC_IBEAM));  // a handler changes it; the wait shows it again
  });
  window.RunAfter(2, 80, [&] {
    during = GetCursor();
    captured = GetCapture();
    answered = true;
  });
  // The condition ends the wait well before the 5000 ms limit, which is the Stopped result.
  EXPECT_EQ(WaitWithWaitCursor(window.hwnd(), 5000, [&] { return answered; }), WaitResult::Stopped);
  EXPECT_EQ(during, wait);
  EXPECT_EQ(captured, window.hwnd());
  // Once the wait is over the capture is released and the arrow cursor is back.
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

}  // namespace
}  // namespace framework
