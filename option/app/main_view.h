// What the main window shows of the working copy (its refresh) and the
// edits its own buttons make: the profile selector, the lighting mode and
// the colour of the current profile.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "settings/settings_block.h"

namespace mouse::app {

// The three lighting buttons (keys "23", "24", "25").
enum class LightingButton { kModeA = 0, kModeB = 1, kOff = 2 };
// The seven colour buttons (keys "27".."33").
inline constexpr int kColourButtonCount = 7;
inline constexpr int kNoColourButton = -1;

struct MainView {
  bool previousEnabled = false;
  bool nextEnabled = false;
  std::u16string profileCaption;  // "%s %d/5": name and number 1..5
  LightingButton lighting = LightingButton::kOff;
  int colourButton = kNoColourButton;  // 0..6, or none
};

// The view of the current profile; a profile never renamed shows
// `defaultProfileName` (profile_text.h). A block whose current profile is
// out of range shows no profile: both arrows disabled, no caption, no
// colour.
MainView ViewOfBlock(const SettingsBlock& block, std::u16string_view defaultProfileName);

// "%s %d/5" with the name and `index` + 1.
std::u16string ProfileCaption(std::u16string_view name, int index);

// The profile caption as it fits `width` pixels (`measure` gives a text's
// width): a name too long is cut, without splitting a character, and ends
// in an ellipsis, so the profile's number always shows.
std::u16string FitProfileCaption(std::u16string_view name, int index, int width,
                                 const std::function<int(std::u16string_view)>& measure);

// The highlighted lighting button: mode B when the effect is on and of
// type 1 or more, mode A when it is on, off otherwise.
LightingButton LightingOf(const ProfileRecord& profile);
// The highlighted colour button: ColorOptions1 + 1 with a fixed colour,
// button 0 without; none when the stored colour has no button.
int ColourButtonOf(const ProfileRecord& profile);

// What a lighting or colour button writes into the current profile.
void SelectLighting(ProfileRecord& profile, LightingButton button);
// Index 0: no fixed colour; 1..6: fixed colour index - 1. Others change
// nothing.
void SelectColour(ProfileRecord& profile, int index);

// The previous and next profile, without wrapping around.
int PreviousProfile(int current);
int NextProfile(int current);

}  // namespace mouse::app
