/*
 * Holds the table of skin windows that the skin tests check. Each entry gives the class name and
 * the size, which is 0 when the normal picture supplies it. It also gives the ini file (null when
 * there is none) and whether picture names come from the ini's SCREEN section. The rest are the
 * five picture names, the BUTTONINFO keys read, the painted texts and the areas controls must keep
 * free. SkinPages builds the table once, PagesWithIni filters it, and SliderKeys names slider
 * controls by window and key.
 */
#include "skin_pages.h"

namespace mouse::testing {
namespace {

// The range is inclusive: Range(1, 3) gives {1, 2, 3}, and a first value greater than the last
// gives none.
std::vector<int> Range(int first, int last) {
  std::vector<int> keys;
  for (int k = first; k <= last; ++k) keys.push_back(k);
  return keys;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Takes right and bottom edges, not width and height.
FreeArea Box(int left, int top, int right, int bottom, const char* what) {
  return {{left, top, right, bottom}, what};
}

// A numbered text with no literal. The height and width are the font's, in the form
// TextMeter::Extent takes them.
PaintedText Text(int x, int y, unsigned id, int height, int width) {
  return {x, y, id, nullptr, height, width};
}

// The list rectangles of the two list choosers and their headings.
const FreeArea kLists[] = {Box(11, 27, 164, 140, "list 1"), Box(11, 169, 164, 282, "list 2"),
                           Box(193, 27, 346, 140, "list 3"), Box(193, 169, 346, 282, "list 4"),
                           Box(376, 27, 530, 140, "list 5")};

// Places up to five headings, in list order, just above the lists of kLists. The first sits at
// (17, 10) over list 1, whose top is 27.
std::vector<PaintedText> ListHeadings(std::vector<unsigned> ids) {
  const int points[5][2] = {{17, 10}, {17, 153}, {199, 10}, {199, 153}, {381, 10}};
  std::vector<PaintedText> texts;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    texts.push_back(Text(points[i][0], points[i][1], ids[i], 17, 6));
  }
  return texts;
}

std::vector<SkinPageInfo> MakePages() {
  std::vector<SkinPageInfo> pages;
  // The main window reads keys 0 to 12 and 18 to 33, 29 in all. Its disabled picture is the normal
  // one named with a lower-case extension, which Windows opens as the same file.
  pages.push_back(
      {"COptionDlg",
       770,
       680,
       L"skin_main.ini",
       false,
       L"main_mask.bmp",
       L"main_normal.JPG",
       L"main_over.JPG",
       L"main_down.JPG",
       L"main_normal.jpg",
       Join(Range(0, 12), Range(18, 33)),
       {Text(599, 98, 401, 18, 7), Text(599, 120, 402, 18, 7), Text(599, 142, 403, 18, 7),
        Text(599, 205, 405, 18, 7), Text(599, 226, 406, 18, 7), Text(599, 247, 407, 18, 7),
        Text(599, 268, 410, 18, 7), Text(599, 290, 411, 18, 7), Text(599, 312, 408, 18, 7),
        Text(599, 332, 409, 18, 7)},
       {Box(21, 379, 200, 636, "the tab bars"), Box(165, 63, 566, 362, "the mouse picture"),
        Box(209, 372, 760, 673, "the content pages"), Box(308, 252, 348, 282, "the status area")}});
  pages.push_back(
      {"CDlgKeyCommand",
       551,
       301,
       L"KeyCom.ini",
       false,
       L"page_mask.bmp",
       L"key_shortcut_normal.JPG",
       L"key_shortcut_over.JPG",
       L"key_shortcut_down.JPG",
       L"key_shortcut_normal.jpg",
       Range(1, 8),
       {Text(15, 16, 601, 18, 7), Text(28, 38, 602, 17, 6), Text(83, 38, 603, 17, 6),
        Text(131, 38, 604, 17, 6), Text(185, 38, 605, 17, 6), Text(227, 38, 606, 17, 6)},
       {}});
  // Names keyfunc.ini but lists no keys, so only the file's presence is checked. Its four lists
  // are free areas that must be framed in the normal picture.
  pages.push_back({"CDlgKeyFunc",
                   551,
                   301,
                   L"keyfunc.ini",
                   false,
                   L"page_mask.bmp",
                   L"FUNCTIONS_normal.JPG",
                   L"FUNCTIONS_over.JPG",
                   L"FUNCTIONS_down.JPG",
                   L"FUNCTIONS_normal.jpg",
                   {},
                   ListHeadings({1302, 1310, 1320, 1331}),
                   {kLists[0], kLists[1], kLists[2], kLists[3]}});
  // Keys 1 to 15 plus 20 and 21.
  pages.push_back({"CDlgLayout",
                   401,
                   299,
                   L"skin_mouse.ini",
                   false,
                   L"mouse_mask.bmp",
                   L"mouse_normal.JPG",
                   L"mouse_over.JPG",
                   L"mouse_down.JPG",
                   L"mouse_normal.jpg",
                   Join(Range(1, 15), {20, 21}),
                   {},
                   {}});
  // No ini and no keys, so only the pictures, the headings and the five lists are checked.
  pages.push_back({"CDlgMouseFunc",
                   551,
                   301,
                   nullptr,
                   false,
                   L"page_mask.bmp",
                   L"mouse_functions_normal.JPG",
                   L"mouse_functions_over.JPG",
                   L"mouse_functions_down.JPG",
                   L"mouse_functions_normal.jpg",
                   {},
                   ListHeadings({1202, 1211, 1216, 1220, 1224}),
                   {kLists[0], kLists[1], kLists[2], kLists[3], kLists[4]}});
  // The size is 0, so PageSize takes it from folder_normal.JPG.
  pages.push_back({"CDlgProgSel",
                   0,
                   0,
                   L"ProgSel.ini",
                   false,
                   L"folder_mask.bmp",
                   L"folder_normal.JPG",
                   L"folder_over.JPG",
                   L"folder_down.JPG",
                   L"folder_normal.jpg",
                   Range(1, 4),
                   {Text(17, 15, 304, 18, 7)},
                   {Box(18, 44, 279, 61, "the path edit"), Box(17, 72, 328, 108, "text 307")}});
  // Shares Restore.ini with CDlgRestore, so the same three key values are checked against both
  // windows' pictures and texts.
  pages.push_back({"CDlgRename",
                   0,
                   0,
                   L"Restore.ini",
                   false,
                   L"bar_mask.bmp",
                   L"bar_normal.JPG",
                   L"bar_over.JPG",
                   L"bar_down.JPG",
                   L"bar_normal.jpg",
                   Range(1, 3),
                   {Text(17, 16, 305, 18, 7)},
                   {Box(18, 48, 296, 69, "the name edit")}});
  pages.push_back({"CDlgRestore",
                   0,
                   0,
                   L"Restore.ini",
                   false,
                   L"restore_mask.bmp",
                   L"restore_normal.JPG",
                   L"restore_over.JPG",
                   L"restore_down.JPG",
                   L"restore_normal.jpg",
                   Range(1, 3),
                   {Text(9, 9, 903, 18, 7)},
                   {Box(15, 24, 296, 88, "text 802")}});
  // The two tab pages share tab_mask.bmp but read their own ini files.
  pages.push_back({"CDlgSetButtonPage",
                   179,
                   257,
                   L"skin_set_button_tab.ini",
                   false,
                   L"tab_mask.bmp",
                   L"button_tab_normal.JPG",
                   L"button_tab_over.JPG",
                   L"button_tab_down.JPG",
                   L"button_tab_normal.jpg",
                   Range(1, 8),
                   {},
                   {}});
  pages.push_back({"CDlgSetPage",
                   179,
                   257,
                   L"skin_set_tab.ini",
                   false,
                   L"tab_mask.bmp",
                   L"no_button_tab_normal.JPG",
                   L"no_button_tab_over.JPG",
                   L"no_button_tab_down.JPG",
                   L"no_button_tab_normal.jpg",
                   Range(1, 4),
                   {},
                   {}});
  // Texts with number 0 carry a literal, which is measured as given.
  pages.push_back({"CDlgSetting",
                   551,
                   301,
                   L"Setting.ini",
                   false,
                   L"page_mask.bmp",
                   L"Settings_normal.JPG",
                   L"Settings_over.JPG",
                   L"Settings_down.JPG",
                   L"Settings_normal.jpg",
                   {1, 2},
                   {{170, 12, 0, MOUSE_VERSION_TEXT, 16, 6},
                    {170, 25, 0, MOUSE_VERSION_TEXT, 16, 6},
                    {170, 38, 0, L"QM-4821-BK", 16, 6},
                    Text(16, 244, 1109, 16, 6),
                    Text(16, 10, 1103, 17, 7),
                    Text(16, 23, 1104, 17, 7),
                    Text(16, 36, 1105, 17, 7),
                    Text(76, 106, 1106, 17, 7)},
                   {Box(76, 126, 422, 161, "text 1107")}});
  // One picture serves every state, and the page has no ini.
  pages.push_back({"CDlgStart",
                   551,
                   301,
                   nullptr,
                   false,
                   L"page_mask.bmp",
                   L"start.JPG",
                   L"start.JPG",
                   L"start.JPG",
                   L"start.jpg",
                   {},
                   {Text(68, 149, 1001, 17, 7), Text(68, 183, 1002, 17, 7),
                    Text(68, 217, 1003, 17, 7), Text(68, 251, 1004, 17, 7)},
                   {}});
  // The screen flag leaves the picture names null; FilesOf reads them from the SCREEN section of
  // macro_manager.ini.
  pages.push_back({"CMacroManager",
                   551,
                   301,
                   L"macro_manager.ini",
                   true,
                   nullptr,
                   nullptr,
                   nullptr,
                   nullptr,
                   nullptr,
                   Range(1, 9),
                   {Text(14, 12, 202, 17, 6), Text(193, 12, 203, 17, 6), Text(206, 269, 206, 16, 6),
                    Text(295, 269, 207, 16, 6)},
                   {}});
  // Keys 5 to 8 are the level rows that CpiLevelRowsHoldTheirChildren checks, and 3, 4 and 14 are
  // sliders listed in SliderKeys.
  pages.push_back(
      {"CSensExDlg",
       551,
       301,
       L"skin_speed_page.ini",
       true,
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       {2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14},
       {Text(4, 21, 1402, 17, 6), Text(95, 10, 1403, 17, 6), Text(95, 38, 1404, 17, 6),
        Text(455, 24, 1405, 17, 6), Text(4, 225, 1410, 17, 6), Text(127, 224, 1411, 17, 6),
        Text(204, 224, 1412, 17, 6), Text(281, 224, 1413, 17, 6), Text(358, 224, 1414, 17, 6),
        Text(4, 259, 1415, 17, 6), Text(110, 278, 1416, 17, 6), Text(230, 278, 1417, 17, 6),
        Text(350, 278, 1418, 17, 6)},
       {}});
  // Picture names come from skin_system_page.ini, and keys 5 to 8 are its sliders.
  pages.push_back(
      {"CSystemExDlg",
       551,
       301,
       L"skin_system_page.ini",
       true,
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       nullptr,
       {2, 4, 5, 6, 7, 8},
       {Text(13, 10, 1502, 17, 6), Text(13, 78, 1503, 17, 6), Text(13, 141, 1505, 17, 6),
        Text(13, 207, 1506, 17, 6), Text(331, 98, 1504, 17, 6), Text(331, 228, 1507, 17, 6)},
       {}});
  return pages;
}

}  // namespace

const std::vector<SkinPageInfo>& SkinPages() {
  // Built once on the first call, even when callers are concurrent, and the returned reference
  // stays valid for the whole run.
  static const std::vector<SkinPageInfo> pages = MakePages();
  return pages;
}

std::vector<SkinPageInfo> PagesWithIni() {
  // Copies, in table order, the pages whose ini is not null.
  std::vector<SkinPageInfo> pages;
  for (const auto& page : SkinPages()) {
    if (page.ini) pages.push_back(page);
  }
  return pages;
}

const std::vector<SliderKey>& SliderKeys() {
  // Each window here must also be named in SkinPages, or PageNamed throws when the slider test
  // looks it up.
  static const std::vector<SliderKey> keys = {
      {"CSensExDlg", 3},   {"CSensExDlg", 4},   {"CSensExDlg", 14}, {"CSystemExDlg", 5},
      {"CSystemExDlg", 6}, {"CSystemExDlg", 7}, {"CSystemExDlg", 8}};
  return keys;
}

}  // namespace mouse::testing
