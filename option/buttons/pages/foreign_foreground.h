// Whether the user is working in another program: the window in front
// belongs to another process. A page that captures keys ends its capture
// then, so keys meant for that program are never taken as a shortcut or a
// macro.
#pragma once

namespace mouse::buttons {

bool ForeignWindowInFront();

}  // namespace mouse::buttons
