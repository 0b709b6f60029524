/*
 * Matches the foreground program to a profile by file name. ExecutableName cuts a path down to its
 * last component. ProfileForProgram scans the profiles in index order for a GameFile whose
 * cut-down name matches without regard to case, and ProfileToSwitchTo drops a match that is
 * already current. AnyProfileNamesAProgram is the cheap test to make before asking about the
 * process at all.
 */
#include "helper/program_match.h"

#include "settings/fixed_text.h"
#include "settings/text_case.h"

namespace mouse {

std::u16string ExecutableName(std::u16string_view path) {
  const std::u16string_view trimmed = TrimWhiteSpace(path);
  // A colon also counts as a separator, so "C:game.exe" gives "game.exe".
  const std::size_t separator = trimmed.find_last_of(u"\\/:");
  return std::u16string(separator == std::u16string_view::npos ? trimmed
                                                               : trimmed.substr(separator + 1));
}

bool AnyProfileNamesAProgram(const SettingsBlock& block) {
  for (const ProfileRecord& profile : block.Profiles) {
    if (!TrimWhiteSpace(FixedText(profile.GameFile)).empty()) {
      return true;
    }
  }
  return false;
}

std::optional<int> ProfileForProgram(const SettingsBlock& block, std::u16string_view executable) {
  for (int i = 0; i < kProfileCount; ++i) {
    const std::u16string_view gameFile = FixedText(block.Profiles[i].GameFile);
    if (TrimWhiteSpace(gameFile).empty()) {
      continue;
    }
    if (EqualIgnoringCase(ExecutableName(gameFile), executable)) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<int> ProfileToSwitchTo(const SettingsBlock& block,
                                     const std::optional<std::u16string>& executable) {
  if (!executable) {
    return std::nullopt;
  }
  const auto profile = ProfileForProgram(block, *executable);
  if (!profile || *profile == block.CurrentProfile) {
    return std::nullopt;
  }
  return profile;
}

}  // namespace mouse
