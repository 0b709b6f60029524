// The base class of every page of Option's main window: a skinned page
// (option/skin/win32/skin_page.h) that knows its host (page_host.h) and
// answers the calls of the main window. A page overrides the calls that
// concern it; the others do nothing.
//
//   class CDlgSetting : public mouse::app::OptionPage {
//    public:
//     explicit CDlgSetting(PageHost& host)
//         : OptionPage(host, SkinSet::Fixed(u"Settings", u"page_mask.bmp", u"Setting.ini")) {}
//    protected:
//     void CreateControls(SkinBuild& build) override {
//       build.AddButton(web_, 1);
//       build.AddButton(restore_, 2);
//       restore_.Text = TextOf(kTextRestoreButton);
//     }
//     bool OnCommand(WORD, WORD, HWND control) override {
//       if (control == restore_.hwnd() && Host().Restore().ConfirmRestore()) {
//         Host().PostToMain(kMsgAssignment, 0, 0);
//       }
//       return false;  // default handling follows
//     }
//    private:
//     CBitmapBtn web_, restore_;
//   };
//
// See option/page_contract/README.md for the whole contract.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "option/page_contract/page_types.h"
#include "option/page_contract/win32/page_host.h"
#include "option/skin/win32/skin_page.h"
#include "option/skin/win32/skin_tooltips.h"
#include "settings/settings_block.h"

namespace mouse::app {

using skin::PageDrag;
using skin::SkinBuild;
using skin::SkinSet;

// An assignment request (11026) a page hands to the main window directly.
struct AssignmentMessage {
  WPARAM wParam;
  LPARAM lParam;
  bool operator==(const AssignmentMessage&) const = default;
};

class OptionPage : public skin::SkinPage {
 public:
  // A child page of the main window (dragging the main window by its
  // background) built from `skinSet` in the host's skin folder.
  OptionPage(PageHost& host, SkinSet skinSet, PageDrag drag = PageDrag::Parent);
  // A page with a template of its own (a pop-up, a page with template
  // controls).
  OptionPage(PageHost& host, const DLGTEMPLATE* dialogTemplate, SkinSet skinSet, PageDrag drag);

  // Creates the page's window, hidden, as a child of `parent`. The page
  // builds itself and sits at (0, 0); the main window then moves it into
  // its area and shows it.
  bool CreatePage(HWND parent);

  // --- What the main window calls ---

  // The working copy changed: another profile became current, Helper's
  // block was taken (1254, 1255, 1257), a profile was imported, the
  // defaults were restored. Show the current profile again.
  virtual void Refresh() {}
  // The four choosers (mouse functions, shortcut, macros, more functions):
  // show the assignment `record` of slot `slot` of the current profile
  // (RefreshChoosers). `record` is a copy.
  virtual void ShowRecord(int slot, const MacroKeyInfo& record) {
    (void)slot;
    (void)record;
  }
  // The two tab bars: check tab `tab` and uncheck the others without
  // posting anything; a tab the bar does not have (kNoTab) checks none.
  virtual void ShowTab(int tab) { (void)tab; }
  // Before the main window shows another page, slot or profile, applies,
  // takes Helper's block, opens a dialog or closes, and when Option loses
  // the activation: a running shortcut capture or macro recording ends now
  // (the capture button is unchecked, the hook removed). A shortcut capture
  // stores nothing. A recording keeps its events in its macro and returns
  // the assignment of that macro (11026 (5, index)) instead of posting it:
  // the main window carries it out at once, for the slot the recording was
  // made for.
  virtual std::optional<AssignmentMessage> StopCapture() { return std::nullopt; }
  // The shortcut page: its captured key and modifier toggles, read on
  // 11026 (2); nothing for other pages. (The two list choosers write the
  // slot themselves before they post 11026 (3 or 4): the main window then
  // only shows the slot on the other choosers.)
  virtual std::optional<CapturedKeyStroke> CapturedKey() const { return std::nullopt; }
  // The working copy was applied (OK, Apply, the restore of the defaults):
  // what the page put into effect in the system at once stays.
  virtual void Applied() {}
  // Option ends without applying (Cancel, the close button, Helper's
  // WM_CLOSE), before its pages are destroyed: the page puts back what it
  // put into effect in the system at once (the system page: the
  // double-click time).
  virtual void Discarded() {}
  // The host's texts are now those of another language: the page shows
  // every text again (LoadTexts), its tooltips, and repaints itself and its
  // controls (the texts it paints are read as it paints).
  void ShowTexts();

 protected:
  PageHost& Host() const { return host_; }
  // Text N of the language module.
  std::wstring TextOf(int id) const { return host_.Text(id); }
  // Sets every text the page keeps (captions, list entries, names) from
  // Texts(): a page calls it once its controls are made, and ShowTexts
  // calls it again. Pages whose texts are all painted need none.
  virtual void LoadTexts() {}
  // Gives `button` the tooltip its skin item names (none for an empty one),
  // in the language of the host's texts.
  void ShowTip(skin::CBitmapBtn& button, const skin::SkinItem& item) {
    tips_.Add(button, item, host_.Texts());
  }

 private:
  PageHost& host_;
  skin::SkinTooltips tips_;
};

// Whether a key message is Enter, Escape or Space (down or up, also as a
// system key): pages that must not let these reach a button or the dialog
// manager swallow them in PreTranslateMessage.
bool IsDialogKey(const MSG& message);

}  // namespace mouse::app
