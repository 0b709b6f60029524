/*
 * Builds one dialog filter entry, including the list's closing NUL.
 */
#include "option/app/file_filter.h"

namespace mouse::app {

std::u16string FileFilter(std::u16string_view description, std::u16string_view pattern) {
  // An empty description with pattern "*.ini" gives "*.ini\0*.ini\0\0".
  std::u16string filter(description.empty() ? pattern : description);
  filter.push_back(u'\0');
  filter.append(pattern);
  filter.push_back(u'\0');
  filter.push_back(u'\0');
  return filter;
}

}  // namespace mouse::app
