// Where the pages of the main window come from: one page of each row of
// kMainPages (main_pages.h). Tests hand the window a factory of their own
// (OptionEnvironment::createPage).
#pragma once

#include <functional>
#include <memory>

#include "option/app/main_pages.h"
#include "option/page_contract/win32/option_page.h"

namespace mouse::app {

using PageFactory = std::function<std::unique_ptr<OptionPage>(MainPageId, PageHost&)>;

// The program's page of `id`.
std::unique_ptr<OptionPage> CreateMainPage(MainPageId id, PageHost& host);

}  // namespace mouse::app
