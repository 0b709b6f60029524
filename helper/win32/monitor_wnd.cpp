// CMonitorWnd: creation, shutdown, message dispatch, tray icon and Option.
#include "helper/win32/monitor_wnd.h"

#include <commctrl.h>
#include <shellapi.h>

#include "device/win32/debugger_log.h"
#include "framework/text.h"
#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/win32/apply_pointer_settings.h"
#include "settings/win32/program_folder_win.h"
#include "settings/win32/wide.h"
#include "support/lang/text_ids.h"

namespace mouse::win32 {

namespace {

constexpr wchar_t kWindowClass[] = L"MouseHelperMonitor";
// Session registration is tried at most this many times, kSessionRetryMs apart.
constexpr int kSessionAttempts = 10;
constexpr UINT kSessionRetryMs = 1000;

DebuggerLog& Log() {
  // Built on first use and then shared by both device links and DeviceTasks.
  static DebuggerLog log;
  return log;
}

using RegisterSessionFunction = BOOL(WINAPI*)(HWND, DWORD);

// Starts a program of the program folder with the shell's "open"; a program
// that is not there is skipped, so the shell never shows an error.
void OpenIfPresent(const std::filesystem::path& program) {
  // The error_code overload makes an unreadable path count as absent instead of throwing.
  std::error_code ignored;
  if (!std::filesystem::exists(program, ignored)) {
    return;
  }
  SHELLEXECUTEINFOW info{};
  info.cbSize = sizeof info;
  // SEE_MASK_FLAG_NO_UI keeps the shell from showing its own error dialog when a start fails.
  info.fMask = SEE_MASK_FLAG_NO_UI;
  info.lpVerb = L"open";
  // lpFile points into this string, which must therefore outlive the ShellExecuteExW call.
  const std::wstring file = program.wstring();
  info.lpFile = file.c_str();
  info.nShow = SW_SHOW;
  ShellExecuteExW(&info);
}

}  // namespace

CMonitorWnd::CMonitorWnd(bool openOptionOnStart)
    : openOptionOnStart_(openOptionOnStart), tray_(kTrayIconId, kMsgTrayNotify) {}

CMonitorWnd::~CMonitorWnd() { Destroy(); }

bool CMonitorWnd::CreateHidden() {
  framework::RegisterWindowClass({kWindowClass});
  framework::WindowParams params;
  params.className = kWindowClass;
  params.title = WidePtr(kHelperWindowTitle);
  // A popup window that nothing here shows. It exists to receive messages, timers and tray
  // callbacks.
  params.style = WS_POPUP;
  params.x = 100;
  params.y = 100;
  params.width = 100;
  params.height = 100;
  return Create(params);
}

std::wstring CMonitorWnd::Text(int id) const { return std::wstring(Wide(language_.Text(id))); }

void CMonitorWnd::FollowLanguage() {
  // The tip changes only when the language did and the icon is up. An icon added later gets the
  // current text through ShowTrayIcon.
  if (language_.Follow(programFolder_) && tray_.Shown()) {
    tray_.SetTip(Text(kTextTrayTip));
  }
}

bool CMonitorWnd::OnCreate(const CREATESTRUCTW&) {
  // COM is set up on this thread before any shell call, such as ShellExecuteExW in OpenIfPresent.
  com_ = std::make_unique<framework::ComInitializer>();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);

  programFolder_ = ProgramFolder();
  // The language is followed before anything reads texts, including the tray tip.
  language_.Follow(programFolder_);
  files_ =
      std::make_unique<ConfigurationFiles>(ConfigurationFiles{programFolder_, ansi_, pointers_});
  // Saves cut short when a program was ended in the middle of one.
  RemoveInterruptedSaves(*files_);

  wtsapi_.reset(LoadLibraryW(L"wtsapi32.dll"));
  // Registration runs after wtsapi32 is loaded. A failure to load ends it at once.
  RegisterSessionNotification(kSessionAttempts);

  HKEY mouseKey = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Mouse", 0, nullptr, REG_OPTION_NON_VOLATILE,
                  KEY_ALL_ACCESS, nullptr, &mouseKey, nullptr);
  mouseKey_.reset(mouseKey);

  hid_ = std::make_unique<HidgateLibrary>(programFolder_ / "hidgate.dll");

  // Defaults come first, and the saved configuration is then loaded over them.
  block_.Modify([this](SettingsBlock& b) {
    InitBlock(b);
    LoadConfiguration(b, *files_);
  });
  ReloadOsdSettings();

  shared_ = SharedBlock::Create();
  if (!shared_) {
    // Another Helper owns the shared block.
    return false;
  }
  // Another program holding the block mutex must not hold Helper up.
  shared_->SetWaitLimit(kBlockWaitLimitMs);
  // A null pointer means there is no shared view. Ran then counts every publish as done.
  mapping_ = std::make_unique<HelperMapping>(shared_->HasView() ? shared_.get() : nullptr);
  jobs_ = std::make_unique<JobQueue>();
  // mapping_, jobs_ and sync_ are built in this order because sync_ holds references to the other
  // two.
  sync_ = std::make_unique<SharedBlockSync>(
      *mapping_, *jobs_, [this] { return block_.Snapshot(); },
      [](unsigned message) {
        return framework::PostToWindowByTitle(WidePtr(kOptionWindowTitle), message);
      });
  // The first publish puts the loaded configuration into the shared block.
  PublishLater();

  // Two links share the abort flag: one for the worker's thread, the other for calls made on the
  // window thread.
  workerLink_ = std::make_unique<DeviceLink>(*hid_, clock_, state_.abortFlag, ansi_, &Log());
  windowLink_ = std::make_unique<DeviceLink>(*hid_, clock_, state_.abortFlag, ansi_, &Log());
  taskHost_ = std::make_unique<HelperTaskHost>(*files_, *sync_, displayShowsProfile_);
  tasks_ = std::make_unique<DeviceTasks>(*workerLink_, block_, *taskHost_, &Log());
  // A queued task is either run or, when it is dropped, handed to DeviceTasks::Drop.
  worker_ = std::make_unique<DeviceWorker>(
      state_, [this](int task, int parameter) { tasks_->Run(task, parameter); },
      [this](int task, int parameter) { tasks_->Drop(task, parameter); });
  worker_->Start();
  // started_ lets OnDestroy skip ShutDown when creation ended before the worker started.
  started_ = true;

  // WS_EX_TOOLWINDOW keeps the window off the taskbar.
  SetWindowLongPtrW(hwnd(), GWL_EXSTYLE, GetWindowLongPtrW(hwnd(), GWL_EXSTYLE) | WS_EX_TOOLWINDOW);
  icon_.reset(static_cast<HICON>(
      LoadImageW(framework::ProgramInstance(), MAKEINTRESOURCEW(kHelperIconResource), IMAGE_ICON,
                 GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));

  // Device notices and arrivals come back as the two messages dispatched in OnMessage.
  hid_->OpenDevMonitor(reinterpret_cast<WindowHandle>(hwnd()), kMsgDeviceNotice, kMsgDeviceArrival);
  const bool opened = hid_->OpenFeatureDevice();
  if (opened) {
    SetTimer(kProfileWatchTimer, kProfileWatchPeriodMs);
    // A one-shot timer: OnTimer kills it on its first tick and queues a full read.
    SetTimer(kReadBackTimer, kReadBackDelayMs);
    ShowTrayIcon();
    if (openOptionOnStart_) {
      // With Option opened at start, device info is read first, on the window thread, so the
      // firmware version and mouse type are stored before Option looks.
      ReadDeviceInfoNow();
      OnCustomizer();
    }
  }
  state_.connectionState = opened ? kConnected : 0;
  // The Device key in the settings section records whether the mouse was found.
  WriteDeviceKey(opened ? 1 : 0);
  ApplyCurrentPointerSettings();
  StartOutsidePrograms();
  return true;
}

void CMonitorWnd::RegisterSessionNotification(int attemptsLeft) {
  // Nothing happens without wtsapi32 or once the attempts are used up.
  if (!wtsapi_ || attemptsLeft <= 0) {
    return;
  }
  const auto registerSession = reinterpret_cast<RegisterSessionFunction>(
      reinterpret_cast<void*>(GetProcAddress(wtsapi_.get(), "WTSRegisterSessionNotification")));
  // A missing export ends the attempts. Only a call that fails is tried again.
  if (registerSession == nullptr || registerSession(hwnd(), 0)) {
    return;
  }
  // Try again a little later, without holding up the window.
  RunAfter(kSessionRetryTimer, kSessionRetryMs,
           [this, attemptsLeft] { RegisterSessionNotification(attemptsLeft - 1); });
}

void CMonitorWnd::ReadDeviceInfoNow() {
  DeviceInfo info{};
  // The read goes through the window's own link and blocks the window thread until it returns.
  windowLink_->ReadDeviceInfo(info);
  WriteConfigInt(*files_, kSettingSection, u"FWVersion", info.firmwareVersion);
  block_.Modify([&](SettingsBlock& b) { b.MouseType = info.mouseType; });
}

void CMonitorWnd::StartOutsidePrograms() {
  OpenIfPresent(programFolder_ / "OSD.exe");
  // Each applet that is missing from the Applets folder is skipped.
  for (const char* applet : {"Sysmeter.exe", "Mailwatch.EXE", "Callpop.exe", "Chatpop.exe"}) {
    OpenIfPresent(programFolder_ / "Applets" / applet);
  }
}

void CMonitorWnd::WriteDeviceKey(int value) {
  WriteConfigInt(*files_, kSettingSection, u"Device", value);
}

void CMonitorWnd::OnDestroy() {
  if (started_) {
    ShutDown();
  }
}

void CMonitorWnd::ShutDown() {
  // Cleared first, so a second OnDestroy does nothing.
  started_ = false;
  // The worker stops first (its running task is abandoned at its next wait)
  // so that nothing it still sends can follow the report below, and the two
  // threads never address the mouse at once.
  worker_->Quit();
  // The job queue stops after the worker. A running job finishes, queued publishes and
  // announcements are dropped, and a take waiting on the block mutex ends at its next check of
  // Stopping.
  jobs_->Stop();
  // The flag was for the worker's task; the poll below must not see it.
  state_.abortFlag = 0;
  // Tell the mouse that the host software is gone, whatever Helper was
  // doing: a mouse plugged in a moment ago (still given time to start) is
  // not open yet, and hears it all the same.
  if (state_.connectionState != kConnected) {
    hid_->OpenFeatureDevice();
  }
  if (windowLink_) {
    // The report goes through the window thread's link, since the worker has stopped.
    windowLink_->SendHostPresence(false);
  }
  // The timers are killed so that no tick reaches a worker that has quit.
  KillTimer(kProfileWatchTimer);
  KillTimer(kReadBackTimer);
  KillTimer(kArrivalTimer);
  framework::PostToWindowByTitle(WidePtr(kOptionWindowTitle), WM_CLOSE);
  framework::PostToWindowByTitle(WidePtr(kOsdWindowTitle), WM_CLOSE);
  // Each applet window that exists is asked to close, like Option and the display.
  for (const char16_t* applet : kAppletWindowTitles) {
    framework::PostToWindowByTitle(WidePtr(applet), WM_CLOSE);
  }
  hid_->CloseDevMonitor();
  hid_->CloseFeatureDevice();
  // Unregistering needs the same library that registration used.
  if (wtsapi_) {
    using Unregister = BOOL(WINAPI*)(HWND);
    const auto unregister = reinterpret_cast<Unregister>(
        reinterpret_cast<void*>(GetProcAddress(wtsapi_.get(), "WTSUnRegisterSessionNotification")));
    if (unregister != nullptr) {
      unregister(hwnd());
    }
  }
  tray_.Remove();
}

LRESULT CMonitorWnd::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kMsgTrayNotify:
      return OnSystrayNotify(lParam);
    case kMsgApplySettings:
      OnApplyAllSetting(wParam);
      // Option keeps the user's language in config.ini; the tray follows
      // it from the next apply on.
      FollowLanguage();
      return 0;
    case kMsgCopySharedBlock:
      OnCopyRequest(false);
      return 0;
    case kMsgCopyAndApplyPointer:
      OnCopyRequest(true);
      return 0;
    case kMsgSharedBlockTaken:
      OnSharedBlockTaken();
      return 0;
    case kMsgDeviceNotice:
      OnDeviceNotice(MakeDeviceNotice(wParam, lParam));
      return 0;
    case kMsgDeviceArrival:
      OnDeviceNotice(ArrivalNotice(wParam));
      return 0;
    case WM_COPYDATA:
      OnCopyData(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
      // TRUE tells the sender that the data was handled.
      return TRUE;
    case WM_DEVICECHANGE:
    // These are answered TRUE without further handling.
    case 1327:
      return TRUE;
    case 1274:
      return 0;
    default:
      // Every other message goes to the base window.
      return Window::OnMessage(message, wParam, lParam);
  }
}

void CMonitorWnd::OnTimer(UINT_PTR id) {
  if (id == kProfileWatchTimer) {
    ProfileWatch();
  } else if (id == kReadBackTimer) {
    // Killed on its first tick, so the full read runs only once from this timer.
    KillTimer(kReadBackTimer);
    worker_->Post(kTaskReadAll, 0);
  }
}

bool CMonitorWnd::OnCommand(WORD id, WORD, HWND) {
  if (id == kCommandOpenOption) {
    OnCustomizer();
    return true;
  }
  if (id == kCommandExit) {
    // Exit posts WM_CLOSE, so the window closes through its usual path once the menu returns.
    Post(WM_CLOSE);
    return true;
  }
  return false;
}

void CMonitorWnd::ShowTrayIcon() { tray_.Add(hwnd(), icon_.get(), Text(kTextTrayTip)); }

LRESULT CMonitorWnd::OnSystrayNotify(LPARAM mouseMessage) {
  switch (mouseMessage) {
    case WM_LBUTTONDOWN: {
      // A left click brings Helper's last active popup forward, if it has one. The hidden window
      // itself is never shown.
      HWND popup = GetLastActivePopup(hwnd());
      if (popup != nullptr && popup != hwnd()) {
        if (IsIconic(popup)) {
          ShowWindow(popup, SW_RESTORE);
        }
        SetForegroundWindow(popup);
        SetActiveWindow(popup);
      }
      break;
    }
    case WM_LBUTTONDBLCLK:
      framework::DebugPrint(L"OnSystrayNotify WM_LBUTTONDBLCLK\n");
      OnCustomizer();
      break;
    case WM_RBUTTONDOWN:
      ShowTrayMenu();
      break;
    default:
      break;
  }
  return 0;
}

void CMonitorWnd::ShowTrayMenu() {
  FollowLanguage();
  // The window is brought to the foreground before TrackPopupMenu so that the menu closes when the
  // user clicks elsewhere.
  SetForegroundWindow(GetLastActivePopup(hwnd()));
  framework::MenuHandle menu(CreatePopupMenu());
  AppendMenuW(menu.get(), MF_STRING, kCommandOpenOption, Text(kTextTrayOpen).c_str());
  // The Open item is the default item, shown in bold.
  SetMenuDefaultItem(menu.get(), kCommandOpenOption, FALSE);
  AppendMenuW(menu.get(), MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu.get(), MF_STRING, kCommandExit, Text(kTextTrayExit).c_str());
  POINT cursor{};
  GetCursorPos(&cursor);
  TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, cursor.x, cursor.y, 0,
                 hwnd(), nullptr);
  // WM_NULL is posted after TrackPopupMenu returns, which lets the menu close properly the next
  // time it is shown.
  Post(WM_NULL);
}

void CMonitorWnd::OnCustomizer() {
  framework::DebugPrint(L"CMonitorWnd OnCustomizer\n");
  // An existing Option window is restored and brought forward instead of a second copy being
  // started.
  HWND option = framework::FindWindowByTitle(WidePtr(kOptionWindowTitle));
  if (option != nullptr) {
    framework::DebugPrint(L"CMonitorWnd OnCustomizer hWnd!=NULL\n");
    if (IsIconic(option)) {
      ShowWindow(option, SW_SHOWNORMAL);
    }
    SetForegroundWindow(option);
    SetActiveWindow(option);
    return;
  }
  framework::DebugPrint(L"CMonitorWnd OnCustomizer hWnd==NULL\n");
  // When Option.exe is missing, nothing opens and no error is shown.
  OpenIfPresent(programFolder_ / "Option.exe");
}

}  // namespace mouse::win32
