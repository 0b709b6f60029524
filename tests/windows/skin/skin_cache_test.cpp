// Decoded pictures and mask outlines kept by the content of their files, in
// the process and on disk: one copy per content, never a stale picture for
// a changed or replaced file, damaged entries decoded again, the oldest
// entries dropped when the folder outgrows its limit.
#include "option/skin/win32/skin_cache.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "option/skin/picture_header.h"
#include "option/skin/win32/mask_region.h"
#include "skin_test_support.h"
#include "temp_folder.h"

namespace mouse::skin {
namespace {

using namespace mouse::skin::testing;
using mouse::testing::ReadBytes;
using mouse::testing::TempFolder;
using mouse::testing::WriteBytes;

constexpr COLORREF kRed = RGB(200, 30, 30);
constexpr COLORREF kBlue = RGB(30, 30, 200);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0x1F, 0x1F, 0x1F);

// Reads one pixel of the bitmap the shared picture holds; the picture must not be null.
COLORREF PixelOf(const SharedPicture& picture, int x, int y) {
  return BitmapPixel(picture->bitmap.get(), x, y);
}

// Lists only the folder's top level and keeps files whose extension, dot included, equals the one
// given (".pic", ".rgn").
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder,
                                           const std::string& extension) {
  std::vector<std::filesystem::path> entries;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() == extension) entries.push_back(file.path());
  }
  return entries;
}

class SkinCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Forgets the in-process copies and points the cache at a fresh folder, so each test starts
    // with neither memory nor disk entries.
    ForgetSkinCacheInProcess();
    SetSkinCacheFolder(cache_.path());
  }
  void TearDown() override {
    // Clearing the folder setting before forgetting leaves no later test writing into this
    // fixture's temporary folder.
    SetSkinCacheFolder({});
    ForgetSkinCacheInProcess();
  }

  // A plain 8 x 8 picture of one colour.
  void WritePlain(const std::string& name, COLORREF colour) {
    // Two calls with the same colour give files of the same content, 8 x 8.
    WriteBmpFile(skins_ / name, 8, 8, [colour](int, int) { return colour; });
  }

  TempFolder skins_;
  TempFolder cache_;
};

TEST_F(SkinCacheTest, FilesOfOneContentShareOnePicture) {
  // The skin names the disabled picture with another extension, and pages
  // ask for the normal picture again as their background.
  WritePlain("page_normal.JPG", kRed);
  WritePlain("other_page.bmp", kRed);
  WritePlain("page_down.JPG", kBlue);
  const SharedPicture normal = LoadSharedPicture(skins_ / "page_normal.JPG");
  // ".jpg" names the same file as ".JPG" on Windows' case-insensitive file system; it must give
  // back the same object.
  const SharedPicture disabled = LoadSharedPicture(skins_ / "page_normal.jpg");
  const SharedPicture other = LoadSharedPicture(skins_ / "other_page.bmp");
  const SharedPicture down = LoadSharedPicture(skins_ / "page_down.JPG");
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(disabled.get(), normal.get());
  EXPECT_EQ(other.get(), normal.get()) << "same content, one copy";
  ASSERT_NE(down, nullptr);
  EXPECT_NE(down.get(), normal.get());
  EXPECT_EQ(PixelOf(down, 4, 4), kBlue);
  // A file that does not exist gives null, not an empty picture.
  EXPECT_EQ(LoadSharedPicture(skins_ / "missing.JPG"), nullptr);
}

TEST_F(SkinCacheTest, AReplacedFileIsShownAnewNeverStale) {
  struct Case {
    const char* where;
    bool holdOld;       // a page still shows the old picture
    bool forgetMemory;  // a later start: only the disk remembers
  };
  // The first case keeps the old picture alive in the process; the second drops memory so only the
  // disk entry of the old content remains.
  for (const Case& c : {Case{"in the process", true, false}, Case{"on disk", false, true}}) {
    const std::filesystem::path file = skins_ / (std::string("replaced ") + c.where + ".JPG");
    WritePlain(file.filename().string(), kRed);
    SharedPicture old = LoadSharedPicture(file);
    ASSERT_NE(old, nullptr) << c.where;
    ASSERT_EQ(PixelOf(old, 2, 2), kRed);
    // Puts the old content's entry on disk before the file changes, so the second case has an old
    // entry that must not be used.
    StoreDecodedSkinPicturesOnDisk();
    // Same name, same size, same time stamp: only the content differs.
    const auto written = std::filesystem::last_write_time(file);
    WritePlain(file.filename().string(), kBlue);
    // Restoring the write time leaves name, size and time equal to the old file's, so only the
    // content tells them apart.
    std::filesystem::last_write_time(file, written);
    if (!c.holdOld) old.reset();
    if (c.forgetMemory) ForgetSkinCacheInProcess();

    const SharedPicture replaced = LoadSharedPicture(file);
    ASSERT_NE(replaced, nullptr) << c.where;
    EXPECT_EQ(PixelOf(replaced, 2, 2), kBlue) << c.where;
    // Loading the new content leaves the held old picture unchanged.
    if (old) {
      EXPECT_EQ(PixelOf(old, 2, 2), kRed) << "what a page shows stays whole";
    }
  }
}

TEST_F(SkinCacheTest, ALaterStartTakesThePictureFromDiskAndDecodesDamagedEntriesAgain) {
  // Each pixel encodes its position: red x * 40, green y * 60, blue 7, so (5, 0) is RGB(200, 0, 7)
  // and (0, 3) is RGB(0, 180, 7).
  WriteBmpFile(skins_ / "main_normal.JPG", 6, 4,
               [](int x, int y) { return RGB(x * 40, y * 60, 7); });
  SharedPicture first = LoadSharedPicture(skins_ / "main_normal.JPG");
  ASSERT_NE(first, nullptr);
  // Each call stores one entry; the second finds nothing left and returns false.
  EXPECT_TRUE(StoreNextSkinPictureOnDisk()) << "stored when the program has time";
  EXPECT_FALSE(StoreNextSkinPictureOnDisk()) << "once";
  // Releases the picture so later loads come from disk or from the file.
  first.reset();
  const std::vector<std::filesystem::path> entries = Entries(cache_.path(), ".pic");
  ASSERT_EQ(entries.size(), 1u);
  const std::string whole = ReadBytes(entries[0]);

  // Mark the entry's first stored pixel (the picture's bottom-left one): a
  // later start that shows the mark read the entry instead of decoding.
  std::string marked = whole;
  constexpr std::size_t kFirstPixel = 44;  // header and sizes
  // The bytes come back as blue, green, red, so the mark 0x11, 0x22, 0x33 reads as RGB(0x33, 0x22,
  // 0x11) at (0, 3), the bottom-left of a 4-high picture.
  marked[kFirstPixel] = 0x11;
  marked[kFirstPixel + 1] = 0x22;
  marked[kFirstPixel + 2] = 0x33;
  WriteBytes(entries[0], marked);
  ForgetSkinCacheInProcess();
  SharedPicture later = LoadSharedPicture(skins_ / "main_normal.JPG");
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(PixelOf(later, 0, 3), RGB(0x33, 0x22, 0x11));
  // An unmarked pixel still matches the file, so the rest of the entry was read intact.
  EXPECT_EQ(PixelOf(later, 5, 0), RGB(200, 0, 7));
  later.reset();

  for (const std::string& damaged :
       {whole.substr(0, whole.size() - 1), whole.substr(0, 10), std::string()}) {
    WriteBytes(entries[0], damaged);
    ForgetSkinCacheInProcess();
    const SharedPicture decoded = LoadSharedPicture(skins_ / "main_normal.JPG");
    ASSERT_NE(decoded, nullptr) << damaged.size();
    // The file's value shows instead of the mark, so the damaged entry was decoded again from the
    // file.
    EXPECT_EQ(PixelOf(decoded, 0, 3), RGB(0, 180, 7)) << damaged.size();
    StoreDecodedSkinPicturesOnDisk();
    // Storing again writes bytes identical to the first entry, so the same content always gives
    // the same entry.
    EXPECT_EQ(ReadBytes(entries[0]), whole) << "the entry is written whole again";
  }
}

TEST_F(SkinCacheTest, PicturesAPageMayShowLaterAreOnDiskBeforeItDoes) {
  WritePlain("page_normal.JPG", kRed);
  WritePlain("page_over.JPG", kBlue);
  WritePlain("page_down.JPG", kInk);
  const SharedPicture shown = LoadSharedPicture(skins_ / "page_normal.JPG");
  ASSERT_NE(shown, nullptr);
  for (const char* name :
       {"page_normal.JPG", "page_over.JPG", "page_down.JPG", "page_over.JPG", "missing.JPG"}) {
    ExpectSkinPicture(skins_ / name);
  }
  int stored = 0;
  while (StoreNextSkinPictureOnDisk()) ++stored;
  // One entry each for the shown picture, page_over and page_down; the repeat, the shown one and
  // the absent file add nothing.
  EXPECT_EQ(stored, 3) << "the one shown, and each expected one once";
  EXPECT_EQ(Entries(cache_.path(), ".pic").size(), 3u);

  // A later start reads them: an entry whose pixels are marked shows the
  // mark (it was not decoded again).
  for (const std::filesystem::path& entry : Entries(cache_.path(), ".pic")) {
    std::string bytes = ReadBytes(entry);
    bytes[44] = 0x11;
    bytes[45] = 0x22;
    bytes[46] = 0x33;
    WriteBytes(entry, bytes);
  }
  ForgetSkinCacheInProcess();
  const SharedPicture over = LoadSharedPicture(skins_ / "page_over.JPG");
  ASSERT_NE(over, nullptr);
  // An 8-high picture has its bottom-left pixel at (0, 7); the mark there proves the entry was
  // read, and (4, 4) that the rest still holds the file's blue.
  EXPECT_EQ(PixelOf(over, 0, 7), RGB(0x33, 0x22, 0x11));
  EXPECT_EQ(PixelOf(over, 4, 4), kBlue);

  // With no cache folder, expecting a picture queues nothing to store.
  SetSkinCacheFolder({});
  ForgetSkinCacheInProcess();
  ExpectSkinPicture(skins_ / "page_down.JPG");
  EXPECT_FALSE(StoreNextSkinPictureOnDisk()) << "no cache folder, nothing to store";
}

// A 40 x 30 mask with an ink rectangle from `left` on.
void WriteMask(const std::filesystem::path& file, int left) {
  // Ink covers x from left to 34 and y 5 to 24, white elsewhere; with left 5 this equals
  // CreateRectRgn(5, 5, 35, 25), whose right and bottom are exclusive.
  WriteBmpFile(file, 40, 30, [left](int x, int y) {
    return x >= left && x < 35 && y >= 5 && y < 25 ? kInk : kWhite;
  });
}

// Both regions must exist; null on either side counts as different.
bool SameRegion(HRGN a, HRGN b) { return a != nullptr && b != nullptr && EqualRgn(a, b); }

TEST_F(SkinCacheTest, MaskOutlinesComeFromTheCacheAndFollowAReplacedMask) {
  const std::filesystem::path mask = skins_ / "page_mask.bmp";
  WriteMask(mask, 5);
  const framework::GdiRegion expected(CreateRectRgn(5, 5, 35, 25));
  EXPECT_TRUE(SameRegion(LoadMaskOutline(mask).get(), expected.get())) << "decoded";
  // Second load from the in-process copy; the next, after forgetting, from the .rgn entry.
  EXPECT_TRUE(SameRegion(LoadMaskOutline(mask).get(), expected.get())) << "in the process";
  ForgetSkinCacheInProcess();
  EXPECT_TRUE(SameRegion(LoadMaskOutline(mask).get(), expected.get())) << "from disk";
  EXPECT_EQ(Entries(cache_.path(), ".rgn").size(), 1u);
  EXPECT_TRUE(Entries(cache_.path(), ".pic").empty()) << "a mask is kept as its outline only";

  // Moving the ink to x 20 changes the content, so the outline stored for x 5 must not come back.
  WriteMask(mask, 20);
  const framework::GdiRegion moved(CreateRectRgn(20, 5, 35, 25));
  EXPECT_TRUE(SameRegion(LoadMaskOutline(mask).get(), moved.get())) << "a replaced mask";

  // All white has no ink: no outline, neither computed nor after a restart.
  WriteBmpFile(mask, 40, 30, [](int, int) { return kWhite; });
  EXPECT_FALSE(LoadMaskOutline(mask)) << "no visible pixel: no outline";
  ForgetSkinCacheInProcess();
  EXPECT_FALSE(LoadMaskOutline(mask)) << "nor from disk";
  EXPECT_FALSE(LoadMaskOutline(skins_ / "missing_mask.bmp"));
}

TEST_F(SkinCacheTest, PicturesLargerThanAnyScreenAreNeitherShownNorKept) {
  const auto stripe = [](int x, int) { return x % 2 == 0 ? kInk : kWhite; };
  // One pixel wider than kMaxPictureSide, one row high.
  WriteBmpFile(skins_ / "wider.bmp", kMaxPictureSide + 1, 1, stripe);
  // The second attempt runs after forgetting, so the refusal is not just remembered in memory;
  // neither attempt may write an entry.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_FALSE(LoadSharedPicture(skins_ / "wider.bmp")) << attempt;
    EXPECT_FALSE(LoadMaskOutline(skins_ / "wider.bmp")) << attempt;
    ForgetSkinCacheInProcess();
  }
  EXPECT_TRUE(Entries(cache_.path(), ".pic").empty());
  EXPECT_TRUE(Entries(cache_.path(), ".rgn").empty());
}

TEST_F(SkinCacheTest, TheOldestEntriesGoWhenTheFolderOutgrowsItsLimit) {
  // Each entry of a 16 x 16 picture takes a little over 1 KB.
  SetSkinCacheFolder(cache_.path(), 2500);
  const auto entryOf = [&](COLORREF colour) {
    const std::string name = "picture " + std::to_string(colour) + ".bmp";
    WriteBmpFile(skins_ / name, 16, 16, [colour](int, int) { return colour; });
    // The picture is loaded and stored at once; shown is released when the lambda returns.
    const SharedPicture shown = LoadSharedPicture(skins_ / name);
    EXPECT_NE(shown, nullptr);
    StoreDecodedSkinPicturesOnDisk();
  };
  entryOf(kRed);
  entryOf(kBlue);
  ASSERT_EQ(Entries(cache_.path(), ".pic").size(), 2u);
  // The first one is an hour older than the second.
  const std::vector<std::filesystem::path> two = Entries(cache_.path(), ".pic");
  std::filesystem::path oldest = two[0], newer = two[1];
  // Orders the two by write time, so oldest names the earlier entry whatever the directory order.
  if (std::filesystem::last_write_time(newer) < std::filesystem::last_write_time(oldest)) {
    std::swap(oldest, newer);
  }
  // An hour apart makes the order unambiguous even if both were written within the same file-time
  // tick.
  std::filesystem::last_write_time(oldest,
                                   std::filesystem::last_write_time(newer) - std::chrono::hours(1));
  entryOf(kInk);
  const std::vector<std::filesystem::path> left = Entries(cache_.path(), ".pic");
  // Adding the third entry pushes the folder over its limit, and the oldest goes first.
  EXPECT_FALSE(std::filesystem::exists(oldest));
  EXPECT_LE(left.size(), 2u);
  EXPECT_GE(left.size(), 1u) << "the entry just written stays";
}

}  // namespace
}  // namespace mouse::skin
