// The page contract in the page test host: pages build from the host's
// skin, sit where the main window puts them, reach the host's main window
// with their requests, and every page of the main window fills its area.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "option/app/win32/page_factory.h"
#include "option/page_contract/page_skins.h"
#include "option/page_contract/page_types.h"
#include "option/page_contract/win32/page_templates.h"
#include "page_test_host.h"
#include "settings/coordination.h"
#include "support/lang/text_ids.h"

namespace mouse::app {
namespace {

using testing::PageTestHost;

// GetWindowRect gives screen coordinates, and MapWindowPoints with a null source converts them
// into the parent's client coordinates. It treats the RECT as two POINTs (left/top and
// right/bottom). The result can then be compared directly with the area the host placed the page
// in.
RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// A page that posts a request when the host asks it to refresh.
class EchoPage final : public OptionPage {
 public:
  explicit EchoPage(PageHost& host) : OptionPage(host, page_skins::Start()) {}
  // Posts kMsgShowTab with the current profile's CpiStep as wParam, or 99 when the host reports no
  // profile, and always 7 as lParam. The test can tell the two cases apart by wParam alone.
  void Refresh() override {
    const ProfileRecord* profile = Host().CurrentProfile();
    Host().PostToMain(kMsgShowTab, profile != nullptr ? profile->CpiStep : 99, 7);
  }
  // Makes the protected TextOf reachable, so the test can check that texts come from the host's
  // language module.
  std::wstring Caption(int id) const { return TextOf(id); }
};

TEST(PageContract, APageBuildsFromTheHostsSkinAndReachesTheMainWindow) {
  PageTestHost host;
  EchoPage page(host);
  ASSERT_TRUE(page.CreatePage(host.MainWindow()));
  EXPECT_FALSE(IsWindowVisible(page.hwnd())) << "pages are created hidden";
  EXPECT_EQ(GetParent(page.hwnd()), host.MainWindow());
  // The window made by CreatePage is destroyed here, so the visible window checked below is the
  // one Show gives the page.
  DestroyWindow(page.hwnd());

  ASSERT_TRUE(host.Show(page, kContentArea));
  EXPECT_TRUE(IsWindowVisible(page.hwnd()));
  const RECT placed = RectInParent(page.hwnd());
  EXPECT_EQ(placed.left, kContentArea.left);
  EXPECT_EQ(placed.top, kContentArea.top);
  // The placed size must equal the content area exactly, both width and height.
  EXPECT_EQ(placed.right - placed.left, kContentArea.width) << "the size of the start picture";
  EXPECT_EQ(placed.bottom - placed.top, kContentArea.height);
  EXPECT_TRUE(page.Shaped());

  EXPECT_EQ(page.Caption(kTextMainOk), L"OK") << "texts of the program folder's language module";

  // The first Refresh finds profile 2 and posts wParam 3 with lParam 7. The second finds no record
  // for profile 5, so CurrentProfile() gives null and it posts 99.
  host.block->CurrentProfile = 2;
  host.block->Profiles[2].CpiStep = 3;
  page.Refresh();
  host.block->CurrentProfile = 5;  // a profile index out of range reaches no record
  page.Refresh();
  // The requests are posted, not sent, so they reach the host's main window only while messages
  // are pumped. They are read back afterwards.
  host.Pump(20);
  const auto requests = host.Requests(kMsgShowTab);
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].wParam, 3u);
  EXPECT_EQ(requests[0].lParam, 7);
  EXPECT_EQ(requests[1].wParam, 99u);
}

TEST(PageContract, EveryPageOfTheMainWindowFillsItsAreaAndAnswersTheCallsBeforeItIsUsed) {
  PageTestHost host;
  // Each row's page comes from the same factory the main window uses. It is shown in its row's
  // area, and its background must match that area pixel for pixel.
  for (const MainPage& row : kMainPages) {
    const std::unique_ptr<OptionPage> page = CreateMainPage(row.id, host);
    ASSERT_NE(page, nullptr) << row.name;
    ASSERT_TRUE(host.Show(*page, row.area)) << row.name;
    EXPECT_EQ(page->BackgroundSize().cx, row.area.width) << row.name;
    EXPECT_EQ(page->BackgroundSize().cy, row.area.height) << row.name;
    EXPECT_TRUE(page->Shaped()) << row.name << ": the page takes the outline of its mask";
    // Calls before the user did anything hand out nothing and ask nothing.
    page->Refresh();
    page->ShowTab(1);
    page->StopCapture();
    EXPECT_FALSE(page->CapturedKey().has_value()) << row.name;
    ShowWindow(page->hwnd(), SW_HIDE);
  }
  // Pumping collects anything the pages posted during the calls above. Neither a show-tab nor an
  // assignment request may have come from a page that nobody used.
  host.Pump(20);
  EXPECT_TRUE(host.Requests(kMsgShowTab).empty());
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty());
}

TEST(PageContract, TemplatesMakeHiddenChildrenAndPopupsWithTheirEdit) {
  PageTestHost host;
  // Builds a modeless dialog from an in-memory template with a procedure that handles no message.
  // Only the template's own styles and controls show. The captureless lambda converts to a
  // DLGPROC.
  const auto make = [&](const DLGTEMPLATE* dialogTemplate, HWND parent) {
    return CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), dialogTemplate, parent,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
  };
  const HWND child = make(ChildPageTemplate(), host.MainWindow());
  ASSERT_NE(child, nullptr);
  EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_CHILD);
  EXPECT_FALSE(IsWindowVisible(child));
  DestroyWindow(child);

  // Both edit ids are tried. Each popup must hold an Edit with the id it was given and no control
  // with the other id.
  for (const WORD id : {WORD{1003}, WORD{1000}}) {
    const HWND popup = make(PopupWithEditTemplate(id), nullptr);
    ASSERT_NE(popup, nullptr);
    // Neither WS_CHILD nor WS_CAPTION: a top-level popup without a title bar.
    EXPECT_EQ(GetWindowLongW(popup, GWL_STYLE) & (WS_CHILD | WS_CAPTION), 0);
    wchar_t className[16] = {};
    GetClassNameW(GetDlgItem(popup, id), className, 16);
    EXPECT_STREQ(className, L"Edit") << id;
    EXPECT_EQ(GetDlgItem(popup, id == 1003 ? 1000 : 1003), nullptr);
    DestroyWindow(popup);
  }
}

TEST(PageContract, DialogKeysAreEnterEscapeAndSpaceInEveryKeyMessage) {
  struct Case {
    UINT message;
    WPARAM key;
    bool dialogKey;
  };
  // Enter, Escape and Space count in key-down, key-up and system-key messages alike. Other keys do
  // not count, nor do WM_CHAR or WM_COMMAND carrying the same wParam values.
  const Case cases[] = {
      {WM_KEYDOWN, VK_RETURN, true},   {WM_KEYUP, VK_ESCAPE, true},
      {WM_SYSKEYDOWN, VK_SPACE, true}, {WM_SYSKEYUP, VK_RETURN, true},
      {WM_KEYDOWN, 'A', false},        {WM_KEYDOWN, VK_TAB, false},
      {WM_CHAR, VK_RETURN, false},     {WM_COMMAND, VK_SPACE, false},
  };
  for (const Case& c : cases) {
    // Only message and wParam are filled; every other field of the MSG stays zero.
    MSG message{};
    message.message = c.message;
    message.wParam = c.key;
    EXPECT_EQ(IsDialogKey(message), c.dialogKey) << c.message << " " << c.key;
  }
}

}  // namespace
}  // namespace mouse::app
