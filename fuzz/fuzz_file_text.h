// File text for the fuzz targets of our file readers: the first input byte
// picks how the rest is read, as the file reader does (UTF-16LE, UTF-8 or
// the ANSI code page).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "settings/text_encoding.h"

namespace mouse {

// Precondition: size > 0.
inline std::u16string FuzzFileText(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  switch (data[0] % 3) {
    case 0:
      return FromUtf16LeBytes(bytes);
    case 1:
      return FromUtf8(bytes);
    default:
      return CodePage1252().Decode(bytes);
  }
}

}  // namespace mouse
