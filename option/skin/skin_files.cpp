/*
 * Builds the file names of a page's skin set under one of three naming schemes, and reads the
 * page's ini file with a size limit. The factories fill a SkinSet, and Resolve turns it into
 * SkinFileNames. Resolve consults the ini only for the SCREEN scheme, through ReadSkinValue. Every
 * value taken from the ini, including the BUTTONINFO items read by ReadSkinItem, passes through
 * ReadSkinValue and is cut to kSkinValueMax characters.
 */
#include "option/skin/skin_files.h"

#include <system_error>

#include "settings/ini_file.h"

namespace mouse::skin {

SkinSet SkinSet::Fixed(std::u16string_view prefix, std::u16string_view mask,
                       std::u16string_view iniName) {
  return {Scheme::Fixed, std::u16string(prefix), std::u16string(mask), std::u16string(iniName)};
}

SkinSet SkinSet::SinglePicture(std::u16string_view prefix, std::u16string_view mask,
                               std::u16string_view iniName) {
  return {Scheme::SinglePicture, std::u16string(prefix), std::u16string(mask),
          std::u16string(iniName)};
}

SkinSet SkinSet::Screen(std::u16string_view iniName) {
  return {Scheme::Screen, {}, {}, std::u16string(iniName)};
}

SkinFileNames SkinSet::Resolve(const IniDocument& ini) const {
  SkinFileNames files;
  switch (scheme) {
    case Scheme::Fixed:
      files.mask = mask;
      // Example: prefix "restore" gives "restore_normal.JPG", "restore_down.JPG" and
      // "restore_over.JPG".
      files.normal = prefix + u"_normal.JPG";
      files.down = prefix + u"_down.JPG";
      files.over = prefix + u"_over.JPG";
      // The same file as the normal picture on a case-insensitive file system.
      files.disabled = prefix + u"_normal.jpg";
      break;
    case Scheme::SinglePicture:
      files.mask = mask;
      // One file for three states: prefix "start" gives "start.JPG" for normal, down and over
      // alike.
      files.normal = files.down = files.over = prefix + u".JPG";
      files.disabled = prefix + u".jpg";
      break;
    case Scheme::Screen:
      // A missing key gives an empty name here; nothing is filled in from the other states.
      files.mask = ReadSkinValue(ini, kScreenSection, u"Mask");
      files.normal = ReadSkinValue(ini, kScreenSection, u"Normal");
      files.over = ReadSkinValue(ini, kScreenSection, u"Over");
      files.down = ReadSkinValue(ini, kScreenSection, u"Down");
      files.disabled = ReadSkinValue(ini, kScreenSection, u"Disable");
      break;
  }
  // In every scheme the background is the normal picture's name.
  files.background = files.normal;
  return files;
}

IniDocument LoadSkinIni(const std::filesystem::path& path, const AnsiCodePage& ansi) {
  std::error_code error;
  // The error_code overload reports a missing or unreadable file through `error` instead of
  // throwing.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size is checked before loading, so an oversize file is never parsed at all.
  if (error || size > kMaxSkinIniBytes) {
    return IniDocument();
  }
  return LoadIniFile(path, ansi);
}

std::u16string ReadSkinValue(const IniDocument& ini, std::u16string_view section,
                             std::u16string_view key) {
  std::u16string value = ini.GetString(section, key);
  // Example: a 5000-character value keeps its first 4095 characters.
  if (value.size() > kSkinValueMax) {
    value.resize(kSkinValueMax);
  }
  return value;
}

SkinItem ReadSkinItem(const IniDocument& ini, std::u16string_view key) {
  // Items always come from section BUTTONINFO; splitting the value into fields is left to
  // ParseSkinItem.
  return ParseSkinItem(ReadSkinValue(ini, kControlSection, key));
}

}  // namespace mouse::skin
