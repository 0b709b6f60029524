/*
 * Chooses a key's shown name from the language texts first, falling back to the layout or fixed
 * name from key_tables.
 */
#include "option/buttons/key_names.h"

#include "option/buttons/key_tables.h"
#include "support/lang/text_ids.h"

namespace mouse {

std::u16string ShownUsageName(const KeyboardLayout& layout, const TextSource& texts,
                              std::uint8_t usage) {
  // An id of 0 means the usage has no language text; an empty text from the module also falls
  // through to UsageName.
  if (const unsigned id = KeyNameText(usage); id != 0) {
    std::u16string name = texts.Text(static_cast<int>(id));
    if (!name.empty()) {
      return name;
    }
  }
  return UsageName(layout, usage);
}

std::u16string ShownMouseEvent(const KeyboardLayout& layout, const TextSource& texts,
                               std::uint8_t usage, bool released) {
  std::u16string word = texts.Text(released ? kTextEventButtonUp : kTextEventButtonDown);
  // A module without the word still gets the English fallback.
  if (word.empty()) {
    word = released ? u"Up" : u"Down";
  }
  return ShownUsageName(layout, texts, usage) + u" " + word;
}

}  // namespace mouse
