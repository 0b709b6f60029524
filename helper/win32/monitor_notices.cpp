// CMonitorWnd: the mouse's notices, texts for the display, and switching
// profiles by the foreground program.
#include <windows.h>

#include <iterator>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "framework/text.h"
#include "helper/program_match.h"
#include "helper/win32/media_command.h"
#include "helper/win32/monitor_wnd.h"
#include "helper/win32/run_program.h"
#include "helper/win32/tilt_scroll.h"
#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/win32/wide.h"

namespace mouse::win32 {

namespace {

// The executable name (file name and extension) of the process that owns
// the foreground window; nothing when it cannot be found or read (the
// processes of other users, for example). One question about one process,
// not a snapshot of all of them.
std::optional<std::u16string> ForegroundProgram() {
  DWORD processId = 0;
  // processId starts at 0, so a lookup that finds no owner reads as no process.
  GetWindowThreadProcessId(GetForegroundWindow(), &processId);
  if (processId == 0) {
    return std::nullopt;
  }
  // The limited query right is all QueryFullProcessImageNameW needs.
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
  if (process == nullptr) {
    return std::nullopt;
  }
  // length goes in as the buffer size in characters and comes back as the length of the name
  // without its terminator.
  wchar_t path[MAX_PATH * 2];
  DWORD length = static_cast<DWORD>(std::size(path));
  const BOOL named = QueryFullProcessImageNameW(process, 0, path, &length);
  // The handle is closed before the result is checked, so both paths release it.
  CloseHandle(process);
  if (!named) {
    return std::nullopt;
  }
  // Only the file name is kept, so it compares directly with the name taken from a GameFile.
  return ExecutableName(Utf16(std::wstring_view(path, length)));
}

}  // namespace

void CMonitorWnd::OnDeviceNotice(std::uint32_t notice) {
  // HandleNotice only changes the block and lists effects. CarryOut runs those effects after
  // Modify has returned.
  const effect::Effects effects =
      block_.Modify([&](SettingsBlock& b) { return HandleNotice(b, notice, Flags()); });
  CarryOut(effects);
}

void CMonitorWnd::OnCopyData(const COPYDATASTRUCT* data) {
  // A WM_COPYDATA without data is ignored.
  if (data == nullptr) {
    return;
  }
  CarryOut(HandleDisplayText(data->lpData, data->cbData, state_.connectionState == kConnected));
}

void CMonitorWnd::CarryOut(const effect::Effects& effects) {
  // Effects run in the order listed. An effect type that has no branch here does nothing.
  for (const effect::Effect& next : effects) {
    std::visit(
        [this](const auto& e) {
          using E = std::decay_t<decltype(e)>;
          if constexpr (std::is_same_v<E, effect::PublishBlock>) {
            // The publish is queued on the job thread, because another program may hold the block
            // mutex for a long time.
            PublishLater();
          } else if constexpr (std::is_same_v<E, effect::WriteConfig>) {
            UpdateIniFile(files_->ConfigIni(), ansi_,
                          [&](IniDocument& doc) { doc.SetString(e.section, e.key, e.value); });
          } else if constexpr (std::is_same_v<E, effect::ApplyProfilePointers>) {
            // The pointer settings are written before they are applied, as in SwitchProfile.
            WriteCurrentPointerSettings();
            ApplyCurrentPointerSettings();
          } else if constexpr (std::is_same_v<E, effect::PostToOption>) {
            PostToOptionLater(e.message);
          } else if constexpr (std::is_same_v<E, effect::PostToDisplay>) {
            framework::PostToWindowByTitle(WidePtr(kOsdWindowTitle), kMsgOsdShow, e.wParam,
                                           static_cast<LPARAM>(e.lParam));
          } else if constexpr (std::is_same_v<E, effect::TiltScroll>) {
            // The speed is read when the tilt happens, so a profile switch just before it takes
            // effect.
            const int speed = block_.Modify(
                [](SettingsBlock& b) { return b.Profiles[b.CurrentProfile].TiltSpeed; });
            TiltScroll(e.direction, speed);
          } else if constexpr (std::is_same_v<E, effect::RunProgram>) {
            // The snapshot holds the profile record steady while the assigned program is started.
            const auto snapshot = block_.Snapshot();
            RunAssignedProgram(e.button, snapshot->Profiles[snapshot->CurrentProfile]);
          } else if constexpr (std::is_same_v<E, effect::MediaCommand>) {
            const int player = block_.Modify(
                [](SettingsBlock& b) { return b.Profiles[b.CurrentProfile].MediaOption; });
            // winampToggle_ lives in the window, so the Winamp play/pause state carries over from
            // one media command to the next.
            MediaCommand(e.code, e.release, player, hwnd(), winampToggle_);
          } else if constexpr (std::is_same_v<E, effect::OpenOption>) {
            // Posted rather than called, so Option opens through OnCommand after the remaining
            // effects have run.
            Post(WM_COMMAND, kCommandOpenOption);
          } else if constexpr (std::is_same_v<E, effect::DeviceArrived>) {
            OnArrival();
          } else if constexpr (std::is_same_v<E, effect::DeviceRemoved>) {
            OnRemoval();
          }
        },
        next);
  }
}

void CMonitorWnd::ProfileWatch() {
  // Most users tie no program to a profile: then there is nothing to look
  // up every two seconds.
  if (!block_.Modify([](SettingsBlock& b) { return AnyProfileNamesAProgram(b); })) {
    return;
  }
  const auto program = ForegroundProgram();
  // Nothing comes back for an unknown program or for one whose profile is already current.
  // Example: profile 2 names x.exe and profile 0 is current; x.exe in front switches to 2, and the
  // next tick finds 2 current and does nothing.
  const auto profile =
      block_.Modify([&](SettingsBlock& b) { return ProfileToSwitchTo(b, program); });
  if (profile) {
    SwitchProfile(*profile);
  }
}

void CMonitorWnd::SwitchProfile(int profile) {
  block_.Modify([&](SettingsBlock& b) { b.CurrentProfile = profile; });
  // Both the publish and the Option message go through the job thread. The message is announced
  // only after this publish has run, so Option reloads a block that holds the new profile.
  PublishLater();
  // The mouse hears of the new current profile through a worker task.
  worker_->Post(kTaskSendCurrentProfile, 0);
  WriteCurrentPointerSettings();
  ApplyCurrentPointerSettings();
  PostToOptionLater(kMsgProfileChanged);
  // displayShowsProfile_ follows the display's ProfileFlag, which ReloadOsdSettings sets.
  if (displayShowsProfile_) {
    PostProfileToDisplay(profile);
  }
}

}  // namespace mouse::win32
