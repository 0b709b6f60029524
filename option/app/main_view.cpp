/*
 * Turns the current profile of a settings block into what the main window shows, and maps the
 * window's lighting and colour buttons back into the profile's fields. ViewOfBlock builds the
 * caption through ShownProfileName and ProfileCaption and the highlights through LightingOf and
 * ColourButtonOf. SelectLighting and SelectColour write the inverse mapping, so a selection read
 * back highlights the button chosen. FitProfileCaption is the width-limited form of ProfileCaption
 * used for drawing.
 */
#include "option/app/main_view.h"

#include <algorithm>

#include "option/app/profile_text.h"
#include "settings/fixed_text.h"
#include "settings/ini_values.h"

namespace mouse::app {

std::u16string ProfileCaption(std::u16string_view name, int index) {
  // Index 1 gives "Name 2/5" when kProfileCount is 5.
  return std::u16string(name) + u" " + FormatInt(index + 1) + u"/" + FormatInt(kProfileCount);
}

std::u16string FitProfileCaption(std::u16string_view name, int index, int width,
                                 const std::function<int(std::u16string_view)>& measure) {
  std::u16string caption = ProfileCaption(name, index);
  if (measure(caption) <= width) {
    return caption;
  }
  const std::u16string number = ProfileCaption(u"", index);  // " n/5"
  std::size_t length = name.size();
  // Each pass drops one UTF-16 unit and measures again, so the first cut that fits is the longest
  // one. For example, "Gaming" tries "Gamin…" and then "Gami…". Spaces before the ellipsis are
  // removed, so a caption never reads "name …".
  while (length > 0) {
    --length;
    // Never end between the two halves of a surrogate pair.
    if (length > 0 && name[length - 1] >= 0xD800 && name[length - 1] <= 0xDBFF) {
      --length;
    }
    std::u16string_view kept = name.substr(0, length);
    while (!kept.empty() && kept.back() == u' ') kept.remove_suffix(1);
    caption = std::u16string(kept) + u"\u2026" + number;
    if (measure(caption) <= width) {
      return caption;
    }
  }
  // Even the bare ellipsis and number may be wider than `width`; it is returned anyway.
  return u"\u2026" + number;
}

LightingButton LightingOf(const ProfileRecord& profile) {
  if (profile.LightEffectSwitch1 == 0) {
    return LightingButton::kOff;
  }
  return profile.LightEffectType1 != 0 ? LightingButton::kModeB : LightingButton::kModeA;
}

int ColourButtonOf(const ProfileRecord& profile) {
  if (profile.ColorFlag == 0) {
    return 0;
  }
  // ColorOptions1 is a byte from a file or from the mouse: 0..5 name the
  // six fixed colours, anything else names no button.
  const int button = profile.ColorOptions1 + 1;
  // For example, ColorOptions1 = 2 gives button 3, and SelectColour(3) writes 2 back.
  return button < kColourButtonCount ? button : kNoColourButton;
}

MainView ViewOfBlock(const SettingsBlock& block, std::u16string_view defaultProfileName) {
  MainView view;
  const int current = block.CurrentProfile;
  if (!IsProfileIndex(current)) {
    return view;
  }
  const ProfileRecord& profile = block.Profiles[current];
  view.previousEnabled = current > 0;
  view.nextEnabled = current < kProfileCount - 1;
  view.profileCaption =
      ProfileCaption(ShownProfileName(FixedText(profile.ProFileName), defaultProfileName), current);
  view.lighting = LightingOf(profile);
  view.colourButton = ColourButtonOf(profile);
  return view;
}

void SelectLighting(ProfileRecord& profile, LightingButton button) {
  profile.LightEffectSwitch1 = button == LightingButton::kOff ? 0 : 1;
  profile.LightEffectType1 = button == LightingButton::kModeB ? 1 : 0;
}

void SelectColour(ProfileRecord& profile, int index) {
  if (index < 0 || index >= kColourButtonCount) {
    return;
  }
  profile.ColorFlag = index == 0 ? 0 : 1;
  profile.ColorOptions1 = static_cast<std::uint8_t>(index == 0 ? 0 : index - 1);
}

// At either end the index stays put: 0 stays 0, and the last index stays the last.
int PreviousProfile(int current) { return std::clamp(current - 1, 0, kProfileCount - 1); }

int NextProfile(int current) { return std::clamp(current + 1, 0, kProfileCount - 1); }

}  // namespace mouse::app
