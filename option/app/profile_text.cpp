#include "option/app/profile_text.h"

#include "settings/fixed_text.h"
#include "settings/text_case.h"

namespace mouse::app {

bool RenameProfile(ProfileRecord& profile, std::u16string_view typed) {
  const std::u16string_view name = TrimWhiteSpace(typed);
  if (name.empty()) {
    return false;
  }
  SetFixedText(profile.ProFileName, name);
  return true;
}

void SetProfileProgram(ProfileRecord& profile, std::u16string_view path) {
  SetFixedText(profile.GameFile, path);
}

}  // namespace mouse::app
