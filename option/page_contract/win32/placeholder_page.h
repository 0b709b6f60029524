// A page that is not built yet: it shows the skin's picture of that page
// (or any picture set) without controls, so the main window is whole while
// the real page is on its way. It answers every call of the main window by
// doing nothing.
#pragma once

#include "option/page_contract/win32/option_page.h"

namespace mouse::app {

class PlaceholderPage final : public OptionPage {
 public:
  PlaceholderPage(PageHost& host, SkinSet skinSet) : OptionPage(host, std::move(skinSet)) {}
};

// The skin sets of the pages of the main window, as their pages and their
// placeholders load them.
namespace page_skins {
SkinSet SetPage();         // CDlgSetPage: the four-tab bar
SkinSet SetButtonPage();   // CDlgSetButtonPage: the eight-tab bar
SkinSet Layout();          // CDlgLayout: the mouse picture
SkinSet MouseFunctions();  // CDlgMouseFunc
SkinSet KeyCommand();      // CDlgKeyCommand
SkinSet MacroManager();    // CMacroManager
SkinSet KeyFunctions();    // CDlgKeyFunc
SkinSet Speed();           // CSensExDlg
SkinSet System();          // CSystemExDlg
SkinSet Settings();        // CDlgSetting
SkinSet Start();           // CDlgStart
}  // namespace page_skins

}  // namespace mouse::app
