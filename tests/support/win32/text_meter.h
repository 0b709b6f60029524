// Measures the texts the pages paint themselves as Option draws them: the
// texts of a language module (Lang.dll, the English one, unless another is
// named) in the stand-in font, registered for this process from the
// program folder as Option registers it.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace mouse::testing {

class TextMeter {
 public:
  explicit TextMeter(const std::filesystem::path& programFolder,
                     const std::filesystem::path& languageModule = "Lang.dll");
  ~TextMeter();
  TextMeter(const TextMeter&) = delete;
  TextMeter& operator=(const TextMeter&) = delete;

  bool FontRegistered() const { return fontsAdded_ > 0; }
  bool LanguageLoaded() const { return language_ != nullptr; }
  // The face GDI actually chose for the stand-in's name.
  std::wstring ChosenFace(int height, int width) const;
  std::wstring Text(unsigned id) const;
  // Width and height of one line of text, as GetTextExtentPoint gives it.
  SIZE Extent(const std::wstring& text, int height, int width) const;
  // The rectangle DrawText needs for the text: one line, or broken into
  // lines at blanks to fit `wrapWidth`.
  SIZE Box(const std::wstring& text, int height, int width, int wrapWidth = 0) const;

  static constexpr const wchar_t* kFace = L"Roboto Condensed Medium";

 private:
  HFONT MakeFont(int height, int width) const;

  std::wstring fontFile_;
  int fontsAdded_ = 0;
  HMODULE language_ = nullptr;
  HDC dc_ = nullptr;
};

}  // namespace mouse::testing
