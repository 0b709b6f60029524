/*
 * Answers questions about function codes from one table indexed by code, and resets a button
 * record to its slot's default.
 */
#include "settings/button_codes.h"

#include <array>
#include <cstring>

#include "settings/fixed_text.h"

namespace mouse {

namespace {

// Every code with the text that names it.
constexpr std::array<FunctionCodeInfo, kLastFunctionCode + 1> kTable = {{
    {0, 1209},  {1, 1203},  {2, 1204},  {3, 1205},  {4, 1208},  {5, 0},     {6, 1209},  {7, 1206},
    {8, 1207},  {9, 1212},  {10, 1213}, {11, 1214}, {12, 1215}, {13, 1221}, {14, 1222}, {15, 1223},
    {16, 0},    {17, 0},    {18, 1217}, {19, 1218}, {20, 1219}, {21, 1210}, {22, 1226}, {23, 1227},
    {24, 1225}, {25, 1332}, {26, 1333}, {27, 1334}, {28, 1335}, {29, 1336}, {30, 1337}, {31, 1338},
    {32, 1339}, {33, 1330}, {34, 1328}, {35, 1327}, {36, 1324}, {37, 1323}, {38, 1325}, {39, 1329},
    {40, 1326}, {41, 1322}, {42, 1321}, {43, 1228}, {44, 1229},
}};

// Checked at compile time so that kTable[code] is the row of that code, which AssignmentTextId
// relies on.
constexpr bool TableIsIndexedByCode() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (kTable[i].code != i) {
      return false;
    }
  }
  return true;
}
static_assert(TableIsIndexedByCode());

}  // namespace

std::span<const FunctionCodeInfo> FunctionCodeTable() { return kTable; }

std::uint8_t DefaultCode(int slot) {
  return slot >= 0 && slot < kButtonCount ? kDefaultButtonCodes[slot] : 0;
}

// Codes past the table, 45 to 255, give 0 rather than reading outside it.
int AssignmentTextId(std::uint8_t code) { return code < kTable.size() ? kTable[code].textId : 0; }

std::u16string AssignmentText(const TextSource& texts, std::uint8_t code) {
  const int id = AssignmentTextId(code);
  // Id 0 returns an empty text without asking the text source.
  return id != 0 ? texts.Text(id) : std::u16string();
}

bool ResetButton(SettingsBlock& block, int profile, int slot) {
  if (!IsProfileIndex(profile) || slot < 0 || slot >= kButtonCount) {
    return false;
  }
  MacroKeyInfo& record = block.Profiles[profile].MacroKeyInfo[slot];
  record.ButtonIndex = static_cast<std::uint8_t>(slot);
  record.FunctionCode = DefaultCode(slot);
  SetFixedText(record.MacroName, u"");
  record.MacroParam = 0;
  record.EventCount = 0;
  std::memset(record.Events, 0, sizeof record.Events);
  // The button is marked changed only after the index checks pass, so a rejected call leaves
  // ButtonDirty alone.
  block.ButtonDirty[profile][slot] = 1;
  return true;
}

}  // namespace mouse
