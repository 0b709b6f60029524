// The skinned list (hover, icons, right button, in-place editing) and the
// skinned popup menu with its frame, on real windows.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "framework/text.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/ex_menu.h"
#include "option/skin/win32/list_box_ex.h"
#include "option/skin/win32/menu_frame_hook.h"
#include "option/skin/win32/skin_messages.h"
#include "skin_test_support.h"

namespace mouse::skin {
namespace {

using namespace mouse::skin::testing;

// kBack is both the list's background and the colour the tests expect wherever nothing is drawn.
constexpr COLORREF kBack = kPanelColour;
constexpr COLORREF kHover = RGB(0x2C, 0x2C, 0x2C);
constexpr COLORREF kRed = RGB(230, 20, 20);

class ListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateAt(100, 100, 400, 300));
    // Parks the cursor away from the list, so no item starts out hovered.
    MoveMouseTo({5, 700});
    // 4096 is the list's control id; the owner messages checked below carry it in lParam.
    Make(list_, 4096, {20, 20, 200, 200});
    for (const wchar_t* name : {L"Alpha", L"Bravo", L"Charlie", L"Delta"}) list_.AddItem(name);
    // Drops the messages gathered during setup, so each test sees only its own.
    host_.Clear();
  }

  void Make(CListBoxEx& list, UINT id, const RECT& rect) {
    ASSERT_TRUE(list.Create(host_.hwnd(), rect, id, WS_CHILD | WS_VISIBLE | LBS_NOTIFY));
    list.BackColor = kBack;
    list.HoverColor = kHover;
    list.HighlightColor = RGB(0x9B, 0x1F, 0x1F);
    list.TextColor = list.HighlightTextColor = RGB(255, 255, 255);
  }

  std::vector<HostWindow::Received> Committed() const {
    return host_.Of(kListItemCommittedMessage);
  }

  void Type(const wchar_t* text) {
    // VkKeyScanW's low byte is the virtual key. The shift state in the high byte is dropped, so
    // only characters typed without Shift come through, which is why the texts are lowercase
    // letters and digits.
    for (const wchar_t* c = text; *c != 0; ++c) TypeKey(static_cast<WORD>(VkKeyScanW(*c) & 0xFF));
  }

  HostWindow host_;
  CListBoxEx list_;
};

TEST_F(ListTest, HoverHighlightsTheItemUnderTheMouse) {
  // Items are 18 pixels tall, so y = 18 * 2 + 9 is the middle of item 2.
  MoveMouseTo(ScreenPoint(list_.hwnd(), 100, 18 * 2 + 9));
  MoveMouseTo(ScreenPoint(list_.hwnd(), 101, 18 * 2 + 9));
  EXPECT_EQ(list_.HoveredItem(), 2);
  UpdateWindow(list_.hwnd());
  EXPECT_EQ(WindowPixel(list_.hwnd(), 170, 18 * 2 + 1), kHover);
  EXPECT_EQ(WindowPixel(list_.hwnd(), 170, 18 * 1 + 1), kBack);
  MoveMouseTo(ScreenPoint(host_.hwnd(), 300, 250));
  // Moving into the host clears the hover; PumpUntil waits up to a second for that.
  PumpUntil([&] { return list_.HoveredItem() == -1; }, 1000);
  EXPECT_EQ(list_.HoveredItem(), -1);
  UpdateWindow(list_.hwnd());
  EXPECT_EQ(WindowPixel(list_.hwnd(), 170, 18 * 2 + 1), kBack);
}

TEST_F(ListTest, IconsAreDrawnWithBlackTransparent) {
  // An 11 x 14 icon: a red bar on black.
  list_.SetIconBitmap(
      141, MakePicture(11, 14, [](int x, int) { return x >= 4 && x < 7 ? kRed : RGB(0, 0, 0); }));
  list_.AddItem(L"A press", MAKELONG(141, 1));
  list_.AddItem(L"Indented", 1);
  UpdateWindow(list_.hwnd());
  const int top = 18 * 4;
  // The icon starts 5 pixels in and 2 below the item's top. x 10 is icon column 5, inside the red
  // bar; x 6 is icon column 1, which is black, so the background shows there.
  EXPECT_EQ(WindowPixel(list_.hwnd(), 5 + 5, top + 2 + 6), kRed);
  EXPECT_EQ(WindowPixel(list_.hwnd(), 5 + 1, top + 2 + 6), kBack) << "black is left out";
  // Item data 1 indents the text without an icon.
  bool textNearLeft = false;
  // Item 5 is Indented; its columns 0 to 20 must show only background, so its text starts at 5 +
  // 16 or later.
  for (int x = 0; x < 5 + 16; ++x) {
    for (int y = 18 * 5; y < 18 * 6; ++y) {
      textNearLeft |= WindowPixel(list_.hwnd(), x, y) != kBack;
    }
  }
  EXPECT_FALSE(textNearLeft);
}

TEST_F(ListTest, RightButtonTellsTheOwner) {
  ClickAt({0, 0});  // somewhere else first
  MoveMouseTo(ScreenPoint(list_.hwnd(), 50, 10));
  RightDown();
  RightUp();
  Pump(30);
  const auto presses = host_.Of(kListRightButtonMessage);
  ASSERT_EQ(presses.size(), 1u);
  // wParam is the index of the item under the press, item 0 at y 10.
  EXPECT_EQ(presses[0].wParam, 0u);
  EXPECT_EQ(presses[0].lParam, 4096);
}

TEST_F(ListTest, NewItemCommittedWithEnterIsReportedOnce) {
  list_.BeginAddItem();
  ASSERT_TRUE(list_.Editing());
  // BeginAddItem adds the empty new item straight away, so the count is already 5 while editing.
  EXPECT_EQ(list_.Count(), 5);
  Type(L"abc");
  TypeKey(VK_RETURN);
  Pump(30);
  EXPECT_FALSE(list_.Editing());
  EXPECT_EQ(list_.Count(), 5);
  EXPECT_EQ(list_.ItemText(4), L"abc");
  EXPECT_EQ(SendMessageW(list_.hwnd(), LB_GETCURSEL, 0, 0), 4);
  const auto committed = Committed();
  // Closing the edit also moves focus; that focus change must not report the commit a second time.
  ASSERT_EQ(committed.size(), 1u) << "one commit, also through the focus change";
  EXPECT_EQ(committed[0].wParam, 4u);
  EXPECT_EQ(committed[0].lParam, 4096);
}

TEST_F(ListTest, NewItemWithoutTextOrCancelledIsRemoved) {
  // Enter with no text and Escape with text both take the new item out again, leaving 4, and
  // report nothing.
  for (const WORD key : {WORD{VK_RETURN}, WORD{VK_ESCAPE}}) {
    list_.BeginAddItem();
    if (key == VK_ESCAPE) Type(L"xyz");
    TypeKey(key);
    Pump(30);
    EXPECT_FALSE(list_.Editing());
    EXPECT_EQ(list_.Count(), 4) << key;
  }
  EXPECT_TRUE(Committed().empty());
}

TEST_F(ListTest, EditingAnExistingItemKeepsItsDataAndEscapeRestoresIt) {
  list_.InsertItem(1, L"120 ms", MAKELONG(143, 3));
  SendMessageW(list_.hwnd(), LB_SETCURSEL, 1, 0);
  // BeginEditSelected returns the low word of the item's data, here the icon id 143.
  EXPECT_EQ(list_.BeginEditSelected(), 143);
  RECT edit{};
  GetWindowRect(list_.EditWindow(), &edit);
  MapWindowPoints(nullptr, list_.hwnd(), reinterpret_cast<POINT*>(&edit), 2);
  EXPECT_EQ(edit.left, 16 + 5) << "right of the icon";
  EXPECT_NE(GetWindowLongW(list_.EditWindow(), GWL_STYLE) & ES_NUMBER, 0);
  Type(L"250");
  TypeKey(VK_RETURN);
  Pump(30);
  EXPECT_EQ(list_.ItemText(1), L"250");
  // The commit changes only the text; the item data stays as it was.
  EXPECT_EQ(SendMessageW(list_.hwnd(), LB_GETITEMDATA, 1, 0), MAKELONG(143, 3));
  ASSERT_EQ(Committed().size(), 1u);
  EXPECT_EQ(Committed()[0].wParam, 1u);

  // Escape leaves an existing item as it was; so does an empty commit.
  host_.Clear();
  SendMessageW(list_.hwnd(), LB_SETCURSEL, 1, 0);
  list_.BeginEditSelected();
  Type(L"999");
  TypeKey(VK_ESCAPE);
  SendMessageW(list_.hwnd(), LB_SETCURSEL, 1, 0);
  list_.BeginEditSelected();
  // Backspace empties the edit. Committing an empty text to an existing item leaves it as it was
  // and sends no message.
  TypeKey(VK_BACK);
  TypeKey(VK_RETURN);
  Pump(30);
  EXPECT_EQ(list_.Count(), 5);
  EXPECT_EQ(list_.ItemText(1), L"250");
  EXPECT_TRUE(Committed().empty());

  SendMessageW(list_.hwnd(), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(list_.BeginEditSelected(), -1) << "nothing selected: no edit";
  EXPECT_FALSE(list_.Editing());
}

TEST_F(ListTest, FocusLossCommitsOnce) {
  list_.BeginAddItem();
  Type(L"late");
  // Moving focus to the host is enough to commit the typed text.
  SetFocus(host_.hwnd());
  Pump(30);
  EXPECT_FALSE(list_.Editing());
  EXPECT_EQ(list_.ItemText(4), L"late");
  EXPECT_EQ(Committed().size(), 1u);
}

TEST_F(ListTest, ChangesUnderAnOpenEditCancelIt) {
  struct Case {
    const char* label;
    std::function<void(CListBoxEx&)> change;
    int count;
  };
  // Each change closes the edit without a commit and destroys its window, and the new item goes
  // too. Deleting item 0 takes 5 items to 4, then dropping the new item leaves 3; hiding or
  // disabling leaves the original 4.
  const Case cases[] = {
      {"Emptied", [](CListBoxEx& l) { SendMessageW(l.hwnd(), LB_RESETCONTENT, 0, 0); }, 0},
      {"Hidden", [](CListBoxEx& l) { ShowWindow(l.hwnd(), SW_HIDE); }, 4},
      {"Disabled", [](CListBoxEx& l) { EnableWindow(l.hwnd(), FALSE); }, 4},
      {"ItemDeleted", [](CListBoxEx& l) { SendMessageW(l.hwnd(), LB_DELETESTRING, 0, 0); }, 3},
  };
  for (const Case& c : cases) {
    CListBoxEx list;
    Make(list, 4097, {220, 20, 380, 200});
    for (const wchar_t* name : {L"a", L"b", L"c", L"d"}) list.AddItem(name);
    list.BeginAddItem();
    ASSERT_TRUE(list.Editing()) << c.label;
    Type(L"new");
    const HWND edit = list.EditWindow();
    c.change(list);
    Pump(30);
    EXPECT_FALSE(list.Editing()) << c.label;
    EXPECT_FALSE(IsWindow(edit)) << c.label;
    EXPECT_EQ(list.Count(), c.count) << c.label;
    // Each case's list is destroyed before the next one is made at the same place and with the
    // same id.
    list.Destroy();
  }
  EXPECT_TRUE(Committed().empty());
}

TEST_F(ListTest, OnlyOneEditInTheWholeProgram) {
  CListBoxEx other;
  Make(other, 4097, {220, 20, 380, 200});
  other.AddItem(L"x");
  list_.BeginAddItem();
  ASSERT_TRUE(list_.Editing());
  // While list_ is editing, other can neither add nor edit. Its count stays 1 because no empty
  // item is added.
  other.BeginAddItem();
  SendMessageW(other.hwnd(), LB_SETCURSEL, 0, 0);
  EXPECT_EQ(other.BeginEditSelected(), -1);
  EXPECT_FALSE(other.Editing());
  EXPECT_EQ(other.Count(), 1);
  // Once list_'s edit is cancelled, other may open one.
  list_.CancelEdit();
  other.BeginAddItem();
  EXPECT_TRUE(other.Editing());
  other.CancelEdit();
}

class MenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host_.CreateAt(100, 100, 400, 300));
    MoveMouseTo({5, 700});
    // The hook is installed before any menu is made and removed in TearDown, so each test starts
    // without it.
    ASSERT_TRUE(MenuFrameHook::Install());
    ASSERT_TRUE(menu_.Create());
    ASSERT_TRUE(sub_.Create());
    sub_.AppendItem(1020, L"Press");
    menu_.AppendItem(1001, L"Record before");
    menu_.AppendItem(kSeparatorId, L"");
    menu_.AppendItem(1002, L"Record after", nullptr, true);
    menu_.AppendItem(0, L"Mouse events", &sub_);
    menu_.AppendItem(1005, L"Delete");
  }
  void TearDown() override { MenuFrameHook::Remove(); }

  HostWindow host_;
  CExMenu menu_;
  CExMenu sub_;
};

TEST_F(MenuTest, ItemsFrameAndSeparatorLookAsTheSkinSays) {
  struct Seen {
    bool menuFound = false;
    std::size_t framed = 0;
    COLORREF corner = 0;
    COLORREF inside = 0;
    COLORREF itemBack = 0;
    int separatorHeight = 0;
    int commandHeight = 0;
    int width = 0;
  } seen;
  // Runs inside Track's modal loop. Values are only collected here and checked after Track
  // returns; EndMenu makes Track return 0.
  host_.RunAfter(1, 300, [&] {
    // #32768 is the system class of popup menu windows.
    const HWND window = FindWindowW(L"#32768", nullptr);
    seen.menuFound = window != nullptr && IsWindowVisible(window);
    seen.framed = MenuFrameHook::FramedWindows();
    RECT frame{};
    GetWindowRect(window, &frame);
    seen.corner = ScreenPixel({frame.left, frame.top});
    seen.inside = ScreenPixel({frame.left + 1, frame.top + 1});
    // Without a window the popup menu's own window is taken.
    RECT item{};
    // Position 1 is the separator and position 0 the first command.
    GetMenuItemRect(nullptr, menu_.Handle(), 1, &item);
    seen.separatorHeight = item.bottom - item.top;
    GetMenuItemRect(nullptr, menu_.Handle(), 0, &item);
    seen.commandHeight = item.bottom - item.top;
    seen.width = item.right - item.left;
    seen.itemBack = ScreenPixel({item.right - 4, item.top + 3});
    EndMenu();
  });
  EXPECT_EQ(menu_.Track(host_.hwnd(), ScreenPoint(host_.hwnd(), 20, 20)), 0u);
  ASSERT_TRUE(seen.menuFound);
  EXPECT_GE(seen.framed, 1u);
  // The corner pixel shows the frame's colour; one pixel in, the skin's panel colour shows.
  EXPECT_EQ(seen.corner, RGB(0xFF, 0x08, 0x08)) << std::hex << seen.corner;
  EXPECT_EQ(seen.inside, kBack) << std::hex << seen.inside;
  EXPECT_EQ(seen.separatorHeight, 5);
  EXPECT_EQ(seen.commandHeight, 20);
  EXPECT_GE(seen.width, menu_.MenuWidth);
  // 94 matches 16 plus 6 for each of the 13 characters of Record before, the longest text.
  EXPECT_EQ(menu_.MenuWidth, 16 + 6 * 13);
  EXPECT_EQ(seen.itemBack, kBack) << std::hex << seen.itemBack;
}

TEST_F(MenuTest, AMenuTheSkinDidNotMakeIsFramedToo) {
  // A plain system menu, tracked without the skin's menu class: the frame
  // comes from the thread's hook alone.
  const HMENU plain = CreatePopupMenu();
  ASSERT_NE(plain, nullptr);
  AppendMenuW(plain, MF_STRING, 1, L"Plain entry");
  bool framed = false;
  COLORREF corner = 0;
  host_.RunAfter(1, 300, [&] {
    const HWND window = FindWindowW(L"#32768", nullptr);
    framed = MenuFrameHook::FramedWindows() >= 1;
    RECT frame{};
    GetWindowRect(window, &frame);
    corner = ScreenPixel({frame.left, frame.top});
    EndMenu();
  });
  const POINT at = ScreenPoint(host_.hwnd(), 20, 20);
  // TPM_RETURNCMD with TPM_NONOTIFY returns the choice without sending the host a command message.
  TrackPopupMenu(plain, TPM_RETURNCMD | TPM_NONOTIFY, at.x, at.y, 0, host_.hwnd(), nullptr);
  DestroyMenu(plain);
  EXPECT_TRUE(framed);
  EXPECT_EQ(corner, RGB(0xFF, 0x08, 0x08)) << std::hex << corner;
}

TEST_F(MenuTest, SubmenusWithoutAMenuOfTheirOwnAreRefused) {
  const int entries = GetMenuItemCount(menu_.Handle());
  const std::size_t items = menu_.Items().size();
  const int width = menu_.MenuWidth;
  CExMenu neverCreated;
  // A menu never created, one already used as a submenu and the menu itself are all refused; none
  // of them adds an entry, an item or width.
  EXPECT_FALSE(menu_.AppendItem(0, L"A submenu that was never created", &neverCreated));
  EXPECT_FALSE(menu_.AppendItem(0, L"Mouse events once more", &sub_)) << "given away already";
  EXPECT_FALSE(menu_.AppendItem(0, L"The menu inside itself", &menu_));
  EXPECT_EQ(GetMenuItemCount(menu_.Handle()), entries);
  EXPECT_EQ(menu_.Items().size(), items);
  EXPECT_EQ(menu_.MenuWidth, width) << "refused texts take no room";

  // A submenu made afterwards is taken, and the menu still opens and closes.
  CExMenu later;
  ASSERT_TRUE(later.Create());
  later.AppendItem(1030, L"Release");
  EXPECT_TRUE(menu_.AppendItem(0, L"Keys", &later));
  MENUITEMINFOW info{};
  info.cbSize = sizeof info;
  info.fMask = MIIM_SUBMENU;
  // The accepted submenu is appended at position entries, the old item count.
  ASSERT_TRUE(GetMenuItemInfoW(menu_.Handle(), entries, TRUE, &info));
  EXPECT_NE(info.hSubMenu, nullptr);
  host_.RunAfter(1, 300, [] { EndMenu(); });
  EXPECT_EQ(menu_.Track(host_.hwnd(), ScreenPoint(host_.hwnd(), 20, 20)), 0u);
}

TEST_F(MenuTest, ClickedItemIsReturnedAndTheHookComesOff) {
  // Inside the menu's own loop: the mouse goes to the third item, then
  // clicks (nothing here may handle messages itself).
  POINT target{};
  host_.RunAfter(1, 300, [&] {
    RECT item{};
    GetMenuItemRect(nullptr, menu_.Handle(), 2, &item);
    target = {(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    SendMoveTo(target);
    // The click runs on a second timer after the move, inside the same menu loop.
    host_.RunAfter(3, 200, [&] { SendClickAt(target); });
  });
  // Closes the menu after three seconds whatever happens, so a missed click cannot hang the test.
  host_.RunAfter(2, 3000, [] { EndMenu(); });  // never left open
  // Position 2 is Record after, id 1002.
  EXPECT_EQ(menu_.Track(host_.hwnd(), ScreenPoint(host_.hwnd(), 20, 20)), 1002u);
  Pump(50);
  // After the menu closes and messages are pumped, the hook tracks no framed window.
  EXPECT_EQ(MenuFrameHook::FramedWindows(), 0u) << "menus leave the map when they close";
  MenuFrameHook::Remove();
  EXPECT_FALSE(MenuFrameHook::Installed());
}

}  // namespace
}  // namespace mouse::skin
