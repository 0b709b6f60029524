// The performance, system and settings pages (option/pages/).
#include "option/app/win32/page_factory.h"
#include "option/pages/win32/dlg_setting.h"
#include "option/pages/win32/sens_ex_dlg.h"
#include "option/pages/win32/system_ex_dlg.h"

namespace mouse::app {

// Builds the speed, system and settings pages together on one host. They are the classes
// CreateMainPage returns for kSpeed, kSystem and kSettings.
PerformancePages CreatePerformancePages(PageHost& host) {
  PerformancePages pages;
  pages.speed = std::make_unique<mouse::pages::CSensExDlg>(host);
  pages.system = std::make_unique<mouse::pages::CSystemExDlg>(host);
  pages.settings = std::make_unique<mouse::pages::CDlgSetting>(host);
  return pages;
}

}  // namespace mouse::app
