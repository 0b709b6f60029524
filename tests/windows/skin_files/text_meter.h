// Measures the texts the pages paint themselves: the English texts of
// Lang.dll in the stand-in font, registered for this process from the
// program folder as Option registers it.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace mouse::testing {

class TextMeter {
 public:
  explicit TextMeter(const std::filesystem::path& programFolder);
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

  static constexpr const wchar_t* kFace = L"Roboto Condensed Medium";

 private:
  HFONT MakeFont(int height, int width) const;

  std::wstring fontFile_;
  int fontsAdded_ = 0;
  HMODULE language_ = nullptr;
  HDC dc_ = nullptr;
};

}  // namespace mouse::testing
