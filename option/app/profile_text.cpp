/*
 * Maps a profile's stored name to the name the window shows, and writes confirmed names and
 * program paths into the profile's fixed-size text fields.
 */
#include "option/app/profile_text.h"

#include "settings/fixed_text.h"
#include "settings/text_case.h"

namespace mouse::app {

std::u16string ShownProfileName(std::u16string_view stored, std::u16string_view defaultName) {
  if (stored == kFactoryProfileName && !defaultName.empty()) {
    return std::u16string(defaultName);
  }
  return std::u16string(stored);
}

bool RenameProfile(ProfileRecord& profile, std::u16string_view typed,
                   std::u16string_view defaultName) {
  const std::u16string_view name = TrimWhiteSpace(typed);
  // The comparison is with the shown name. Confirming the language's default word for a profile
  // never renamed therefore leaves its factory name stored.
  if (name.empty() || name == ShownProfileName(FixedText(profile.ProFileName), defaultName)) {
    return false;
  }
  SetFixedText(profile.ProFileName, name);
  return true;
}

void SetProfileProgram(ProfileRecord& profile, std::u16string_view path) {
  SetFixedText(profile.GameFile, path);
}

}  // namespace mouse::app
