// CDlgSetting: the information and maintenance page. It shows the version
// texts and the model string beside their labels, a button that opens the
// web page (with the host's launcher, so tests never start a browser) and a
// button that restores the factory settings of all profiles after the
// restore dialog confirmed it (11026 with 0, 0 to the main window). It edits
// no settings itself.
#pragma once

#include <windows.h>

#include "option/page_contract/win32/option_page.h"
#include "option/skin/win32/bitmap_btn.h"

namespace mouse::pages {

// The address the web-page button opens: a setting of the build.
const wchar_t* WebPageAddress();

class CDlgSetting final : public app::OptionPage {
 public:
  explicit CDlgSetting(app::PageHost& host);

  // Enter, Escape and Space neither close the page nor press a button.
  bool PreTranslateMessage(MSG& message) override;

  skin::CBitmapBtn& WebPageButton() { return web_; }
  skin::CBitmapBtn& RestoreButton() { return restore_; }

 protected:
  void CreateControls(app::SkinBuild& build) override;
  void LoadTexts() override;
  void PaintOver(HDC dc) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
  bool OnCommand(WORD id, WORD code, HWND control) override;
  void OnDestroy() override;

 private:
  skin::CBitmapBtn web_;
  skin::CBitmapBtn restore_;
  framework::GdiBrush background_;
};

}  // namespace mouse::pages
