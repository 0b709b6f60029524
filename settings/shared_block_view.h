// The settings block both programs share, as one program sees it: every
// copy between the shared block and a private copy happens under the block
// mutex, and a copy whose wait does not succeed is skipped.
#pragma once

#include <functional>
#include <memory>

#include "settings/settings_block.h"

namespace mouse {

class SharedBlockView {
 public:
  virtual ~SharedBlockView() = default;
  // Shared block -> `block`. False (and `block` unchanged) when the copy was
  // skipped.
  virtual bool CopyOut(SettingsBlock& block) = 0;
  // `block` -> shared block. False when the copy was skipped.
  virtual bool CopyIn(const SettingsBlock& block) = 0;

  // Looks at the shared block and perhaps changes it, in one hold of the
  // block mutex, so no other program can write it in between. `change` gets
  // the shared block (or a copy of it that is written back when it returns
  // true) and must change it only when it returns true. False when the copy
  // was skipped. This default, for views without a mutex of their own,
  // copies out and back.
  virtual bool Update(const std::function<bool(SettingsBlock& shared)>& change) {
    auto copy = std::make_unique<SettingsBlock>();
    if (!CopyOut(*copy)) {
      return false;
    }
    return !change(*copy) || CopyIn(*copy);
  }
};

}  // namespace mouse
