// Where the pages of the main window come from. Each area has one factory
// function in a file of its own; a page engineer replaces a placeholder
// there by the real page and touches nothing else of the main window:
//
//   page_factory_buttons.cpp  the tab bars, the mouse picture and the four
//                             assignment choosers (option/buttons/)
//   page_factory_pages.cpp    the sensitivity, system and settings pages
//                             (option/pages/)
//
// The main window creates every page once (the ones hidden at start right
// after its first paint), places it in its area and shows one content page
// at a time; see README.md.
#pragma once

#include <memory>

#include "option/page_contract/win32/option_page.h"

namespace mouse::app {

struct ButtonPages {
  std::unique_ptr<OptionPage> setPage;         // CDlgSetPage, left column, tabs 0..3
  std::unique_ptr<OptionPage> setButtonPage;   // CDlgSetButtonPage, left column, tabs 0..7
  std::unique_ptr<OptionPage> layout;          // CDlgLayout, the mouse picture
  std::unique_ptr<OptionPage> mouseFunctions;  // CDlgMouseFunc, content page type 4
  std::unique_ptr<OptionPage> keyCommand;      // CDlgKeyCommand, type 5
  std::unique_ptr<OptionPage> macroManager;    // CMacroManager, type 6
  std::unique_ptr<OptionPage> keyFunctions;    // CDlgKeyFunc, type 7
};
ButtonPages CreateButtonPages(PageHost& host);

struct PerformancePages {
  std::unique_ptr<OptionPage> speed;     // CSensExDlg, content page type 1
  std::unique_ptr<OptionPage> system;    // CSystemExDlg, type 2
  std::unique_ptr<OptionPage> settings;  // CDlgSetting, type 8
};
PerformancePages CreatePerformancePages(PageHost& host);

}  // namespace mouse::app
