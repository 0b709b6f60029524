// The standard open and save dialogs, behind an interface so tests can
// choose the file: the profile file to export to or import from, and the
// program the chooser browses for.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>

#include "settings/button_codes.h"

namespace mouse::app {

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // A profile file (".gmp") to write; the dialog starts in `folder` with an
  // empty name and asks before overwriting. Nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseExportFile(
      HWND owner, const std::filesystem::path& folder) = 0;
  // An existing profile file to read. Nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseImportFile(
      HWND owner, const std::filesystem::path& folder) = 0;
  // An existing program (".exe"). Nothing when cancelled.
  virtual std::optional<std::filesystem::path> ChooseProgramFile(HWND owner) = 0;
};

// The system's dialogs (GetSaveFileNameW, GetOpenFileNameW), which name
// the kinds of file in the language of `texts` (kept, not owned).
class SystemFileDialogs final : public FileDialogs {
 public:
  explicit SystemFileDialogs(const TextSource& texts) : texts_(texts) {}
  std::optional<std::filesystem::path> ChooseExportFile(
      HWND owner, const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> ChooseImportFile(
      HWND owner, const std::filesystem::path& folder) override;
  std::optional<std::filesystem::path> ChooseProgramFile(HWND owner) override;

 private:
  const TextSource& texts_;
};

}  // namespace mouse::app
