// The default skin in the program folder, read the way Option reads it:
// every picture a window asks for exists and decodes through the system
// picture decoder at the window's size, every "BUTTONINFO" key a window
// reads gives a control inside the window, controls stay apart and off the
// places the windows paint themselves (with the texts of every language),
// the slider thumbs fit their sliders, the lists sit in frames, and the
// stand-in font and Option's own pictures are there.
#include <windows.h>

#include <gtest/gtest.h>
#include <objbase.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dist_folder.h"
#include "option/skin/tip_text.h"
#include "skin_item.h"
#include "skin_pages.h"
#include "skin_picture.h"
#include "support/lang/languages.h"
#include "text_meter.h"

namespace mouse::testing {
namespace {

// Every picture and ini file below is looked up under DistFolder()/Skins.
std::filesystem::path SkinFolder() { return DistFolder() / "Skins"; }

// A missing file, section or key yields an empty string, which callers treat as absent. The buffer
// cuts values at 4095 characters.
std::wstring ReadValue(const wchar_t* ini, const wchar_t* section, const std::wstring& key) {
  wchar_t buffer[4096] = {};
  const std::wstring path = (SkinFolder() / ini).wstring();
  GetPrivateProfileStringW(section, key.c_str(), L"", buffer, 4096, path.c_str());
  return buffer;
}

// Each wide character is cast to char; the result only goes into failure messages.
std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

struct PageFiles {
  std::wstring mask, normal, over, down, disabled;
};

// Pages flagged screen take their picture names from the ini file's SCREEN section, keys Mask,
// Normal, Over, Down and Disable. The others use the table's names. A missing key gives an empty
// name, which PicturesDecodeAtThePageSize rejects.
PageFiles FilesOf(const SkinPageInfo& page) {
  if (!page.screen) {
    return {page.mask, page.normal, page.over, page.down, page.disabled};
  }
  auto screen = [&](const wchar_t* key) { return ReadValue(page.ini, L"SCREEN", key); };
  return {screen(L"Mask"), screen(L"Normal"), screen(L"Over"), screen(L"Down"), screen(L"Disable")};
}

// The map runs in ascending key order. A key absent from the ini parses to the empty rectangle (0,
// 0)-(0, 0). Pages without an ini list no keys, so nothing is read for them.
std::map<int, SkinItemRect> ControlsOf(const SkinPageInfo& page) {
  std::map<int, SkinItemRect> controls;
  for (int key : page.keys) {
    controls[key] =
        ParseSkinItemValue(ReadValue(page.ini, L"BUTTONINFO", std::to_wstring(key))).rect;
  }
  return controls;
}

// An unknown window name throws, and Google Test reports that as a failure of the calling test.
const SkinPageInfo& PageNamed(const char* window) {
  for (const auto& page : SkinPages()) {
    if (std::string(page.window) == window) return page;
  }
  throw std::runtime_error(window);
}

std::string Describe(const SkinItemRect& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

class SkinTest : public ::testing::Test {
 protected:
  // COM is initialised for the suite before any meter or picture is made. One TextMeter is built
  // per language in kLanguages order, so meters_[i] holds the texts of kLanguages[i].
  static void SetUpTestSuite() {
    CoInitialize(nullptr);
    for (const Language& language : kLanguages) {
      meters_.push_back(
          std::make_unique<TextMeter>(DistFolder(), std::string(language.moduleFile)));
    }
  }
  static void TearDownTestSuite() {
    // The meters are released before COM is shut down.
    meters_.clear();
    CoUninitialize();
  }
  // The texts of English, then of each further language.
  static std::vector<std::unique_ptr<TextMeter>> meters_;
};

std::vector<std::unique_ptr<TextMeter>> SkinTest::meters_;

class SkinPage : public SkinTest, public ::testing::WithParamInterface<SkinPageInfo> {
 protected:
  // The page's size: given, or that of its normal picture.
  std::optional<SIZE> PageSize() {
    // A table width of 0 means the size comes from the normal picture; for example, CDlgProgSel
    // takes the size of folder_normal.JPG.
    const SkinPageInfo& page = GetParam();
    if (page.width) return SIZE{page.width, page.height};
    auto normal = DecodeSkinPicture(SkinFolder() / FilesOf(page).normal);
    if (!normal) return std::nullopt;
    return SIZE{normal->width, normal->height};
  }
};

TEST_P(SkinPage, PicturesDecodeAtThePageSize) {
  const PageFiles files = FilesOf(GetParam());
  const auto size = PageSize();
  ASSERT_TRUE(size) << "the normal picture does not decode";
  const std::pair<const char*, std::wstring> pictures[] = {{"mask", files.mask},
                                                           {"normal", files.normal},
                                                           {"over", files.over},
                                                           {"down", files.down},
                                                           {"disabled", files.disabled}};
  // All five pictures must be named, must decode and must match the page size exactly. A missing
  // name stops the test at once.
  for (const auto& [role, name] : pictures) {
    ASSERT_FALSE(name.empty()) << role << " picture is not named";
    const auto picture = DecodeSkinPicture(SkinFolder() / name);
    ASSERT_TRUE(picture) << role << " picture " << Narrow(name) << " does not decode";
    EXPECT_EQ(picture->width, size->cx) << Narrow(name);
    EXPECT_EQ(picture->height, size->cy) << Narrow(name);
  }
}

TEST_P(SkinPage, MaskKeepsTheWindowVisible) {
  const auto mask = DecodeSkinPicture(SkinFolder() / FilesOf(GetParam()).mask);
  ASSERT_TRUE(mask);
  std::size_t inside = 0;
  // White marks what the outline cuts away, and more than nine tenths of the pixels must stay. On
  // a 551 x 301 page (165851 pixels), at least 149266 pixels must be non-white.
  for (const Rgb& px : mask->pixels) inside += !(px == Rgb{255, 255, 255});
  EXPECT_GT(inside * 10, mask->pixels.size() * 9) << "the outline cuts away too much";
}

// The pages that read an ini file: each key they read.
class SkinPageControls : public SkinPage {};

TEST_P(SkinPageControls, EveryKeyGivesAControlInsideThePage) {
  const SkinPageInfo& page = GetParam();
  ASSERT_TRUE(std::filesystem::exists(SkinFolder() / page.ini)) << Narrow(page.ini);
  const auto size = PageSize();
  ASSERT_TRUE(size);
  // Each key must be present and non-empty, and its rectangle must lie within (0, 0)-(width,
  // height). A rectangle that ends exactly on the page edge passes.
  for (int key : page.keys) {
    const std::wstring value = ReadValue(page.ini, L"BUTTONINFO", std::to_wstring(key));
    ASSERT_FALSE(value.empty()) << "key " << key << " is missing";
    const ParsedSkinItem item = ParseSkinItemValue(value);
    EXPECT_FALSE(item.rect.Empty()) << "key " << key << ": " << Narrow(value);
    EXPECT_TRUE(item.rect.left >= 0 && item.rect.top >= 0 && item.rect.right <= size->cx &&
                item.rect.bottom <= size->cy)
        << "key " << key << " at " << Describe(item.rect) << " leaves the page";
  }
}

// The default skin names every tooltip by its text number ("#N"), so it
// follows the language: each names a text of every language module, short
// enough for one line of a tooltip.
TEST_P(SkinPageControls, TooltipsNameATextOfEveryLanguage) {
  const SkinPageInfo& page = GetParam();
  ASSERT_EQ(meters_.size(), std::size(kLanguages));
  for (int key : page.keys) {
    const std::wstring tip =
        ParseSkinItemValue(ReadValue(page.ini, L"BUTTONINFO", std::to_wstring(key))).text;
    // Controls without a tooltip are skipped. Any other tooltip must parse as a text number, and
    // that number must give a non-empty text of at most 79 characters in every language.
    if (tip.empty()) continue;
    const std::u16string skinText(tip.begin(), tip.end());
    const std::optional<int> number = skin::TipTextNumber(skinText);
    ASSERT_TRUE(number) << "key " << key << ": a tooltip in words, " << Narrow(tip);
    for (std::size_t i = 0; i < meters_.size(); ++i) {
      const std::wstring text = meters_[i]->Text(static_cast<unsigned>(*number));
      const std::string where = ToUtf8(kLanguages[i].code) + ", key " + std::to_string(key);
      EXPECT_FALSE(text.empty()) << where << ": text " << *number << " is missing";
      EXPECT_LE(text.size(), 79u) << where;
    }
  }
}

TEST_P(SkinPage, ControlsDoNotOverlap) {
  // Each pair is compared once. Intersects is strict, so controls may share an edge: a right edge
  // of 100 and a left edge of 100 do not overlap.
  const auto controls = ControlsOf(GetParam());
  for (auto a = controls.begin(); a != controls.end(); ++a) {
    for (auto b = std::next(a); b != controls.end(); ++b) {
      EXPECT_FALSE(a->second.Intersects(b->second))
          << "keys " << a->first << " and " << b->first << " overlap";
    }
  }
}

// In every language: a text a page paints is measured in that language.
TEST_P(SkinPage, ControlsLeavePaintedTextsListsAndEditsFree) {
  const SkinPageInfo& page = GetParam();
  ASSERT_EQ(meters_.size(), std::size(kLanguages));
  // The forbidden areas are rebuilt for each language: the table's fixed boxes plus each painted
  // text's measured box from its origin. A text at (599, 98) measuring 60 x 18 forbids (599,
  // 98)-(659, 116).
  for (std::size_t i = 0; i < meters_.size(); ++i) {
    const TextMeter& meter = *meters_[i];
    const std::string language = ToUtf8(kLanguages[i].code);
    ASSERT_TRUE(meter.FontRegistered());
    ASSERT_TRUE(meter.LanguageLoaded()) << language;
    std::vector<std::pair<SkinItemRect, std::string>> areas;
    for (const FreeArea& area : page.areas) areas.emplace_back(area.rect, area.what);
    for (const PaintedText& t : page.texts) {
      // A text number of 0 means the table gives a literal text instead.
      const std::wstring text = t.textId ? meter.Text(t.textId) : std::wstring(t.literal);
      ASSERT_FALSE(text.empty()) << language << ": text " << t.textId;
      const SIZE extent = meter.Extent(text, t.fontHeight, t.fontWidth);
      areas.emplace_back(SkinItemRect{t.x, t.y, t.x + extent.cx, t.y + extent.cy},
                         language + " text " + std::to_string(t.textId));
    }
    for (const auto& [key, rect] : ControlsOf(page)) {
      for (const auto& [area, what] : areas) {
        EXPECT_FALSE(rect.Intersects(area)) << "key " << key << " at " << Describe(rect)
                                            << " covers " << what << " at " << Describe(area);
      }
    }
  }
}

TEST_P(SkinPage, ControlsLieInsideTheOutline) {
  const auto mask = DecodeSkinPicture(SkinFolder() / FilesOf(GetParam()).mask);
  ASSERT_TRUE(mask);
  for (const auto& [key, rect] : ControlsOf(GetParam())) {
    bool inside = true;
    // Only the part of the rectangle that lies inside the mask is scanned. One white pixel fails
    // the control, and the inside flag ends the outer loop as well.
    for (int y = std::max(rect.top, 0); y < std::min(rect.bottom, mask->height) && inside; ++y) {
      for (int x = std::max(rect.left, 0); x < std::min(rect.right, mask->width); ++x) {
        if (mask->At(x, y) == Rgb{255, 255, 255}) {
          inside = false;
          break;
        }
      }
    }
    EXPECT_TRUE(inside) << "key " << key << " at " << Describe(rect)
                        << " reaches outside the window's outline";
  }
}

// Test names come from the window class names.
std::string WindowName(const ::testing::TestParamInfo<SkinPageInfo>& info) {
  return info.param.window;
}

// SkinPage runs over every page, while SkinPageControls runs only over pages that name an ini
// file, since its tests read that file.
INSTANTIATE_TEST_SUITE_P(Windows, SkinPage, ::testing::ValuesIn(SkinPages()), WindowName);
INSTANTIATE_TEST_SUITE_P(Windows, SkinPageControls, ::testing::ValuesIn(PagesWithIni()),
                         WindowName);

TEST_F(SkinTest, SliderThumbsCarryTheirKeyColourAndFitTheSliders) {
  int tallest = 0;
  // Each thumb's top-left pixel gives its key colour. More than half of the pixels must differ
  // from it, and at least one must match it.
  for (const wchar_t* name : {L"scroll_arrow_down.bmp", L"scroll_arrow_up.bmp"}) {
    const auto thumb = LoadBitmapFile(SkinFolder() / name);
    ASSERT_TRUE(thumb) << Narrow(name);
    const Rgb key = thumb->At(0, 0);
    std::size_t visible = 0;
    for (const Rgb& px : thumb->pixels) visible += !(px == key);
    EXPECT_GT(visible * 2, thumb->pixels.size()) << Narrow(name) << " is mostly cut away";
    EXPECT_LT(visible, thumb->pixels.size()) << Narrow(name) << " has no key colour to cut";
    tallest = std::max(tallest, thumb->height);
  }
  // The CPI level rows give their sliders 20 pixels.
  EXPECT_LE(tallest, 20);
  // Each listed slider's rectangle must be at least as tall as the taller thumb. Here operator[]
  // turns a missing key into an empty rectangle, which fails the check.
  for (const SliderKey& slider : SliderKeys()) {
    const auto rect = ControlsOf(PageNamed(slider.window))[slider.key];
    EXPECT_GE(rect.Height(), tallest) << slider.window << " key " << slider.key;
  }
}

TEST_F(SkinTest, CpiLevelRowsHoldTheirChildren) {
  // Each row places its name button at (0, 5)-(115, 25), its slider at
  // (110, 5)-(378, 25) and its value label at (401, 13)-(468, 31).
  const auto controls = ControlsOf(PageNamed("CSensExDlg"));
  // Keys 5 to 8 are the rows. 468 and 31 are the right and bottom edges of the value label
  // described above, so each row must reach them.
  for (int key = 5; key <= 8; ++key) {
    EXPECT_GE(controls.at(key).Width(), 468) << "row " << key;
    EXPECT_GE(controls.at(key).Height(), 31) << "row " << key;
  }
}

// A list (or edit) window covers its rectangle exactly; its frame is drawn on
// the pixels just outside it, and inside lies the list's own dark background.
void ExpectFramed(const SkinPicture& picture, const SkinItemRect& r, const std::string& what) {
  // On the one-pixel ring just outside the rectangle, a pixel darker than 0x30 counts as a gap in
  // the frame. On the inner left and right columns, a pixel brighter than 0x28 counts as frame
  // reaching in. The inner top and bottom rows are not checked.
  int unframed = 0;
  int light_inside = 0;
  for (int x = r.left - 1; x <= r.right; ++x) {
    unframed += picture.At(x, r.top - 1).Luminance() < 0x30;
    unframed += picture.At(x, r.bottom).Luminance() < 0x30;
  }
  for (int y = r.top; y < r.bottom; ++y) {
    unframed += picture.At(r.left - 1, y).Luminance() < 0x30;
    unframed += picture.At(r.right, y).Luminance() < 0x30;
    light_inside += picture.At(r.left, y).Luminance() > 0x28;
    light_inside += picture.At(r.right - 1, y).Luminance() > 0x28;
  }
  EXPECT_EQ(unframed, 0) << what << " at " << Describe(r) << " is not framed all round";
  EXPECT_EQ(light_inside, 0) << "the frame of " << what << " reaches into " << Describe(r);
}

TEST_F(SkinTest, ListsSitInFramesOnTheirRectangles) {
  // These two pages name their pictures in the table, so page.normal is used directly. Their list
  // rectangles are the page's free areas.
  for (const char* window : {"CDlgMouseFunc", "CDlgKeyFunc"}) {
    const SkinPageInfo& page = PageNamed(window);
    const auto picture = DecodeSkinPicture(SkinFolder() / page.normal);
    ASSERT_TRUE(picture) << window;
    for (const FreeArea& list : page.areas) {
      ExpectFramed(*picture, list.rect, std::string(window) + " " + list.what);
    }
  }
  // The macro manager's picture names come from its ini file, and its two lists are controls 7 and
  // 8.
  const SkinPageInfo& macros = PageNamed("CMacroManager");
  const auto picture = DecodeSkinPicture(SkinFolder() / FilesOf(macros).normal);
  ASSERT_TRUE(picture);
  const auto controls = ControlsOf(macros);
  ExpectFramed(*picture, controls.at(7), "the macro list");
  ExpectFramed(*picture, controls.at(8), "the event list");
}

TEST_F(SkinTest, StandInFontAndItsLicenceAreInTheProgramFolder) {
  EXPECT_TRUE(std::filesystem::exists(DistFolder() / "RobotoCondensed-LICENSE.txt"));
  // The first meter is English, and asking it for 18 x 7 must choose kFace.
  ASSERT_TRUE(meters_.front()->FontRegistered());
  EXPECT_EQ(meters_.front()->ChosenFace(18, 7), TextMeter::kFace);
}

#ifdef MOUSE_GENERATED_RESOURCES
// This is compiled only when the build defines MOUSE_GENERATED_RESOURCES, the folder holding
// Option's generated pictures.
std::filesystem::path GeneratedResource(const char* name) {
  return std::filesystem::path(MOUSE_GENERATED_RESOURCES) / name;
}

TEST_F(SkinTest, OptionsOwnPicturesHaveTheirSizesAndTransparentCorners) {
  const struct {
    const char* name;
    int width, height;
    bool blackCorners;
  } cases[] = {{"scroll_bar.bmp", 117, 48, false},
               {"event_key_down.bmp", 11, 14, true},
               {"event_key_up.bmp", 11, 14, true},
               {"event_delay.bmp", 15, 15, true},
               {"event_mouse.bmp", 17, 17, true}};
  for (const auto& c : cases) {
    const auto picture = LoadBitmapFile(GeneratedResource(c.name));
    ASSERT_TRUE(picture) << c.name;
    EXPECT_EQ(picture->width, c.width) << c.name;
    EXPECT_EQ(picture->height, c.height) << c.name;
    // Pictures with black corners must draw something and have black top-left and bottom-right
    // pixels. scroll_bar.bmp is checked for size only.
    if (!c.blackCorners) continue;
    const Rgb black{0, 0, 0};
    std::size_t drawn = 0;
    for (const Rgb& px : picture->pixels) drawn += !(px == black);
    EXPECT_GT(drawn, 0u) << c.name << " draws nothing";
    EXPECT_EQ(picture->At(0, 0), black) << c.name;
    EXPECT_EQ(picture->At(c.width - 1, c.height - 1), black) << c.name;
  }
  // The icon must load from its file at 32 x 32, and it is destroyed if it loaded.
  HANDLE arrow = LoadImageW(nullptr, GeneratedResource("submenu_arrow.ico").c_str(), IMAGE_ICON, 32,
                            32, LR_LOADFROMFILE);
  EXPECT_NE(arrow, nullptr) << "submenu_arrow.ico";
  if (arrow) DestroyIcon(static_cast<HICON>(arrow));
}
#endif

}  // namespace
}  // namespace mouse::testing
