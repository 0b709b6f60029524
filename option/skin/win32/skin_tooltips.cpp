#include "option/skin/win32/skin_tooltips.h"

#include "option/skin/tip_text.h"
#include "settings/win32/wide.h"

namespace mouse::skin {

void SkinTooltips::Add(CBitmapBtn& button, const SkinItem& item, const TextSource& texts) {
  if (item.Text().empty()) {
    return;
  }
  tips_.push_back({&button, std::u16string(item.Text())});
  ShowTip(tips_.back(), texts);
}

void SkinTooltips::Show(const TextSource& texts) {
  for (const Tip& tip : tips_) {
    ShowTip(tip, texts);
  }
}

void SkinTooltips::ShowTip(const Tip& tip, const TextSource& texts) {
  const std::wstring text(win32::Wide(TipText(tip.skinText, texts)));
  // A text the module lacks switches the tooltip off rather than showing
  // an empty one.
  if (text.empty() && !tip.button->Tooltip().created()) {
    return;
  }
  tip.button->SetTooltipText(text.c_str(), !text.empty());
}

}  // namespace mouse::skin
