// A "BUTTONINFO" value as Option reads it: "name,x,y,w,h,text".
#pragma once

#include <string>

namespace mouse::testing {

struct SkinItemRect {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool Empty() const { return right <= left || bottom <= top; }
  bool Intersects(const SkinItemRect& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct ParsedSkinItem {
  std::wstring name;
  SkinItemRect rect;
  std::wstring text;
};

// The name is what stands before the first comma, up to four integers follow
// it (missing ones stay 0) and become left, top, left + w, top + h; the text
// is what follows the last comma, trimmed.
ParsedSkinItem ParseSkinItemValue(const std::wstring& value);

}  // namespace mouse::testing
