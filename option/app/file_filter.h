// The filter of a file dialog: the kind of file as the user reads it, then
// the pattern the dialog lists, each ended by a NUL, and a NUL that ends the
// list (what OPENFILENAME's lpstrFilter takes).
#pragma once

#include <string>
#include <string_view>

namespace mouse::app {

// One kind of file. Without a description (no language module) the
// pattern names the kind itself.
std::u16string FileFilter(std::u16string_view description, std::u16string_view pattern);

}  // namespace mouse::app
