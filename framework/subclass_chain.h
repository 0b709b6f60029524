// Stacked subclassing of a window, as the common controls library offers it
// (SetWindowSubclass, DefSubclassProc, RemoveWindowSubclass), without that
// library: a program that needs nothing else of it does not load it at
// start, and a message reaches its subclasses without a window property
// being looked up for it.
//
// The newest subclass of a window sees each message first and passes it on
// with CallNextSubclass; the last one passes it to the window's own
// procedure. A subclass may be removed while it handles a message. The
// window gets its own procedure back when its last subclass goes, and
// every subclass ends at its WM_NCDESTROY.
//
// The window's own thread adds, removes and calls its subclasses.
#pragma once

#include <windows.h>

namespace framework {

using SubclassProcedure = LRESULT(CALLBACK*)(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam, UINT_PTR id, DWORD_PTR data);

// Adds the subclass (procedure, id), or gives an existing one new data.
// False for a window that is not a window of this process.
bool AddSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id, DWORD_PTR data);
// Removes the subclass (procedure, id); false when the window has none such.
bool RemoveSubclass(HWND window, SubclassProcedure procedure, UINT_PTR id);
// The next subclass's (or the window's own) answer to a message, from
// inside a subclass procedure.
LRESULT CallNextSubclass(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace framework
