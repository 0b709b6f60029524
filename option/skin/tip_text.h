// A control's tooltip as the skin gives it: the text field of its
// "BUTTONINFO" value. The default skin writes "#N", which stands for text N
// of the language module, so the tooltip follows the user's language; any
// other text (what older skins write) is the tooltip itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/button_codes.h"

namespace mouse::skin {

// The text number of "#N" (N: 1..65535 in decimal digits, nothing around
// them); nothing for any other text.
std::optional<int> TipTextNumber(std::u16string_view skinText);

// The tooltip to show: text N of `texts` for "#N" (empty when the module
// has none), otherwise the skin's text as it is.
std::u16string TipText(std::u16string_view skinText, const TextSource& texts);

}  // namespace mouse::skin
