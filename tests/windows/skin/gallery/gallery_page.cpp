/*
 * Builds the gallery page as a SkinPage. CreateControls adds each control, using the same key as
 * its layout entry, and puts it into a fixed state. OnCommand and OnMessage then handle the
 * interactions. The ids handed out while building tie the two halves together: slider ids 500 to
 * 503 send their values to the four CPI labels, and the event list's id 4097 opens the popup menu
 * on a right-click. PaintOver draws the headings and notes at hand-placed positions beside the
 * layout rectangles.
 */
#include "gallery_page.h"

#include <string>

#include "framework/text.h"
#include "gallery_layout.h"
#include "gallery_pictures.h"
#include "option/skin/skin_colours.h"
#include "option/skin/win32/skin_messages.h"
#include "option/skin/win32/skin_scroll_wnd.h"
#include "option/skin/win32/ui_font.h"

namespace gallery {

namespace {

using mouse::skin::DrawUiText;
using mouse::skin::UiFontParams;

constexpr COLORREF kHeading = mouse::skin::kHeadingGrey;
constexpr COLORREF kWhite = mouse::skin::kTextWhite;
constexpr COLORREF kSoft = 0xB4B4B4;

RECT RectOf(int key) { return ControlOf(key).rect; }

// Scales a slider position by 0.9, rounds it to the nearest whole number and multiplies by 100.
// For example, 18 gives (1620 + 50) / 100 = 16, which becomes "1600", and 56 gives 5090 / 100 =
// 50, which becomes "5000".
std::wstring CpiText(int value) { return std::to_wstring((value * 90 + 50) / 100 * 100); }

}  // namespace

// The builder is static, so the template pointer returned here stays valid for every page built
// from it.
const DLGTEMPLATE* PageTemplate() {
  static const framework::DialogTemplateBuilder page(
      WS_POPUP | WS_CLIPCHILDREN, 0, {0, 0, 300, 200}, L"Skin toolkit gallery", L"");
  return page.Get();
}

GalleryPage::GalleryPage()
    : SkinPage(PageTemplate(), mouse::skin::SkinSet::Screen(u"gallery.ini"),
               mouse::skin::PageDrag::Self) {}

void GalleryPage::CreateControls(mouse::skin::SkinBuild& build) {
  // Image buttons in their four states.
  const wchar_t* captions[] = {L"Normal", L"Hover", L"Pressed", L"Disabled"};
  for (int i = 0; i < 4; ++i) {
    build.AddButton(states_[i], 1 + i);
    states_[i].Text = captions[i];
    states_[i].TextColor = RGB(0xF0, 0xF0, 0xF0);
    states_[i].HoverTextColor = RGB(0xFF, 0xFF, 0xFF);
    states_[i].DisabledTextColor = RGB(0x66, 0x66, 0x66);
    // The caption doubles as the tooltip only when the skin item for this key carries text;
    // otherwise nullptr leaves the button with no tooltip text.
    states_[i].SetTooltipText(build.Item(1 + i).Text().empty() ? nullptr : captions[i], true);
  }
  // These flags are forced so that each of the four buttons shows a different picture: Hover shows
  // the over image, Checked shows the down image, and a disabled window shows the disabled image.
  states_[1].Hover = 1;
  states_[2].Checked = 1;
  EnableWindow(states_[3].hwnd(), FALSE);

  // Toggle buttons, one checked.
  const wchar_t* toggles[] = {L"Lock both axes", L"Acceleration"};
  for (int i = 0; i < 2; ++i) {
    build.AddButton(toggles_[i], 5 + i);
    toggles_[i].ToggleMode = 1;
    toggles_[i].Text = toggles[i];
    toggles_[i].TextAlign = 1;
    toggles_[i].UseTextRect = 1;
    // Starts the caption 24 pixels in, so the text sits clear of the box at the toggle's left.
    toggles_[i].TextRect = {24, 0, 112, 26};
    toggles_[i].FontHeight = 17;
    toggles_[i].FontWidth = 6;
    toggles_[i].TextColor = toggles_[i].HoverTextColor = toggles_[i].DownTextColor = kSoft;
  }
  toggles_[0].SetCheck(1);

  // A tab bar: left-aligned captions, the first tab checked.
  const wchar_t* tabs[] = {L"Start", L"Sensitivity and speed", L"Windows pointer", L"Macros"};
  for (int i = 0; i < 4; ++i) {
    build.AddButton(tabs_[i], 7 + i);
    tabs_[i].Text = tabs[i];
    tabs_[i].TextAlign = 1;
    tabs_[i].UseTextRect = 1;
    tabs_[i].TextRect = {14, 0, 236, 26};
    tabs_[i].TextColor = RGB(0xA8, 0xA8, 0xA8);
    tabs_[i].HoverTextColor = tabs_[i].DownTextColor = kWhite;
  }
  tabs_[0].SetCheck(1);

  // CPI level rows: name, slider, value; the second current, the fourth off.
  const int values[] = {8, 18, 34, 56};
  for (int i = 0; i < 4; ++i) {
    build.AddButton(levelNames_[i], 11 + i);
    levelNames_[i].Text = L"CPI level " + std::to_wstring(i + 1);
    levelNames_[i].TextAlign = 1;
    levelNames_[i].UseTextRect = 1;
    levelNames_[i].TextRect = {6, 0, 80, 20};
    levelNames_[i].FontHeight = 17;
    levelNames_[i].FontWidth = 6;
    levelNames_[i].TextColor = mouse::skin::kHeadingGrey;
    levelNames_[i].HoverTextColor = 0x746E45;
    levelNames_[i].DisabledTextColor = 0x3E3E3E;
    levelNames_[i].DownTextColor = mouse::skin::kAccentRed;
    // The slider id 500 + i is what OnMessage receives in lParam and maps back to levelValues_[i].
    // Each starting value in values lies within the range 4 to 56.
    build.AddSlider(levels_[i], 15 + i, u"scroll_arrow_down.bmp", 500 + i);
    levels_[i].SetRange(4, 56, true);
    levels_[i].SetPos(values[i]);
    // The value labels are created directly at the layout rectangles for keys 26 to 29, not
    // through build.
    levelValues_[i].Create(hwnd(), RectOf(26 + i));
    levelValues_[i].BackColor = RGB(0x1A, 0x1A, 0x1A);
    // Uses the same CpiText as OnMessage, so the starting text and later updates agree.
    levelValues_[i].SetText(CpiText(values[i]));
  }
  levelNames_[1].SetCheck(1);
  // Level 4 is disabled in all four of its windows, including the slider's separate Thumb window,
  // so each one draws as disabled.
  EnableWindow(levelNames_[3].hwnd(), FALSE);
  EnableWindow(levels_[3].hwnd(), FALSE);
  EnableWindow(levels_[3].Thumb.hwnd(), FALSE);
  EnableWindow(levelValues_[3].hwnd(), FALSE);

  // Sensitivity sliders with the two thumbs.
  build.AddSlider(sensitivity_[0], 19, u"scroll_arrow_down.bmp", 201);
  build.AddSlider(sensitivity_[1], 20, u"scroll_arrow_up.bmp", 202);
  for (auto& slider : sensitivity_) {
    slider.SetRange(1, 11, true);
  }
  sensitivity_[0].SetPos(sensitivityValues_[0]);
  sensitivity_[1].SetPos(sensitivityValues_[1]);

  // Lists with the skinned scroll bar, drawn from Option's own pictures
  // where the build made them.
  const ProgramPictures pictures;
  // Kept in a member so the bitmap whose handle goes to SkinWndScroll lives as long as the page,
  // not just as long as the local pictures object.
  scrollPicture_ = pictures.ScrollBar();
  for (mouse::skin::CListBoxEx* list : {&events_, &functions_}) {
    const bool events = list == &events_;
    RECT rect = RectOf(events ? 21 : 22);
    // Shrinks the well's rectangle by one pixel on each side, so the list sits inside the well's
    // edge.
    InflateRect(&rect, -1, -1);
    // 4097 is the id OnMessage checks before opening the menu on a right-click.
    list->Create(hwnd(), rect, events ? 4097 : 2010);
    list->BackColor = RGB(0x1A, 0x1A, 0x1A);
    list->HoverColor = RGB(0x2A, 0x2A, 0x2A);
    list->HighlightColor = RGB(0x9B, 0x1F, 0x1F);
    list->TextColor = list->HighlightTextColor = kWhite;
  }
  // These four icon ids are exactly the ones the event lines in FillLists use.
  for (const int id : {141, 142, 143, 150}) {
    events_.SetIconBitmap(static_cast<WORD>(id), pictures.EventIcon(id));
  }
  FillLists();
  mouse::skin::SkinWndScroll(events_.hwnd(), scrollPicture_.get());
  mouse::skin::SkinWndScroll(functions_.hwnd(), scrollPicture_.get());

  // Edit boxes: a name, and a numbers-only count.
  RECT nameRect = RectOf(23);
  InflateRect(&nameRect, -4, -3);
  name_.Create(hwnd(), nameRect, 1003);
  name_.BackColor = RGB(0x1A, 0x1A, 0x1A);
  name_.TextColor = kWhite;
  SetWindowTextW(name_.hwnd(), L"Profile 1");
  RECT countRect = RectOf(24);
  InflateRect(&countRect, -4, -3);
  count_.Create(hwnd(), countRect, 4010, WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_NUMBER);
  count_.NumbersOnly = 1;
  count_.BackColor = RGB(0xE5, 0xE5, 0xE5);
  count_.TextColor = RGB(0, 0, 0);
  // Allows at most three characters, so the count fits "255".
  count_.Send(EM_LIMITTEXT, 3);
  SetWindowTextW(count_.hwnd(), L"255");

  build.AddButton(menuButton_, 25);
  menuButton_.Text = L"Open the menu";
  menuButton_.TextColor = RGB(0xF0, 0xF0, 0xF0);
  BuildMenu();
}

void GalleryPage::FillLists() {
  const struct {
    const wchar_t* text;
    WORD icon;
  } events[] = {{L"Left Control", 141},
                {L"C", 141},
                {L"40 ms", 143},
                {L"C", 142},
                {L"Left Control", 142},
                {L"120 ms", 143},
                {L"Left Button Down", 150},
                {L"Left Button Up", 150},
                {L"Enter", 141},
                {L"Enter", 142}};
  // Each item's data packs the icon id into the low word and a running number from 1 to 40 into
  // the high word. For example, the third line of the second round is event 13, with icon 143.
  int event = 0;
  for (int round = 0; round < 4; ++round) {
    for (const auto& line : events) {
      ++event;
      events_.AddItem(line.text, MAKELONG(line.icon, event));
    }
  }
  // Selects index 2, the first round's "40 ms".
  SendMessageW(events_.hwnd(), LB_SETCURSEL, 2, 0);
  const wchar_t* functions[] = {L"Left click", L"Right click",  L"Middle click", L"Back",
                                L"Forward",    L"Double click", L"Scroll up",    L"Scroll down",
                                L"Tilt left",  L"Tilt right",   L"CPI up",       L"CPI down"};
  for (const wchar_t* function : functions) functions_.AddItem(function);
  SendMessageW(functions_.hwnd(), LB_SETCURSEL, 1, 0);
}

void GalleryPage::BuildMenu() {
  menu_.Create();
  // The submenu arrow is set only when the program's pictures supply one.
  if (framework::IconHandle arrow = ProgramPictures().SubmenuArrow()) {
    menu_.SetSubmenuArrow(std::move(arrow));
  }
  // The submenu is created and filled before it is attached under "Mouse events".
  mouseMenu_.Create();
  for (const wchar_t* text : {L"Left button", L"Right button", L"Middle button"}) {
    // All three mouse items share command id 1020.
    mouseMenu_.AppendItem(1020, text);
  }
  menu_.AppendItem(1001, L"Record before");
  menu_.AppendItem(1002, L"Record after");
  menu_.AppendItem(1003, L"Insert delay", nullptr, true);
  menu_.AppendSeparator();
  menu_.AppendItem(0, L"Mouse events", &mouseMenu_);
  menu_.AppendItem(1004, L"Edit");
  menu_.AppendItem(1005, L"Delete");
}

void GalleryPage::OpenMenu() {
  RECT rect{};
  GetWindowRect(menuButton_.hwnd(), &rect);
  // GetWindowRect gives screen coordinates, so the menu opens at the button's left edge, 4 pixels
  // below its bottom.
  menu_.Track(hwnd(), {rect.left, rect.bottom + 4});
}

void GalleryPage::PaintOver(HDC dc) {
  DrawUiText(dc, 28, 14, L"Skin toolkit", kWhite, {.height = 26, .width = 10});
  DrawUiText(dc, 158, 22, L"every control in every state", kHeading, {.height = 17, .width = 6});
  const std::wstring face = L"Interface face: " + mouse::skin::UiFace().face;
  DrawUiText(dc, {500, 18, 872, 40}, face, kHeading, {.height = 16, .width = 6},
             DT_RIGHT | DT_SINGLELINE);

  const UiFontParams heading{.height = 17, .width = 6};
  // Each heading sits 20 pixels above its group; for example, y 76 is above the buttons' top at
  // 96.
  DrawUiText(dc, 28, 76, L"IMAGE BUTTONS", kHeading, heading);
  DrawUiText(dc, 28, 184, L"TOGGLES", kHeading, heading);
  DrawUiText(dc, 28, 254, L"TAB BAR", kHeading, heading);
  DrawUiText(dc, 28, 418, L"EDIT BOXES", kHeading, heading);
  DrawUiText(dc, 104, 482, L"numbers only", kSoft, {.height = 16, .width = 6});
  DrawUiText(dc, 316, 76, L"CPI LEVELS", kHeading, heading);
  DrawUiText(dc, 316, 250, L"SENSITIVITY", kHeading, heading);
  DrawUiText(dc, 316, 274, L"X", kSoft, heading);
  DrawUiText(dc, 316, 312, L"Y", kSoft, heading);
  DrawUiText(dc, 316, 370, L"POPUP MENU", kHeading, heading);
  DrawUiText(dc, 316, 432, L"Right-click the event list too.", kSoft, {.height = 16, .width = 6});
  DrawUiText(dc, 636, 76, L"MACRO EVENTS", kHeading, heading);
  DrawUiText(dc, 636, 372, L"MOUSE FUNCTIONS", kHeading, heading);
  DrawUiText(dc, {28, 540, 600, 560}, L"Drag the page by its background. Esc closes it.", kSoft,
             {.height = 16, .width = 6}, DT_SINGLELINE);
}

bool GalleryPage::OnCommand(WORD id, WORD code, HWND control) {
  if (control == menuButton_.hwnd()) {
    OpenMenu();
    return true;
  }
  // Only the first three names are handled; the fourth is disabled and cannot send a command.
  if (control == levelNames_[0].hwnd() || control == levelNames_[1].hwnd() ||
      control == levelNames_[2].hwnd()) {
    // Checks the clicked name and unchecks the others, so exactly one level is current, like a
    // radio group.
    for (auto& name : levelNames_) name.SetCheck(name.hwnd() == control ? 1 : 0);
    return true;
  }
  for (auto& tab : tabs_) {
    if (control == tab.hwnd()) {
      // The tabs work the same way: one checked at a time.
      for (auto& other : tabs_) other.SetCheck(other.hwnd() == control ? 1 : 0);
      return true;
    }
  }
  return SkinPage::OnCommand(id, code, control);
}

LRESULT GalleryPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case mouse::skin::kSliderValueMessage: {
      const int id = static_cast<int>(lParam);
      // wParam carries the new position. For example, moving slider 502 to 20 sets the third label
      // to "1800".
      if (id >= 500 && id < 504) {
        levelValues_[id - 500].SetText(CpiText(static_cast<int>(wParam)));
      }
      return 0;
    }
    case mouse::skin::kListRightButtonMessage:
      // Only the event list opens the menu, at the cursor. A right-click on the function list
      // (2010) is still answered with 0 and does not reach the base class.
      if (lParam == 4097) {
        POINT cursor{};
        GetCursorPos(&cursor);
        menu_.Track(hwnd(), cursor);
      }
      return 0;
    default:
      break;
  }
  return SkinPage::OnMessage(message, wParam, lParam);
}

}  // namespace gallery
