// The files of a page's skin set, all relative to the skin folder
// (program folder + "Skins\"): a mask whose non-white pixels are the
// window's outline, four page-sized state pictures from which every
// control cuts its images, the background (the normal picture, loaded a
// second time) and usually an ini file that places the controls.
//
// Two naming schemes:
//   fixed   the page's prefix + "_normal.JPG", "_down.JPG", "_over.JPG", the
//           disabled picture as prefix + "_normal.jpg", a named mask;
//   SCREEN  section "SCREEN" of the page's ini names "Mask", "Normal",
//           "Over", "Down" and "Disable" (missing keys: empty names).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "option/skin/skin_item.h"
#include "settings/ini_document.h"
#include "settings/text_encoding.h"

namespace mouse::skin {

inline constexpr char16_t kSkinFolderName[] = u"Skins";
inline constexpr char16_t kControlSection[] = u"BUTTONINFO";
inline constexpr char16_t kScreenSection[] = u"SCREEN";
// Values are read as into a buffer of 4096 characters.
inline constexpr std::size_t kSkinValueMax = 4095;
// A page's ini places a few dozen controls in a few kilobytes.
inline constexpr std::uintmax_t kMaxSkinIniBytes = 1024 * 1024;

struct SkinFileNames {
  std::u16string mask;
  std::u16string normal;
  std::u16string over;
  std::u16string down;
  std::u16string disabled;
  std::u16string background;
  friend bool operator==(const SkinFileNames&, const SkinFileNames&) = default;
};

// How a page names its skin set.
struct SkinSet {
  enum class Scheme { Fixed, SinglePicture, Screen };

  Scheme scheme = Scheme::Fixed;
  std::u16string prefix;   // Fixed: "restore"; SinglePicture: "start"
  std::u16string mask;     // Fixed and SinglePicture: "restore_mask.bmp"
  std::u16string iniName;  // relative to the skin folder; empty: no ini file

  // prefix + "_normal.JPG" and so on, with a named mask.
  static SkinSet Fixed(std::u16string_view prefix, std::u16string_view mask,
                       std::u16string_view iniName = {});
  // One picture for every state: prefix + ".JPG" (disabled ".jpg").
  static SkinSet SinglePicture(std::u16string_view prefix, std::u16string_view mask,
                               std::u16string_view iniName = {});
  // Every picture named in section "SCREEN" of the ini file.
  static SkinSet Screen(std::u16string_view iniName);

  // The file names; `ini` is consulted only for the SCREEN scheme.
  SkinFileNames Resolve(const IniDocument& ini) const;
};

// A page's ini file; a missing, unreadable or larger than kMaxSkinIniBytes
// file gives an empty document (every key missing).
IniDocument LoadSkinIni(const std::filesystem::path& path, const AnsiCodePage& ansi);

// A value of the page's ini: empty when the section or key is missing, cut
// to kSkinValueMax characters.
std::u16string ReadSkinValue(const IniDocument& ini, std::u16string_view section,
                             std::u16string_view key);

// ParseSkinItem of a "BUTTONINFO" key; a missing key gives an empty item
// (zero rectangle, empty name and text).
SkinItem ReadSkinItem(const IniDocument& ini, std::u16string_view key);

}  // namespace mouse::skin
