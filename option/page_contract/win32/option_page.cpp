/*
 * Ties each page to its host. Both constructors take the skin folder from the host, and the
 * shorter one uses the shared child-page template. ShowTexts reloads texts and tooltips, and
 * IsDialogKey tells pages which key messages to swallow.
 */
#include "option/page_contract/win32/option_page.h"

#include "option/page_contract/win32/page_templates.h"

namespace mouse::app {

OptionPage::OptionPage(PageHost& host, SkinSet skinSet, PageDrag drag)
    : OptionPage(host, ChildPageTemplate(), std::move(skinSet), drag) {}

OptionPage::OptionPage(PageHost& host, const DLGTEMPLATE* dialogTemplate, SkinSet skinSet,
                       PageDrag drag)
    : SkinPage(dialogTemplate, std::move(skinSet), drag), host_(host) {
  SetSkinFolder(host.SkinFolder());
}

bool OptionPage::CreatePage(HWND parent) { return CreateModeless(parent); }

void OptionPage::ShowTexts() {
  LoadTexts();
  tips_.Show(host_.Texts());
  // Without a window there is nothing to repaint; RDW_ALLCHILDREN also repaints the controls,
  // whose painted texts are read as they paint.
  if (hwnd() != nullptr) {
    RedrawWindow(hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
  }
}

bool IsDialogKey(const MSG& message) {
  switch (message.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      return message.wParam == VK_RETURN || message.wParam == VK_ESCAPE ||
             message.wParam == VK_SPACE;
    default:
      return false;
  }
}

}  // namespace mouse::app
