/*
 * Fills in the system's open and save dialogs for the three kinds of file. Each public method
 * builds a filter from a text in the user's language and a pattern. It hands the filter, with a
 * default extension and flags, to Run, which returns the chosen path or nothing.
 */
#include "option/app/win32/file_dialogs.h"

#include <commdlg.h>

#include <string>
#include <vector>

#include "option/app/file_filter.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

namespace {

// Room for any path the dialogs hand out.
constexpr DWORD kNameCapacity = 32768;

constexpr char16_t kProfilePattern[] = u"*.GMP";
constexpr wchar_t kProfileExtension[] = L"gmp";
constexpr char16_t kProgramPattern[] = u"*.exe";
constexpr wchar_t kProgramExtension[] = L"exe";

std::wstring Filter(const TextSource& texts, int description, std::u16string_view pattern) {
  return std::wstring(win32::Wide(FileFilter(texts.Text(description), pattern)));
}

std::optional<std::filesystem::path> Run(bool save, HWND owner, const wchar_t* filter,
                                         const wchar_t* extension, const wchar_t* initialName,
                                         const std::filesystem::path& folder, DWORD flags) {
  // The name buffer starts zeroed and the copy never writes its last unit, so the initial name is
  // always terminated.
  std::vector<wchar_t> name(kNameCapacity, L'\0');
  wcsncpy(name.data(), initialName, kNameCapacity - 1);
  const std::wstring initialFolder = folder.wstring();
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  dialog.lpstrFilter = filter;
  dialog.nFilterIndex = 1;
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = kNameCapacity;
  // Without a folder, the dialog chooses its own starting folder.
  dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
  // The default extension is appended when the user types a name without one, so "prof" saves as
  // "prof.gmp".
  dialog.lpstrDefExt = extension;
  // OFN_NOCHANGEDIR keeps the process's current directory where it was, whatever folder the user
  // browsed to.
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | flags;
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  // A cancel and an empty name both give nothing.
  if (!chosen || name[0] == L'\0') {
    return std::nullopt;
  }
  return std::filesystem::path(name.data());
}

}  // namespace

std::optional<std::filesystem::path> SystemFileDialogs::ChooseExportFile(
    HWND owner, const std::filesystem::path& folder) {
  const std::wstring filter = Filter(texts_, kTextProfileFileFilter, kProfilePattern);
  return Run(true, owner, filter.c_str(), kProfileExtension, L"", folder,
             OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
}

std::optional<std::filesystem::path> SystemFileDialogs::ChooseImportFile(
    HWND owner, const std::filesystem::path& folder) {
  const std::wstring filter = Filter(texts_, kTextProfileFileFilter, kProfilePattern);
  return Run(false, owner, filter.c_str(), kProfileExtension, L"", folder,
             OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
}

std::optional<std::filesystem::path> SystemFileDialogs::ChooseProgramFile(HWND owner) {
  const std::wstring filter = Filter(texts_, kTextProgramFileFilter, kProgramPattern);
  // The name box starts as "*.exe", and the starting folder is left to the system.
  return Run(false, owner, filter.c_str(), kProgramExtension, L"*.exe", {},
             OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
}

}  // namespace mouse::app
