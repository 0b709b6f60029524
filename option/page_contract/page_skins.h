// The skin sets of the pages of Option's main window: the picture set and
// ini file each page builds itself from. Portable: no Windows header.
#pragma once

#include "option/skin/skin_files.h"

namespace mouse::app::page_skins {

using skin::SkinSet;

SkinSet SetPage();         // CDlgSetPage: the four-tab bar
SkinSet SetButtonPage();   // CDlgSetButtonPage: the eight-tab bar
SkinSet Layout();          // CDlgLayout: the mouse picture
SkinSet MouseFunctions();  // CDlgMouseFunc
SkinSet KeyCommand();      // CDlgKeyCommand
SkinSet MacroManager();    // CMacroManager
SkinSet KeyFunctions();    // CDlgKeyFunc
SkinSet Speed();           // CSensExDlg
SkinSet System();          // CSystemExDlg
SkinSet Settings();        // CDlgSetting
SkinSet Start();           // CDlgStart

}  // namespace mouse::app::page_skins
