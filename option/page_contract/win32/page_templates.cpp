#include "option/page_contract/win32/page_templates.h"

#include <map>

#include "framework/dialog_template.h"
#include "settings/coordination.h"
#include "settings/win32/wide.h"

namespace mouse::app {

namespace {

using framework::ControlClass;
using framework::DialogTemplateBuilder;

// No font: the templates hold no text, and the skinned controls choose
// their own fonts.
constexpr wchar_t kNoFont[] = L"";
constexpr DWORD kPopupStyle = WS_POPUP | WS_CLIPCHILDREN | DS_NOIDLEMSG;

}  // namespace

const DLGTEMPLATE* ChildPageTemplate() {
  static const DialogTemplateBuilder page(WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | DS_CONTROL,
                                          0, {0, 0, 100, 100}, L"", kNoFont);
  return page.Get();
}

const DLGTEMPLATE* PopupTemplate() {
  static const DialogTemplateBuilder popup(kPopupStyle, 0, {0, 0, 100, 60}, L"", kNoFont);
  return popup.Get();
}

const DLGTEMPLATE* PopupWithEditTemplate(WORD editId) {
  // One template per edit id, built once and kept for the process.
  static std::map<WORD, DialogTemplateBuilder> templates;
  auto found = templates.find(editId);
  if (found == templates.end()) {
    DialogTemplateBuilder builder(kPopupStyle, 0, {0, 0, 100, 60}, L"", kNoFont);
    builder.AddControl(ControlClass::Edit, L"", editId,
                       WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, {4, 4, 80, 10});
    found = templates.emplace(editId, std::move(builder)).first;
  }
  return found->second.Get();
}

const DLGTEMPLATE* MainWindowTemplate() {
  // The title from the first moment: Helper finds the window while it is
  // still being built, and what it posts then waits in the queue.
  static const DialogTemplateBuilder main(
      WS_POPUP | WS_CLIPCHILDREN | WS_SYSMENU | WS_MINIMIZEBOX | DS_NOIDLEMSG, WS_EX_APPWINDOW,
      {0, 0, 400, 300}, win32::Wide(kOptionWindowTitle), kNoFont);
  return main.Get();
}

}  // namespace mouse::app
