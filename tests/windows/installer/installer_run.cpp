/*
 * Helpers for the installer tests. They locate what the fixture produced beside the dist folder,
 * run the setup program, the uninstaller and other programs and wait for them, and read what an
 * installation leaves behind: files, Start-menu shortcuts, HKCU registry values, INI entries and
 * version resources. Every run goes through Launch and then Finish or Process. Launch starts the
 * program in its own folder. Finish closes the handle in every case and ends a process that
 * outlived its timeout. Failures come back as ~0 exit codes, empty strings, empty paths or empty
 * optionals rather than as errors.
 */
#include "installer_run.h"

#include <shlobj.h>
#include <shobjidl.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <iterator>
#include <vector>

#include "dist_folder.h"

namespace mouse::testing {

namespace {

// The fixture's folder is the sibling "installer-test" of the dist folder.
std::filesystem::path FixtureFolder() { return DistFolder().parent_path() / "installer-test"; }

std::wstring Lower(std::wstring text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
  return text;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Starts a program; the process handle, or nothing.
HANDLE Launch(const std::filesystem::path& program, const std::wstring& arguments,
              DWORD* processId = nullptr) {
  // The program is quoted so that a path with spaces stays one argument. The command line is a
  // mutable string because CreateProcessW may write into it.
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  if (!arguments.empty()) {
    commandLine += L" " + arguments;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // No handles are inherited and the working directory is the program's own folder; only the
  // process handle is kept, so the thread handle is closed at once.
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      program.parent_path().c_str(), &startup, &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  if (processId != nullptr) {
    *processId = process.dwProcessId;
  }
  return process.hProcess;
}

// Waits for a process and closes its handle; its exit code, ~0 when it had
// to be ended.
DWORD Finish(HANDLE process, DWORD timeoutMs) {
  // ~0 also stays when GetExitCodeProcess fails.
  DWORD exitCode = ~0u;
  if (WaitForSingleObject(process, timeoutMs) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process, &exitCode);
  } else {
    // A process that overran is ended with exit code ~0, then given up to 5 s to finish ending
    // before its handle is closed.
    TerminateProcess(process, ~0u);
    WaitForSingleObject(process, 5000);
  }
  CloseHandle(process);
  return exitCode;
}

// Takes one snapshot of all processes and returns those whose recorded parent id is `parent`; a
// failed snapshot gives an empty list.
std::vector<DWORD> ChildrenOf(DWORD parent) {
  std::vector<DWORD> children;
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  if (snapshot == INVALID_HANDLE_VALUE) {
    return children;
  }
  PROCESSENTRY32W entry{};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot, &entry); more;
       more = Process32NextW(snapshot, &entry)) {
    if (entry.th32ParentProcessID == parent) {
      children.push_back(entry.th32ProcessID);
    }
  }
  CloseHandle(snapshot);
  return children;
}

std::filesystem::path KnownFolder(int csidl) {
  wchar_t path[MAX_PATH] = {};
  // CSIDL_FLAG_CREATE creates the folder when absent; if the call fails, the zeroed buffer yields
  // an empty path.
  SHGetFolderPathW(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, path);
  return path;
}

}  // namespace

std::filesystem::path SetupProgram() {
  return FixtureFolder() / "package" /
         (std::wstring(L"TALVO-Gaming-Mouse-") + kVersion + L"-setup.exe");
}

std::filesystem::path OldSetupProgram() {
  return FixtureFolder() / "old-package" / L"TALVO-Gaming-Mouse-0.9.0-setup.exe";
}

std::filesystem::path PackagedFolder() { return FixtureFolder() / "dist"; }

std::filesystem::path UnpackedArchive() { return FixtureFolder() / "unpacked" / kProduct; }

// Only regular files are kept, relative to `folder`: folder\Skins\a.jpg becomes Skins\a.jpg. An
// error during the walk ends it and returns what was gathered so far.
std::set<std::filesystem::path> FilesBelow(const std::filesystem::path& folder) {
  std::set<std::filesystem::path> files;
  std::error_code error;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
       !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    if (it->is_regular_file()) {
      files.insert(it->path().lexically_relative(folder));
    }
  }
  return files;
}

bool IsUserData(const std::filesystem::path& relative) {
  const std::wstring path = Lower(relative.wstring());
  // Comparisons are on the lowercased path; rfind at position 0 tests the start, so
  // Config\Profile1.ini counts as user data.
  return path == L"config.ini" || path.rfind(L"config\\", 0) == 0 ||
         path == L"virtualmouse.flash" || path == L"virtualmouse.flash.bad" ||
         EndsWith(path, L".tmp");
}

bool IsVirtualMouseFile(const std::filesystem::path& relative) {
  const std::wstring path = Lower(relative.wstring());
  return path == L"virtualmouse.exe" || path == L"vmousectl.exe";
}

bool SameBytes(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  if (!first || !second) {
    return false;
  }
  // Both streams are compared to their ends, so files of different length differ; a file that
  // cannot be opened makes the result false.
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

DWORD RunAndWait(const std::filesystem::path& program, const std::wstring& arguments,
                 DWORD timeoutMs) {
  HANDLE process = Launch(program, arguments);
  return process == nullptr ? ~0u : Finish(process, timeoutMs);
}

DWORD RunSetup(const std::filesystem::path& folder, const std::wstring& options,
               const std::filesystem::path& setup) {
  // /D= comes last and is not quoted, spaces and all.
  return RunAndWait(setup, L"/S " + options + L" /D=" + folder.wstring());
}

DWORD RunUninstaller(const std::filesystem::path& folder, const std::wstring& options) {
  DWORD launcherId = 0;
  HANDLE launcher = Launch(folder / "uninstall.exe", L"/S " + options, &launcherId);
  if (launcher == nullptr) {
    return ~0u;
  }
  // The launcher gets 30 s; afterwards each process it started is waited on for up to 60 s. The
  // last child's code wins, and without children the launcher's own code is returned. The children
  // are found after the launcher has exited, by the parent id they recorded.
  const DWORD launcherCode = Finish(launcher, 30000);
  // The copy it started elsewhere does the work.
  DWORD exitCode = launcherCode;
  for (const DWORD child : ChildrenOf(launcherId)) {
    if (HANDLE copy = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, child)) {
      exitCode = Finish(copy, 60000);
    }
  }
  return exitCode;
}

Process::~Process() {
  if (process_ != nullptr) {
    if (Running()) {
      // A program still running when the test ends is ended with exit code 99.
      TerminateProcess(process_, 99);
      WaitForSingleObject(process_, 5000);
    }
    CloseHandle(process_);
  }
}

bool Process::Start(const std::filesystem::path& program, const std::wstring& arguments) {
  process_ = Launch(program, arguments);
  return process_ != nullptr;
}

bool Process::Running() const {
  // A zero-timeout wait that times out means the process has not yet ended.
  return process_ != nullptr && WaitForSingleObject(process_, 0) == WAIT_TIMEOUT;
}

bool Process::WaitForExit(DWORD timeoutMs) {
  // A Process that was never started counts as having exited.
  return process_ == nullptr || WaitForSingleObject(process_, timeoutMs) == WAIT_OBJECT_0;
}

std::filesystem::path MenuFolder() { return KnownFolder(CSIDL_PROGRAMS) / kProduct; }

std::optional<Shortcut> ReadShortcut(const std::filesystem::path& link) {
  // CoUninitialize runs only when this call succeeded, including when COM was already initialised
  // on the thread, so the calls stay balanced; a thread in another apartment mode is left
  // untouched.
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  std::optional<Shortcut> result;
  IShellLinkW* shellLink = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&shellLink)))) {
    IPersistFile* file = nullptr;
    if (SUCCEEDED(shellLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
      wchar_t target[MAX_PATH] = {};
      wchar_t arguments[1024] = {};
      if (SUCCEEDED(file->Load(link.c_str(), STGM_READ)) &&
          SUCCEEDED(shellLink->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
          SUCCEEDED(shellLink->GetArguments(arguments, 1024))) {
        result = Shortcut{target, arguments};
      }
      file->Release();
    }
    shellLink->Release();
  }
  if (SUCCEEDED(com)) {
    CoUninitialize();
  }
  return result;
}

std::filesystem::path MacroLibraryFile() {
  return KnownFolder(CSIDL_APPDATA) / "KORVANTIS" / "QM4821" / "config" / "sequence.dat";
}

std::optional<std::wstring> UserRegistryText(const wchar_t* key, const wchar_t* value) {
  wchar_t text[2048] = {};
  DWORD size = sizeof text;
  // RRF_RT_REG_SZ accepts only string values; a missing value, another type or one longer than the
  // 4096-byte buffer gives nothing.
  if (RegGetValueW(HKEY_CURRENT_USER, key, value, RRF_RT_REG_SZ, nullptr, text, &size) !=
      ERROR_SUCCESS) {
    return std::nullopt;
  }
  return std::wstring(text);
}

bool UserRegistryKeyExists(const wchar_t* key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS) {
    return false;
  }
  RegCloseKey(handle);
  return true;
}

void RemoveInstallationTraces() {
  // Each removal ignores failure, since the traces may well be absent.
  RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey);
  HKEY run = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &run) == ERROR_SUCCESS) {
    RegDeleteValueW(run, kProduct);
    RegCloseKey(run);
  }
  std::error_code ignored;
  std::filesystem::remove_all(MenuFolder(), ignored);
}

std::wstring IniText(const std::filesystem::path& file, const wchar_t* section,
                     const wchar_t* key) {
  wchar_t text[512] = {};
  // An absent key gives the empty default; longer values are cut to fit 512 characters.
  GetPrivateProfileStringW(section, key, L"", text, 512, file.c_str());
  return text;
}

namespace {

// Empty when the file has no version resource or it cannot be read.
std::vector<char> VersionResource(const std::filesystem::path& file) {
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  std::vector<char> data(size);
  if (size == 0 || !GetFileVersionInfoW(file.c_str(), 0, size, data.data())) {
    data.clear();
  }
  return data;
}

}  // namespace

std::wstring ProductVersionOf(const std::filesystem::path& file) {
  std::vector<char> data = VersionResource(file);
  VS_FIXEDFILEINFO* info = nullptr;
  UINT length = 0;
  if (data.empty() ||
      !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) ||
      length < sizeof *info) {
    return {};
  }
  return std::to_wstring(HIWORD(info->dwProductVersionMS)) + L"." +
         std::to_wstring(LOWORD(info->dwProductVersionMS)) + L"." +
         std::to_wstring(HIWORD(info->dwProductVersionLS)) + L"." +
         std::to_wstring(LOWORD(info->dwProductVersionLS));
}

std::wstring VersionTextOf(const std::filesystem::path& file, const wchar_t* name) {
  std::vector<char> data = VersionResource(file);
  struct Translation {
    WORD Language;
    WORD CodePage;
  }* translation = nullptr;
  UINT length = 0;
  if (data.empty() ||
      !VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation",
                      reinterpret_cast<void**>(&translation), &length) ||
      length < sizeof *translation) {
    return {};
  }
  wchar_t block[64];
  swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation->Language,
           translation->CodePage, name);
  wchar_t* text = nullptr;
  if (!VerQueryValueW(data.data(), block, reinterpret_cast<void**>(&text), &length) ||
      text == nullptr) {
    return {};
  }
  return text;
}

}  // namespace mouse::testing
