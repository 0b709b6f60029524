// Enter and Escape in Option's pop-up dialogs: they act when the key goes
// down, and their release is swallowed, so one press never acts twice (on a
// dialog that is already gone, on whatever window has the focus next).
#pragma once

#include <windows.h>

namespace mouse::app {

enum class PopupKey {
  kNone,     // any other message: handled normally
  kConfirm,  // Enter pressed: what the OK button does
  kCancel,   // Escape pressed: what the cancel button does
  kSwallow,  // Enter or Escape released: nothing
};

PopupKey ClassifyPopupKey(const MSG& message);

}  // namespace mouse::app
