#include "page_test_host.h"

#include "dist_folder.h"
#include "framework/message_loop.h"
#include "framework/window.h"
#include "option/buttons/win32/windows_keyboard_layout.h"
#include "option/skin/skin_colours.h"
#include "resources/option_resource_ids.h"
#include "settings/win32/module_text_source.h"

namespace mouse::app::testing {

// The main window's stand-in: a plain framework window that records what
// reaches it.
class PageTestHost::StandIn final : public framework::Window {
 public:
  std::vector<PostedRequest> received;

 protected:
  // Every message is appended before it is handled, including those the window sends itself, so
  // Requests sees the page's posts among them in arrival order.
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    received.push_back({message, wParam, lParam});
    switch (message) {
      // Fills the background with the skin's panel colour so pixel checks around a page see that
      // colour; returning 1 reports the background as erased.
      case WM_ERASEBKGND: {
        RECT client{};
        GetClientRect(hwnd(), &client);
        const framework::GdiBrush brush(CreateSolidBrush(skin::kPanelColour));
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush.get());
        return 1;
      }
      case WM_NCLBUTTONDOWN:
        return 0;  // a page's drag of the main window: recorded, not carried out
      default:
        return Window::OnMessage(message, wParam, lParam);
    }
  }
};

PageTestHost::PageTestHost()
    : block(std::make_unique<SettingsBlock>()),
      main_(std::make_unique<StandIn>()),
      skinFolder_(mouse::testing::DistFolder() / "Skins"),
      language_(LoadLibraryExW((mouse::testing::DistFolder() / "Lang.dll").c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE)),
      languageTexts_(std::make_unique<win32::ModuleTextSource>(language_.get())),
      keyboard_(std::make_unique<win32::WindowsKeyboardLayout>()),
      scrollBar_(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                                 MAKEINTRESOURCEW(MOUSE_RES_SCROLL_BAR),
                                                 IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {
  InitBlock(*block);
  ResetAllDefaults(*block);
  main_->Create({.title = L"Page test host",
                 .style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN,
                 .x = 0,
                 .y = 0,
                 .width = 770,
                 .height = 680});
  SetForegroundWindow(main_->hwnd());
  Pump(20);
}

PageTestHost::~PageTestHost() = default;

const TextSource& PageTestHost::Texts() const {
  // A test's own texts win while the pointer is set; the host does not own them.
  return texts != nullptr ? *texts : *languageTexts_;
}

HWND PageTestHost::MainWindow() const { return main_->hwnd(); }

const KeyboardLayout& PageTestHost::Keyboard() const { return *keyboard_; }

void PageTestHost::OpenWebPage(std::wstring_view address) { openedWebPages.emplace_back(address); }

bool PageTestHost::Show(OptionPage& page, AreaRect area) {
  if (!page.CreatePage(main_->hwnd())) {
    return false;
  }
  // Only moves and shows the page; SWP_NOSIZE keeps the size the page gave itself in CreatePage.
  SetWindowPos(page.hwnd(), HWND_TOP, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
  UpdateWindow(page.hwnd());
  Pump(20);
  return true;
}

std::vector<PostedRequest> PageTestHost::Requests(UINT message) const {
  std::vector<PostedRequest> matching;
  for (const PostedRequest& r : main_->received) {
    if (r.message == message) matching.push_back(r);
  }
  return matching;
}

void PageTestHost::ClearRequests() { main_->received.clear(); }

POINT PageTestHost::ScreenPoint(int x, int y) const {
  POINT point{x, y};
  ClientToScreen(main_->hwnd(), &point);
  return point;
}

void PageTestHost::Pump(DWORD milliseconds) { framework::WaitPumpingMessages(milliseconds); }

bool PageTestHost::PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  // True only when the wait ended as Stopped, that is through `done`; running out of time gives
  // false.
  return framework::WaitPumpingMessages(timeoutMs, done) == framework::WaitResult::Stopped;
}

std::optional<std::u16string> PageTestHost::ChooseProgram(std::u16string_view path,
                                                          std::size_t maxLength) {
  programRequests.emplace_back(path);
  programMaxLengths.push_back(maxLength);
  if (programAnswers.empty()) {
    return std::nullopt;
  }
  // Answers are taken front first, so queue order matches call order; a queued nullopt answers as
  // cancelled too.
  std::optional<std::u16string> answer = std::move(programAnswers.front());
  programAnswers.pop_front();
  return answer;
}

bool PageTestHost::ConfirmRestore() {
  ++restoreRequests;
  return NextRestoreAnswer();
}

bool PageTestHost::ConfirmSlotReset() {
  ++slotResetRequests;
  return NextRestoreAnswer();
}

// ConfirmRestore and ConfirmSlotReset draw from this one queue, in whatever order the page asks
// them.
bool PageTestHost::NextRestoreAnswer() {
  if (restoreAnswers.empty()) {
    return false;
  }
  const bool answer = restoreAnswers.front();
  restoreAnswers.pop_front();
  return answer;
}

}  // namespace mouse::app::testing
