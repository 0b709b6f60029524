// Keyboard layouts as tables, for the native tests: a US and a French
// layout (the keys of the main block, which is all the key conversions ask
// the layout about).
#pragma once

#include <map>
#include <vector>

#include "option/page_contract/keyboard_layout.h"

namespace mouse::testing {

class TableLayout final : public KeyboardLayout {
 public:
  struct Key {
    unsigned vk;
    unsigned scanCode;
    char16_t character;
  };
  explicit TableLayout(const std::vector<Key>& keys);

  unsigned ScanCodeOfVk(unsigned vk) const override;
  unsigned VkOfScanCode(unsigned scanCode) const override;
  char16_t CharacterOfKey(unsigned vk) const override;

 private:
  std::map<unsigned, Key> byVk_;
  std::map<unsigned, unsigned> vkByScan_;
};

const TableLayout& UsLayout();
const TableLayout& FrenchLayout();

}  // namespace mouse::testing
