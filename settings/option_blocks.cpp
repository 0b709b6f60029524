/*
 * Keeps two settings blocks in step with Helper's shared block. The last-applied copy is the
 * reference that ComputeDirty compares the working copy against, and every take of the shared
 * block refreshes it first. Attach must run before the other calls, since it fills both copies.
 * After that, Apply pushes edits out, and the take and merge calls pull Helper's block back in. A
 * restore of defaults whose copy-in failed is remembered across calls in restoreOwed_.
 */
#include "settings/option_blocks.h"

#include "settings/block_validation.h"

namespace mouse {

OptionBlocks::OptionBlocks(SharedBlockView* view)
    : view_(view),
      lastApplied_(std::make_unique<SettingsBlock>()),
      working_(std::make_unique<SettingsBlock>()) {
  InitBlock(*lastApplied_);
  InitBlock(*working_);
}

bool OptionBlocks::TakeSharedBlock() {
  if (view_ == nullptr) {
    return false;
  }
  auto taken = std::make_unique<SettingsBlock>();
  // Copying into a temporary first means a failed or invalid copy leaves the last-applied block
  // exactly as it was.
  if (!view_->CopyOut(*taken) || !IsValidSharedBlock(*taken)) {
    return false;
  }
  *lastApplied_ = *taken;
  return true;
}

bool OptionBlocks::Attach(const std::function<void(SettingsBlock&)>& loadConfiguration) {
  InitBlock(*lastApplied_);
  attached_ = TakeSharedBlock();
  if (attached_) {
    ClearDirty(*lastApplied_);
  } else {
    loadConfiguration(*lastApplied_);
  }
  *working_ = *lastApplied_;
  return attached_;
}

OptionBlocks::ApplyResult OptionBlocks::Apply(bool restoredDefaults, const ApplySteps& steps) {
  // A restore owed from an earlier failed hand-over counts as a restore here, so ComputeDirty is
  // skipped and the flags the restore set go out with this copy.
  restoredDefaults = restoredDefaults || restoreOwed_;
  if (!restoredDefaults) {
    ComputeDirty(*lastApplied_, *working_);
  }
  bool helperFound = false;
  if (view_ != nullptr) {
    if (!view_->CopyIn(*working_)) {
      // Helper would be told of a block it cannot see, and the files would
      // hold what the mouse never got.
      restoreOwed_ = restoredDefaults;
      if (steps.saveMacroLibrary) {
        steps.saveMacroLibrary();
      }
      return ApplyResult::kNotHandedOver;
    }
    // With no function set, or no Helper window found, the result below is kSaved rather than
    // kSentToHelper; wParam is 1 for a restore of defaults.
    helperFound = steps.postApplyToHelper && steps.postApplyToHelper(restoredDefaults ? 1 : 0);
  }
  restoreOwed_ = false;
  if (steps.saveConfiguration) {
    steps.saveConfiguration(*working_);
  }
  ClearDirty(*working_);
  *lastApplied_ = *working_;
  if (steps.saveMacroLibrary) {
    steps.saveMacroLibrary();
  }
  return helperFound ? ApplyResult::kSentToHelper : ApplyResult::kSaved;
}

bool OptionBlocks::TakeReadBack() {
  if (!TakeSharedBlock()) {
    return false;
  }
  restoreOwed_ = false;
  ClearDirty(*lastApplied_);
  *working_ = *lastApplied_;
  return true;
}

bool OptionBlocks::TakeProfileChange() {
  if (!TakeSharedBlock()) {
    return false;
  }
  restoreOwed_ = false;
  *working_ = *lastApplied_;
  ClearDirty(*lastApplied_);
  return true;
}

bool OptionBlocks::MergeDeviceChanges() {
  if (!TakeSharedBlock()) {
    return false;
  }
  const int p = lastApplied_->CurrentProfile;
  const ProfileRecord& mouse = lastApplied_->Profiles[p];
  // Only these four fields are copied into the working profile. The last-applied copy now holds
  // the mouse's values, so other fields the user edited still differ from it and are flagged by
  // the next apply.
  ProfileRecord& edited = working_->Profiles[p];
  edited.CpiStep = mouse.CpiStep;
  edited.Sensitivity_X = mouse.Sensitivity_X;
  edited.Sensitivity_Y = mouse.Sensitivity_Y;
  edited.PollingRate = mouse.PollingRate;
  return true;
}

}  // namespace mouse
