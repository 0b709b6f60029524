// Our initialisation-file reader on arbitrary text: a document is parsed, a
// profile read from it, written to a fresh document and read again. The
// profile must keep its invariants, and once written, reading and writing
// again must change nothing (checked for one input in sixteen, chosen by a
// hash of all its bytes). Byte records are parsed on their own too, and
// config.ini's on-screen display record is read from the same document: a
// record that is read writes back the same bytes.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "fuzz_file_text.h"
#include "settings/ini_document.h"
#include "settings/ini_values.h"
#include "settings/osd_settings.h"
#include "settings/profile_file.h"
#include "settings/text_encoding.h"

namespace mouse {
namespace {

std::u16string Written(const ProfileRecord& profile) {
  IniDocument doc;
  WriteProfile(profile, doc);
  return doc.Serialize();
}

void CheckInvariants(const ProfileRecord& profile) {
  for (int b = 0; b < kButtonCount; ++b) {
    const MacroKeyInfo& record = profile.MacroKeyInfo[b];
    FUZZ_CHECK(record.ButtonIndex == b);
    FUZZ_CHECK(record.EventCount <= kMaxMacroEvents);
    FUZZ_CHECK(record.MacroName[kMacroNameLength - 1] == 0);
    FUZZ_CHECK(record.ProgramPath[kProgramPathLength - 1] == 0);
  }
}

void OsdRecord(const IniDocument& config) {
  const StoredOsdSettings stored = ReadOsdSettings(config);
  if (stored.state != OsdRecordState::Present) {
    const OsdSettings defaults = DefaultOsdSettings();
    FUZZ_CHECK(std::memcmp(&stored.settings, &defaults, sizeof(OsdSettings)) == 0);
    return;
  }
  IniDocument written;
  WriteOsdSettings(written, stored.settings);
  const StoredOsdSettings again = ReadOsdSettings(written);
  FUZZ_CHECK(again.state == OsdRecordState::Present);
  FUZZ_CHECK(std::memcmp(&again.settings, &stored.settings, sizeof(OsdSettings)) == 0);
}

void ByteRecord(std::u16string_view text, std::size_t size) {
  const auto bytes = ParseByteRecord(text, size);
  if (!bytes) {
    return;
  }
  FUZZ_CHECK(bytes->size() == size);
  std::u16string upper(text);
  for (char16_t& c : upper) {
    if (c >= u'a' && c <= u'f') {
      c = static_cast<char16_t>(c - u'a' + u'A');
    }
  }
  FUZZ_CHECK(FormatByteRecord(bytes->data(), bytes->size()) == upper);
}

}  // namespace
}  // namespace mouse

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mouse;
  if (size == 0) {
    return 0;
  }
  const std::u16string text = FuzzFileText(data, size);

  const IniDocument doc = IniDocument::Parse(text);
  ProfileRecord first{};
  ReadProfile(first, doc);
  CheckInvariants(first);
  OsdRecord(doc);

  ByteRecord(text, data[0] % 8);
  ByteRecord(text, sizeof(MacroKeyInfo));

  // Writing a whole profile costs ten times more than reading a short text.
  // A hash of the whole input picks the inputs that take that road: chosen
  // by one byte, the fuzzer kept that byte in most of its corpus (whose
  // inputs found more code) and nearly every input took it.
  std::uint32_t hash = 2166136261u;
  for (std::size_t i = 0; i < size; ++i) {
    hash = (hash ^ data[i]) * 16777619u;
  }
  if (hash % 16 == 0) {
    const std::u16string once = Written(first);
    ProfileRecord second{};
    ReadProfile(second, IniDocument::Parse(once));
    CheckInvariants(second);
    FUZZ_CHECK(Written(second) == once);
  }
  return 0;
}
