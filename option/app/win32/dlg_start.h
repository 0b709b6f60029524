// CDlgStart: the picture page the content area shows before another page
// is chosen (page types 0 and 3). No controls; it paints the four facts
// about the mouse beside their icons in the picture, in the user's
// language. A press on it drags the main window.
#pragma once

#include "option/page_contract/page_skins.h"
#include "option/page_contract/win32/option_page.h"

namespace mouse::app {

class CDlgStart final : public OptionPage {
 public:
  explicit CDlgStart(PageHost& host) : OptionPage(host, page_skins::Start()) {}

 protected:
  void PaintOver(HDC dc) override;
};

}  // namespace mouse::app
