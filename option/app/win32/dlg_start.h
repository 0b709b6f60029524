// CDlgStart: the picture page the content area shows before another page
// is chosen (page types 0 and 3). No controls; a press on it drags the main
// window.
#pragma once

#include "option/app/win32/option_page.h"
#include "option/app/win32/placeholder_page.h"

namespace mouse::app {

class CDlgStart final : public OptionPage {
 public:
  explicit CDlgStart(PageHost& host) : OptionPage(host, page_skins::Start()) {}
};

}  // namespace mouse::app
