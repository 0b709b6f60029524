// Resource numbers of the pictures that belong to Option.exe itself (not to
// the skin): the window icon, the scroll bar picture, the icons of the macro
// event list and the arrow of popup-menu entries that open a submenu.
//
// Portable: no Windows header, usable by resource scripts and the core.
#pragma once

#define MOUSE_RES_OPTION_ICON 128     // icon: main window, large and small
#define MOUSE_RES_SCROLL_BAR 145      // bitmap 117 x 48: 9 x 3 cells of 13 x 16
#define MOUSE_RES_EVENT_KEY_DOWN 141  // bitmap 11 x 14: key press (arrow down)
#define MOUSE_RES_EVENT_KEY_UP 142    // bitmap 11 x 14: key release (arrow up)
#define MOUSE_RES_EVENT_DELAY 143     // bitmap 15 x 15: delay (clock face)
#define MOUSE_RES_EVENT_MOUSE 150     // bitmap 17 x 17: mouse button event
#define MOUSE_RES_SUBMENU_ARROW 147   // icon: arrow of a popup-menu entry
