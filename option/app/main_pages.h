// The pages of Option's main window, declared once: where each sits, which
// content page type shows it, which chooser it is, whether the window
// builds it at once or after its first paint, and its skin set. The window
// creates, places, shows, refreshes, stops and tells its pages from this
// table, so every call reaches every page; the test fixture builds its
// pages from it too. A new page is a row here and a line in the page
// factory (win32/page_factory.cpp), plus its own code.
// Portable: no Windows header.
#pragma once

#include <cstddef>
#include <iterator>
#include <optional>

#include "option/buttons/slot_assignment.h"
#include "option/page_contract/page_skins.h"
#include "option/page_contract/page_types.h"

namespace mouse::app {

// The pages, in the order of the table.
enum class MainPageId : int {
  kSetPage,
  kSetButtonPage,
  kLayout,
  kMouseFunctions,
  kKeyCommand,
  kMacroManager,
  kKeyFunctions,
  kSpeed,
  kSystem,
  kSettings,
  kStart,
};

struct MainPage {
  MainPageId id;
  // What the tests' logs call it.
  const char* name;
  // Where the window places it.
  AreaRect area;
  // The content page type that shows it; none for the left column's tab
  // bars and the mouse picture, which are always there.
  std::optional<ContentPage> content;
  // The chooser it is: it shows the selected slot's assignment.
  std::optional<Chooser> chooser;
  // Built with the window; the others once it has painted itself.
  bool atStart;
  skin::SkinSet (*skinSet)();
};

inline constexpr MainPage kMainPages[] = {
    {MainPageId::kSetPage, "setPage", kLeftColumnArea, {}, {}, true, page_skins::SetPage},
    {MainPageId::kSetButtonPage,
     "setButtonPage",
     kLeftColumnArea,
     {},
     {},
     false,
     page_skins::SetButtonPage},
    {MainPageId::kLayout, "layout", kPictureArea, {}, {}, true, page_skins::Layout},
    {MainPageId::kMouseFunctions, "mouseFunctions", kContentArea, ContentPage::kMouseFunctions,
     Chooser::kMouseFunctions, false, page_skins::MouseFunctions},
    {MainPageId::kKeyCommand, "keyCommand", kContentArea, ContentPage::kKeyCommand,
     Chooser::kKeyCommand, false, page_skins::KeyCommand},
    {MainPageId::kMacroManager, "macroManager", kContentArea, ContentPage::kMacroManager,
     Chooser::kMacroManager, false, page_skins::MacroManager},
    {MainPageId::kKeyFunctions, "keyFunctions", kContentArea, ContentPage::kKeyFunctions,
     Chooser::kKeyFunctions, false, page_skins::KeyFunctions},
    {MainPageId::kSpeed, "speed", kContentArea, ContentPage::kSpeed, {}, false, page_skins::Speed},
    {MainPageId::kSystem,
     "system",
     kContentArea,
     ContentPage::kSystem,
     {},
     false,
     page_skins::System},
    {MainPageId::kSettings,
     "settings",
     kContentArea,
     ContentPage::kSettings,
     {},
     false,
     page_skins::Settings},
    // Every page type without a page of its own shows the start page.
    {MainPageId::kStart, "start", kContentArea, ContentPage::kStart, {}, true, page_skins::Start},
};
inline constexpr std::size_t kMainPageCount = std::size(kMainPages);

// The row of a page: the table is in the order of MainPageId.
constexpr const MainPage& MainPageOf(MainPageId id) {
  return kMainPages[static_cast<std::size_t>(id)];
}
static_assert(
    [] {
      for (std::size_t row = 0; row < kMainPageCount; ++row) {
        if (static_cast<std::size_t>(kMainPages[row].id) != row) return false;
      }
      return true;
    }(),
    "kMainPages is in the order of MainPageId");

// The page that shows content page `page`: its own, or the start page.
constexpr MainPageId PageShowing(ContentPage page) {
  for (const MainPage& row : kMainPages) {
    if (row.content == page) return row.id;
  }
  return MainPageId::kStart;
}

}  // namespace mouse::app
