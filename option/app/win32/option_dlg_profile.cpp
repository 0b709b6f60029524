// COptionDlg: the modal dialogs: rename, the program tied to the profile,
// import, export, and the two dialogs it runs for its pages (the program
// chooser and the restore confirmation). Every one runs through the
// window's ModalRules.
#include "option/app/profile_text.h"
#include "option/app/profile_transfer.h"
#include "option/app/win32/dlg_prog_sel.h"
#include "option/app/win32/dlg_rename.h"
#include "option/app/win32/dlg_restore.h"
#include "option/app/win32/option_dlg.h"
#include "option/buttons/macro_sync.h"
#include "settings/fixed_text.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::app {

// Looks up the text by id and shows it in a warning box titled with the window's title. The box
// runs under ModalRules with kEverything, and Run's result is not used because an OK box has no
// answer to act on.
void COptionDlg::ShowMessage(int text) {
  const std::wstring message = Text(text);
  rules_.Run(ModalRules::Concern::kEverything,
             [&] { MessageBoxW(hwnd(), message.c_str(), title_.c_str(), MB_OK | MB_ICONWARNING); });
}

// Returns the current profile only if the profile selected before a dialog is still the current
// one afterwards. If the selection changed while the dialog ran, null tells the caller to drop the
// dialog's answer.
ProfileRecord* COptionDlg::ProfileAfterDialog(int profile) {
  return Working().CurrentProfile == profile ? CurrentProfile() : nullptr;
}

// The index p is taken before the dialog and checked again through ProfileAfterDialog afterwards,
// so a new name never lands on a different profile.
void COptionDlg::OnRename() {
  const int p = Working().CurrentProfile;
  if (!IsProfileIndex(p)) {
    return;
  }
  CDlgRename dialog(*this);
  const std::u16string defaultName = texts_.Text(kTextDefaultProfileName);
  // defaultName goes both to ShownProfileName here and to RenameProfile after OK, so the dialog
  // and the stored name treat the default text alike.
  dialog.NameText = ShownProfileName(FixedText(Working().Profiles[p].ProFileName), defaultName);
  dialog.MaxLength = kMaxProfileNameCharacters;
  INT_PTR result = IDCANCEL;
  // Either a false from rules_.Run or any result other than IDOK leaves the profile untouched.
  if (!rules_.Run(ModalRules::Concern::kProfile, [&] { result = dialog.DoModal(hwnd()); }) ||
      result != IDOK) {
    return;
  }
  if (ProfileRecord* profile = ProfileAfterDialog(p); profile != nullptr) {
    RenameProfile(*profile, dialog.NameText, defaultName);
    ShowProfileControls();
  }
}

void COptionDlg::OnProgram() {
  const int p = Working().CurrentProfile;
  if (!IsProfileIndex(p)) {
    return;
  }
  // The chooser opens on the profile's stored program path, capped at kMaxGameFileCharacters.
  const std::optional<std::u16string> path =
      ChooseProgram(FixedText(Working().Profiles[p].GameFile), kMaxGameFileCharacters);
  if (!path) {
    return;
  }
  if (ProfileRecord* profile = ProfileAfterDialog(p); profile != nullptr) {
    SetProfileProgram(*profile, *path);
  }
}

// Gives nullopt when rules_.Run is false or the chooser ends with anything but IDOK; otherwise it
// gives the chooser's path.
std::optional<std::u16string> COptionDlg::ChooseProgram(std::u16string_view path,
                                                        std::size_t maxLength) {
  // The browse dialog runs inside the chooser's loop, and by the same rules.
  CDlgProgSel dialog(*this, [this](HWND owner) {
    std::optional<std::filesystem::path> chosen;
    // A false from Run yields an empty optional, whatever the file dialog set.
    if (!rules_.Run(ModalRules::Concern::kProfile,
                    [&] { chosen = Dialogs().ChooseProgramFile(owner); })) {
      return std::optional<std::filesystem::path>();
    }
    return chosen;
  });
  dialog.SetPath(path);
  dialog.SetMaxLength(maxLength);
  INT_PTR result = IDCANCEL;
  if (!rules_.Run(ModalRules::Concern::kProfile, [&] { result = dialog.RunModal(hwnd()); }) ||
      result != IDOK) {
    return std::nullopt;
  }
  return dialog.GetPath();
}

bool COptionDlg::ConfirmRestore() {
  // The factory settings of every profile: a reload meanwhile does not
  // make the user's answer moot.
  CDlgRestore dialog(*this);
  INT_PTR result = IDCANCEL;
  return rules_.Run(ModalRules::Concern::kEverything, [&] { result = dialog.DoModal(hwnd()); }) &&
         result == IDOK;
}

// Same dialog as ConfirmRestore, but run under Concern::kProfile rather than kEverything.
bool COptionDlg::ConfirmSlotReset() {
  CDlgRestore dialog(*this);
  INT_PTR result = IDCANCEL;
  return rules_.Run(ModalRules::Concern::kProfile, [&] { result = dialog.DoModal(hwnd()); }) &&
         result == IDOK;
}

// The file dialog opens in programFolder\config. Nothing changes unless ImportProfile reports
// kImported.
void COptionDlg::OnImport() {
  std::optional<std::filesystem::path> chosen;
  const std::filesystem::path folder = environment_.programFolder / "config";
  if (!rules_.Run(ModalRules::Concern::kProfile,
                  [&] { chosen = Dialogs().ChooseImportFile(hwnd(), folder); }) ||
      !chosen) {
    return;
  }
  if (ImportProfile(Working(), *chosen, ansi_) != ImportResult::kImported) {
    return;
  }
  // The library takes the imported macros before Refresh, so the macro page shows them and its
  // next save keeps them.
  SyncLibraryFromProfiles(library_, Working());
  Refresh();
}

void COptionDlg::OnExport() {
  std::optional<std::filesystem::path> chosen;
  const std::filesystem::path folder = environment_.programFolder / "config";
  if (!rules_.Run(ModalRules::Concern::kProfile,
                  [&] { chosen = Dialogs().ChooseExportFile(hwnd(), folder); }) ||
      !chosen) {
    return;
  }
  // Writes the working block to the chosen file; the result of ExportProfile is not checked.
  ExportProfile(Working(), *chosen, Files());
}

}  // namespace mouse::app
