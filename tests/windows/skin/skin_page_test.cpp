// Pages that build themselves from a skin folder: both naming schemes, the
// controls at their keys' rectangles, the background and the page's own
// texts, the mask's outline, and dragging by the background.
#include "option/skin/win32/skin_page.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "access_probe.h"
#include "framework/dialog_template.h"
#include "framework/subclass.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/bitmap_btn.h"
#include "option/skin/win32/skin_cache.h"
#include "skin_test_support.h"
#include "temp_folder.h"

namespace mouse::skin {
namespace {

using namespace mouse::skin::testing;
using mouse::testing::TempFolder;

// Every picture is 200 x 120, so a page sized by its background must end up that size.
constexpr int kWidth = 200;
constexpr int kHeight = 120;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kOverlay = RGB(0, 200, 0);

// The state pictures encode their state in blue and the position in red
// and green, so every pixel tells where it was cut from.
COLORREF StatePixel(int x, int y, int state) { return RGB(x, y % 256, 10 + 40 * state); }

// The outline: the page minus its top-left 20 x 20 corner, with a white
// hole of 10 x 10 at (150, 80).
COLORREF MaskPixel(int x, int y) {
  if (x < 20 && y < 20) return kWhite;
  if (x >= 150 && x < 160 && y >= 80 && y < 90) return kWhite;
  // Black marks the pixels inside the outline.
  return RGB(0, 0, 0);
}

void WriteAscii(const std::filesystem::path& path, const std::string& text) {
  mouse::testing::WriteBytes(path, text);
}

class TestPage : public SkinPage {
 public:
  TestPage(const DLGTEMPLATE* dialogTemplate, SkinSet set, PageDrag drag)
      : SkinPage(dialogTemplate, std::move(set), drag) {}

  CBitmapBtn first;
  CBitmapBtn second;
  // Items the build returns, kept so tests can read each key's rectangle and text.
  SkinItem firstItem;
  SkinItem secondItem;
  // Keys in the order CreateControls added them.
  std::vector<int> order;

 protected:
  void CreateControls(SkinBuild& build) override {
    // The page's own order of keys: 2 before 1.
    secondItem = build.AddButton(second, 2);
    order.push_back(2);
    firstItem = build.AddButton(first, 1, 42);
    order.push_back(1);
  }
  // Draws a 10 x 10 square at (100, 5) over the background; the test reads its middle, (105, 10).
  void PaintOver(HDC dc) override {
    const RECT mark{100, 5, 110, 15};
    const HBRUSH brush = CreateSolidBrush(kOverlay);
    FillRect(dc, &mark, brush);
    // The brush is deleted right after the fill, so each paint leaves no GDI object behind.
    DeleteObject(brush);
  }
};

class SkinPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The host's client starts at screen (100, 100) and is 400 x 300; the drag and popup tests
    // compute screen points from these numbers.
    ASSERT_TRUE(host_.CreateAt(100, 100, 400, 300));
    MoveMouseTo({5, 700});
  }

  void WriteFixedSet(const std::string& prefix, bool withMask = true) {
    // withMask false leaves the mask for the test to write itself.
    if (withMask) WriteBmpFile(folder_ / (prefix + "_mask.bmp"), kWidth, kHeight, MaskPixel);
    const char* suffixes[] = {"_normal.JPG", "_over.JPG", "_down.JPG"};
    for (int state = 0; state < 3; ++state) {
      // State 0 is the normal picture, 1 the mouse-over one, 2 the pressed one.
      WriteBmpFile(folder_ / (prefix + suffixes[state]), kWidth, kHeight,
                   [state](int x, int y) { return StatePixel(x, y, state); });
    }
  }

  const DLGTEMPLATE* ChildTemplate() { return child_.Get(); }

  TempFolder folder_;
  HostWindow host_;
  framework::DialogTemplateBuilder child_{WS_CHILD | WS_VISIBLE, 0, {10, 10, 40, 30}, L"", L""};
  // A popup template, for the page that drags itself and opens centred over its owner.
  framework::DialogTemplateBuilder popup_{WS_POPUP | WS_VISIBLE, 0, {0, 0, 40, 30}, L"", L""};
};

TEST_F(SkinPageTest, FixedNamePageBuildsItsControlsBackgroundAndOutline) {
  WriteFixedSet("test");
  // Each key line holds a name, x, y, width, height and text; " Leave " checks that spaces around
  // the text are dropped.
  WriteAscii(folder_ / "Test.ini",
             "[BUTTONINFO]\r\n1=ok,10,30,60,20,Confirm\r\n2=cancel,120,30,60,20, Leave \r\n");
  TestPage page(ChildTemplate(), SkinSet::Fixed(u"test", u"test_mask.bmp", u"Test.ini"),
                PageDrag::Parent);
  page.SetSkinFolder(folder_.path());
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  UpdateWindow(page.hwnd());
  Pump(30);

  // At (0, 0) of its parent, as large as its background.
  RECT rect{};
  GetWindowRect(page.hwnd(), &rect);
  MapWindowPoints(nullptr, host_.hwnd(), reinterpret_cast<POINT*>(&rect), 2);
  // The child page sits at its parent's origin and takes the background's 200 x 120, not the
  // template's size.
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, kWidth);
  EXPECT_EQ(rect.bottom, kHeight);
  EXPECT_EQ(page.BackgroundSize().cx, kWidth);

  // Controls in the page's order at their rectangles, with their images.
  EXPECT_EQ(page.order, (std::vector<int>{2, 1}));
  EXPECT_EQ(page.secondItem.Text(), u"Leave");
  GetWindowRect(page.first.hwnd(), &rect);
  MapWindowPoints(nullptr, page.hwnd(), reinterpret_cast<POINT*>(&rect), 2);
  EXPECT_EQ(rect.left, 10);
  EXPECT_EQ(rect.top, 30);
  EXPECT_EQ(rect.right, 70);
  EXPECT_EQ(rect.bottom, 50);
  EXPECT_EQ(GetDlgCtrlID(page.first.hwnd()), 42);
  // A button shows the slice of the full-page picture under its rectangle: its (5, 5) is the
  // page's (15, 35) of state 0.
  EXPECT_EQ(WindowPixel(page.first.hwnd(), 5, 5), StatePixel(15, 35, 0));
  // Key 2 starts at (120, 30), so pixel (1, 2) of its pressed image is page (121, 32) of state 2.
  EXPECT_EQ(BitmapPixel(page.second.ImageCopy(ButtonImage::Down).get(), 1, 2),
            StatePixel(121, 32, 2));
  // The disabled image is the normal picture (same file, other spelling).
  EXPECT_EQ(BitmapPixel(page.second.ImageCopy(ButtonImage::Disabled).get(), 1, 2),
            StatePixel(121, 32, 0));

  // The background 1:1 and the page's own drawing over it.
  EXPECT_EQ(WindowPixel(page.hwnd(), 50, 100), StatePixel(50, 100, 0));
  EXPECT_EQ(WindowPixel(page.hwnd(), 105, 10), kOverlay);

  // The outline of the mask, holes included.
  ASSERT_TRUE(page.Shaped());
  framework::GdiRegion region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(page.hwnd(), region.get()), ERROR);
  // The white corner is out, (25, 5) and (5, 25) just beside it are in; inside the hole (155, 85)
  // is out, (149, 85) just left of it in; the last pixel (199, 119) is in, (200, 60) past the
  // width out.
  EXPECT_FALSE(PtInRegion(region.get(), 5, 5));
  EXPECT_TRUE(PtInRegion(region.get(), 25, 5));
  EXPECT_TRUE(PtInRegion(region.get(), 5, 25));
  EXPECT_FALSE(PtInRegion(region.get(), 155, 85));
  EXPECT_TRUE(PtInRegion(region.get(), 149, 85));
  EXPECT_TRUE(PtInRegion(region.get(), 199, 119));
  EXPECT_FALSE(PtInRegion(region.get(), 200, 60));
}

TEST_F(SkinPageTest, APageShowsItsSkinFilesAsTheyAreNowNeverAsTheyWere) {
  // Pictures and outlines are kept by the content of their files, in the
  // process and on disk between starts. Files rewritten in place (same
  // name, size and time) show their new content both to a page built while
  // an older one still shows the old pictures and to a later start.
  const TempFolder cache;
  SetSkinCacheFolder(cache.path());
  ForgetSkinCacheInProcess();
  // Its destructor clears the cache folder and forgets the in-process copies on every exit from
  // the test, a failed ASSERT included.
  struct Forget {
    ~Forget() {
      SetSkinCacheFolder({});
      ForgetSkinCacheInProcess();
    }
  } forget;
  WriteFixedSet("test");
  // Writes new content but puts the old write time back, so name, size and time stay the same.
  const auto rewrite = [this](const std::string& name, const PixelFunction& pixel) {
    const std::filesystem::path file = folder_ / name;
    const auto written = std::filesystem::last_write_time(file);
    WriteBmpFile(file, kWidth, kHeight, pixel);
    std::filesystem::last_write_time(file, written);
  };
  // Each call builds a new page from the same files, with no drag since none is tested here.
  const auto build = [this] {
    auto page = std::make_unique<TestPage>(
        ChildTemplate(), SkinSet::Fixed(u"test", u"test_mask.bmp", u"Test.ini"), PageDrag::None);
    page->SetSkinFolder(folder_.path());
    EXPECT_TRUE(page->CreateModeless(host_.hwnd()));
    return page;
  };
  WriteAscii(folder_ / "Test.ini", "[BUTTONINFO]\r\n1=ok,10,30,60,20,\r\n2=no,120,30,60,20,\r\n");
  // What a page shows of the normal picture: the background, a button, and
  // the disabled image (the normal picture under another spelling).
  const auto shows = [](const TestPage& page, int state) {
    return BitmapPixel(page.Background(), 50, 100) == StatePixel(50, 100, state) &&
           BitmapPixel(page.first.ImageCopy(ButtonImage::Normal).get(), 1, 2) ==
               StatePixel(11, 32, state) &&
           BitmapPixel(page.first.ImageCopy(ButtonImage::Disabled).get(), 1, 2) ==
               StatePixel(11, 32, state);
  };
  // True when the page has a window region and the point inside the mask's 10 x 10 hole lies
  // outside it.
  const auto hasHole = [](const TestPage& page) {
    framework::GdiRegion region(CreateRectRgn(0, 0, 0, 0));
    return GetWindowRgn(page.hwnd(), region.get()) != ERROR && !PtInRegion(region.get(), 155, 85);
  };

  const std::unique_ptr<TestPage> first = build();
  ASSERT_TRUE(shows(*first, 0));
  ASSERT_TRUE(hasHole(*first));
  // The normal picture becomes state 4 (blue 170), and the new mask has no hole.
  rewrite("test_normal.JPG", [](int x, int y) { return StatePixel(x, y, 4); });
  rewrite("test_mask.bmp", [](int x, int y) { return x < 20 && y < 20 ? kWhite : RGB(0, 0, 0); });
  const std::unique_ptr<TestPage> second = build();
  EXPECT_TRUE(shows(*second, 4)) << "built while the old pictures are shown";
  EXPECT_FALSE(hasHole(*second)) << "the new outline";
  // The first page keeps the pictures it was built with although the files changed.
  EXPECT_TRUE(shows(*first, 0)) << "what the older page shows stays whole";

  // A later start: only the disk remembers.
  first->Destroy();
  second->Destroy();
  ForgetSkinCacheInProcess();
  // State 5 (blue 210), and the mask with its hole again.
  rewrite("test_normal.JPG", [](int x, int y) { return StatePixel(x, y, 5); });
  rewrite("test_mask.bmp", MaskPixel);
  const std::unique_ptr<TestPage> later = build();
  EXPECT_TRUE(shows(*later, 5));
  EXPECT_TRUE(hasHole(*later));
}

TEST_F(SkinPageTest, AStatePictureIsReadWhenAControlFirstShowsIt) {
  // A page on the screen shows its normal picture: the mouse-over picture
  // is read at the first hover, not when the page is built, so a file
  // rewritten in between shows as it is then.
  WriteFixedSet("test");
  WriteAscii(folder_ / "Test.ini", "[BUTTONINFO]\r\n1=ok,10,30,60,20,\r\n2=no,120,30,60,20,\r\n");
  TestPage page(ChildTemplate(), SkinSet::Fixed(u"test", u"test_mask.bmp", u"Test.ini"),
                PageDrag::None);
  page.SetSkinFolder(folder_.path());
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  UpdateWindow(page.hwnd());
  Pump(30);
  ASSERT_EQ(WindowPixel(page.first.hwnd(), 5, 5), StatePixel(15, 35, 0));

  // Only the mouse-over picture changes, after the page is built and before any hover.
  WriteBmpFile(folder_ / "test_over.JPG", kWidth, kHeight,
               [](int x, int y) { return StatePixel(x, y, 4); });
  // The real cursor moves over the first button; PumpUntil waits for its repaint.
  MoveMouseTo(ScreenPoint(page.first.hwnd(), 30, 10));
  EXPECT_TRUE(
      PumpUntil([&] { return WindowPixel(page.first.hwnd(), 5, 5) == StatePixel(15, 35, 4); }));
  // The second button, never hovered, cuts its mouse-over image from the same newly read picture.
  EXPECT_EQ(BitmapPixel(page.second.ImageCopy(ButtonImage::Over).get(), 1, 2),
            StatePixel(121, 32, 4))
      << "one picture for the page's controls";
  // Moves the cursor off the page again.
  MoveMouseTo({5, 700});
}

TEST_F(SkinPageTest, ScreenPageTakesItsPicturesFromTheIni) {
  WriteFixedSet("speed");
  WriteBmpFile(folder_ / "speed_disable.JPG", kWidth, kHeight,
               [](int x, int y) { return StatePixel(x, y, 3); });
  // [SCREEN] names each picture file by itself, the disabled one included.
  WriteAscii(folder_ / "skin_speed_page.ini",
             "[SCREEN]\r\nMask=speed_mask.bmp\r\nNormal=speed_normal.JPG\r\n"
             "Over=speed_over.JPG\r\nDown=speed_down.JPG\r\nDisable=speed_disable.JPG\r\n"
             "[BUTTONINFO]\r\n1=a,10,30,60,20,x\r\n2=b,120,30,60,20,y\r\n");
  TestPage page(ChildTemplate(), SkinSet::Screen(u"skin_speed_page.ini"), PageDrag::None);
  page.SetSkinFolder(folder_.path());
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  EXPECT_TRUE(page.Shaped());
  EXPECT_EQ(page.BackgroundSize().cx, kWidth);
  // The button's (0, 0) is the page's (10, 30); Disabled carries state 3 from speed_disable, Over
  // state 1.
  EXPECT_EQ(BitmapPixel(page.first.ImageCopy(ButtonImage::Disabled).get(), 0, 0),
            StatePixel(10, 30, 3));
  EXPECT_EQ(BitmapPixel(page.first.ImageCopy(ButtonImage::Over).get(), 0, 0),
            StatePixel(10, 30, 1));
}

TEST_F(SkinPageTest, ScreenNamesThatLeaveTheSkinFolderNameNoFile) {
  // The pictures the names lead to lie beside the skin folder, complete.
  const std::filesystem::path skins = folder_.path() / "Skins";
  std::filesystem::create_directories(skins);
  WriteFixedSet("outside");
  const std::string root = folder_.path().string();  // with its drive: "C:\\..."
  const std::string rooted = root.substr(2);         // on the current drive: "\\..."
  // The pipe records whether anything opened it; its name becomes the Disable entry.
  const mouse::testing::PipeProbe share;
  ASSERT_TRUE(share.Listening());
  WriteAscii(
      skins / "page.ini",
      "[SCREEN]\r\nMask=..\\outside_mask.bmp\r\nNormal=" + root +
          "\\outside_normal.JPG\r\nOver=\\\\?\\" + root + "\\outside_over.JPG\r\nDown=" + rooted +
          "\\outside_down.JPG\r\nDisable=" + std::string(share.Name().begin(), share.Name().end()) +
          "\r\n[BUTTONINFO]\r\n1=a,10,30,60,20,x\r\n2=b,120,30,60,20,y\r\n");
  wchar_t previous[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, previous);
  // With the current directory at the folder holding the pictures, the relative and drive-rooted
  // names would reach real files.
  SetCurrentDirectoryW(folder_.path().c_str());
  TestPage page(ChildTemplate(), SkinSet::Screen(u"page.ini"), PageDrag::None);
  page.SetSkinFolder(skins);
  const bool created = page.CreateModeless(host_.hwnd());
  // Restored before the first ASSERT, so a failure cannot leave the process in the temporary
  // folder.
  SetCurrentDirectoryW(previous);
  ASSERT_TRUE(created);

  // Key 1 at 10, 30, 60 x 20 becomes {10, 30, 70, 50}, which shows the ini itself was read.
  EXPECT_EQ(page.firstItem.rect, (SkinRect{10, 30, 70, 50})) << "the page's ini was read";
  EXPECT_FALSE(page.Shaped()) << "a way up";
  EXPECT_EQ(page.BackgroundSize().cx, 0) << "a full name";
  // The state pictures are read when first asked for.
  EXPECT_FALSE(page.first.ImageCopy(ButtonImage::Over)) << "a device path";
  EXPECT_FALSE(page.first.ImageCopy(ButtonImage::Down)) << "a name from the drive's root";
  EXPECT_FALSE(page.first.ImageCopy(ButtonImage::Disabled)) << "a network name";
  // The pipe saw no open, so the network name was turned down without touching it.
  EXPECT_FALSE(share.Opened()) << "a network name";
}

TEST_F(SkinPageTest, MissingFilesLeaveAUsablePage) {
  // No pictures, no ini: empty controls, the template's size, a rectangle.
  TestPage page(ChildTemplate(), SkinSet::Fixed(u"absent", u"absent_mask.bmp", u"Absent.ini"),
                PageDrag::Parent);
  page.SetSkinFolder(folder_.path());
  // No file with these names exists in the folder.
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  RECT rect{};
  GetClientRect(page.hwnd(), &rect);
  // Without a background the page keeps a size of its own, more than zero each way.
  EXPECT_GT(rect.right, 0);
  EXPECT_GT(rect.bottom, 0);
  EXPECT_FALSE(page.Shaped());
  EXPECT_TRUE(page.firstItem.rect.Empty());
  ASSERT_NE(page.first.hwnd(), nullptr) << "a control with an empty rectangle still exists";
  UpdateWindow(page.hwnd());
  // Pixel (2, 2) shows the panel colour.
  EXPECT_EQ(WindowPixel(page.hwnd(), 2, 2), kPanelColour) << "painted, not garbage";
}

TEST_F(SkinPageTest, AllWhiteMaskKeepsTheRectangle) {
  // Writes only the state pictures; the mask comes next.
  WriteFixedSet("white", false);
  WriteBmpFile(folder_ / "white_mask.bmp", kWidth, kHeight, [](int, int) { return kWhite; });
  TestPage page(ChildTemplate(), SkinSet::Fixed(u"white", u"white_mask.bmp"), PageDrag::Parent);
  page.SetSkinFolder(folder_.path());
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  EXPECT_FALSE(page.Shaped());
  framework::GdiRegion region(CreateRectRgn(0, 0, 0, 0));
  // GetWindowRgn returns ERROR when the window has no region, so the page stays a rectangle.
  EXPECT_EQ(GetWindowRgn(page.hwnd(), region.get()), ERROR);
  EXPECT_TRUE(IsWindowVisible(page.hwnd()));
}

TEST_F(SkinPageTest, ChildPageDragsTheTopLevelWindowWithAScreenPoint) {
  WriteFixedSet("test");
  TestPage page(ChildTemplate(), SkinSet::Fixed(u"test", u"test_mask.bmp"), PageDrag::Parent);
  page.SetSkinFolder(folder_.path());
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  // Swallowing WM_NCLBUTTONDOWN at the host keeps the press from starting a window move, so Pump
  // returns.
  host_.swallow = {WM_NCLBUTTONDOWN};
  host_.Clear();
  // Page (40, 90); the page sits at the host's client origin, which is at screen (100, 100), so
  // the screen point is (140, 190).
  SendMessageW(page.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 90));
  Pump(30);
  const auto drags = host_.Of(WM_NCLBUTTONDOWN);
  ASSERT_EQ(drags.size(), 1u);
  // HTCAPTION makes the receiving window treat the press as one on its caption.
  EXPECT_EQ(drags[0].wParam, static_cast<WPARAM>(HTCAPTION));
  // The short casts keep coordinates that could be negative signed.
  EXPECT_EQ(static_cast<short>(LOWORD(drags[0].lParam)), 100 + 40);
  EXPECT_EQ(static_cast<short>(HIWORD(drags[0].lParam)), 100 + 90);
}

TEST_F(SkinPageTest, PopupPageDragsItselfAndOpensOverItsOwner) {
  WriteFixedSet("test");
  TestPage page(popup_.Get(), SkinSet::Fixed(u"test", u"test_mask.bmp"), PageDrag::Self);
  page.SetSkinFolder(folder_.path());
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  RECT rect{};
  GetWindowRect(page.hwnd(), &rect);
  // Centred over the host: 100 + (400 - 200) / 2 = 200 and 100 + (300 - 120) / 2 = 190.
  EXPECT_EQ(rect.left, 100 + (400 - kWidth) / 2);
  EXPECT_EQ(rect.top, 100 + (300 - kHeight) / 2);

  std::vector<LPARAM> drags;
  framework::WindowSubclass watch;
  // The subclass records the page's own caption press and returns 0, so no move loop starts; every
  // other message goes on down the chain.
  ASSERT_TRUE(watch.Attach(
      page.hwnd(),
      [&](framework::WindowSubclass& self, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == WM_NCLBUTTONDOWN && wParam == HTCAPTION) {
          drags.push_back(lParam);
          return 0;
        }
        return self.CallNext(message, wParam, lParam);
      }));
  host_.Clear();
  SendMessageW(page.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 90));
  Pump(30);
  ASSERT_EQ(drags.size(), 1u);
  // The page's client (40, 90) plus its screen origin, since a popup moves itself.
  EXPECT_EQ(static_cast<short>(LOWORD(drags[0])), rect.left + 40);
  EXPECT_EQ(static_cast<short>(HIWORD(drags[0])), rect.top + 90);
  // A page that drags itself sends nothing to its owner.
  EXPECT_TRUE(host_.Of(WM_NCLBUTTONDOWN).empty());
}

TEST_F(SkinPageTest, PageWithoutDragLeavesThePressAlone) {
  WriteFixedSet("test");
  TestPage page(ChildTemplate(), SkinSet::Fixed(u"test", u"test_mask.bmp"), PageDrag::None);
  page.SetSkinFolder(folder_.path());
  ASSERT_TRUE(page.CreateModeless(host_.hwnd()));
  host_.swallow = {WM_NCLBUTTONDOWN};
  host_.Clear();
  SendMessageW(page.hwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 90));
  Pump(30);
  // Without drag the press reaches no window as a caption press.
  EXPECT_TRUE(host_.Of(WM_NCLBUTTONDOWN).empty());
}

}  // namespace
}  // namespace mouse::skin
