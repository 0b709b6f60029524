// Writes well-formed starting inputs for the fuzz targets into
// <folder>/<target>/: real reports, button records with macros, a profile
// file as the programs write it, skin inis and picture headers, hidgate.ini.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "device/button_map_report.h"
#include "device/data_block_report.h"
#include "device/macro_report.h"
#include "device/profile_settings_report.h"
#include "option/buttons/macro_library_file.h"
#include "settings/button_codes.h"
#include "settings/fixed_text.h"
#include "settings/ini_document.h"
#include "settings/ini_values.h"
#include "settings/osd_settings.h"
#include "settings/profile_file.h"
#include "settings/text_encoding.h"

namespace {

using namespace mouse;
namespace fs = std::filesystem;

void Save(const fs::path& folder, const std::string& name, const void* data, std::size_t size) {
  fs::create_directories(folder);
  std::ofstream out(folder / name, std::ios::binary);
  out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

template <std::size_t N>
void SaveReport(const fs::path& folder, const std::string& name, const Report<N>& report) {
  Save(folder, name, report.data(), report.size());
}

MacroKeyInfo MacroRecord(int button) {
  MacroKeyInfo record{};
  record.ButtonIndex = static_cast<std::uint8_t>(button);
  record.FunctionCode = kMacro;
  SetFixedText(record.MacroName, u"Combo Café");
  record.MacroParam = 2;
  const std::uint16_t delays[] = {30, 1000, 10000, 19200, 40000, 65535, 24, 25};
  record.EventCount = 16;
  for (int i = 0; i < record.EventCount; ++i) {
    record.Events[i] = {static_cast<std::uint8_t>(0x04 + i),
                        static_cast<std::uint8_t>(i % 2 == 0 ? kActionPress : kActionRelease),
                        delays[i % 8]};
  }
  return record;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    return 2;
  }
  const fs::path root = argv[1];
  const CodePage1252 codePage;

  ProfileRecord profile{};
  ResetProfileDefaults(profile, 1);
  profile.MacroKeyInfo[5] = MacroRecord(5);
  profile.MacroKeyInfo[6].FunctionCode = kKeyStroke;
  profile.MacroKeyInfo[6].EventCount = 1;
  profile.MacroKeyInfo[6].Events[0] = {0x3D, kModifierAlt, 0};
  SetFixedText(profile.MacroKeyInfo[7].ProgramPath, u"C:\\Games\\run.exe");
  profile.MacroKeyInfo[7].FunctionCode = kRunProgram;

  const fs::path reports = root / "fuzz_reports";
  SaveReport(reports, "settings", BuildProfileSettingsReport(profile, 1));
  SaveReport(reports, "buttons", BuildButtonMapReport(profile, 1));
  SaveReport(reports, "macro", BuildMacroReport(profile.MacroKeyInfo[5], 1, 5, codePage));
  SaveReport(reports, "status", BuildStatusReport(kStatusBusy));
  SaveReport(reports, "select", BuildProfileSelectReport(3));
  SaveReport(reports, "otg", BuildOtgReport(10));
  SaveReport(reports, "info", BuildDeviceInfoReport({0x12, 0x02}));
  SaveReport(reports, "chunk", *BuildDataBlockReport(3));

  const fs::path macros = root / "fuzz_macro_conversion";
  const MacroKeyInfo macro = MacroRecord(5);
  Save(macros, "macro", &macro, sizeof macro);
  Save(macros, "keystroke", &profile.MacroKeyInfo[6], sizeof(MacroKeyInfo));

  IniDocument doc;
  WriteProfile(profile, doc);
  const std::u16string text = doc.Serialize();
  std::string utf16 = "\x00";
  for (char16_t c : text) {
    utf16.push_back(static_cast<char>(c & 0xFF));
    utf16.push_back(static_cast<char>(c >> 8));
  }
  Save(root / "fuzz_profile_file", "profile", utf16.data(), utf16.size());

  // A short file (read as UTF-8) with a few keys and one button record.
  const std::string shortFile =
      "\x01; comment\r\n[Setting]\r\nProFileName=\"  Caf\xC3\xA9 \"\r\nSensitivity_X=-12\r\n"
      "dpiIndicator2=300\r\nMacroKeyInfo5=" +
      ToUtf8(FormatByteRecord(&profile.MacroKeyInfo[5], sizeof(MacroKeyInfo))) +
      "\r\n[Other]\r\nx=1\r\n";
  Save(root / "fuzz_profile_file", "short", shortFile.data(), shortFile.size());
  // config.ini (read as the ANSI code page) with the on-screen display's
  // record.
  OsdSettings osd = DefaultOsdSettings();
  osd.DisplayTime = 600;
  const std::string configFile =
      "\x02[Setting]\r\nCurrentProfile=2\r\nMouseType=1\r\n[OSDSetting]\r\nconfig=" +
      ToUtf8(FormatByteRecord(&osd, sizeof osd)) + "\r\n";
  Save(root / "fuzz_profile_file", "config", configFile.data(), configFile.size());

  // A macro library as the programs write it (read as the ANSI code page),
  // and one with a damaged entry and a count beyond its keys.
  MacroLibrary library;
  MacroLibraryEntry entry{};
  SetFixedText(entry.Name, u"Combo Caf\u00E9");
  entry.PlayCount = 3;
  entry.EventCount = 16;
  std::memcpy(entry.Events, macro.Events, sizeof entry.Events);
  library.Append(entry);
  library.AddLibraryEntry(u"Empty");
  const std::string libraryFile = "\x02" + FormatMacroLibrary(library);
  Save(root / "fuzz_macro_library", "library", libraryFile.data(), libraryFile.size());
  std::string damaged = libraryFile;
  damaged.replace(damaged.find("number=2"), 8, "number=7");
  damaged[damaged.size() - 5] = 'X';
  Save(root / "fuzz_macro_library", "damaged", damaged.data(), damaged.size());
  // A page's skin ini as the pages read it (read as UTF-8: first byte even).
  const std::string skin =
      std::string(1, '\0') +
      "[SCREEN]\r\nMask=speed_mask.bmp\r\nNormal=speed_normal.JPG\r\nOver=speed_over.JPG\r\n"
      "Down=speed_down.JPG\r\nDisable=speed_normal.jpg\r\n[BUTTONINFO]\r\n"
      "2=lock,30,40,18,18, Lock both axes \r\n3=sensx,110,5,268,20,\r\n"
      "14=otg, 110, 250, 268, 20,OTG speed\r\n10=poll,-5,99999999999,40,-20,Caf\xC3\xA9\r\n";
  Save(root / "fuzz_skin_ini", "page", skin.data(), skin.size());
  // Picture names that leave the skin folder, and some that stay inside.
  const std::string names =
      std::string(1, '\0') +
      "[SCREEN]\r\nMask=\\\\host\\share\\x.bmp\r\nNormal=..\\x.JPG\r\nOver=C:\\x.JPG\r\n"
      "Down=pages\\.. \\com1.JPG\r\nDisable=pages\\speed_normal.jpg\r\n";
  Save(root / "fuzz_skin_ini", "names", names.data(), names.size());

  // Picture headers: a BMP info header, a core header, and a JPEG's
  // segments up to its frame header.
  const std::string bmp = std::string("BM\x36\x00\x00\x00\x00\x00\x00\x00\x36\x00\x00\x00", 14) +
                          std::string("\x28\x00\x00\x00\x41\x03\x00\x00\xCA\xFD\xFF\xFF", 12) +
                          std::string("\x01\x00\x18\x00", 4) + std::string(24, '\0');
  Save(root / "fuzz_picture_header", "bmp", bmp.data(), bmp.size());
  const std::string core = std::string("BM\x1A\x00\x00\x00\x00\x00\x00\x00\x1A\x00\x00\x00", 14) +
                           std::string("\x0C\x00\x00\x00\x75\x00\x30\x00\x01\x00\x18\x00", 12);
  Save(root / "fuzz_picture_header", "core", core.data(), core.size());
  const std::string jpeg =
      std::string("\xFF\xD8\xFF\xE0\x00\x06JFIF\xFF\xFF\xD0\xFF\xC4\x00\x03\x00", 18) +
      std::string("\xFF\xC2\x00\x11\x08\x02\x36\x03\x41\x03\x01\x22\x00", 13) +
      std::string("\x02\x11\x01\x03\x11\x01\xFF\xDA\x00\x02\xFF\xD9", 12);
  Save(root / "fuzz_picture_header", "jpeg", jpeg.data(), jpeg.size());

  // hidgate.ini (read as the ANSI code page): the virtual mouse, the real
  // one, and a pipe name that leads to a share; a notice report.
  const std::string virtualMouse =
      "\x02[hidgate]\r\nBackend=virtual\r\n[virtual]\r\nPipe=VirtualMouse\r\n";
  Save(root / "fuzz_hidgate_settings", "virtual", virtualMouse.data(), virtualMouse.size());
  const std::string hidMouse =
      "\x02[hidgate]\r\nBackend= HID \r\n[hid]\r\nVendorId=0x1A2B\r\nProductId=15437\r\n"
      "UsagePage=0xff00\r\nNoticeReport=0x0C\r\n";
  Save(root / "fuzz_hidgate_settings", "hid", hidMouse.data(), hidMouse.size());
  const std::string share =
      "\x02[hidgate]\r\nBackend=virtual\r\n[virtual]\r\nPipe=\\\\host\\pipe\\x\r\n";
  Save(root / "fuzz_hidgate_settings", "share", share.data(), share.size());
  const std::string notice("\x0C\x03\x00\x02\x00\x00\x00\x00", 8);
  Save(root / "fuzz_hidgate_settings", "notice", notice.data(), notice.size());
  return 0;
}
