// The dialog templates of Option's windows, built in memory: the skin gives
// every window its size and controls, so a template only says what kind of
// window it is (a hidden child page, or a pop-up) and which template
// controls it has (the edit of the rename and program dialogs).
#pragma once

#include <windows.h>

namespace mouse::app {

// A child page: WS_CHILD, hidden until the main window shows it.
const DLGTEMPLATE* ChildPageTemplate();
// A borderless pop-up without controls (CDlgRestore).
const DLGTEMPLATE* PopupTemplate();
// A borderless pop-up with one edit control of id `editId` (CDlgRename:
// 1003, CDlgProgSel: 1000); the dialog moves it where its skin wants it.
const DLGTEMPLATE* PopupWithEditTemplate(WORD editId);
// The main window: a borderless pop-up with a system menu and a minimise
// box, shown in the taskbar, titled as Helper looks for it.
const DLGTEMPLATE* MainWindowTemplate();

}  // namespace mouse::app
