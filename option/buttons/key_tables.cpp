/*
 * Builds a compile-time key table from kRows, plus three 256-slot reverse indexes, so lookups by
 * virtual key, usage or scan code are each one array read. Static asserts check the row and name
 * counts, and that no key is indexed twice. Usages 0x04..0x45 go through the layout's scan-code
 * mapping, so a usage stands for a physical position. All other rows convert directly. Names come
 * from kVkNames or the layout's typed character for virtual keys, and from kUsageNames for usages
 * the layout does not name.
 */
#include "option/buttons/key_tables.h"

#include <array>

namespace mouse {

namespace {

// Rows as {usage, virtual key, scan code}.
struct Row {
  std::uint8_t usage;
  std::uint8_t vk;
  std::uint8_t scan;
};

// Each virtual key, each usage and each nonzero scan code may appear once (checked below). Exactly
// the usages 0x04..0x45 carry a nonzero scan code, which IsLayoutKey relies on.
constexpr Row kRows[] = {
    {0x04, 0x41, 0x1E}, {0x05, 0x42, 0x30}, {0x06, 0x43, 0x2E}, {0x07, 0x44, 0x20},
    {0x08, 0x45, 0x12}, {0x09, 0x46, 0x21}, {0x0A, 0x47, 0x22}, {0x0B, 0x48, 0x23},
    {0x0C, 0x49, 0x17}, {0x0D, 0x4A, 0x24}, {0x0E, 0x4B, 0x25}, {0x0F, 0x4C, 0x26},
    {0x10, 0x4D, 0x32}, {0x11, 0x4E, 0x31}, {0x12, 0x4F, 0x18}, {0x13, 0x50, 0x19},
    {0x14, 0x51, 0x10}, {0x15, 0x52, 0x13}, {0x16, 0x53, 0x1F}, {0x17, 0x54, 0x14},
    {0x18, 0x55, 0x16}, {0x19, 0x56, 0x2F}, {0x1A, 0x57, 0x11}, {0x1B, 0x58, 0x2D},
    {0x1C, 0x59, 0x15}, {0x1D, 0x5A, 0x2C}, {0x1E, 0x31, 0x02}, {0x1F, 0x32, 0x03},
    {0x20, 0x33, 0x04}, {0x21, 0x34, 0x05}, {0x22, 0x35, 0x06}, {0x23, 0x36, 0x07},
    {0x24, 0x37, 0x08}, {0x25, 0x38, 0x09}, {0x26, 0x39, 0x0A}, {0x27, 0x30, 0x0B},
    {0x28, 0x0D, 0x1C}, {0x29, 0x1B, 0x01}, {0x2A, 0x08, 0x0E}, {0x2B, 0x09, 0x0F},
    {0x2C, 0x20, 0x39}, {0x2D, 0xBD, 0x0C}, {0x2E, 0xBB, 0x0D}, {0x2F, 0xDB, 0x1A},
    {0x30, 0xDD, 0x1B}, {0x31, 0xDC, 0x2B}, {0x33, 0xBA, 0x27}, {0x34, 0xDE, 0x28},
    {0x35, 0xC0, 0x29}, {0x36, 0xBC, 0x33}, {0x37, 0xBE, 0x34}, {0x38, 0xBF, 0x35},
    {0x39, 0x14, 0x3A}, {0x3A, 0x70, 0x3B}, {0x3B, 0x71, 0x3C}, {0x3C, 0x72, 0x3D},
    {0x3D, 0x73, 0x3E}, {0x3E, 0x74, 0x3F}, {0x3F, 0x75, 0x40}, {0x40, 0x76, 0x41},
    {0x41, 0x77, 0x42}, {0x42, 0x78, 0x43}, {0x43, 0x79, 0x44}, {0x44, 0x7A, 0x57},
    {0x45, 0x7B, 0x58}, {0x46, 0x2A, 0x00}, {0x47, 0x91, 0x00}, {0x48, 0x13, 0x00},
    {0x49, 0x2D, 0x00}, {0x4A, 0x24, 0x00}, {0x4B, 0x21, 0x00}, {0x4C, 0x2E, 0x00},
    {0x4D, 0x23, 0x00}, {0x4E, 0x22, 0x00}, {0x4F, 0x27, 0x00}, {0x50, 0x25, 0x00},
    {0x51, 0x28, 0x00}, {0x52, 0x26, 0x00}, {0x53, 0x90, 0x00}, {0x54, 0x6F, 0x00},
    {0x55, 0x6A, 0x00}, {0x56, 0x6D, 0x00}, {0x57, 0x6B, 0x00}, {0x58, 0x6C, 0x00},
    {0x59, 0x61, 0x00}, {0x5A, 0x62, 0x00}, {0x5B, 0x63, 0x00}, {0x5C, 0x64, 0x00},
    {0x5D, 0x65, 0x00}, {0x5E, 0x66, 0x00}, {0x5F, 0x67, 0x00}, {0x60, 0x68, 0x00},
    {0x61, 0x69, 0x00}, {0x62, 0x60, 0x00}, {0x63, 0x6E, 0x00}, {0x65, 0x5D, 0x00},
    {0xE0, 0xA2, 0x00}, {0xE1, 0xA0, 0x00}, {0xE2, 0xA4, 0x00}, {0xE3, 0x5B, 0x00},
    {0xE4, 0xA3, 0x00}, {0xE5, 0xA1, 0x00}, {0xE6, 0xA5, 0x00}, {0xE7, 0x5C, 0x00},
    {0xF1, 0xF1, 0x00}, {0xF2, 0xF2, 0x00}, {0xF3, 0xF3, 0x00}, {0xF4, 0xF4, 0x00},
    {0xF5, 0xF5, 0x00},
};
// A row added or removed must change this count and the header's count of 109 rows.
static_assert(std::size(kRows) == 109);

// Reorders each row's fields into KeyCodeRow's {vk, usage, scanCode} layout.
constexpr std::array<KeyCodeRow, std::size(kRows)> MakeTable() {
  std::array<KeyCodeRow, std::size(kRows)> table{};
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = KeyCodeRow{kRows[i].vk, kRows[i].usage, kRows[i].scan};
  }
  return table;
}
constexpr std::array<KeyCodeRow, std::size(kRows)> kTable = MakeTable();

// Searched linearly by FindName, first match wins; VkName prefers these over the layout's
// character.
constexpr KeyName kVkNames[] = {
    {0x08, u"BackSpace"},
    {0x09, u"Tab"},
    {0x0C, u"Clr"},
    {0x0D, u"Enter"},
    {0x10, u"Shift"},
    {0x11, u"Ctrl"},
    {0x12, u"Alt"},
    {0x13, u"Pause"},
    {0x14, u"Caps Lock"},
    {0x1B, u"Esc"},
    {0x20, u"Space"},
    {0x21, u"Page Up"},
    {0x22, u"Page Down"},
    {0x23, u"End"},
    {0x24, u"Home"},
    {0x25, u"Left Arrow"},
    {0x26, u"Up Arrow"},
    {0x27, u"Right Arrow"},
    {0x28, u"Down Arrow"},
    {0x29, u"Select"},
    {0x2A, u"Print Screen"},
    {0x2B, u"Exe"},
    {0x2C, u"Snapshot"},
    {0x2D, u"Insert"},
    {0x2E, u"Delete"},
    {0x2F, u"Help"},
    {0x5B, u"Left Windows Button"},
    {0x5C, u"Right Windows Button"},
    {0x5D, u"APP"},
    {0x60, u"Num0"},
    {0x61, u"Num1"},
    {0x62, u"Num2"},
    {0x63, u"Num3"},
    {0x64, u"Num4"},
    {0x65, u"Num5"},
    {0x66, u"Num6"},
    {0x67, u"Num7"},
    {0x68, u"Num8"},
    {0x69, u"Num9"},
    {0x6A, u"Num*"},
    {0x6B, u"Num+"},
    {0x6C, u"NumRet"},
    {0x6D, u"Num-"},
    {0x6E, u"Num."},
    {0x6F, u"Num/"},
    {0x70, u"F1"},
    {0x71, u"F2"},
    {0x72, u"F3"},
    {0x73, u"F4"},
    {0x74, u"F5"},
    {0x75, u"F6"},
    {0x76, u"F7"},
    {0x77, u"F8"},
    {0x78, u"F9"},
    {0x79, u"F10"},
    {0x7A, u"F11"},
    {0x7B, u"F12"},
    {0x90, u"Num Lock"},
    {0x91, u"Scroll Lock"},
    {0xA0, u"Left Shift"},
    {0xA1, u"Right Shift"},
    {0xA2, u"Left Ctrl"},
    {0xA3, u"Right Ctrl"},
    {0xA4, u"Left Alt"},
    {0xA5, u"Right Alt"},
    {0xF1, u"L Button"},
    {0xF2, u"R Button"},
    {0xF3, u"M Button"},
    {0xF4, u"Button 4"},
    {0xF5, u"Button 5"},
};
// Matches the header's count of 70 names.
static_assert(std::size(kVkNames) == 70);

// Consulted by UsageName only for usages outside 0x04..0x39, so F1..F12 keep fixed names under
// every layout.
constexpr KeyName kUsageNames[] = {
    {0x3A, u"F1"},           {0x3B, u"F2"},
    {0x3C, u"F3"},           {0x3D, u"F4"},
    {0x3E, u"F5"},           {0x3F, u"F6"},
    {0x40, u"F7"},           {0x41, u"F8"},
    {0x42, u"F9"},           {0x43, u"F10"},
    {0x44, u"F11"},          {0x45, u"F12"},
    {0x46, u"Print Screen"}, {0x47, u"Scroll Lock"},
    {0x48, u"Break"},        {0x49, u"Insert"},
    {0x4A, u"Home"},         {0x4B, u"Page Up"},
    {0x4C, u"Delete"},       {0x4D, u"End"},
    {0x4E, u"Page Down"},    {0x4F, u"Right Arrow"},
    {0x50, u"Left Arrow"},   {0x51, u"Down Arrow"},
    {0x52, u"Up Arrow"},     {0x53, u"Num Lock"},
    {0x54, u"Num_/"},        {0x55, u"Num_*"},
    {0x56, u"Num_-"},        {0x57, u"Num_+"},
    {0x58, u"Num_Enter"},    {0x59, u"Num_1"},
    {0x5A, u"Num_2"},        {0x5B, u"Num_3"},
    {0x5C, u"Num_4"},        {0x5D, u"Num_5"},
    {0x5E, u"Num_6"},        {0x5F, u"Num_7"},
    {0x60, u"Num_8"},        {0x61, u"Num_9"},
    {0x62, u"Num_0"},        {0x63, u"Num_."},
    {0x64, u"Europe 2"},     {0x65, u"APP"},
    {0x82, u"Sleep"},        {0xE0, u"Left Control"},
    {0xE1, u"Left Shift"},   {0xE2, u"Left Alt"},
    {0xE3, u"Left GUI"},     {0xE4, u"Right Control"},
    {0xE5, u"Right Shift"},  {0xE6, u"Right Alt"},
    {0xE7, u"Right GUI"},    {0xF1, u"L Button"},
    {0xF2, u"R Button"},     {0xF3, u"M Button"},
    {0xF4, u"Button 4"},     {0xF5, u"Button 5"},
};
static_assert(std::size(kUsageNames) == 58);

// Position + 1 of a row by its virtual key, its usage and its scan code
// (0 = no row); scan code 0 is never indexed, it means "no scan code".
struct Index {
  // Slots hold position + 1 in a byte: the current 109 rows fit, but a table beyond 255 rows would
  // not.
  std::array<std::uint8_t, 256> byVk{};
  std::array<std::uint8_t, 256> byUsage{};
  std::array<std::uint8_t, 256> byScan{};
};

// A duplicate key would overwrite the earlier row's slot; EveryKeyIsIndexedOnce catches this,
// because fewer slots end up filled.
constexpr Index MakeIndex() {
  Index index;
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    const auto position = static_cast<std::uint8_t>(i + 1);
    index.byVk[kTable[i].vk] = position;
    index.byUsage[kTable[i].usage] = position;
    // Skipping scan code 0 keeps byScan[0] empty, so "no scan code" never finds a row.
    if (kTable[i].scanCode != 0) {
      index.byScan[kTable[i].scanCode] = position;
    }
  }
  return index;
}
constexpr Index kIndex = MakeIndex();

// Counts filled slots against the rows. For example, two rows sharing vk 0x41 would fill only 108
// vk slots and fail the assert.
constexpr bool EveryKeyIsIndexedOnce() {
  std::size_t vks = 0, usages = 0, scans = 0, withScan = 0;
  for (std::size_t i = 0; i < 256; ++i) {
    vks += kIndex.byVk[i] != 0;
    usages += kIndex.byUsage[i] != 0;
    scans += kIndex.byScan[i] != 0;
  }
  for (const KeyCodeRow& row : kTable) {
    withScan += row.scanCode != 0;
  }
  return vks == kTable.size() && usages == kTable.size() && scans == withScan;
}
static_assert(EveryKeyIsIndexedOnce(), "virtual keys, usages and scan codes are unique");

// The usages whose row carries a scan code: the keys the layout moves.
constexpr bool IsLayoutKey(std::uint8_t usage) { return usage >= 0x04 && usage <= 0x45; }

const KeyCodeRow* RowOfVk(unsigned vk) {
  // Values above 0xFF are rejected before indexing the 256-slot array.
  if (vk > 0xFF || kIndex.byVk[vk] == 0) {
    return nullptr;
  }
  return &kTable[kIndex.byVk[vk] - 1u];
}

const KeyCodeRow* RowOfUsage(std::uint8_t usage) {
  // A byte usage always lies inside the 256-slot array, so only the empty slot is checked.
  return kIndex.byUsage[usage] == 0 ? nullptr : &kTable[kIndex.byUsage[usage] - 1u];
}

const KeyCodeRow* RowOfScanCode(unsigned scanCode) {
  if (scanCode == 0 || scanCode > 0xFF || kIndex.byScan[scanCode] == 0) {
    return nullptr;
  }
  return &kTable[kIndex.byScan[scanCode] - 1u];
}

// An empty view means no name; callers test empty() rather than a separate flag.
std::u16string_view FindName(std::span<const KeyName> names, unsigned code) {
  for (const KeyName& entry : names) {
    if (entry.code == code) {
      return entry.name;
    }
  }
  return {};
}

}  // namespace

std::span<const KeyCodeRow> KeyCodeTable() { return kTable; }
std::span<const KeyName> VkNames() { return kVkNames; }
std::span<const KeyName> UsageNames() { return kUsageNames; }

// A virtual key without a row gives {false, 0}; non-layout keys return the row's usage unchanged.
UsageLookup VkToUsage(const KeyboardLayout& layout, unsigned vk) {
  const KeyCodeRow* row = RowOfVk(vk);
  if (row == nullptr) {
    return {false, 0};
  }
  if (!IsLayoutKey(row->usage)) {
    return {true, row->usage};
  }
  // The usage of the physical key the layout puts this virtual key on. A
  // layout without a scan code for it keeps the row's own usage.
  const KeyCodeRow* physical = RowOfScanCode(layout.ScanCodeOfVk(vk));
  // The layout's scan code for the key is mapped back to a row. If the scan code is 0, above 0xFF
  // or has no row, the virtual key's own row usage is kept.
  return {true, physical != nullptr ? physical->usage : row->usage};
}

VkLookup UsageToVk(const KeyboardLayout& layout, std::uint8_t usage) {
  const KeyCodeRow* row = RowOfUsage(usage);
  if (row == nullptr) {
    return {false, 0};
  }
  if (!IsLayoutKey(usage)) {
    return {true, row->vk};
  }
  // A layout that has no key at this position keeps the row's own key.
  const unsigned vk = layout.VkOfScanCode(row->scanCode);
  // A layout answer of 0 or above 0xFF falls back to the row's own virtual key.
  return {true, vk != 0 && vk <= 0xFF ? static_cast<std::uint8_t>(vk) : row->vk};
}

// Keys with a fixed name never consult the layout's character.
std::u16string VkName(const KeyboardLayout& layout, unsigned vk) {
  if (vk > 0xFF) {
    return {};
  }
  const std::u16string_view fixed = FindName(kVkNames, vk);
  if (!fixed.empty()) {
    return std::u16string(fixed);
  }
  char16_t c = layout.CharacterOfKey(vk);
  // Control characters and half surrogate pairs name nothing.
  if (c < 0x20 || c == 0x7F || (c >= 0xD800 && c <= 0xDFFF)) {
    return {};
  }
  // Only ASCII letters are capitalised; other lowercase characters stay as the layout types them.
  if (c >= u'a' && c <= u'z') {
    c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return std::u16string(1, c);
}

std::u16string UsageName(const KeyboardLayout& layout, std::uint8_t usage) {
  // Letters, digits and punctuation go through the layout. A usage in this range without a row
  // (such as 0x32), or whose virtual key types nothing, gives an empty name.
  if (usage >= 0x04 && usage <= 0x39) {
    const VkLookup key = UsageToVk(layout, usage);
    return key.found ? VkName(layout, key.vk) : std::u16string();
  }
  // Usages below 0x04 and any usage missing from kUsageNames give an empty name.
  return std::u16string(FindName(kUsageNames, usage));
}

// Only the extended flag matters here; kKeyFlagReleased does not change the usage.
std::uint8_t HookKeyUsage(const KeyboardLayout& layout, unsigned vk, unsigned flags) {
  constexpr unsigned kVkReturn = 0x0D;
  constexpr unsigned kVkKeypadReturn = 0x6C;
  if (vk == kVkReturn && (flags & kKeyFlagExtended) != 0) {
    // Enter with the extended flag is remapped to the keypad virtual key, whose row gives usage
    // 0x58.
    vk = kVkKeypadReturn;
  }
  return VkToUsage(layout, vk).usage;
}

}  // namespace mouse
