/*
 * Turns a display message into a notice by reading the files Helper writes and the words of the
 * language module at that moment. NoticeForMessage picks a builder by wParam, and each builder
 * checks lParam and returns nothing when its text is empty. A profile's stored name is shown only
 * when it differs from the default name that a fresh record gets.
 */
#include "support/osd/notice.h"

#include <string>

#include "settings/coordination.h"
#include "settings/fixed_text.h"
#include "settings/ini_file.h"
#include "settings/ini_values.h"
#include "settings/profile_file.h"
#include "settings/settings_block.h"
#include "support/lang/text_ids.h"

namespace mouse::osd {

namespace {

// The name the profile file gives, or empty when the file has none or
// still carries the name every new profile gets.
std::u16string OwnProfileName(int index, const std::filesystem::path& programFolder,
                              const AnsiCodePage& ansi) {
  // Index 2 reads config/Default2.gmp: the file number is the zero-based index, while the label
  // shows index + 1.
  const auto path = programFolder / "config" / ("Default" + std::to_string(index) + ".gmp");
  const auto text = ReadTextFile(path, ansi);
  if (!text) {
    return {};
  }
  const std::u16string name = IniDocument::Parse(*text).GetString(kProfileSection, u"ProFileName");
  ProfileRecord fresh{};
  // A fresh record reset for this index carries the default name, so a stored name equal to it
  // counts as no name.
  ResetProfileDefaults(fresh, index);
  return name == FixedText(fresh.ProFileName) ? std::u16string() : name;
}

// "Profile 2": the word of the language module, then the number; the
// number alone without the module.
std::u16string Numbered(const TextSource& texts, int id, int number) {
  std::u16string word = texts.Text(id);
  return word.empty() ? FormatInt(number) : word + u" " + FormatInt(number);
}

std::optional<Notice> ProfileNotice(std::uint64_t lParam, const std::filesystem::path& folder,
                                    const AnsiCodePage& ansi, const TextSource& texts) {
  // The low 16 bits must be zero and the index in the high bits must be below kProfileCount; for
  // example, lParam 0x20000 gives index 2, while 0x20001 gives nothing.
  if ((lParam & 0xFFFF) != 0 || (lParam >> 16) >= static_cast<std::uint64_t>(kProfileCount)) {
    return std::nullopt;
  }
  const int index = static_cast<int>(lParam >> 16);
  const std::u16string label = Numbered(texts, kTextDisplayProfile, index + 1);
  std::u16string name = OwnProfileName(index, folder, ansi);
  // Without a name of its own, the label becomes the body and there is no heading, e.g. just
  // "Profile 3". With a name, the label moves up into the heading.
  if (name.empty()) {
    return Notice{u"", label};
  }
  return Notice{label, std::move(name)};
}

std::optional<Notice> MacroNotice(const IniDocument& config, const TextSource& texts) {
  std::u16string name = config.GetString(u"MacroOSD", u"MacroName");
  if (name.empty()) {
    return std::nullopt;
  }
  const int button = config.GetInt(u"MacroOSD", u"Number", -1);
  std::u16string heading = texts.Text(kTextDisplayMacro);
  // A button of -1, the fallback when Number cannot be read, or one at kButtonCount or above
  // leaves the heading as the macro word alone, which may be empty. When the word is empty,
  // "Button N" stands without the separator.
  if (button >= 0 && button < kButtonCount) {
    if (!heading.empty()) {
      heading += u" \u00B7 ";
    }
    heading += Numbered(texts, kTextDisplayButton, button + 1);
  }
  return Notice{std::move(heading), std::move(name)};
}

std::optional<Notice> MessageNotice(const IniDocument& config) {
  std::u16string text = config.GetString(u"OSDData", u"Message");
  if (text.empty()) {
    return std::nullopt;
  }
  return Notice{u"", std::move(text)};
}

}  // namespace

std::u16string Notice::Text() const { return heading.empty() ? body : heading + u"\n" + body; }

std::optional<Notice> NoticeForMessage(std::uint64_t wParam, std::uint64_t lParam,
                                       const std::filesystem::path& programFolder,
                                       const AnsiCodePage& ansi, const TextSource& texts) {
  switch (wParam) {
    case kOsdShowProfile:
      return ProfileNotice(lParam, programFolder, ansi, texts);
    case kOsdShowMacro:
      return lParam == 0 ? MacroNotice(LoadIniFile(programFolder / "config.ini", ansi), texts)
                         : std::nullopt;
    case kOsdShowText:
      return lParam == 0 ? MessageNotice(LoadIniFile(programFolder / "config.ini", ansi))
                         : std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace mouse::osd
