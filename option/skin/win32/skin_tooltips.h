// The tooltips a window gives its skinned buttons from their skin items
// (option/skin/tip_text.h: "#N" is text N of the language module). The
// window keeps them here, so that they can be shown again from another
// language module.
#pragma once

#include <string>
#include <vector>

#include "option/skin/skin_item.h"
#include "option/skin/win32/bitmap_btn.h"
#include "settings/button_codes.h"

namespace mouse::skin {

class SkinTooltips {
 public:
  // Gives `button` the tooltip of `item` from `texts` (none for an empty
  // text) and keeps it. The button must outlive this object or be dropped
  // from it with Clear.
  void Add(CBitmapBtn& button, const SkinItem& item, const TextSource& texts);
  // Every kept tooltip again, from `texts`.
  void Show(const TextSource& texts);
  void Clear() { tips_.clear(); }

 private:
  struct Tip {
    CBitmapBtn* button;
    std::u16string skinText;
  };
  static void ShowTip(const Tip& tip, const TextSource& texts);

  std::vector<Tip> tips_;
};

}  // namespace mouse::skin
