/*
 * Builds the host's conveniences on its virtual calls: Text widens the text source's entry,
 * CurrentProfile checks the index before reading Profiles, and PostToMain fails when there is no
 * main window.
 */
#include "option/page_contract/win32/page_host.h"

#include "settings/win32/wide.h"

namespace mouse::app {

std::wstring PageHost::Text(int id) const { return std::wstring(win32::Wide(Texts().Text(id))); }

ProfileRecord* PageHost::CurrentProfile() {
  SettingsBlock& block = Working();
  return IsProfileIndex(block.CurrentProfile) ? &block.Profiles[block.CurrentProfile] : nullptr;
}

bool PageHost::PostToMain(UINT message, WPARAM wParam, LPARAM lParam) const {
  const HWND main = MainWindow();
  return main != nullptr && PostMessageW(main, message, wParam, lParam) != FALSE;
}

}  // namespace mouse::app
