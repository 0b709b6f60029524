/*
 * Extracts a font's family name from the raw bytes of a TrueType or OpenType file. FindTable scans
 * the table directory for the name table's offset. FontFamilyName then walks the name records,
 * keeps the family-name entry of the highest-ranked platform and encoding, and decodes it. Reader
 * does no bounds checking itself, so every read is preceded by a Has check covering it.
 */
#include "option/skin/font_name.h"

#include <cstdint>

namespace mouse::skin {

namespace {

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  // Written so that offset + size cannot overflow, because size is compared against the space left
  // after offset.
  bool Has(std::size_t offset, std::size_t size) const {
    return offset <= bytes_.size() && size <= bytes_.size() - offset;
  }
  // Big-endian, as font files store integers.
  std::uint16_t U16(std::size_t offset) const {
    return static_cast<std::uint16_t>((Byte(offset) << 8) | Byte(offset + 1));
  }
  std::uint32_t U32(std::size_t offset) const {
    return (static_cast<std::uint32_t>(U16(offset)) << 16) | U16(offset + 2);
  }
  std::uint8_t Byte(std::size_t offset) const { return static_cast<std::uint8_t>(bytes_[offset]); }

 private:
  std::string_view bytes_;
};

constexpr std::uint16_t kPlatformMac = 1;
constexpr std::uint16_t kPlatformWindows = 3;
constexpr std::uint16_t kWindowsUnicodeBmp = 1;
constexpr std::uint16_t kWindowsUnicodeFull = 10;
constexpr std::uint16_t kMacRoman = 0;
constexpr std::uint16_t kUsEnglish = 0x409;
constexpr std::uint16_t kFamilyNameId = 1;

// Reads the table count at offset 4 and scans 16-byte records starting at offset 12, where the tag
// is at +0 and the table offset at +8. A truncated directory yields nothing, and the returned
// offset is checked by the caller.
std::optional<std::size_t> FindTable(const Reader& font, std::uint32_t tag) {
  if (!font.Has(0, 12)) {
    return std::nullopt;
  }
  const std::uint16_t tables = font.U16(4);
  for (std::uint16_t i = 0; i < tables; ++i) {
    const std::size_t record = 12 + std::size_t{16} * i;
    if (!font.Has(record, 16)) {
      return std::nullopt;
    }
    if (font.U32(record) == tag) {
      return font.U32(record + 8);
    }
  }
  return std::nullopt;
}

// Reads code units in pairs. An odd trailing byte is dropped, so a length of 1 gives an empty
// string.
std::u16string DecodeUtf16Be(const Reader& font, std::size_t offset, std::size_t length) {
  std::u16string text;
  for (std::size_t i = 0; i + 1 < length; i += 2) {
    text.push_back(static_cast<char16_t>(font.U16(offset + i)));
  }
  return text;
}

std::u16string DecodeMacRoman(const Reader& font, std::size_t offset, std::size_t length) {
  std::u16string text;
  for (std::size_t i = 0; i < length; ++i) {
    const std::uint8_t c = font.Byte(offset + i);
    // Family names are ASCII in practice; other Mac Roman letters are shown
    // as a replacement character rather than guessed.
    text.push_back(c < 0x80 ? static_cast<char16_t>(c) : u'\uFFFD');
  }
  return text;
}

}  // namespace

std::optional<std::u16string> FontFamilyName(std::string_view file) {
  const Reader font(file);
  const auto table = FindTable(font, 0x6E616D65 /* 'name' */);
  if (!table || !font.Has(*table, 6)) {
    return std::nullopt;
  }
  // The record count is at +2 and the string storage offset at +4, relative to the table start.
  const std::uint16_t count = font.U16(*table + 2);
  const std::size_t strings = *table + font.U16(*table + 4);

  int bestRank = 0;  // 3 Windows US English, 2 other Windows, 1 Macintosh Roman
  std::u16string best;
  for (std::uint16_t i = 0; i < count; ++i) {
    const std::size_t record = *table + 6 + std::size_t{12} * i;
    if (!font.Has(record, 12)) {
      // A truncated record list ends the search, keeping whatever was found so far.
      break;
    }
    const std::uint16_t platform = font.U16(record);
    const std::uint16_t encoding = font.U16(record + 2);
    const std::uint16_t language = font.U16(record + 4);
    const std::uint16_t nameId = font.U16(record + 6);
    const std::size_t length = font.U16(record + 8);
    const std::size_t offset = strings + font.U16(record + 10);
    if (nameId != kFamilyNameId || length == 0 || !font.Has(offset, length)) {
      continue;
    }
    int rank = 0;
    if (platform == kPlatformWindows &&
        (encoding == kWindowsUnicodeBmp || encoding == kWindowsUnicodeFull)) {
      rank = language == kUsEnglish ? 3 : 2;
    } else if (platform == kPlatformMac && encoding == kMacRoman) {
      rank = 1;
    }
    // Only a strictly higher rank replaces the best, so among equally ranked records the first one
    // found wins.
    if (rank > bestRank) {
      std::u16string name =
          rank >= 2 ? DecodeUtf16Be(font, offset, length) : DecodeMacRoman(font, offset, length);
      // An empty decode, for example a one-byte UTF-16 string, does not claim the rank, so a later
      // record of the same rank can still be taken.
      if (!name.empty()) {
        bestRank = rank;
        best = std::move(name);
      }
    }
  }
  // Nothing is returned when no family-name record had a recognised platform and encoding.
  if (bestRank == 0) {
    return std::nullopt;
  }
  return best;
}

}  // namespace mouse::skin
