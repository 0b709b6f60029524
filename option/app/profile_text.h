// The two texts the main window writes into a profile: its name (the
// rename dialog) and the program tied to it (the program chooser).
#pragma once

#include <cstddef>
#include <string_view>

#include "settings/settings_block.h"

namespace mouse::app {

// The longest name and path the fields take (their capacity less the NUL);
// the dialogs' edits are limited to these.
inline constexpr std::size_t kMaxProfileNameCharacters = kProfileNameLength - 1;
inline constexpr std::size_t kMaxGameFileCharacters = kGameFileLength - 1;

// The name the user confirmed, trimmed: a name that is empty after
// trimming keeps the old name (false). A longer name is cut to the field
// without splitting a character.
bool RenameProfile(ProfileRecord& profile, std::u16string_view typed);

// The program path the user confirmed, as typed (an empty path unties the
// program); cut to the field without splitting a character.
void SetProfileProgram(ProfileRecord& profile, std::u16string_view path);

}  // namespace mouse::app
