// The two texts the main window writes into a profile: its name (the
// rename dialog) and the program tied to it (the program chooser).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/settings_block.h"

namespace mouse::app {

// The longest name and path the fields take (their capacity less the NUL);
// the dialogs' edits are limited to these.
inline constexpr std::size_t kMaxProfileNameCharacters = kProfileNameLength - 1;
inline constexpr std::size_t kMaxGameFileCharacters = kGameFileLength - 1;

// The name the window shows for a profile's stored name: a profile never
// renamed (kFactoryProfileName, as the files keep it) shows
// `defaultName`, the word of the user's language, when there is one; any
// other name shows as it is.
std::u16string ShownProfileName(std::u16string_view stored, std::u16string_view defaultName);

// The name the user confirmed in the rename dialog, which showed the
// profile's ShownProfileName: trimmed; a name that is empty after trimming,
// or the shown name confirmed unchanged, keeps the stored name (false), so
// a profile never renamed keeps its factory name in the files whatever the
// language. A longer name is cut to the field without splitting a
// character.
bool RenameProfile(ProfileRecord& profile, std::u16string_view typed,
                   std::u16string_view defaultName);

// The program path the user confirmed, as typed (an empty path unties the
// program); cut to the field without splitting a character.
void SetProfileProgram(ProfileRecord& profile, std::u16string_view path);

}  // namespace mouse::app
