/*
 * Accepts a relative skin name only if it is not rooted and has no control character or colon. No
 * part between slashes or backslashes may be a parent reference or a device name. SkinFilePath
 * joins only names that pass to the folder.
 */
#include "option/skin/skin_file_name.h"

#include <array>
#include <string>

namespace mouse::skin {

namespace {

bool IsSeparator(char16_t c) { return c == u'\\' || c == u'/'; }

char16_t UpperAscii(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - (u'a' - u'A')) : c;
}

bool SameAsciiText(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) {
    return false;
  }
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (UpperAscii(a[i]) != UpperAscii(b[i])) {
      return false;
    }
  }
  return true;
}

// "..", and the forms Windows trims to it (trailing dots and spaces go).
bool IsParentPart(std::u16string_view part) {
  // Two or more dots with any spaces count, so ". ." and "... " are refused while "." is not.
  int dots = 0;
  for (const char16_t c : part) {
    if (c == u'.') {
      ++dots;
    } else if (c != u' ') {
      return false;
    }
  }
  return dots >= 2;
}

bool IsDeviceDigit(char16_t c) {
  // Windows counts the superscripts one to three as digits here too.
  return (c >= u'1' && c <= u'9') || c == u'\u00B9' || c == u'\u00B2' || c == u'\u00B3';
}

// A part that names a device wherever it stands: the text before its first
// dot, without trailing spaces, is a device name.
bool IsDevicePart(std::u16string_view part) {
  // Everything from the first dot is dropped, so "nul.txt" and "Con .log" both name devices.
  std::u16string_view base = part.substr(0, part.find(u'.'));
  while (!base.empty() && base.back() == u' ') {
    base.remove_suffix(1);
  }
  static constexpr std::array<std::u16string_view, 6> kDevices = {u"CON", u"PRN",    u"AUX",
                                                                  u"NUL", u"CONIN$", u"CONOUT$"};
  for (const std::u16string_view device : kDevices) {
    if (SameAsciiText(base, device)) {
      return true;
    }
  }
  // COM and LPT need exactly one digit 1 to 9 or a superscript one to three; COM0 and COM10 pass.
  return base.size() == 4 &&
         (SameAsciiText(base.substr(0, 3), u"COM") || SameAsciiText(base.substr(0, 3), u"LPT")) &&
         IsDeviceDigit(base[3]);
}

}  // namespace

bool IsSkinFileName(std::u16string_view name) {
  if (name.empty() || IsSeparator(name.front())) {
    return false;
  }
  for (const char16_t c : name) {
    // Refusing every colon also rules out drive letters and alternate streams.
    if (c < u' ' || c == u':') {
      return false;
    }
  }
  std::size_t start = 0;
  // The loop runs to the end of the name inclusive, so the part after a trailing separator is
  // checked too; empty parts pass both tests.
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) {
      ++end;
    }
    const std::u16string_view part = name.substr(start, end - start);
    if (IsParentPart(part) || IsDevicePart(part)) {
      return false;
    }
    start = end + 1;
  }
  return true;
}

std::optional<std::filesystem::path> SkinFilePath(const std::filesystem::path& folder,
                                                  std::u16string_view name) {
  if (!IsSkinFileName(name)) {
    return std::nullopt;
  }
  return folder / std::filesystem::path(std::u16string(name));
}

}  // namespace mouse::skin
