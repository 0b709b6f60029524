// The pages of button and macro editing. Replace a placeholder by the real
// page here (and add its library to option_page_factory_buttons in
// CMakeLists.txt).
#include "option/app/win32/page_factory.h"
#include "option/app/win32/placeholder_page.h"

namespace mouse::app {

ButtonPages CreateButtonPages(PageHost& host) {
  ButtonPages pages;
  pages.setPage = std::make_unique<PlaceholderPage>(host, page_skins::SetPage());
  pages.setButtonPage = std::make_unique<PlaceholderPage>(host, page_skins::SetButtonPage());
  pages.layout = std::make_unique<PlaceholderPage>(host, page_skins::Layout());
  pages.mouseFunctions = std::make_unique<PlaceholderPage>(host, page_skins::MouseFunctions());
  pages.keyCommand = std::make_unique<PlaceholderPage>(host, page_skins::KeyCommand());
  pages.macroManager = std::make_unique<PlaceholderPage>(host, page_skins::MacroManager());
  pages.keyFunctions = std::make_unique<PlaceholderPage>(host, page_skins::KeyFunctions());
  return pages;
}

}  // namespace mouse::app
