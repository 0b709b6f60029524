// The setup program, its uninstaller and the portable archive as the
// installer tests use them. The test fixture (package_for_test.sh) has
// packaged a copy of the program folder the build assembled, with some of a
// user's files planted in it, and unpacked the portable archive; this names
// what it made, runs the programs and reads what an installation leaves
// behind: files, shortcuts, registry values and version information.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace mouse::testing {

inline constexpr const wchar_t* kProduct = L"TALVO Gaming Mouse";
// The product's version, as the build gave it to every program.
inline constexpr const wchar_t* kVersion = L"" MOUSE_VERSION;
inline constexpr const wchar_t* kUninstallKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TALVO Gaming Mouse";
inline constexpr const wchar_t* kRunKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// What the fixture made.
std::filesystem::path SetupProgram();
// The setup program of an earlier version (0.9.0), which shipped
// Retired.dll and Skins\retired_page.JPG besides this version's files.
std::filesystem::path OldSetupProgram();
inline constexpr const wchar_t* kRetiredFiles[] = {L"Retired.dll", L"Skins\\retired_page.JPG"};
// The program folder as it was packaged (the build's, plus a user's files).
std::filesystem::path PackagedFolder();
// The portable archive, unpacked.
std::filesystem::path UnpackedArchive();

// The files below `folder`, as paths relative to it.
std::set<std::filesystem::path> FilesBelow(const std::filesystem::path& folder);
// Whether a file of the program folder is the user's own data (settings,
// profiles, the virtual mouse's memory, leftovers of interrupted saves).
bool IsUserData(const std::filesystem::path& relative);
bool IsVirtualMouseFile(const std::filesystem::path& relative);
bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

// Runs a program and waits for it: its exit code, ~0 when it could not be
// started or did not end within `timeoutMs` (then it is ended).
DWORD RunAndWait(const std::filesystem::path& program, const std::wstring& arguments,
                 DWORD timeoutMs = 60000);
// Runs the setup program (this version's unless another is given) silently
// with `options` into `folder`.
DWORD RunSetup(const std::filesystem::path& folder, const std::wstring& options = L"",
               const std::filesystem::path& setup = SetupProgram());
// Runs the uninstaller of the installation in `folder` silently, as the
// user's uninstall entry does, and waits until it has finished (it copies
// itself away and goes on from there).
DWORD RunUninstaller(const std::filesystem::path& folder, const std::wstring& options = L"");

// A program started by a test and ended, if still running, by the test.
class Process {
 public:
  Process() = default;
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  bool Start(const std::filesystem::path& program, const std::wstring& arguments = L"");
  bool Running() const;
  bool WaitForExit(DWORD timeoutMs);

 private:
  HANDLE process_ = nullptr;
};

// The per-user Start-menu folder of the product.
std::filesystem::path MenuFolder();
struct Shortcut {
  std::filesystem::path Target;
  std::wstring Arguments;
};
std::optional<Shortcut> ReadShortcut(const std::filesystem::path& link);

// Option's macro library in the user's application-data folder.
std::filesystem::path MacroLibraryFile();

// HKEY_CURRENT_USER values; nothing when absent.
std::optional<std::wstring> UserRegistryText(const wchar_t* key, const wchar_t* value);
bool UserRegistryKeyExists(const wchar_t* key);
// Removes what an earlier, failed test may have left behind: the uninstall
// entry, the log-on start and the Start-menu folder.
void RemoveInstallationTraces();

// An initialisation-file value (the Windows profile functions).
std::wstring IniText(const std::filesystem::path& file, const wchar_t* section, const wchar_t* key);

// The version resource of a program or library: its fixed product version
// ("1.2.3.0"), empty without one, and one of its texts.
std::wstring ProductVersionOf(const std::filesystem::path& file);
std::wstring VersionTextOf(const std::filesystem::path& file, const wchar_t* name);

}  // namespace mouse::testing
