/*
 * Names the skin set each page builds from. Fixed takes a picture set, a mask and, for all but
 * MouseFunctions, an ini file; Screen takes only an ini file; SinglePicture takes one picture and
 * its mask. The two tab bars share tab_mask.bmp, and the other Fixed pages and the start page
 * share page_mask.bmp.
 */
#include "option/page_contract/page_skins.h"

namespace mouse::app::page_skins {

SkinSet SetPage() { return SkinSet::Fixed(u"no_button_tab", u"tab_mask.bmp", u"skin_set_tab.ini"); }
SkinSet SetButtonPage() {
  return SkinSet::Fixed(u"button_tab", u"tab_mask.bmp", u"skin_set_button_tab.ini");
}
SkinSet Layout() { return SkinSet::Fixed(u"mouse", u"mouse_mask.bmp", u"skin_mouse.ini"); }
SkinSet MouseFunctions() { return SkinSet::Fixed(u"mouse_functions", u"page_mask.bmp"); }
SkinSet KeyCommand() { return SkinSet::Fixed(u"key_shortcut", u"page_mask.bmp", u"KeyCom.ini"); }
SkinSet MacroManager() { return SkinSet::Screen(u"macro_manager.ini"); }
SkinSet KeyFunctions() { return SkinSet::Fixed(u"FUNCTIONS", u"page_mask.bmp", u"keyfunc.ini"); }
SkinSet Speed() { return SkinSet::Screen(u"skin_speed_page.ini"); }
SkinSet System() { return SkinSet::Screen(u"skin_system_page.ini"); }
SkinSet Settings() { return SkinSet::Fixed(u"Settings", u"page_mask.bmp", u"Setting.ini"); }
SkinSet Start() { return SkinSet::SinglePicture(u"start", u"page_mask.bmp"); }

}  // namespace mouse::app::page_skins
