/*
 * Maps each MainPageId to a new page of its class, bound to the given host. It is the page source
 * the window uses when the environment supplies no factory of its own. Each call builds a fresh
 * page, and the caller owns it through the returned unique_ptr.
 */
#include "option/app/win32/page_factory.h"

#include "option/app/win32/dlg_start.h"
#include "option/buttons/pages/dlg_key_command.h"
#include "option/buttons/pages/dlg_layout.h"
#include "option/buttons/pages/function_choosers.h"
#include "option/buttons/pages/macro_manager.h"
#include "option/buttons/pages/tab_bars.h"
#include "option/pages/win32/dlg_setting.h"
#include "option/pages/win32/sens_ex_dlg.h"
#include "option/pages/win32/system_ex_dlg.h"

namespace mouse::app {

std::unique_ptr<OptionPage> CreateMainPage(MainPageId id, PageHost& host) {
  // No default: a page added to the table without its class here does not
  // compile.
  switch (id) {
    case MainPageId::kSetPage:
      return std::make_unique<buttons::CDlgSetPage>(host);
    case MainPageId::kSetButtonPage:
      return std::make_unique<buttons::CDlgSetButtonPage>(host);
    case MainPageId::kLayout:
      return std::make_unique<buttons::CDlgLayout>(host);
    case MainPageId::kMouseFunctions:
      return std::make_unique<buttons::CDlgMouseFunc>(host);
    case MainPageId::kKeyCommand:
      return std::make_unique<buttons::CDlgKeyCommand>(host);
    case MainPageId::kMacroManager:
      return std::make_unique<buttons::CMacroManager>(host);
    case MainPageId::kKeyFunctions:
      return std::make_unique<buttons::CDlgKeyFunc>(host);
    case MainPageId::kSpeed:
      return std::make_unique<pages::CSensExDlg>(host);
    case MainPageId::kSystem:
      return std::make_unique<pages::CSystemExDlg>(host);
    case MainPageId::kSettings:
      return std::make_unique<pages::CDlgSetting>(host);
    case MainPageId::kStart:
      return std::make_unique<CDlgStart>(host);
  }
  // Reached only for a value outside the enum's named members, such as one cast from an integer;
  // the caller then gets null.
  return nullptr;
}

}  // namespace mouse::app
