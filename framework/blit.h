// Copying pictures: parts of bitmaps, transparent copies that leave one key
// colour out, tiling and stretching.
#pragma once

#include <windows.h>

#include "framework/handles.h"

namespace framework {

// The header of an uncompressed 32-bit DIB of the given size: bottom-up,
// or top-down for a negative height, as Windows reads it.
BITMAPINFO Pixels32Info(int width, int height);

// The size of a bitmap; 0 x 0 for none.
SIZE BitmapSize(HBITMAP bitmap);

// A new bitmap (a DIB section, readable pixel by pixel) holding `part` of
// `source` 1:1; a part beyond the source's edges is filled with black. None
// for a missing source or an empty part.
GdiBitmap CopyBitmapPart(HBITMAP source, const RECT& part);

// Copies `from` of the source DC into `to` of the target, leaving out the
// pixels of colour `key` (stretched when the sizes differ).
bool TransparentCopy(HDC target, const RECT& to, HDC source, const RECT& from, COLORREF key);
// The whole bitmap at (x, y) in its own size, without its key colour.
bool DrawTransparentBitmap(HDC target, int x, int y, HBITMAP bitmap, COLORREF key);

// Fills `to` with copies of `from` (whole tiles from the top left, the last
// ones cut).
void TileCopy(HDC target, const RECT& to, HDC source, const RECT& from);
// Copies 1:1 when the sizes agree, else stretches.
void CopyOrStretch(HDC target, const RECT& to, HDC source, const RECT& from);

}  // namespace framework
