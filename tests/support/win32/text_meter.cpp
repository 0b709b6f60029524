/*
 * Implements TextMeter on a memory device context: the constructor registers the font file
 * privately for this process, loads the language module as data and creates a screen-compatible
 * DC, and the destructor undoes each step only where it succeeded. Each measurement builds a font
 * at the requested height and width, selects it into the DC, asks GDI, then restores the previous
 * font and deletes its own, so no font stays selected between calls.
 */
#include "text_meter.h"

namespace mouse::testing {

TextMeter::TextMeter(const std::filesystem::path& programFolder,
                     const std::filesystem::path& languageModule)
    : fontFile_((programFolder / "RobotoCondensed-Medium.ttf").wstring()) {
  fontsAdded_ = AddFontResourceExW(fontFile_.c_str(), FR_PRIVATE, nullptr);
  language_ =
      LoadLibraryExW((programFolder / languageModule).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  dc_ = CreateCompatibleDC(nullptr);
}

TextMeter::~TextMeter() {
  if (dc_) DeleteDC(dc_);
  if (language_) FreeLibrary(language_);
  if (fontsAdded_ > 0) RemoveFontResourceExW(fontFile_.c_str(), FR_PRIVATE, nullptr);
}

HFONT TextMeter::MakeFont(int height, int width) const {
  return CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, 0x30, kFace);
}

std::wstring TextMeter::ChosenFace(int height, int width) const {
  HFONT font = MakeFont(height, width);
  HGDIOBJ old = SelectObject(dc_, font);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc_, LF_FACESIZE, face);
  SelectObject(dc_, old);
  DeleteObject(font);
  return face;
}

std::wstring TextMeter::Text(unsigned id) const {
  const wchar_t* text = nullptr;
  // With a buffer length of 0, LoadStringW stores a read-only pointer into the module's resource
  // and returns the length; that text is not null-terminated, hence the explicit length.
  const int length = LoadStringW(language_, id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? std::wstring(text, static_cast<std::size_t>(length)) : std::wstring();
}

SIZE TextMeter::Extent(const std::wstring& text, int height, int width) const {
  HFONT font = MakeFont(height, width);
  HGDIOBJ old = SelectObject(dc_, font);
  SIZE size{};
  GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc_, old);
  DeleteObject(font);
  return size;
}

SIZE TextMeter::Box(const std::wstring& text, int height, int width, int wrapWidth) const {
  HFONT font = MakeFont(height, width);
  HGDIOBJ old = SelectObject(dc_, font);
  RECT rect = {0, 0, wrapWidth, 0};
  // wrapWidth 0 measures one line; otherwise DT_CALCRECT breaks at blanks within that width and
  // grows rect.bottom to the height of all lines.
  const UINT flags = DT_CALCRECT | DT_NOPREFIX | (wrapWidth ? DT_WORDBREAK : DT_SINGLELINE);
  DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, flags);
  SelectObject(dc_, old);
  DeleteObject(font);
  return {rect.right, rect.bottom};
}

}  // namespace mouse::testing
