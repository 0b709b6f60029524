// Skin pictures read from files, and window outlines from masks and key
// colours, on real bitmaps and windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "framework/blit.h"
#include "option/skin/picture_header.h"
#include "option/skin/win32/mask_region.h"
#include "option/skin/win32/skin_picture.h"
#include "sample_jpeg.h"
#include "skin_test_support.h"
#include "temp_folder.h"

namespace mouse::skin {
namespace {

using namespace mouse::skin::testing;
using mouse::testing::TempFolder;

constexpr COLORREF kWhite = RGB(255, 255, 255);
// kInk is a dark colour that is not white; masks count any pixel other than pure white as inside.
constexpr COLORREF kInk = RGB(0x1F, 0x1F, 0x1F);

TEST(LoadSkinPicture, BmpIsReadExactlyIntoAReadableBitmap) {
  TempFolder folder;
  // Each pixel's colour comes from its coordinates, so a wrong row order or channel order changes
  // the values checked below.
  WriteBmpFile(folder / "page.bmp", 7, 5, [](int x, int y) { return RGB(x * 30, y * 50, 99); });
  framework::GdiBitmap bitmap;
  SIZE size{};
  ASSERT_TRUE(LoadSkinPicture(folder / "page.bmp", bitmap, size));
  EXPECT_EQ(size.cx, 7);
  EXPECT_EQ(size.cy, 5);
  DIBSECTION dib{};
  // GetObjectW fills a whole DIBSECTION only for a DIB section; other bitmaps give a smaller
  // count.
  EXPECT_EQ(GetObjectW(bitmap.get(), sizeof dib, &dib), static_cast<int>(sizeof dib))
      << "a DIB section";
  for (const POINT p : {POINT{0, 0}, POINT{6, 0}, POINT{3, 2}, POINT{6, 4}}) {
    EXPECT_EQ(BitmapPixel(bitmap.get(), p.x, p.y), RGB(p.x * 30, p.y * 50, 99))
        << p.x << "," << p.y;
  }
}

TEST(LoadSkinPicture, JpegIsDecodedWhateverTheExtensionSays) {
  TempFolder folder;
  // The skin asks for ".JPG" and ".jpg" names; the content decides.
  mouse::testing::WriteBytes(
      folder / "page_normal.JPG",
      std::string(reinterpret_cast<const char*>(kSampleJpeg), sizeof kSampleJpeg));
  framework::GdiBitmap bitmap;
  SIZE size{};
  ASSERT_TRUE(LoadSkinPicture(folder / "page_normal.JPG", bitmap, size));
  EXPECT_EQ(size.cx, 16);
  EXPECT_EQ(size.cy, 8);
  // The tolerance of 8 allows for JPEG's lossy coding; the sample is red on the left and dark on
  // the right.
  EXPECT_TRUE(NearColour(BitmapPixel(bitmap.get(), 3, 4), RGB(200, 40, 40), 8));
  EXPECT_TRUE(NearColour(BitmapPixel(bitmap.get(), 12, 4), RGB(30, 30, 30), 8));
}

TEST(LoadSkinPicture, BadFilesLeaveTargetAndSizeAsTheyWere) {
  TempFolder folder;
  mouse::testing::WriteBytes(folder / "garbage.JPG", std::string(5000, '\x5A'));
  mouse::testing::WriteBytes(folder / "empty.bmp", "");
  mouse::testing::WriteBytes(folder / "cut.JPG",
                             std::string(reinterpret_cast<const char*>(kSampleJpeg), 20));
  { std::ofstream big(folder / "huge.bmp", std::ios::binary); }
  // An empty file grown to one byte past kMaxSkinPictureBytes.
  std::filesystem::resize_file(folder / "huge.bmp", kMaxSkinPictureBytes + 1);

  // previous already holds a bitmap; each failed load must keep that handle and the size passed
  // in.
  framework::GdiBitmap previous = MakePicture(3, 3, [](int, int) { return kInk; });
  const HBITMAP before = previous.get();
  for (const char* name : {"missing.bmp", "garbage.JPG", "empty.bmp", "cut.JPG", "huge.bmp"}) {
    SIZE size{11, 22};
    EXPECT_FALSE(LoadSkinPicture(folder / name, previous, size)) << name;
    EXPECT_EQ(previous.get(), before) << name;
    EXPECT_EQ(size.cx, 11) << name;
    EXPECT_EQ(size.cy, 22) << name;
  }
}

// The sample JPEG with the size in its frame header replaced: the data
// still describes 16 x 8 pixels.
std::string JpegClaiming(int width, int height) {
  std::string bytes(reinterpret_cast<const char*>(kSampleJpeg), sizeof kSampleJpeg);
  // Finds the baseline frame header. After the marker come a 2-byte length and a 1-byte precision,
  // then height and width as big-endian 16-bit values at offsets 5 to 8; 60000 is written as 0xEA,
  // 0x60.
  const std::size_t frame = bytes.find("\xFF\xC0");
  bytes[frame + 5] = static_cast<char>(height >> 8);
  bytes[frame + 6] = static_cast<char>(height & 0xFF);
  bytes[frame + 7] = static_cast<char>(width >> 8);
  bytes[frame + 8] = static_cast<char>(width & 0xFF);
  return bytes;
}

TEST(LoadSkinPicture, PicturesLargerThanAnyScreenAreNeverDecoded) {
  TempFolder folder;
  const auto stripe = [](int x, int) { return x % 2 == 0 ? kInk : kWhite; };
  // kMaxPictureSide itself is accepted and one more is not. The JPEGs claim sizes past the limit
  // while their data is only 16 x 8.
  WriteBmpFile(folder / "widest.bmp", kMaxPictureSide, 1, stripe);
  WriteBmpFile(folder / "wider.bmp", kMaxPictureSide + 1, 1, stripe);
  mouse::testing::WriteBytes(folder / "huge.JPG", JpegClaiming(60000, 60000));
  mouse::testing::WriteBytes(folder / "tall.JPG", JpegClaiming(16, kMaxPictureSide + 1));

  framework::GdiBitmap bitmap;
  SIZE size{};
  ASSERT_TRUE(LoadSkinPicture(folder / "widest.bmp", bitmap, size)) << "the limit itself";
  EXPECT_EQ(size.cx, kMaxPictureSide);
  EXPECT_TRUE(LoadBitmapFile(folder / "widest.bmp"));

  const HBITMAP before = bitmap.get();
  for (const char* name : {"wider.bmp", "huge.JPG", "tall.JPG"}) {
    size = {11, 22};
    EXPECT_FALSE(LoadSkinPicture(folder / name, bitmap, size)) << name;
    EXPECT_EQ(bitmap.get(), before) << name;
    EXPECT_EQ(size.cx, 11) << name;
  }
  EXPECT_FALSE(LoadBitmapFile(folder / "wider.bmp")) << "slider thumbs keep the same limits";
}

// A 60 x 40 mask: a filled ellipse-like shape of ink, white around it, and
// a white hole of 6 x 6 at (27, 17).
COLORREF ShapedMask(int x, int y) {
  const int dx = x - 30;
  const int dy = y - 20;
  // An ellipse with half-axes 30 and 20, centred at (30, 20). Corner (1, 1) gives 3364 + 3249 =
  // 6613, which is outside; (30, 10) gives 900, which is inside.
  const bool inside = dx * dx * 4 + dy * dy * 9 <= 3600;
  const bool hole = x >= 27 && x < 33 && y >= 17 && y < 23;
  return inside && !hole ? kInk : kWhite;
}

TEST(BuildMaskRegion, RegionFollowsTheMaskIncludingItsHoles) {
  const framework::GdiBitmap mask = MakePicture(60, 40, ShapedMask);
  const framework::GdiRegion region = BuildMaskRegion(mask.get());
  ASSERT_TRUE(region);
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      ASSERT_EQ(PtInRegion(region.get(), x, y) != FALSE, ShapedMask(x, y) != kWhite)
          << x << "," << y;
    }
  }
}

TEST(BuildMaskRegion, WhiteIsOutsideButNearWhiteInside) {
  const framework::GdiBitmap white = MakePicture(20, 10, [](int, int) { return kWhite; });
  EXPECT_FALSE(BuildMaskRegion(white.get())) << "no visible pixel: no region";
  const framework::GdiBitmap nearWhite =
      MakePicture(20, 10, [](int, int) { return RGB(254, 255, 255); });
  const framework::GdiRegion all = BuildMaskRegion(nearWhite.get());
  ASSERT_TRUE(all);
  RECT box{};
  EXPECT_EQ(GetRgnBox(all.get(), &box), SIMPLEREGION);
  EXPECT_EQ(box.right - box.left, 20);
  EXPECT_EQ(box.bottom - box.top, 10);
  // A null bitmap gives no region.
  EXPECT_FALSE(BuildMaskRegion(nullptr));
}

TEST(BuildMaskRegion, ThousandsOfRunsPerRowCombineIntoOneRegion) {
  // Alternating pixels: 2100 runs per row, three rows, over four batches.
  const auto alternating = [](int x, int y) { return (x + y) % 2 == 0 ? kInk : kWhite; };
  // 4200 pixels with every other one in ink give 2100 single-pixel runs per row. Each row is
  // shifted by one against the next, so runs of neighbouring rows never line up.
  const framework::GdiBitmap mask = MakePicture(4200, 3, alternating);
  const framework::GdiRegion region = BuildMaskRegion(mask.get());
  ASSERT_TRUE(region);
  for (const int x : {0, 1, 2, 1999, 2000, 3998, 3999, 4198, 4199}) {
    for (int y = 0; y < 3; ++y) {
      EXPECT_EQ(PtInRegion(region.get(), x, y) != FALSE, (x + y) % 2 == 0) << x << "," << y;
    }
  }
  const DWORD bytes = GetRegionData(region.get(), 0, nullptr);
  // GetRegionData with no buffer returns the bytes it needs; past the header that is one RECT per
  // run, 3 x 2100 = 6300.
  EXPECT_EQ((bytes - sizeof(RGNDATAHEADER)) / sizeof(RECT), 3u * 2100u);

  // Both ways of combining the batches give the same region.
  std::vector<std::uint8_t> pixels(4200 * 3 * 4, 0xFF);
  for (int y = 0; y < 3; ++y) {
    for (int x = (y % 2); x < 4200; x += 2) {
      std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * 4200 + x) * 4];
      p[0] = p[1] = p[2] = 0x1F;
    }
  }
  // The stride is 4200 x 4 bytes: four bytes per pixel and no padding.
  const PixelRows rows{pixels.data(), 4200, 3, 4200 * 4, false};
  const framework::GdiRegion balanced = RegionOfRuns(rows, kPureWhite, RegionMerge::Balanced);
  const framework::GdiRegion sequential = RegionOfRuns(rows, kPureWhite, RegionMerge::Sequential);
  ASSERT_TRUE(balanced);
  ASSERT_TRUE(sequential);
  EXPECT_TRUE(EqualRgn(balanced.get(), region.get()));
  EXPECT_TRUE(EqualRgn(sequential.get(), region.get()));
}

TEST(ApplyWindowRegion, WindowsKeepTheirRectangleWithoutAVisiblePixel) {
  HostWindow host;
  ASSERT_TRUE(host.CreateAt(40, 40, 60, 40));
  // An empty region and no region are both refused, and the window keeps having no region, so
  // GetWindowRgn reports ERROR.
  EXPECT_FALSE(ApplyWindowRegion(host.hwnd(), framework::GdiRegion(CreateRectRgn(0, 0, 0, 0))));
  EXPECT_FALSE(ApplyWindowRegion(host.hwnd(), framework::GdiRegion()));
  framework::GdiRegion probe(CreateRectRgn(0, 0, 0, 0));
  EXPECT_EQ(GetWindowRgn(host.hwnd(), probe.get()), ERROR) << "no region set";

  const framework::GdiBitmap mask = MakePicture(60, 40, ShapedMask);
  ASSERT_TRUE(ApplyWindowRegion(host.hwnd(), BuildMaskRegion(mask.get())));
  ASSERT_NE(GetWindowRgn(host.hwnd(), probe.get()), ERROR);
  EXPECT_TRUE(PtInRegion(probe.get(), 30, 10));
  // (29, 19) lies in the 6 x 6 hole and (1, 1) outside the ellipse.
  EXPECT_FALSE(PtInRegion(probe.get(), 29, 19)) << "the hole";
  EXPECT_FALSE(PtInRegion(probe.get(), 1, 1)) << "a corner";
}

TEST(BuildColourKeyRegion, LeavesOutThePixelsOfTheTopLeftColour) {
  HostWindow host;
  ASSERT_TRUE(host.CreateAt(40, 40, 16, 12));
  const COLORREF key = RGB(255, 0, 255);
  // A thumb: key-coloured corners, a 2-pixel key margin left and right.
  const auto thumb = [&](int x, int y) {
    // Two key columns on each side and key pixels at the body's four corners; the top-left pixel,
    // from which the key is read, is key here.
    if (x < 2 || x >= 14) return key;
    if ((x == 2 || x == 13) && (y == 0 || y == 11)) return key;
    return RGB(0xE0, 0x20, 0x20);
  };
  const framework::GdiBitmap picture = MakePicture(16, 12, thumb);
  ASSERT_TRUE(BuildColourKeyRegion(host.hwnd(), picture.get()));
  framework::GdiRegion region(CreateRectRgn(0, 0, 0, 0));
  ASSERT_NE(GetWindowRgn(host.hwnd(), region.get()), ERROR);
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 16; ++x) {
      ASSERT_EQ(PtInRegion(region.get(), x, y) != FALSE, thumb(x, y) != key) << x << "," << y;
    }
  }
  // A picture of nothing but the key colour would hide the thumb: refused.
  HostWindow plain;
  ASSERT_TRUE(plain.CreateAt(80, 40, 16, 12));
  const framework::GdiBitmap blank = MakePicture(16, 12, [&](int, int) { return key; });
  EXPECT_FALSE(BuildColourKeyRegion(plain.hwnd(), blank.get()));
  // The refusal leaves the second window with no region at all, as the ERROR from GetWindowRgn
  // shows.
  EXPECT_EQ(GetWindowRgn(plain.hwnd(), region.get()), ERROR);
}

}  // namespace
}  // namespace mouse::skin
