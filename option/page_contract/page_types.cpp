/*
 * Maps a page type from message 11025 or from a tab to its content page; 3 and every value not
 * listed, negative ones included, fall to the start page.
 */
#include "option/page_contract/page_types.h"

namespace mouse::app {

ContentPage ContentPageForType(long long type) {
  switch (type) {
    case 1:
      return ContentPage::kSpeed;
    case 2:
      return ContentPage::kSystem;
    case 4:
      return ContentPage::kMouseFunctions;
    case 5:
      return ContentPage::kKeyCommand;
    case 6:
      return ContentPage::kMacroManager;
    case 7:
      return ContentPage::kKeyFunctions;
    case 8:
      return ContentPage::kSettings;
    default:
      return ContentPage::kStart;
  }
}

}  // namespace mouse::app
