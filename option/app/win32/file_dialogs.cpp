#include "option/app/win32/file_dialogs.h"

#include <commdlg.h>

#include <string>
#include <vector>

namespace mouse::app {

namespace {

// Room for any path the dialogs hand out.
constexpr DWORD kNameCapacity = 32768;

constexpr wchar_t kProfileFilter[] = L"Gaming Mouse Profile(*.gmp)\0*.GMP\0";
constexpr wchar_t kProfileExtension[] = L"gmp";
constexpr wchar_t kProgramFilter[] = L"Exe file(*.exe)\0*.exe\0";
constexpr wchar_t kProgramExtension[] = L"exe";

std::optional<std::filesystem::path> Run(bool save, HWND owner, const wchar_t* filter,
                                         const wchar_t* extension, const wchar_t* initialName,
                                         const std::filesystem::path& folder, DWORD flags) {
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
  dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
  dialog.lpstrDefExt = extension;
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | flags;
  const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
  if (!chosen || name[0] == L'\0') {
    return std::nullopt;
  }
  return std::filesystem::path(name.data());
}

}  // namespace

std::optional<std::filesystem::path> SystemFileDialogs::ChooseExportFile(
    HWND owner, const std::filesystem::path& folder) {
  return Run(true, owner, kProfileFilter, kProfileExtension, L"", folder,
             OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST);
}

std::optional<std::filesystem::path> SystemFileDialogs::ChooseImportFile(
    HWND owner, const std::filesystem::path& folder) {
  return Run(false, owner, kProfileFilter, kProfileExtension, L"", folder,
             OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
}

std::optional<std::filesystem::path> SystemFileDialogs::ChooseProgramFile(HWND owner) {
  return Run(false, owner, kProgramFilter, kProgramExtension, L"*.exe", {},
             OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST);
}

}  // namespace mouse::app
