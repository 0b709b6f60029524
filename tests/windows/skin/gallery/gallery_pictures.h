// The pictures of the gallery, drawn with GDI: a skin folder (the page's
// outline and four state pictures, its ini file, two slider thumbs) and
// the program's own pictures (the scroll bar picture and the event icons)
// in the sizes Option uses.
#pragma once

#include <windows.h>

#include <filesystem>

#include "framework/handles.h"

namespace gallery {

// Writes every file the gallery page reads into `folder`.
bool WriteSkinFolder(const std::filesystem::path& folder);

// 117 x 48: 9 x 3 cells of 13 x 16.
framework::GdiBitmap DrawScrollPicture();
// 141 key press (11 x 14), 142 key release (11 x 14), 143 delay (15 x 15),
// 150 mouse button (17 x 17), on black (their transparent colour).
framework::GdiBitmap DrawEventIcon(int id);

// Option's own pictures as the build draws them, where it did (their
// folder is compiled in); else the gallery's drawings of the same size.
class ProgramPictures {
 public:
  framework::GdiBitmap ScrollBar() const;
  framework::GdiBitmap EventIcon(int id) const;
  // None when the build drew no arrow (the menu then draws its own).
  framework::IconHandle SubmenuArrow() const;
};

}  // namespace gallery
