// The skin files' values on arbitrary text: a page's ini is parsed as the
// pages read it (the picture names of section "SCREEN", the numbered keys of
// "BUTTONINFO"), and every value, as well as the raw text itself, goes
// through ParseSkinItem. Items must keep their clamps and field sizes; a
// picture name that is accepted names a file inside the skin folder; the
// face name of a font file is read from the same bytes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "option/skin/font_name.h"
#include "option/skin/skin_file_name.h"
#include "option/skin/skin_files.h"
#include "option/skin/skin_item.h"
#include "settings/ini_document.h"
#include "settings/text_encoding.h"

namespace mouse::skin {
namespace {

bool Blank(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r') || c == u'\u00A0' || c == u'\u3000';
}

void CheckItem(const SkinItem& item) {
  const SkinRect& r = item.rect;
  FUZZ_CHECK(r.left >= 0 && r.left <= kSkinCoordinateMax);
  FUZZ_CHECK(r.top >= 0 && r.top <= kSkinCoordinateMax);
  FUZZ_CHECK(r.right >= r.left && r.right <= kSkinCoordinateMax);
  FUZZ_CHECK(r.bottom >= r.top && r.bottom <= kSkinCoordinateMax);
  FUZZ_CHECK(item.name[SkinItem::kNameCapacity - 1] == u'\0');
  FUZZ_CHECK(item.text[SkinItem::kTextCapacity - 1] == u'\0');
  FUZZ_CHECK(item.checked == 0);
  const std::u16string_view text = item.Text();
  FUZZ_CHECK(text.empty() || (!Blank(text.front()) && !Blank(text.back())));
}

// An accepted name has no root, drive, stream or device prefix, no control
// character, and no part that leads up: Windows trims trailing dots and
// spaces from a part, so a part of dots and spaces must hold one dot at most.
void CheckFileName(std::u16string_view name) {
  if (!IsSkinFileName(name)) {
    return;
  }
  FUZZ_CHECK(!name.empty() && name.front() != u'\\' && name.front() != u'/');
  for (const char16_t c : name) {
    FUZZ_CHECK(c >= u' ' && c != u':');
  }
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = name.find_first_of(u"\\/", start);
    const std::u16string_view part =
        name.substr(start, end == std::u16string_view::npos ? end : end - start);
    if (part.find_first_not_of(u". ") == std::u16string_view::npos) {
      FUZZ_CHECK(std::count(part.begin(), part.end(), u'.') <= 1);
    }
    if (end == std::u16string_view::npos) {
      break;
    }
    start = end + 1;
  }
}

void CheckValue(std::u16string_view value) {
  const SkinItem item = ParseSkinItem(value);
  CheckItem(item);
  // The name is the start of the value, the text its end.
  FUZZ_CHECK(value.substr(0, item.Name().size()) == item.Name());
  FUZZ_CHECK(value.find(item.Text()) != std::u16string_view::npos);
}

}  // namespace
}  // namespace mouse::skin

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mouse;
  using namespace mouse::skin;
  if (size == 0) {
    return 0;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::u16string text = data[0] % 2 == 0 ? FromUtf8(bytes) : FromUtf16LeBytes(bytes);

  CheckValue(text);
  const IniDocument ini = IniDocument::Parse(text);
  const SkinFileNames files = SkinSet::Screen(u"page.ini").Resolve(ini);
  for (const std::u16string* name :
       {&files.mask, &files.normal, &files.over, &files.down, &files.disabled, &files.background}) {
    FUZZ_CHECK(name->size() <= kSkinValueMax);
    CheckFileName(*name);
  }
  CheckFileName(text);
  FUZZ_CHECK(files.background == files.normal);
  for (int key = 0; key <= 40; ++key) {
    const std::string digits = std::to_string(key);
    const SkinItem item = ReadSkinItem(ini, std::u16string(digits.begin(), digits.end()));
    CheckItem(item);
  }
  for (const std::u16string& key : ini.Keys(kControlSection)) {
    const std::u16string value = ReadSkinValue(ini, kControlSection, key);
    FUZZ_CHECK(value.size() <= kSkinValueMax);
    CheckValue(value);
  }

  if (const auto face =
          FontFamilyName(std::string_view(reinterpret_cast<const char*>(data), size))) {
    FUZZ_CHECK(!face->empty());
  }
  return 0;
}
