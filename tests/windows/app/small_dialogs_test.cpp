// The restore confirmation and the program chooser on their own, over the
// page test host's main window: how each one ends, and what it hands back.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "option/app/win32/dlg_prog_sel.h"
#include "option/app/win32/dlg_rename.h"
#include "option/app/win32/dlg_restore.h"
#include "option_window_fixture.h"
#include "page_test_host.h"

namespace mouse::app::testing {
namespace {

// Of the five ways to end the dialog, only the OK button returns IDOK. Enter is expected to leave
// the dialog open.
TEST(RestoreDialog, OnlyItsOkButtonConfirms) {
  PageTestHost host;
  enum class End { kOk, kCancel, kClose, kEscape, kEnterThenClose };
  struct Case {
    const char* what;
    End end;
    INT_PTR result;
  };
  const Case cases[] = {{"OK", End::kOk, IDOK},
                        {"cancel", End::kCancel, IDCANCEL},
                        {"close button", End::kClose, IDCANCEL},
                        {"Escape", End::kEscape, IDCANCEL},
                        {"Enter confirms nothing", End::kEnterThenClose, IDCANCEL}};
  for (const Case& c : cases) {
    // Each case gets a new dialog, so no ending carries over into the next one.
    CDlgRestore dialog(host);
    bool openAfterEnter = false;
    // The callback gets the dialog's window once it is up, while DoModal below is still waiting
    // for it to end.
    OnNextDialog(host.MainWindow(), [&](HWND window) {
      switch (c.end) {
        case End::kOk:
          ClickButton(dialog.OkButton());
          break;
        case End::kCancel:
          ClickButton(dialog.CancelButton());
          break;
        case End::kClose:
          ClickButton(dialog.CloseButton());
          break;
        case End::kEscape:
          PostKey(window, WM_KEYDOWN, VK_ESCAPE);
          break;
        case End::kEnterThenClose:
          // Enter is posted and pumped for 50 ms, then the dialog's visibility is recorded. The
          // close button then ends the dialog so that DoModal can return.
          PostKey(window, WM_KEYDOWN, VK_RETURN);
          PageTestHost::Pump(50);
          openAfterEnter = IsWindowVisible(window) != FALSE;
          ClickButton(dialog.CloseButton());
          break;
      }
    });
    EXPECT_EQ(dialog.DoModal(host.MainWindow()), c.result) << c.what;
    if (c.end == End::kEnterThenClose) {
      EXPECT_TRUE(openAfterEnter);
    }
    // Shaped() must hold after every ending, including the cancelled ones.
    EXPECT_TRUE(dialog.Shaped()) << c.what;
  }
}

TEST(RenameDialog, ActsWhenEnterOrEscapeGoesDownNeverWhenItIsReleased) {
  PageTestHost host;
  struct Case {
    const char* what;
    WPARAM key;
    INT_PTR result;
    std::u16string name;
  };
  const Case cases[] = {{"Enter", VK_RETURN, IDOK, u"Typed"},
                        {"Escape", VK_ESCAPE, IDCANCEL, u"Old"}};
  for (const Case& c : cases) {
    CDlgRename dialog(host);
    dialog.NameText = u"Old";
    std::u16string afterRelease;
    OnNextDialog(host.MainWindow(), [&](HWND window) {
      // The edit gets text that differs from NameText. The result then shows whether the dialog
      // took the typed text ("Typed") or kept the old one ("Old").
      SetEditText(window, CDlgRename::kEditId, L"Typed");
      // Releases of both keys first: they do nothing.
      PostKey(dialog.Edit(), WM_KEYUP, VK_RETURN);
      PostKey(dialog.Edit(), WM_KEYUP, VK_ESCAPE);
      PageTestHost::Pump(50);
      // The text is read after the releases and before the key is pressed down. Any change by then
      // could only have come from a release.
      afterRelease = dialog.NameText;
      PostKey(dialog.Edit(), WM_KEYDOWN, c.key);
    });
    EXPECT_EQ(dialog.DoModal(host.MainWindow()), c.result) << c.what;
    EXPECT_EQ(afterRelease, u"Old") << c.what << ": a release took the text";
    // Enter takes the typed text. Escape leaves NameText as it was given.
    EXPECT_EQ(dialog.NameText, c.name) << c.what;
  }
  {  // An empty edit is handed back empty; the caller decides.
    CDlgRename dialog(host);
    dialog.NameText = u"Old";
    OnNextDialog(host.MainWindow(), [&](HWND window) {
      // The edit is emptied and OK is clicked. The expectation is IDOK with an empty name, not a
      // refusal.
      SetEditText(window, CDlgRename::kEditId, L"");
      ClickButton(dialog.OkButton());
    });
    EXPECT_EQ(dialog.DoModal(host.MainWindow()), IDOK);
    EXPECT_EQ(dialog.NameText, u"");
  }
}

TEST(ProgramChooser, HandsBackTheTypedOrBrowsedPathWithinItsLimit) {
  PageTestHost host;
  std::deque<std::optional<std::filesystem::path>> browsed;
  // Each browse call takes the next queued answer. When the queue is empty, it answers nullopt, as
  // a cancelled browse would.
  const auto browse = [&](HWND) {
    auto answer = browsed.empty() ? std::nullopt : browsed.front();
    if (!browsed.empty()) browsed.pop_front();
    return answer;
  };
  // This path is 3 + 300 + 4 = 307 characters, longer than the 259-character limit set below.
  const std::wstring longPath = L"C:\\" + std::wstring(300, L'x') + L".exe";

  {  // The path given is shown; Enter hands back what was typed.
    CDlgProgSel dialog(host, browse);
    dialog.SetPath(u"C:\\old.exe");
    std::wstring shown;
    OnNextDialog(host.MainWindow(), [&](HWND window) {
      shown = EditText(window, CDlgProgSel::kEditId);
      SetEditText(window, CDlgProgSel::kEditId, L"C:\\Games\\new.exe");
      PostKey(dialog.Edit(), WM_KEYDOWN, VK_RETURN);
    });
    // RunModal returns 1 when the dialog is accepted. The cancelling endings below must return
    // something else.
    EXPECT_EQ(dialog.RunModal(host.MainWindow()), 1);
    EXPECT_EQ(shown, L"C:\\old.exe");
    EXPECT_EQ(dialog.GetPath(), u"C:\\Games\\new.exe");
  }
  {  // Browsing: a path longer than the limit is not taken, a fitting one is.
    CDlgProgSel dialog(host, browse);
    dialog.SetMaxLength(259);
    browsed = {std::filesystem::path(longPath), std::filesystem::path(L"D:\\fits.exe")};
    std::wstring afterLong, afterFitting;
    OnNextDialog(host.MainWindow(), [&](HWND window) {
      ClickButton(dialog.BrowseButton());
      PageTestHost::Pump(50);
      // The first browse answers the 307-character path. The edit stays empty because the path is
      // refused, and the dialog started with no path.
      afterLong = EditText(window, CDlgProgSel::kEditId);
      ClickButton(dialog.BrowseButton());
      PageTestHost::Pump(50);
      // The second browse answers a path that fits, and it is taken into the edit.
      afterFitting = EditText(window, CDlgProgSel::kEditId);
      ClickButton(dialog.OkButton());
    });
    EXPECT_EQ(dialog.RunModal(host.MainWindow()), 1);
    EXPECT_EQ(afterLong, L"");
    EXPECT_EQ(afterFitting, L"D:\\fits.exe");
    EXPECT_EQ(dialog.GetPath(), u"D:\\fits.exe");
  }
  {  // A path handed in longer than the limit never comes back longer.
    CDlgProgSel dialog(host, browse);
    dialog.SetMaxLength(259);
    // The 307-character path is widened to u16string one wchar_t at a time and handed in past the
    // limit.
    dialog.SetPath(std::u16string(longPath.begin(), longPath.end()));
    OnNextDialog(host.MainWindow(), [&](HWND) { PostKey(dialog.Edit(), WM_KEYDOWN, VK_RETURN); });
    EXPECT_EQ(dialog.RunModal(host.MainWindow()), 1);
    // Enter accepts whatever the edit shows. The path handed back must still be 259 characters or
    // fewer.
    EXPECT_LE(dialog.GetPath().size(), 259u);
  }
  // 0 is the cancel button, 1 the close button and 2 Escape. None of them may return 1.
  for (const int end : {0, 1, 2}) {  // cancel, close, Escape: cancelled
    CDlgProgSel dialog(host, browse);
    OnNextDialog(host.MainWindow(), [&](HWND) {
      if (end == 0) ClickButton(dialog.CancelButton());
      if (end == 1) ClickButton(dialog.CloseButton());
      if (end == 2) PostKey(dialog.Edit(), WM_KEYDOWN, VK_ESCAPE);
    });
    EXPECT_NE(dialog.RunModal(host.MainWindow()), 1) << end;
  }
}

}  // namespace
}  // namespace mouse::app::testing
