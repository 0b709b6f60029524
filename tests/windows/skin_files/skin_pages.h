// What each window of Option reads from the skin folder: its pictures (by
// fixed names or from the "SCREEN" section of its ini file), its ini file
// and the "BUTTONINFO" keys it reads, and the places it paints itself (texts
// at fixed points, word-wrapped boxes, lists, edit boxes, child pages), which
// no control may cover.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "skin_item.h"

namespace mouse::testing {

struct PaintedText {
  int x, y;
  unsigned textId;         // a text of Lang.dll, or 0 for the literal
  const wchar_t* literal;  // a fixed text the page paints
  int fontHeight, fontWidth;
};

struct FreeArea {
  SkinItemRect rect;
  const char* what;
};

struct SkinPageInfo {
  const char* window;  // also the test's name
  int width, height;   // 0: the size of the page's normal picture
  const wchar_t* ini;  // nullptr: the page reads no ini file
  bool screen;         // the pictures are named in the ini's "SCREEN" section
  const wchar_t* mask;
  const wchar_t* normal;
  const wchar_t* over;
  const wchar_t* down;
  const wchar_t* disabled;
  std::vector<int> keys;
  std::vector<PaintedText> texts;
  std::vector<FreeArea> areas;
};

const std::vector<SkinPageInfo>& SkinPages();
// The pages that read an ini file.
std::vector<SkinPageInfo> PagesWithIni();

// Test output names a page by its window.
inline void PrintTo(const SkinPageInfo& page, std::ostream* out) { *out << page.window; }

// The sliders every page places (page window, key) and the CPI level rows of
// the speed page, which place a 20-pixel slider of their own.
struct SliderKey {
  const char* window;
  int key;
};
const std::vector<SliderKey>& SliderKeys();

}  // namespace mouse::testing
