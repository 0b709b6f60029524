/*
 * Draws the gallery's pictures with GDI onto an off-screen 32-bit canvas, then either writes them
 * out as 24-bit BMP files or hands the bitmap to the caller. WriteSkinFolder writes the mask, the
 * ini file, one page picture per control state and two slider thumbs. Each state picture is the
 * same background with every control from Controls() drawn in that state, so states 0 to 3 must
 * line up with the normal, over, down and disabled file names. ProgramPictures loads files from a
 * compiled-in folder and falls back to the scroll picture and event icons drawn here when a file
 * does not load.
 */
#include "gallery_pictures.h"

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "framework/dc.h"
#include "gallery_layout.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ui_font.h"

namespace gallery {

namespace {

constexpr COLORREF kPage = mouse::skin::kPanelColour;
constexpr COLORREF kCard = RGB(0x25, 0x25, 0x25);
constexpr COLORREF kCardEdge = RGB(0x31, 0x31, 0x31);
constexpr COLORREF kRed = RGB(0xD6, 0x1E, 0x1E);
constexpr COLORREF kKey = RGB(255, 0, 255);

// A 32-bit top-down DIB section with a memory DC selected into it.
class Canvas {
 public:
  // biHeight is negative, so the DIB is top-down and row 0 of bits_ is the top row, which Save
  // relies on when it flips rows. The canvas is filled at once, so every picture starts from one
  // known colour, such as the key colour for thumbs.
  Canvas(int width, int height, COLORREF fill) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits_, nullptr, 0));
    old_ = SelectObject(dc_, bitmap_.get());
    Fill({0, 0, width, height}, fill);
  }
  // Puts the DC's previous bitmap back before bitmap_ is destroyed, so the bitmap is not selected
  // when it goes; bitmap_ is declared after dc_ and so is destroyed first. After Take, old_ is
  // null and nothing is reselected.
  ~Canvas() {
    if (old_ != nullptr) SelectObject(dc_, old_);
  }

  HDC dc() const { return dc_; }

  void Fill(const RECT& rect, COLORREF colour) {
    const framework::GdiBrush brush(CreateSolidBrush(colour));
    FillRect(dc_, &rect, brush.get());
  }
  void Box(const RECT& rect, int radius, COLORREF fill, COLORREF edge) {
    const framework::GdiBrush brush(CreateSolidBrush(fill));
    const framework::GdiPen pen(CreatePen(PS_SOLID, 1, edge));
    framework::SelectObjectGuard b(dc_, brush.get());
    framework::SelectObjectGuard p(dc_, pen.get());
    RoundRect(dc_, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
  }
  // A vertical gradient inside a rounded outline.
  void GradientBox(const RECT& rect, int radius, COLORREF top, COLORREF bottom, COLORREF edge) {
    // The region is one pixel wider and taller than rect because a region leaves out its right and
    // bottom edge; this way the clipped gradient reaches the outline drawn afterwards.
    const framework::GdiRegion clip(
        CreateRoundRectRgn(rect.left, rect.top, rect.right + 1, rect.bottom + 1, radius, radius));
    SelectClipRgn(dc_, clip.get());
    // TRIVERTEX channels are 16-bit, so each 8-bit value moves into the high byte: 0xD6 becomes
    // 0xD600.
    TRIVERTEX vertices[2] = {
        {rect.left, rect.top, static_cast<COLOR16>(GetRValue(top) << 8),
         static_cast<COLOR16>(GetGValue(top) << 8), static_cast<COLOR16>(GetBValue(top) << 8), 0},
        {rect.right, rect.bottom, static_cast<COLOR16>(GetRValue(bottom) << 8),
         static_cast<COLOR16>(GetGValue(bottom) << 8), static_cast<COLOR16>(GetBValue(bottom) << 8),
         0}};
    GRADIENT_RECT span{0, 1};
    GradientFill(dc_, vertices, 2, &span, 1, GRADIENT_FILL_RECT_V);
    // Removes the clip so that later drawing on the canvas is not confined to this box.
    SelectClipRgn(dc_, nullptr);
    const framework::GdiPen pen(CreatePen(PS_SOLID, 1, edge));
    framework::SelectObjectGuard p(dc_, pen.get());
    // A hollow brush stops RoundRect from painting over the gradient, so only the edge pen draws.
    framework::SelectObjectGuard b(dc_, GetStockObject(NULL_BRUSH));
    RoundRect(dc_, rect.left, rect.top, rect.right, rect.bottom, radius, radius);
  }
  void Polygon(const std::vector<POINT>& points, COLORREF colour) {
    const framework::GdiBrush brush(CreateSolidBrush(colour));
    // The pen has the brush's colour, so the outline adds no second colour around the shape.
    const framework::GdiPen pen(CreatePen(PS_SOLID, 1, colour));
    framework::SelectObjectGuard b(dc_, brush.get());
    framework::SelectObjectGuard p(dc_, pen.get());
    ::Polygon(dc_, points.data(), static_cast<int>(points.size()));
  }
  void Line(int x0, int y0, int x1, int y1, COLORREF colour, int width = 1) {
    const framework::GdiPen pen(CreatePen(PS_SOLID, width, colour));
    framework::SelectObjectGuard p(dc_, pen.get());
    MoveToEx(dc_, x0, y0, nullptr);
    LineTo(dc_, x1, y1);
  }

  // As a 24-bit BMP file.
  bool Save(const std::filesystem::path& path) const {
    // Flushes GDI's batched drawing, so the bits read below hold everything drawn so far.
    GdiFlush();
    // Each BMP row is padded to a multiple of four bytes: a 14-pixel row takes 42 bytes and is
    // stored as 44.
    const int stride = (width_ * 3 + 3) & ~3;
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width_;
    // A positive height makes the file bottom-up, so the rows are written in reverse order.
    header.biHeight = height_;
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    header.biSizeImage = static_cast<DWORD>(stride * height_);
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof header;
    file.bfSize = file.bfOffBits + header.biSizeImage;
    std::vector<std::uint8_t> rows(header.biSizeImage, 0);
    const auto* pixels = static_cast<const std::uint8_t*>(bits_);
    for (int y = 0; y < height_; ++y) {
      // Top-down source row y lands in file row height_ - 1 - y; with 20 rows, row 0 goes last, at
      // index 19.
      std::uint8_t* row = rows.data() + static_cast<std::size_t>(height_ - 1 - y) * stride;
      const std::uint8_t* from = pixels + static_cast<std::size_t>(y) * width_ * 4;
      for (int x = 0; x < width_; ++x) {
        // A source pixel is four bytes in blue, green, red, unused order; the first three are
        // copied unchanged and the fourth is dropped.
        row[x * 3 + 0] = from[x * 4 + 0];
        row[x * 3 + 1] = from[x * 4 + 1];
        row[x * 3 + 2] = from[x * 4 + 2];
      }
    }
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(rows.data()),
              static_cast<std::streamsize>(rows.size()));
    return static_cast<bool>(out);
  }

  // Hands the bitmap to the caller. It is deselected first and old_ cleared, so the destructor
  // leaves the DC alone. Drawing after this no longer reaches the returned bitmap.
  framework::GdiBitmap Take() {
    SelectObject(dc_, old_);
    old_ = nullptr;
    return std::move(bitmap_);
  }

 private:
  int width_;
  int height_;
  framework::MemoryDC dc_;
  framework::GdiBitmap bitmap_;
  // Points into the DIB section's memory, set by CreateDIBSection; Save reads the pixels through
  // it.
  void* bits_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

void DrawBackground(Canvas& canvas) {
  // A header band with a short red accent, and three cards.
  TRIVERTEX vertices[2] = {{0, 0, 0x2C00, 0x2C00, 0x2C00, 0},
                           {kPageWidth, 58, 0x1F00, 0x1F00, 0x1F00, 0}};
  GRADIENT_RECT span{0, 1};
  // The gradient covers the top 58 rows. The 1-pixel rule goes at row 58, and the red accent from
  // x 28 to 150 covers rows 57 and 58 on top of it.
  GradientFill(canvas.dc(), vertices, 2, &span, 1, GRADIENT_FILL_RECT_V);
  canvas.Fill({0, 58, kPageWidth, 59}, RGB(0x33, 0x33, 0x33));
  canvas.Fill({28, 57, 150, 59}, kRed);
  for (const RECT card :
       {RECT{16, 72, 280, 564}, RECT{300, 72, 614, 564}, RECT{624, 72, 884, 564}}) {
    canvas.Box(card, 10, kCard, kCardEdge);
  }
}

// state indexes four-entry tables, so it must be 0 to 3, in WriteSkinFolder's order: normal, over,
// down, disabled.
void DrawControl(Canvas& canvas, const Control& control, int state) {
  const RECT r = control.rect;
  switch (control.look) {
    case Look::Button: {
      static const COLORREF tops[] = {RGB(60, 60, 60), RGB(74, 74, 74), RGB(220, 36, 36),
                                      RGB(44, 44, 44)};
      static const COLORREF bottoms[] = {RGB(45, 45, 45), RGB(56, 56, 56), RGB(158, 18, 18),
                                         RGB(40, 40, 40)};
      static const COLORREF edges[] = {RGB(78, 78, 78), RGB(214, 44, 44), RGB(240, 70, 70),
                                       RGB(54, 54, 54)};
      canvas.GradientBox(r, 8, tops[state], bottoms[state], edges[state]);
      break;
    }
    case Look::Tab: {
      static const COLORREF fills[] = {kCard, RGB(46, 46, 46), RGB(62, 26, 26), kCard};
      canvas.Fill(r, fills[state]);
      // The over and down states add a 3-pixel red bar on the tab's left side, inset 3 pixels at
      // top and bottom.
      if (state == 1 || state == 2) {
        canvas.Fill({r.left, r.top + 3, r.left + 3, r.bottom - 3}, kRed);
      }
      canvas.Fill({r.left + 8, r.bottom - 1, r.right - 8, r.bottom}, RGB(0x30, 0x30, 0x30));
      break;
    }
    case Look::Toggle: {
      const int middle = (r.top + r.bottom) / 2;
      // A 14 x 14 box centred on the control's height, 4 pixels in from the left.
      const RECT box{r.left + 4, middle - 7, r.left + 18, middle + 7};
      static const COLORREF edges[] = {RGB(96, 96, 96), RGB(214, 44, 44), RGB(230, 50, 50),
                                       RGB(62, 62, 62)};
      canvas.Box(box, 4, state == 2 ? RGB(206, 30, 30) : RGB(28, 28, 28), edges[state]);
      if (state == 2) {
        canvas.Line(box.left + 3, middle, box.left + 6, middle + 3, RGB(255, 255, 255), 2);
        canvas.Line(box.left + 6, middle + 3, box.right - 3, middle - 3, RGB(255, 255, 255), 2);
      }
      break;
    }
    case Look::NameTab:
      // States 0 and 3 draw nothing, so the card shows through; the over and down states draw a
      // rounded patch.
      if (state == 1) canvas.Box(r, 6, RGB(44, 44, 44), RGB(44, 44, 44));
      if (state == 2) canvas.Box(r, 6, RGB(64, 24, 24), RGB(96, 30, 30));
      break;
    case Look::Groove: {
      const int middle = (r.top + r.bottom) / 2;
      canvas.Box({r.left + 2, middle - 2, r.right - 2, middle + 3}, 4, RGB(58, 58, 58),
                 RGB(70, 70, 70));
      // Eleven ticks spread evenly across the groove less 8 pixels at each side. An i of 0, 5 or
      // 10 gives a 4-pixel tick and the rest give 2. For a 216-pixel groove, the middle tick sits
      // 8 + 200 * 5 / 10 = 108 pixels in.
      for (int i = 0; i <= 10; ++i) {
        const int x = r.left + 8 + (r.right - r.left - 16) * i / 10;
        canvas.Fill({x, middle + 6, x + 1, middle + (i % 5 == 0 ? 10 : 8)}, RGB(70, 70, 70));
      }
      break;
    }
    case Look::Well:
      canvas.Box(r, 4, RGB(0x1A, 0x1A, 0x1A), RGB(0x36, 0x36, 0x36));
      break;
  }
}

bool WriteStatePicture(const std::filesystem::path& path, int state) {
  // Every state picture starts from the same page colour and background, so the files differ only
  // in their controls.
  Canvas canvas(kPageWidth, kPageHeight, kPage);
  DrawBackground(canvas);
  for (const Control& control : Controls()) {
    DrawControl(canvas, control, state);
  }
  return canvas.Save(path);
}

bool WriteMask(const std::filesystem::path& path) {
  // White surrounds the black page outline; pure white is the colour BuildMaskRegion leaves out.
  Canvas canvas(kPageWidth, kPageHeight, RGB(255, 255, 255));
  // CreateRoundRectRgn takes the corner ellipse's width and height, hence twice the radius, and
  // leaves out its right and bottom edges, hence the +1.
  const framework::GdiRegion outline(CreateRoundRectRgn(0, 0, kPageWidth + 1, kPageHeight + 1,
                                                        kCornerRadius * 2, kCornerRadius * 2));
  const framework::GdiBrush black(CreateSolidBrush(RGB(0, 0, 0)));
  FillRgn(canvas.dc(), outline.get(), black.get());
  return canvas.Save(path);
}

bool WriteThumb(const std::filesystem::path& path, COLORREF top, COLORREF bottom, COLORREF edge) {
  // The key colour fills the canvas, so pixel (0, 0) and the corners outside the rounded box keep
  // it; BuildColourKeyRegion takes the top-left colour as the one to leave out.
  Canvas canvas(14, 20, kKey);
  canvas.GradientBox({1, 1, 13, 19}, 8, top, bottom, edge);
  canvas.Line(4, 8, 10, 8, edge);
  canvas.Line(4, 11, 10, 11, edge);
  return canvas.Save(path);
}

bool WriteIni(const std::filesystem::path& path) {
  // The lines end in CR LF and the file is opened in binary mode, so the stream adds no second CR.
  std::string text =
      "[SCREEN]\r\nMask=gallery_mask.bmp\r\nNormal=gallery_normal.bmp\r\nOver=gallery_over.bmp\r\n"
      "Down=gallery_down.bmp\r\nDisable=gallery_disabled.bmp\r\n[BUTTONINFO]\r\n";
  for (const Control& control : Controls()) {
    const RECT& r = control.rect;
    std::string tip;
    // Each wide character is cast to char, which keeps only its low byte.
    for (const wchar_t* c = control.tip; *c != 0; ++c) tip.push_back(static_cast<char>(*c));
    text += std::to_string(control.key) + "=control" + std::to_string(control.key) + "," +
            std::to_string(r.left) + "," + std::to_string(r.top) + "," +
            std::to_string(r.right - r.left) + "," + std::to_string(r.bottom - r.top) + "," + tip +
            "\r\n";
  }
  std::ofstream out(path, std::ios::binary);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

bool WriteSkinFolder(const std::filesystem::path& folder) {
  std::error_code ignored;
  // A failure here is ignored; it shows up as the writes below failing.
  std::filesystem::create_directories(folder, ignored);
  const char* states[] = {"gallery_normal.bmp", "gallery_over.bmp", "gallery_down.bmp",
                          "gallery_disabled.bmp"};
  // The && skips WriteIni when the mask fails.
  bool ok = WriteMask(folder / "gallery_mask.bmp") && WriteIni(folder / "gallery.ini");
  for (int state = 0; state < 4; ++state) {
    // The call sits before && ok, so every state picture is still written after an earlier
    // failure; ok ends up as the AND of all results.
    ok = WriteStatePicture(folder / states[state], state) && ok;
  }
  ok = WriteThumb(folder / "scroll_arrow_down.bmp", RGB(236, 52, 52), RGB(170, 20, 20),
                  RGB(120, 10, 10)) &&
       ok;
  ok = WriteThumb(folder / "scroll_arrow_up.bmp", RGB(230, 230, 230), RGB(170, 170, 170),
                  RGB(110, 110, 110)) &&
       ok;
  return ok;
}

framework::GdiBitmap DrawScrollPicture() {
  constexpr int w = 13;
  constexpr int h = 16;
  // Nine 13 x 16 cells across and three rows down. Each row takes one entry from arrows and
  // thumbs, so the rows differ only in colour.
  Canvas canvas(9 * w, 3 * h, RGB(0x24, 0x24, 0x24));
  const COLORREF arrows[] = {RGB(128, 128, 128), RGB(210, 210, 210), RGB(236, 52, 52)};
  const COLORREF thumbs[] = {RGB(78, 78, 78), RGB(112, 112, 112), RGB(206, 30, 30)};
  for (int row = 0; row < 3; ++row) {
    const int top = row * h;
    // Vertical: up arrow, down arrow, thumb, track.
    canvas.Polygon({{6, top + 5}, {10, top + 10}, {2, top + 10}}, arrows[row]);
    canvas.Polygon({{w + 2, top + 6}, {w + 10, top + 6}, {w + 6, top + 11}}, arrows[row]);
    canvas.Box({2 * w + 3, top + 1, 2 * w + 10, top + h - 1}, 6, thumbs[row], thumbs[row]);
    // Column 3, the vertical track, is plain except for a lighter 1-pixel line at x 3 * 13 + 6 =
    // 45.
    canvas.Fill({3 * w, top, 4 * w, top + h}, RGB(0x24, 0x24, 0x24));
    canvas.Fill({3 * w + 6, top, 3 * w + 7, top + h}, RGB(0x2C, 0x2C, 0x2C));
    // Horizontal: left arrow, right arrow, thumb, track (the cells are
    // stretched across the bar's thickness).
    canvas.Polygon({{4 * w + 4, top + 8}, {4 * w + 9, top + 3}, {4 * w + 9, top + 13}},
                   arrows[row]);
    canvas.Polygon({{5 * w + 9, top + 8}, {5 * w + 4, top + 3}, {5 * w + 4, top + 13}},
                   arrows[row]);
    // The horizontal thumb spans its cell less 1 pixel per side and is inset 4 pixels at top and
    // bottom; the vertical thumb in column 2 is only 7 pixels wide.
    canvas.Box({6 * w + 1, top + 4, 7 * w - 1, top + h - 4}, 6, thumbs[row], thumbs[row]);
    canvas.Fill({7 * w, top, 8 * w, top + h}, RGB(0x24, 0x24, 0x24));
    // The corner square.
    canvas.Fill({8 * w, top, 9 * w, top + h}, RGB(0x24, 0x24, 0x24));
  }
  return canvas.Take();
}

// Any id other than 141, 142 and 143 gets the default drawing. Every icon is drawn on black, the
// colour the list leaves out when it draws icons.
framework::GdiBitmap DrawEventIcon(int id) {
  switch (id) {
    case 141:
    case 142: {
      Canvas canvas(11, 14, RGB(0, 0, 0));
      const COLORREF colour = id == 141 ? RGB(236, 60, 60) : RGB(200, 200, 200);
      // 141 is a red arrow with its shaft above and its head pointing down; 142 is its grey
      // mirror, pointing up.
      if (id == 141) {
        canvas.Fill({4, 1, 7, 8}, colour);
        canvas.Polygon({{0, 7}, {10, 7}, {5, 12}}, colour);
      } else {
        canvas.Fill({4, 6, 7, 13}, colour);
        canvas.Polygon({{0, 6}, {10, 6}, {5, 1}}, colour);
      }
      return canvas.Take();
    }
    case 143: {
      Canvas canvas(15, 15, RGB(0, 0, 0));
      const framework::GdiPen pen(CreatePen(PS_SOLID, 1, RGB(190, 190, 190)));
      framework::SelectObjectGuard p(canvas.dc(), pen.get());
      // The hollow brush makes Ellipse draw only the ring and leave the black inside.
      framework::SelectObjectGuard b(canvas.dc(), GetStockObject(NULL_BRUSH));
      Ellipse(canvas.dc(), 1, 1, 14, 14);
      canvas.Line(7, 7, 7, 3, RGB(236, 60, 60));
      canvas.Line(7, 7, 10, 9, RGB(190, 190, 190));
      return canvas.Take();
    }
    default: {
      Canvas canvas(17, 17, RGB(0, 0, 0));
      // A grey rounded body with a divider line and a red patch in its upper left.
      canvas.Box({4, 1, 13, 16}, 8, RGB(60, 60, 60), RGB(190, 190, 190));
      canvas.Line(8, 2, 8, 7, RGB(190, 190, 190));
      canvas.Line(5, 7, 13, 7, RGB(190, 190, 190));
      canvas.Fill({5, 3, 8, 7}, RGB(236, 60, 60));
      return canvas.Take();
    }
  }
}

namespace {

#ifdef GALLERY_PROGRAM_PICTURES
// The build's folder, a path on this machine, as Wine sees it (drive Z:).
std::filesystem::path ProgramPicturesFolder() {
  std::wstring path;
  for (const char* c = GALLERY_PROGRAM_PICTURES; *c != 0; ++c) {
    // Slashes become backslashes. Each byte passes through unsigned char, so bytes above 0x7F are
    // widened rather than sign-extended.
    path.push_back(*c == '/' ? L'\\' : static_cast<wchar_t>(static_cast<unsigned char>(*c)));
  }
  if (!path.empty() && path[0] == L'\\') {
    // For example, /build/pics becomes Z:\build\pics.
    path.insert(0, L"Z:");
  }
  return path;
}
#endif

// Returns an empty bitmap when the folder is not compiled in or when LoadImageW fails; the callers
// then draw the picture instead. LR_CREATEDIBSECTION keeps the loaded picture a DIB section.
framework::GdiBitmap LoadProgramPicture(const wchar_t* name) {
#ifdef GALLERY_PROGRAM_PICTURES
  const std::filesystem::path path = ProgramPicturesFolder() / name;
  return framework::GdiBitmap(static_cast<HBITMAP>(LoadImageW(
      nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
#else
  (void)name;
  return framework::GdiBitmap();
#endif
}

}  // namespace

framework::GdiBitmap ProgramPictures::ScrollBar() const {
  framework::GdiBitmap picture = LoadProgramPicture(L"scroll_bar.bmp");
  // An empty handle tests false, so the drawn picture stands in for a missing or unreadable file.
  return picture ? std::move(picture) : DrawScrollPicture();
}

framework::GdiBitmap ProgramPictures::EventIcon(int id) const {
  // Ids map to file names the same way DrawEventIcon maps them to drawings; any other id takes the
  // mouse file, like DrawEventIcon's default.
  const wchar_t* name = id == 141   ? L"event_key_down.bmp"
                        : id == 142 ? L"event_key_up.bmp"
                        : id == 143 ? L"event_delay.bmp"
                                    : L"event_mouse.bmp";
  framework::GdiBitmap picture = LoadProgramPicture(name);
  return picture ? std::move(picture) : DrawEventIcon(id);
}

framework::IconHandle ProgramPictures::SubmenuArrow() const {
#ifdef GALLERY_PROGRAM_PICTURES
  const std::filesystem::path path = ProgramPicturesFolder() / L"submenu_arrow.ico";
  // LR_DEFAULTSIZE loads the icon at the system's default icon size.
  return framework::IconHandle(static_cast<HICON>(
      LoadImageW(nullptr, path.c_str(), IMAGE_ICON, 0, 0, LR_LOADFROMFILE | LR_DEFAULTSIZE)));
#else
  return framework::IconHandle();
#endif
}

}  // namespace gallery
