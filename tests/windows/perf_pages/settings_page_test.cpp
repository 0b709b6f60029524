// The settings page in the page test host: the restore of the factory
// settings only after confirmation, the web page through the host's
// launcher, Enter, Escape and Space that change nothing, and its texts.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "option/pages/win32/dlg_setting.h"
#include "page_input.h"
#include "page_test_host.h"
#include "settings/coordination.h"
#include "skin_test_support.h"

namespace mouse::pages {
namespace {

using app::testing::PageTestHost;
using testing::ClickCentre;
using testing::WindowPixels;

// host is declared before page, so it is constructed first; the page is built with a reference to
// it.
class SettingsPage : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(host.Show(page)); }

  PageTestHost host;
  CDlgSetting page{host};
};

TEST_F(SettingsPage, RestoreAsksFirstAndRequestsTheDefaultsOnlyWhenConfirmed) {
  // The host's answers to the confirmation in order: the first restore is refused and the second
  // is confirmed.
  host.restoreAnswers = {false, true};
  ClickCentre(page.RestoreButton().hwnd());
  ASSERT_TRUE(host.PumpUntil([&] { return host.restoreRequests == 1; }));
  // Pumping a little longer lets a late assignment request arrive before its absence is checked.
  host.Pump(50);
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty()) << "cancelled: nothing is restored";

  ClickCentre(page.RestoreButton().hwnd());
  ASSERT_TRUE(host.PumpUntil([&] { return !host.Requests(kMsgAssignment).empty(); }));
  host.Pump(50);
  const auto requests = host.Requests(kMsgAssignment);
  ASSERT_EQ(requests.size(), 1u);
  // Restoring is requested as one kMsgAssignment request with wParam 0 and lParam 0.
  EXPECT_EQ(requests[0].wParam, 0u);
  EXPECT_EQ(requests[0].lParam, 0);
  EXPECT_EQ(host.restoreRequests, 2);
  EXPECT_EQ(page.RestoreButton().Text, L"Restore") << "text 1110";
}

TEST_F(SettingsPage, TheWebPageButtonOpensTheBuildsAddressThroughTheHost) {
  ClickCentre(page.WebPageButton().hwnd());
  ASSERT_TRUE(host.PumpUntil([&] { return !host.openedWebPages.empty(); }));
  host.Pump(30);
  ASSERT_EQ(host.openedWebPages.size(), 1u);
  EXPECT_EQ(host.openedWebPages[0], WebPageAddress());
  // rfind at position 0 returns 0 only when the address begins with "http".
  EXPECT_EQ(std::wstring(WebPageAddress()).rfind(L"http", 0), 0u);
  EXPECT_EQ(host.restoreRequests, 0);
}

TEST_F(SettingsPage, EnterEscapeAndSpaceChangeNothing) {
  // Every confirmation would be accepted, so any press of the button would show up as a restore
  // request.
  host.restoreAnswers = {true, true, true};
  SetFocus(page.RestoreButton().hwnd());
  host.Pump(20);
  ASSERT_EQ(GetFocus(), page.RestoreButton().hwnd());
  for (const WORD key : {VK_SPACE, VK_RETURN, VK_ESCAPE}) {
    skin::testing::TypeKey(key);
  }
  host.Pump(100);
  EXPECT_EQ(host.restoreRequests, 0) << "the focused button was not pressed";
  EXPECT_TRUE(host.Requests(kMsgAssignment).empty());
  EXPECT_TRUE(IsWindow(page.hwnd()));
  EXPECT_TRUE(IsWindowVisible(page.hwnd()));
}

TEST_F(SettingsPage, PaintsTheVersionsTheModelAndItsLabels) {
  UpdateWindow(page.hwnd());
  host.Pump(30);
  const WindowPixels pixels(page.hwnd());
  struct Case {
    const char* what;
    RECT area;
    COLORREF colour;
  };
  // Each area is in the page's client coordinates and is paired with the colour its text or fill
  // is expected to have.
  const Case cases[] = {
      {"versions and model", {170, 12, 240, 54}, RGB(0xFD, 0xFD, 0xFD)},
      {"labels", {16, 10, 120, 52}, RGB(0x5B, 0x5B, 0x5B)},
      {"restore heading", {76, 106, 200, 122}, RGB(0x5B, 0x5B, 0x5B)},
      {"explanation", {76, 126, 422, 161}, RGB(0xFD, 0xFD, 0xFD)},
      {"web page line", {16, 244, 230, 260}, RGB(0xFD, 0xFD, 0xFD)},
  };
  for (const Case& c : cases) {
    // More than 20 pixels within 12 per channel must be found. Counting pixels across an area,
    // rather than checking exact points, allows for small shifts in font rendering.
    EXPECT_GT(pixels.CountNear(c.area, c.colour, 12), 20) << c.what;
  }
}

}  // namespace
}  // namespace mouse::pages
