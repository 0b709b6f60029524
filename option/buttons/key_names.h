// The names Option shows for keys, in the user's language. A key whose
// name differs between languages (Enter, Delete, the modifiers, the keypad,
// the mouse buttons) takes its name from the language module (text 2000 +
// its HID usage, support/lang/text_ids.h); letters, digits and punctuation
// are what the keyboard layout types, and F1..F12 read alike everywhere
// (UsageName, key_tables.h). Only what is shown changes: assignments and
// macros keep usages, never names.
#pragma once

#include <cstdint>
#include <string>

#include "option/page_contract/keyboard_layout.h"
#include "settings/button_codes.h"

namespace mouse {

// The name of a usage; its fixed name (UsageName) when the module has no
// text for it.
std::u16string ShownUsageName(const KeyboardLayout& layout, const TextSource& texts,
                              std::uint8_t usage);

// A mouse button's press or release as the macro's event list shows it:
// the button's name, a blank and the module's word for down or up ("Down"
// and "Up" without a module).
std::u16string ShownMouseEvent(const KeyboardLayout& layout, const TextSource& texts,
                               std::uint8_t usage, bool released);

}  // namespace mouse
