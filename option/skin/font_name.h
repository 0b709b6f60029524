// The face name under which Windows lists a TrueType or OpenType font file:
// the family name (name id 1) of its naming table, preferring the Windows
// Unicode record in US English, then any Windows Unicode record, then the
// Macintosh Roman one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mouse::skin {

// Nothing when the bytes are not a font with a usable family name; never
// reads outside `file`.
std::optional<std::u16string> FontFamilyName(std::string_view file);

}  // namespace mouse::skin
