#include "system_run.h"

#include <shellapi.h>

#include "settings/configuration.h"
#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/profile_file.h"
#include "settings/win32/registry_pointer_store.h"
#include "settings/win32/shared_block.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::testing {

namespace {

constexpr UINT kTrayIconId = 102;
// The limit StartHelper gives Helper's window to appear.
constexpr DWORD kHelperStartMs = 10000;

}  // namespace

SystemRun::SystemRun() : mouse_(vmouse::testing::VirtualMouseRun::Contents::ProgramFolder) {}

// EndHelper returns at once when Helper was never started, so a run that only used the mouse ends
// cleanly here too.
SystemRun::~SystemRun() {
  EndHelper();
  mouse_.Stop();
}

bool SystemRun::StartHelper(const std::wstring& arguments) {
  // The copied folder is Helper's working directory as well as where its program comes from.
  if (!StartProcess(Folder() / "Helper.exe", arguments, Folder(), helper_)) {
    return false;
  }
  // A started process is not enough: true only once a window titled kHelperWindowTitle exists,
  // within 10 s.
  return PumpUntil([this] { return HelperWindow() != nullptr; }, kHelperStartMs);
}

bool SystemRun::StartWithReadBack() {
  if (!mouse_.Start()) {
    return false;
  }
  Option();
  return StartHelper() && WaitForOption(kMsgReadBackDone, 1, 40000);
}

HWND SystemRun::HelperWindow() const {
  return FindWindowW(nullptr, win32::WidePtr(kHelperWindowTitle));
}

bool SystemRun::HelperRunning() const {
  // A zero-time wait gives WAIT_TIMEOUT only while the process is alive; a null handle means no
  // Helper was started or EndHelper already closed it.
  return helper_.hProcess != nullptr && WaitForSingleObject(helper_.hProcess, 0) == WAIT_TIMEOUT;
}

bool SystemRun::WaitForHelperExit(DWORD timeoutMs) {
  return helper_.hProcess == nullptr || PumpUntil([this] { return !HelperRunning(); }, timeoutMs);
}

DWORD SystemRun::RunSecondHelper(const std::wstring& arguments, DWORD timeoutMs) {
  return RunPumping(Folder() / "Helper.exe", arguments, Folder(), timeoutMs);
}

void SystemRun::EndHelper() {
  if (helper_.hProcess == nullptr) {
    return;
  }
  // Helper is first asked to leave with kCommandExit and given 15 s; only then is it terminated
  // with exit code 99 and given 5 s more. The handle is closed and cleared in every case, so a
  // second call does nothing.
  if (HelperRunning()) {
    if (HWND window = HelperWindow()) {
      PostMessageW(window, WM_COMMAND, kCommandExit, 0);
    }
    if (!WaitForHelperExit(15000)) {
      TerminateProcess(helper_.hProcess, 99);
      WaitForSingleObject(helper_.hProcess, 5000);
    }
  }
  CloseHandle(helper_.hProcess);
  helper_.hProcess = nullptr;
}

RecordingWindow& SystemRun::Option() {
  // Created once and kept for the whole run, so the messages it records add up across calls.
  if (!option_) {
    option_ =
        std::make_unique<RecordingWindow>(L"OptionStandIn", win32::WidePtr(kOptionWindowTitle),
                                          WS_OVERLAPPEDWINDOW | WS_VISIBLE, 200, 200, 300, 200);
  }
  return *option_;
}

std::size_t SystemRun::OptionReceived(UINT message) { return Option().Of(message).size(); }

bool SystemRun::WaitForOption(UINT message, std::size_t count, DWORD timeoutMs) {
  return PumpUntil([&] { return OptionReceived(message) >= count; }, timeoutMs);
}

IniDocument SystemRun::Config() const {
  return LoadIniFile(Folder() / "config.ini", win32::WindowsCodePage());
}

int SystemRun::ConfigInt(std::u16string_view key) const {
  // -99 is the default GetInt is given for this key.
  return Config().GetInt(kSettingSection, key, -99);
}

SettingsBlock SystemRun::LoadedConfiguration() const {
  const win32::WindowsCodePage ansi;
  win32::RegistryPointerStore pointers;
  SettingsBlock block;
  // The block is initialised before loading, so fields the files leave alone keep their start
  // values; pointer settings come through the registry store as in Option's own loading.
  InitBlock(block);
  LoadConfiguration(block, ConfigurationFiles{Folder(), ansi, pointers});
  return block;
}

bool SystemRun::TrayIconShown() const {
  // Changing nothing on an icon succeeds only when the icon exists.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof data;
  data.hWnd = HelperWindow();
  data.uID = kTrayIconId;
  // Without a Helper window there is nothing to ask for, so the shell is not called.
  return data.hWnd != nullptr && Shell_NotifyIconW(NIM_MODIFY, &data);
}

std::wstring SystemRun::DisplayText() const {
  HWND display = FindWindowW(nullptr, win32::WidePtr(kOsdWindowTitle));
  if (display == nullptr) {
    return {};
  }
  // Notices are top-level MouseOsdNotice windows owned by the display window; the first visible
  // one gives the text, at most 511 characters with the 512-character buffer.
  for (HWND panel = FindWindowExW(nullptr, nullptr, L"MouseOsdNotice", nullptr); panel != nullptr;
       panel = FindWindowExW(nullptr, panel, L"MouseOsdNotice", nullptr)) {
    if (GetWindow(panel, GW_OWNER) == display && IsWindowVisible(panel)) {
      wchar_t text[512] = {};
      GetWindowTextW(panel, text, 512);
      return text;
    }
  }
  return {};
}

void SystemRun::WriteProfile(int index, const std::function<void(ProfileRecord&)>& change) const {
  // Starts from profile `index`'s defaults, so `change` only sets what a test cares about; index 2
  // ends up in config/Default2.gmp, the config folder created if missing.
  ProfileRecord profile{};
  ResetProfileDefaults(profile, index);
  change(profile);
  std::filesystem::create_directories(Folder() / "config");
  WriteProfileFile(profile, Folder() / "config" / ("Default" + std::to_string(index) + ".gmp"),
                   win32::WindowsCodePage());
}

SettingsBlock SystemRun::SharedBlock() const {
  SettingsBlock block;
  InitBlock(block);
  // When Helper has published no block, the values InitBlock set come back.
  if (auto shared = win32::SharedBlock::Open()) {
    shared->CopyOut(block);
  }
  return block;
}

std::vector<std::string> SystemRun::MouseDump() {
  return vmouse::testing::Lines(mouse_.Ctl(L"dump").Output);
}

bool SystemRun::WaitForReadBack() {
  // Default4.gmp is the last profile file the read-back's save writes, so its presence marks the
  // end; 800 ms more pumping then gives the save time to finish, the comma expression keeping the
  // result true.
  return PumpUntil([&] { return std::filesystem::exists(Folder() / "config" / "Default4.gmp"); },
                   40000) &&
         (PumpMessages(800), true);
}

int ByteOf(const std::string& line, std::size_t index) {
  // Each byte takes three characters, two hex digits and a space: index 2 of "05 03 01" reads
  // characters 6 and 7, "01", which gives 1.
  return std::stoi(line.substr(index * 3, 2), nullptr, 16);
}

bool StartProcess(const std::filesystem::path& program, const std::wstring& arguments,
                  const std::filesystem::path& folder, PROCESS_INFORMATION& process) {
  // The program path is quoted so a folder with spaces stays one argument; the string is non-const
  // because CreateProcessW may write into its command line buffer.
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  if (!arguments.empty()) {
    commandLine += L" " + arguments;
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.c_str(), &startup, &process)) {
    return false;
  }
  // Only the process handle is kept; callers wait on and close that one.
  CloseHandle(process.hThread);
  process.hThread = nullptr;
  return true;
}

DWORD RunPumping(const std::filesystem::path& program, const std::wstring& arguments,
                 const std::filesystem::path& folder, DWORD timeoutMs) {
  PROCESS_INFORMATION process{};
  if (!StartProcess(program, arguments, folder, process)) {
    return ~0u;
  }
  // ~0 stands for both a failed start and a timeout; the exit code is read only after the process
  // has signalled its end.
  DWORD exitCode = ~0u;
  if (PumpUntil([&] { return WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; },
                timeoutMs)) {
    GetExitCodeProcess(process.hProcess, &exitCode);
  } else {
    // A program still running at the limit is terminated with 99, yet ~0 is what the caller gets
    // back.
    TerminateProcess(process.hProcess, 99);
  }
  CloseHandle(process.hProcess);
  return exitCode;
}

}  // namespace mouse::testing
