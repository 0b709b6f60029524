// A language module for tests: the texts it holds by number, empty for any
// other number.
#pragma once

#include <map>
#include <string>

#include "settings/button_codes.h"

namespace mouse::testing {

class MapTexts final : public TextSource {
 public:
  MapTexts() = default;
  MapTexts(std::initializer_list<std::pair<const int, std::u16string>> texts) : texts_(texts) {}

  std::u16string Text(int id) const override {
    const auto found = texts_.find(id);
    return found == texts_.end() ? std::u16string() : found->second;
  }
  void Set(int id, std::u16string text) { texts_[id] = std::move(text); }

 private:
  std::map<int, std::u16string> texts_;
};

}  // namespace mouse::testing
