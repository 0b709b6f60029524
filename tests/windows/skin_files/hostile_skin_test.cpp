// Option.exe on a skin folder made to hurt it: picture names that lead out
// of the folder (a way up, full names, a device path, a name from the
// drive's root, a network-style name), pictures that claim to be larger
// than any screen, and ini files of garbage. Option opens, shows every page
// that reads a "SCREEN" section, stays responsive, closes when asked, and
// never opens a file outside its skin folder: the files the names lead to
// are never read, the network-style name is never opened.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "access_probe.h"
#include "option/page_contract/page_types.h"
#include "option_run.h"
#include "recording_window.h"
#include "settings/coordination.h"
#include "system_run.h"
#include "temp_folder.h"
#include "virtual_mouse_run.h"

namespace mouse::testing {
namespace {

namespace fs = std::filesystem;
using app::ContentPage;

void PutLittle(std::string& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A BMP file header and an info header: `width` x `height` pixels of `bits`
// bits, compressed as `compression` says, with `colours` palette entries.
std::string BmpHeaders(std::uint32_t width, std::uint32_t height, std::uint32_t bits,
                       std::uint32_t compression, std::uint32_t colours, std::uint32_t dataSize) {
  const std::uint32_t offset = 14 + 40 + 4 * colours;
  std::string bytes = "BM";
  PutLittle(bytes, offset + dataSize, 4);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, offset, 4);
  PutLittle(bytes, 40, 4);
  PutLittle(bytes, width, 4);
  PutLittle(bytes, height, 4);
  PutLittle(bytes, 1, 2);
  PutLittle(bytes, bits, 2);
  PutLittle(bytes, compression, 4);
  PutLittle(bytes, dataSize, 4);
  PutLittle(bytes, 2835, 4);
  PutLittle(bytes, 2835, 4);
  PutLittle(bytes, colours, 4);
  PutLittle(bytes, 0, 4);
  return bytes;
}

// An 8 x 8 BMP of one colour, 24 bits: what the names lead to.
std::string SmallBmp() {
  std::string bytes = BmpHeaders(8, 8, 24, BI_RGB, 0, 8 * 8 * 3);
  for (int i = 0; i < 8 * 8; ++i) bytes += std::string("\xFF\x00\xFF", 3);
  return bytes;
}

// A BMP claiming `width` x `height` pixels: 8 bits, run length encoded, so
// the claim needs no more than an end-of-picture mark to look plausible.
std::string BmpClaiming(std::uint32_t width, std::uint32_t height) {
  std::string bytes = BmpHeaders(width, height, 8, BI_RLE8, 1, 2);
  PutLittle(bytes, 0x00FF00FF, 4);      // the one colour
  bytes += std::string("\x00\x01", 2);  // end of picture
  return bytes;
}

// A JPEG start with a frame header claiming `width` x `height`, and no scan.
std::string JpegClaiming(std::uint16_t width, std::uint16_t height) {
  std::string bytes("\xFF\xD8\xFF\xC0\x00\x11\x08", 7);
  bytes += static_cast<char>(height >> 8);
  bytes += static_cast<char>(height & 0xFF);
  bytes += static_cast<char>(width >> 8);
  bytes += static_cast<char>(width & 0xFF);
  bytes += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
  return bytes;
}

std::string Garbage(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
  return bytes;
}

std::string Narrow(const fs::path& path) { return path.string(); }

class HostileSkinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    skins_ = program_.Folder() / "Skins";
    ASSERT_TRUE(fs::exists(skins_ / "skin_main.ini"));
  }

  // A picture outside the skin folder that a name leads to.
  const ReadProbe& Bait(const fs::path& path) {
    baits_.emplace_back(path, SmallBmp());
    return baits_.back();
  }

  vmouse::testing::VirtualMouseRun program_{
      vmouse::testing::VirtualMouseRun::Contents::ProgramFolder};
  TempFolder elsewhere_;
  fs::path skins_;
  std::vector<ReadProbe> baits_;
};

TEST_F(HostileSkinTest, OptionOpensAndReadsNothingOutsideItsSkinFolder) {
  const fs::path beside = program_.Folder() / "outside";
  const std::string full = Narrow(elsewhere_.path());
  ASSERT_GT(full.size(), 2u);
  ASSERT_EQ(full[1], ':');
  const std::string fromRoot = full.substr(2);  // Option runs on the same drive
  const PipeProbe share;
  ASSERT_TRUE(share.Listening());
  baits_.reserve(8);
  Bait(beside / "mask.bmp");
  Bait(elsewhere_.path() / "normal.bmp");
  Bait(elsewhere_.path() / "over.bmp");
  Bait(elsewhere_.path() / "rooted.bmp");
  Bait(elsewhere_.path() / "system.bmp");
  Bait(beside / "thumb.bmp");

  WriteBytes(skins_ / "skin_speed_page.ini",
             "[SCREEN]\r\nMask=..\\outside\\mask.bmp\r\nNormal=" + full +
                 "\\normal.bmp\r\nOver=\\\\?\\" + full + "\\over.bmp\r\nDown=" + fromRoot +
                 "\\rooted.bmp\r\nDisable=" + Narrow(share.Name()) +
                 "\r\n[BUTTONINFO]\r\n2=x,-5,99999999999,40,-20,a\r\n3=" + std::string(5000, ',') +
                 "\r\n4=y,1,2\r\n14=\r\n");
  WriteBytes(skins_ / "skin_system_page.ini",
             "[SCREEN]\r\nMask=pages\\..\\..\\outside\\thumb.bmp\r\nNormal=" + full +
                 "/system.bmp\r\nOver=NUL\r\nDown=COM1.bmp\r\nDisable=system_disabled.JPG:x\r\n" +
                 "[BUTTONINFO]\r\n" + Garbage(3000, 1) + "\r\n");
  WriteBytes(skins_ / "macro_manager.ini", Garbage(20000, 2));
  WriteBytes(skins_ / "KeyCom.ini", std::string("\xFF\xFE", 2) + Garbage(1001, 3));
  WriteBytes(skins_ / "Setting.ini", "[BUTTONINFO]\r\n" + Garbage(2 * 1024 * 1024, 4));
  WriteBytes(skins_ / "Settings_normal.JPG", JpegClaiming(60000, 60000));
  WriteBytes(skins_ / "main_over.JPG", JpegClaiming(65535, 65535));
  WriteBytes(skins_ / "start.JPG", BmpClaiming(60000, 60000));
  WriteBytes(skins_ / "scroll_arrow_down.bmp", BmpClaiming(30000, 30000));
  WriteBytes(skins_ / "macro_normal.JPG", Garbage(50000, 5));

  OptionRun option(program_.Folder());
  ASSERT_TRUE(option.Start()) << "Option did not open";
  // Every page that reads a SCREEN section, and those with huge pictures.
  const ContentPage pages[] = {ContentPage::kSpeed, ContentPage::kSystem,
                               ContentPage::kMacroManager, ContentPage::kSettings,
                               ContentPage::kStart};
  for (const ContentPage page : pages) {
    DWORD_PTR ignored = 0;
    EXPECT_TRUE(SendMessageTimeoutW(option.Window(), kMsgShowTab, static_cast<WPARAM>(page), 0,
                                    SMTO_ABORTIFHUNG, 10000, &ignored))
        << "page " << static_cast<int>(page);
  }
  PumpMessages(300);
  ASSERT_TRUE(option.Running());
  DWORD_PTR ignored = 0;
  EXPECT_TRUE(SendMessageTimeoutW(option.Window(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 5000, &ignored))
      << "Option no longer answers";

  EXPECT_FALSE(share.Opened()) << "the network-style name was opened";
  if (ReadProbe::RecordsReads(elsewhere_.path()) && ReadProbe::RecordsReads(beside)) {
    for (const ReadProbe& bait : baits_) {
      EXPECT_FALSE(bait.Read()) << bait.Path() << " was read";
    }
  } else {
    ADD_FAILURE() << "this file system does not record reads: the files outside the skin "
                     "folder cannot be watched";
  }

  PostMessageW(option.Window(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(option.WaitForExit(10000)) << "Option did not close";
}

}  // namespace
}  // namespace mouse::testing
