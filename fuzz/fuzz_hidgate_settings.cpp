// hidgate.ini on arbitrary text, and the mouse's input reports on arbitrary
// bytes: the settings name one mouse or none, a virtual mouse's pipe is one
// plain name (never a path to another pipe or a network share), a hid mouse
// has a notice report id other than 0, a number stays within its bound; a
// notice decoded from a report is the report's own bytes.
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "fuzz_file_text.h"
#include "settings/ini_document.h"
#include "support/hidgate/core/hid_matching.h"
#include "support/hidgate/core/hidgate_settings.h"

namespace mouse::hidgate {
namespace {

void CheckSettings(const HidgateSettings& settings) {
  switch (settings.Kind) {
    case Backend::kVirtual:
      FUZZ_CHECK(!settings.PipeName.empty() && settings.PipeName.size() <= 200);
      FUZZ_CHECK(settings.PipeName.find_first_of(u"\\/:") == std::u16string::npos);
      break;
    case Backend::kHid:
      FUZZ_CHECK(settings.NoticeReportId != 0);
      break;
    case Backend::kAbsent:
      break;
  }
}

void CheckNumber(std::u16string_view text, std::uint32_t max) {
  const auto value = ParseSettingNumber(text, max);
  FUZZ_CHECK(!value || *value <= max);
}

void CheckNotice(const std::uint8_t* data, std::size_t size, std::uint8_t id) {
  const auto notice = DecodeNoticeReport(data, size, id);
  if (!notice) {
    return;
  }
  FUZZ_CHECK(size >= 5 && data[0] == id && notice->Type != 0);
  FUZZ_CHECK(notice->Type == (data[1] | (data[2] << 8)));
  FUZZ_CHECK(notice->Value == (data[3] | (data[4] << 8)));
}

}  // namespace
}  // namespace mouse::hidgate

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mouse;
  using namespace mouse::hidgate;
  if (size == 0) {
    return 0;
  }
  const std::u16string text = FuzzFileText(data, size);
  const HidgateSettings settings = ParseHidgateSettings(IniDocument::Parse(text));
  CheckSettings(settings);
  CheckNumber(text, 0xFF);
  CheckNumber(text, 0xFFFF);

  CheckNotice(data, size, settings.NoticeReportId);
  CheckNotice(data, size, kDefaultNoticeReportId);
  return 0;
}
