/*
 * Helpers for GDI bitmap copies, built on the memory DCs and selection guards from dc.h. The
 * guards undo each selection before its DC is deleted at return. Every function checks its sizes
 * first, so an empty or inverted rectangle does nothing and never reaches GDI.
 */
#include "framework/blit.h"

#include "framework/dc.h"

namespace framework {

namespace {

// A rectangle whose right edge lies left of its left edge gives a negative width, which every
// caller treats as empty.
int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace

BITMAPINFO Pixels32Info(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  // A positive height makes a bottom-up DIB. CopyBitmapPart passes its part's height here, so its
  // copies are bottom-up.
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

SIZE BitmapSize(HBITMAP bitmap) {
  BITMAP info{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof info, &info) == 0) {
    return {0, 0};
  }
  // A top-down DIB section reports a negative bmHeight; its magnitude is the number of rows.
  return {info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight};
}

GdiBitmap CopyBitmapPart(HBITMAP source, const RECT& part) {
  const int width = Width(part);
  const int height = Height(part);
  if (source == nullptr || width <= 0 || height <= 0) {
    return GdiBitmap();
  }
  const BITMAPINFO info = Pixels32Info(width, height);
  void* bits = nullptr;
  GdiBitmap copy(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!copy) {
    return copy;
  }
  MemoryDC from;
  MemoryDC to;
  if (from.get() == nullptr || to.get() == nullptr) {
    return GdiBitmap();
  }
  SelectObjectGuard selectFrom(from, source);
  SelectObjectGuard selectTo(to, copy.get());
  // The copy is blackened first so that any pixel BitBlt does not fill from the source stays
  // black. For a part of (-5, 0, 10, 10), that is the 5-pixel band on the left.
  PatBlt(to, 0, 0, width, height, BLACKNESS);
  BitBlt(to, 0, 0, width, height, from, part.left, part.top, SRCCOPY);
  return copy;
}

bool TransparentCopy(HDC target, const RECT& to, HDC source, const RECT& from, COLORREF key) {
  if (Width(to) <= 0 || Height(to) <= 0 || Width(from) <= 0 || Height(from) <= 0) {
    return false;
  }
  return TransparentBlt(target, to.left, to.top, Width(to), Height(to), source, from.left, from.top,
                        Width(from), Height(from), key) != FALSE;
}

bool DrawTransparentBitmap(HDC target, int x, int y, HBITMAP bitmap, COLORREF key) {
  const SIZE size = BitmapSize(bitmap);
  if (size.cx <= 0 || size.cy <= 0) {
    return false;
  }
  MemoryDC source(target);
  if (source.get() == nullptr) {
    return false;
  }
  SelectObjectGuard select(source, bitmap);
  return TransparentCopy(target, {x, y, x + size.cx, y + size.cy}, source, {0, 0, size.cx, size.cy},
                         key);
}

void TileCopy(HDC target, const RECT& to, HDC source, const RECT& from) {
  const int tileWidth = Width(from);
  const int tileHeight = Height(from);
  if (tileWidth <= 0 || tileHeight <= 0) {
    return;
  }
  // Tiles start at the top left of `to`. With `from` 30 wide and `to` 100 wide, x runs 0, 30, 60,
  // 90 and the widths are 30, 30, 30, 10. Each tile, whole or cut, takes the top left of `from`.
  for (int y = to.top; y < to.bottom; y += tileHeight) {
    const int h = to.bottom - y < tileHeight ? to.bottom - y : tileHeight;
    for (int x = to.left; x < to.right; x += tileWidth) {
      const int w = to.right - x < tileWidth ? to.right - x : tileWidth;
      BitBlt(target, x, y, w, h, source, from.left, from.top, SRCCOPY);
    }
  }
}

void CopyOrStretch(HDC target, const RECT& to, HDC source, const RECT& from) {
  if (Width(to) == Width(from) && Height(to) == Height(from)) {
    BitBlt(target, to.left, to.top, Width(to), Height(to), source, from.left, from.top, SRCCOPY);
    return;
  }
  // COLORONCOLOR drops rows and columns instead of blending them. The previous mode is put back so
  // the caller's DC is left as it was.
  const int oldMode = SetStretchBltMode(target, COLORONCOLOR);
  StretchBlt(target, to.left, to.top, Width(to), Height(to), source, from.left, from.top,
             Width(from), Height(from), SRCCOPY);
  SetStretchBltMode(target, oldMode);
}

}  // namespace framework
