// The performance, system and settings pages. Replace a placeholder by the
// real page here (and add its library to option_page_factory_pages in
// CMakeLists.txt).
#include "option/app/win32/page_factory.h"
#include "option/app/win32/placeholder_page.h"

namespace mouse::app {

PerformancePages CreatePerformancePages(PageHost& host) {
  PerformancePages pages;
  pages.speed = std::make_unique<PlaceholderPage>(host, page_skins::Speed());
  pages.system = std::make_unique<PlaceholderPage>(host, page_skins::System());
  pages.settings = std::make_unique<PlaceholderPage>(host, page_skins::Settings());
  return pages;
}

}  // namespace mouse::app
