/*
 * Splits a BUTTONINFO value: "ok,10,20,30,40, Hi " gives the name "ok", the rectangle (10,
 * 20)-(40, 60) and the text "Hi".
 */
#include "skin_item.h"

#include <cwchar>
#include <cwctype>

namespace mouse::testing {

ParsedSkinItem ParseSkinItemValue(const std::wstring& value) {
  ParsedSkinItem item;
  const std::size_t comma = value.find(L',');
  std::wstring rest = value;
  if (comma != std::wstring::npos) {
    item.name = value.substr(0, comma).substr(0, 39);
    rest = value.substr(comma + 1);
  }
  int numbers[4] = {0, 0, 0, 0};
  std::swscanf(rest.c_str(), L"%d,%d,%d,%d", &numbers[0], &numbers[1], &numbers[2], &numbers[3]);
  item.rect = {numbers[0], numbers[1], numbers[0] + numbers[2], numbers[1] + numbers[3]};
  // The text is whatever follows the last comma, so "x,1,2" gives the text "2". Without any comma,
  // the name stays empty and the whole value is both scanned and taken as text.
  const std::size_t last = rest.rfind(L',');
  std::wstring text = last == std::wstring::npos ? rest : rest.substr(last + 1);
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && std::iswspace(text[begin])) ++begin;
  while (end > begin && std::iswspace(text[end - 1])) --end;
  item.text = text.substr(begin, end - begin).substr(0, 99);
  return item;
}

}  // namespace mouse::testing
