// The file names a skin gives (section "SCREEN" of a page's ini) are data
// from whoever made the skin, and skins are passed between users: every such
// name is relative to the skin folder and stays inside it. A name that could
// reach anything else is refused, and its picture is then missing:
//   - rooted ("\x.bmp", "/x.bmp"), which includes UNC and device prefixes
//     ("\\host\share\x.bmp", "\\?\C:\x.bmp", "\\.\pipe\x");
//   - any colon: a drive ("C:\x.bmp", drive-relative "C:x.bmp"), a stream
//     ("x.bmp:hidden") or a device ("COM1:");
//   - a part ".." (also as "..." or ". .", which Windows trims to it);
//   - a part that Windows opens as a device in any folder ("NUL",
//     "COM1.bmp", "con .jpg", ...);
//   - control characters (a NUL would end the name early).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace mouse::skin {

// Whether `name` names a file inside the skin folder; an empty name does not.
bool IsSkinFileName(std::u16string_view name);

// `folder` joined with `name` when the name is acceptable, else nothing.
std::optional<std::filesystem::path> SkinFilePath(const std::filesystem::path& folder,
                                                  std::u16string_view name);

}  // namespace mouse::skin
