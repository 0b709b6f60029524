#include "option_window_fixture.h"

#include <utility>

#include "dist_folder.h"
#include "framework/message_loop.h"
#include "framework/text.h"
#include "option/page_contract/page_skins.h"
#include "option/skin/skin_files.h"
#include "settings/configuration.h"
#include "settings/coordination.h"
#include "settings/ini_file.h"
#include "settings/win32/wide.h"
#include "settings/win32/windows_code_page.h"

namespace mouse::app::testing {

// --- ScriptedFileDialogs ---

std::optional<std::filesystem::path> ScriptedFileDialogs::Answer(
    std::deque<std::optional<std::filesystem::path>>& answers) {
  // `whileOpen` runs before the queue is checked, even when no answer is queued. This lets a test
  // act while the dialog counts as open.
  if (whileOpen) {
    whileOpen();
  }
  if (answers.empty()) {
    return std::nullopt;
  }
  // Answers are used in order, each only once, and an empty queue gives nullopt.
  auto answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

std::optional<std::filesystem::path> ScriptedFileDialogs::ChooseExportFile(
    HWND, const std::filesystem::path& folder) {
  // Records the folder each export or import dialog was given. The program dialog records none.
  folders.push_back(folder);
  return Answer(exportAnswers);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::ChooseImportFile(
    HWND, const std::filesystem::path& folder) {
  folders.push_back(folder);
  return Answer(importAnswers);
}

std::optional<std::filesystem::path> ScriptedFileDialogs::ChooseProgramFile(HWND) {
  return Answer(programAnswers);
}

// --- RecordingPage ---

void RecordingPage::Refresh() {
  log_.push_back(name_ + ".Refresh");
  // Saves the library size at the moment of Refresh, so a test can check what the page saw then.
  librarySizeAtRefresh = Host().Library().size();
}

void RecordingPage::ShowRecord(int slot, const MacroKeyInfo& record) {
  log_.push_back(name_ + ".ShowRecord");
  shownSlot = slot;
  // Keeps a copy of the last record shown.
  shown = record;
}

void RecordingPage::ShowTab(int shownTab) {
  log_.push_back(name_ + ".ShowTab");
  tab = shownTab;
}

std::optional<AssignmentMessage> RecordingPage::StopCapture() {
  log_.push_back(name_ + ".StopCapture");
  // Returns the value a test queued in `stopped` only once; later calls get nullopt until a new
  // value is queued.
  return std::exchange(stopped, std::nullopt);
}

void RecordingPage::Applied() { log_.push_back(name_ + ".Applied"); }

void RecordingPage::Discarded() {
  // Before the pages go: the page's window is still there.
  log_.push_back(name_ + (hwnd() != nullptr ? ".Discarded" : ".Discarded after its window"));
}

// --- OptionWindowTest ---

class OptionWindowTest::NoPointers final : public PointerStore {
 public:
  // Open returns null for every id, so no pointer settings are available to the window or to
  // LoadFiles.
  std::unique_ptr<PointerKey> Open(PointerKeyId) override { return nullptr; }
};

OptionWindowTest::OptionWindowTest() : pointers_(std::make_unique<NoPointers>()) {
  const std::filesystem::path dist = mouse::testing::DistFolder();
  environment_.programFolder = folder_.path();
  environment_.skinFolder = dist / "Skins";
  environment_.languageModule = dist / "Lang.dll";
  environment_.macroLibraryFile = folder_.path() / "sequence.dat";
  environment_.fileDialogs = &dialogs_;
  environment_.pointers = pointers_.get();
  environment_.findHelper = [this] { return helper_ ? helper_->hwnd() : nullptr; };
  environment_.createPage = [this](MainPageId id, PageHost& host) {
    return MakeRecordingPage(id, host);
  };
}

OptionWindowTest::~OptionWindowTest() {
  window_.reset();
  helper_.reset();
  shared_.reset();
  Pump(10);
}

void OptionWindowTest::StartHelper(const SettingsBlock& block) {
  shared_ = win32::SharedBlock::Create();
  ASSERT_NE(shared_, nullptr);
  ASSERT_TRUE(shared_->CopyIn(block));
  helper_ = std::make_unique<mouse::testing::RecordingWindow>(
      L"HelperStandIn", win32::WidePtr(kHelperWindowTitle), WS_POPUP, 0, 0, 10, 10);
}

// StartHelper must have run, because `shared_` is used without a check.
void OptionWindowTest::Publish(const SettingsBlock& block) { ASSERT_TRUE(shared_->CopyIn(block)); }

SettingsBlock OptionWindowTest::Shared() const {
  SettingsBlock block{};
  shared_->CopyOut(block);
  return block;
}

std::unique_ptr<OptionPage> OptionWindowTest::MakeRecordingPage(MainPageId id, PageHost& host) {
  const MainPage& row = MainPageOf(id);
  auto page = std::make_unique<RecordingPage>(host, row.skinSet(), row.name, log_);
  // Keeps the latest page built for each id, indexed by the id's value.
  recorded_[static_cast<std::size_t>(id)] = page.get();
  return page;
}

void OptionWindowTest::StopHelperWindow() { helper_.reset(); }

std::vector<mouse::testing::Received> OptionWindowTest::AppliesReceived(size_t count) {
  // Option saves the files before it posts the request, which can take a
  // while on a busy machine.
  PumpUntil([&] { return helper_->Of(kMsgApplySettings).size() >= count; });
  return helper_->Of(kMsgApplySettings);
}

bool OptionWindowTest::OpenWindow(bool waitForHiddenPages) {
  // Each call builds a new window from `environment_`, so changes to it must be made before this
  // call.
  window_ = std::make_unique<COptionDlg>(environment_);
  if (!window_->CreateModeless(nullptr)) {
    return false;
  }
  // UpdateWindow forces the first paint, which starts building the hidden pages.
  ShowWindow(window_->hwnd(), SW_SHOW);
  UpdateWindow(window_->hwnd());
  if (!waitForHiddenPages) {
    return true;
  }
  // The pages hidden at start follow the first paint, one at a time (a
  // busy machine takes its time).
  return PumpUntil([this] { return window_->HiddenPagesBuilt(); }, 30000);
}

void OptionWindowTest::Click(int key) {
  skin::CBitmapBtn* control = window_->Control(key);
  ASSERT_NE(control, nullptr) << key;
  ASSERT_NE(control->hwnd(), nullptr) << key;
  // Acts like a button press: WM_COMMAND with BN_CLICKED and the button's window in lParam, with 0
  // as the control id.
  PostToMain(WM_COMMAND, MAKEWPARAM(0, BN_CLICKED), reinterpret_cast<LPARAM>(control->hwnd()));
}

std::wstring OptionWindowTest::CaptionOf(int key) {
  skin::CBitmapBtn* control = window_->Control(key);
  return control != nullptr ? framework::WindowText(control->hwnd()) : L"<none>";
}

std::wstring OptionWindowTest::TipOf(int key) {
  const skin::CBitmapBtn* control = window_->Control(key);
  if (control == nullptr) return L"<none>";
  // Once the tooltip window exists, tool 1 gives the text it shows. Before that, the text stored
  // on the button is used.
  return control->Tooltip().created() ? control->Tooltip().ToolText(control->hwnd(), 1)
                                      : control->TooltipText();
}

// The key must name an existing control, because Control's result is used without a check.
bool OptionWindowTest::Checked(int key) { return window_->Control(key)->Checked != 0; }

bool OptionWindowTest::Enabled(int key) {
  return IsWindowEnabled(window_->Control(key)->hwnd()) != FALSE;
}

void OptionWindowTest::PostToMain(UINT message, WPARAM wParam, LPARAM lParam) {
  PostMessageW(Main(), message, wParam, lParam);
  Pump(30);
  // A pump ends once its time is up, also with messages waiting (the pages
  // built after the first paint take long on a busy machine): go on until
  // the message, and whatever it posted in turn, has been handled.
  PumpUntil(
      [] {
        // PM_NOREMOVE only looks at the queue. The loop ends when this thread has no messages
        // waiting, or after 5 s.
        MSG waiting{};
        return PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE) == FALSE;
      },
      5000);
}

namespace {

// There is one watch for the whole process. A new OnNextDialog replaces the previous owner, action
// and timer.
struct DialogWatch {
  HWND main = nullptr;
  std::function<void(HWND)> action;
  UINT_PTR timer = 0;
};
DialogWatch watch;

// Looks through this thread's windows for the first visible, enabled window of the standard dialog
// class that `main` owns. Returns null if there is none.
HWND FindOwnedDialog(HWND main) {
  struct Search {
    HWND main;
    HWND found;
  } search{main, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        // The buffer holds 15 characters plus the terminator. Longer class names are cut off, but
        // "#32770" fits.
        wchar_t name[16] = {};
        GetClassNameW(window, name, 16);
        if (window != s->main && lstrcmpW(name, L"#32770") == 0 && IsWindowVisible(window) &&
            IsWindowEnabled(window) && GetWindow(window, GW_OWNER) == s->main) {
          s->found = window;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void CALLBACK WatchForDialog(HWND, UINT, UINT_PTR, DWORD) {
  const HWND dialog = FindOwnedDialog(watch.main);
  // Until such a dialog appears, each tick does nothing and the timer keeps running.
  if (dialog == nullptr || !watch.action) {
    return;
  }
  KillTimer(nullptr, watch.timer);
  watch.timer = 0;
  // The action is moved out and the watch cleared before it runs. This lets the action call
  // OnNextDialog again without having its new watch wiped out.
  auto action = std::move(watch.action);
  watch.action = nullptr;
  action(dialog);
}

}  // namespace

void OnNextDialog(HWND owner, std::function<void(HWND dialog)> action) {
  if (watch.timer != 0) {
    KillTimer(nullptr, watch.timer);
  }
  watch.main = owner;
  watch.action = std::move(action);
  // A thread timer with no window fires every 20 ms, but only while messages are pumped, for
  // example by a modal dialog's loop.
  watch.timer = SetTimer(nullptr, 0, 20, WatchForDialog);
}

HWND DialogControl(HWND dialog, const std::u16string& iniName, int key) {
  const IniDocument ini =
      LoadIniFile(mouse::testing::DistFolder() / "Skins" / std::wstring(win32::Wide(iniName)),
                  win32::WindowsCodePage());
  // The skin item is named by the key in decimal; for example, key 12 reads item "12".
  const std::string digits = std::to_string(key);
  const skin::SkinItem item = skin::ReadSkinItem(ini, std::u16string(digits.begin(), digits.end()));
  // The centre of the item's rectangle is taken as a point in the dialog's client area.
  const POINT centre{(item.rect.left + item.rect.right) / 2,
                     (item.rect.top + item.rect.bottom) / 2};
  const HWND control = ChildWindowFromPointEx(dialog, centre, CWP_SKIPINVISIBLE);
  // ChildWindowFromPointEx returns the dialog itself when no visible child covers the point, so
  // that case becomes null.
  return control != dialog ? control : nullptr;
}

void PostKey(HWND window, UINT message, WPARAM key) {
  // Repeat count 1. For a release, bits 30 and 31 are also set, marking the key as previously down
  // and now going up.
  const LPARAM flags = message == WM_KEYUP || message == WM_SYSKEYUP ? 0xC0000001 : 1;
  PostMessageW(window, message, key, flags);
}

void SetEditText(HWND dialog, int editId, const std::wstring& text) {
  SetWindowTextW(GetDlgItem(dialog, editId), text.c_str());
}

std::wstring EditText(HWND dialog, int editId) {
  return framework::WindowText(GetDlgItem(dialog, editId));
}

void ClickButton(HWND button) {
  // Posts to the parent as the button would, with control id 0 and the button's window in lParam.
  PostMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(0, BN_CLICKED),
               reinterpret_cast<LPARAM>(button));
}

void OptionWindowTest::Pump(DWORD milliseconds) { framework::WaitPumpingMessages(milliseconds); }

bool OptionWindowTest::PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  // True only when `done` returned true before the timeout.
  return framework::WaitPumpingMessages(timeoutMs, done) == framework::WaitResult::Stopped;
}

SettingsBlock OptionWindowTest::LoadFiles() const {
  const win32::WindowsCodePage ansi;
  SettingsBlock block{};
  // The block is initialised before loading. Each call reads the files from disk again, so it
  // shows what was actually saved.
  InitBlock(block);
  LoadConfiguration(block, ConfigurationFiles{folder_.path(), ansi, *pointers_});
  return block;
}

}  // namespace mouse::app::testing
