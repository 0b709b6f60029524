// The pages of button and macro editing (option/buttons/pages/).
#include "option/app/win32/page_factory.h"
#include "option/buttons/pages/dlg_key_command.h"
#include "option/buttons/pages/dlg_layout.h"
#include "option/buttons/pages/function_choosers.h"
#include "option/buttons/pages/macro_manager.h"
#include "option/buttons/pages/tab_bars.h"

namespace mouse::app {

// Builds all seven button and macro editing pages at once, each bound to the same host, and
// returns them together in one ButtonPages. These are the same classes CreateMainPage makes one at
// a time by id.
ButtonPages CreateButtonPages(PageHost& host) {
  ButtonPages pages;
  pages.setPage = std::make_unique<buttons::CDlgSetPage>(host);
  pages.setButtonPage = std::make_unique<buttons::CDlgSetButtonPage>(host);
  pages.layout = std::make_unique<buttons::CDlgLayout>(host);
  pages.mouseFunctions = std::make_unique<buttons::CDlgMouseFunc>(host);
  pages.keyCommand = std::make_unique<buttons::CDlgKeyCommand>(host);
  pages.macroManager = std::make_unique<buttons::CMacroManager>(host);
  pages.keyFunctions = std::make_unique<buttons::CDlgKeyFunc>(host);
  return pages;
}

}  // namespace mouse::app
