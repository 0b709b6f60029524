#include "device/device_tasks.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "settings/button_codes.h"
#include "settings/coordination.h"

namespace mouse {

DeviceTasks::DeviceTasks(DeviceLink& link, GuardedBlock& block, DeviceTaskHost& host, DebugLog* log)
    : link_(link), block_(block), host_(host), log_(log) {}

template <typename Exchange>
bool DeviceTasks::OnBlock(Exchange exchange) {
  const auto before = block_.Snapshot();
  auto work = std::make_unique<SettingsBlock>(*before);
  const bool result = exchange(*work);
  block_.CommitChanges(*before, *work);
  return result;
}

int DeviceTasks::CurrentProfile() const {
  return block_.Modify([](SettingsBlock& b) { return b.CurrentProfile; });
}

void DeviceTasks::Log(std::string_view text) {
  if (log_ != nullptr) {
    log_->Write(text);
  }
}

void DeviceTasks::Run(int task, int parameter) {
  switch (task) {
    case kTaskApplyChanges:
      ApplyTask(parameter);
      break;
    case kTaskReadAll:
      ReadAllTask();
      break;
    case kTaskSendCurrentProfile:
      SendCurrentProfile();
      break;
    default:
      break;
  }
}

void DeviceTasks::Drop(int task, int) {
  if (task != kTaskApplyChanges) {
    return;
  }
  block_.FinishApply();
  TellApplyDone();
}

void DeviceTasks::TellApplyDone() {
  if (!host_.PostToOption(kMsgApplyDone)) {
    Log("OnApplyAllSetting Don't find Mirt Option Dialog\n");
  }
  Log("Thread Send Enable OK/Apply Button\n");
}

bool DeviceTasks::ApplyChangedSettings() {
  const auto flags = block_.Snapshot();
  if (flags->ProfileDirty == 1) {
    OnBlock([&](SettingsBlock& b) { return link_.SendProfileSelect(b.CurrentProfile); });
    if (!link_.Wait(kProfileStepPauseMs)) return false;
  }
  for (int p = 0; p < kProfileCount; ++p) {
    if (flags->SettingsDirty[p] == 1) {
      OnBlock([&](SettingsBlock& b) { return link_.SendProfileSettings(b, p); });
      if (!link_.Wait(kProfileStepPauseMs)) return false;
    }
  }
  for (int p = 0; p < kProfileCount; ++p) {
    const auto& buttons = flags->ButtonDirty[p];
    if (std::any_of(std::begin(buttons), std::end(buttons), [](int f) { return f == 1; })) {
      OnBlock([&](SettingsBlock& b) { return link_.SendButtonMap(b, p); });
      if (!link_.Wait(kProfileStepPauseMs)) return false;
    }
  }
  if (IsProfileIndex(flags->CurrentProfile) && flags->OtgDirty[flags->CurrentProfile] == 1) {
    OnBlock([&](SettingsBlock& b) { return link_.SendOtg(b); });
    if (!link_.Wait(kOtgPauseMs)) return false;
  }
  bool lastMacro = true;
  for (int p = 0; p < kProfileCount; ++p) {
    // The mouse is given its pause after a profile's macros, not after a
    // profile for which nothing was sent.
    bool anySent = false;
    for (int b = 0; b < kButtonCount; ++b) {
      if (flags->ButtonDirty[p][b] != 1) continue;
      const bool result = OnBlock([&](SettingsBlock& s) {
        anySent = anySent || s.Profiles[p].MacroKeyInfo[b].FunctionCode == kMacro;
        return link_.SendMacro(s, p, b);
      });
      if (p == kProfileCount - 1) lastMacro = result;
      if (link_.Aborted()) return false;
    }
    if (anySent && !link_.Wait(kMacroPauseMs)) return false;
  }
  return lastMacro;
}

void DeviceTasks::ApplyTask(int parameter) {
  ApplyChangedSettings();
  if (parameter == 1 && !link_.Aborted()) {
    link_.SendDataBlock();
  }
  if (readBackWaiting_) {
    // The read-back this apply overlapped: now the files, the shared block
    // and Option get the block with the applied values in it.
    readBackWaiting_ = false;
    PublishReadBack();
  }
  block_.FinishApply();
  host_.ShowProfileOnDisplay(CurrentProfile());
  // Option waits for this in every case, also after a failed or cut-short
  // apply.
  TellApplyDone();
}

bool DeviceTasks::ReadProfileMacros(int profile) {
  const auto snapshot = block_.Snapshot();
  for (int b = 0; b < kButtonCount; ++b) {
    if (snapshot->Profiles[profile].MacroKeyInfo[b].FunctionCode != kMacro) continue;
    bool read = false;
    for (int attempt = 0; attempt < kMacroReadAttempts && !read; ++attempt) {
      read = OnBlock([&](SettingsBlock& s) { return link_.ReadMacro(s, profile, b); });
      if (!read && attempt < kMacroReadAttempts - 1) {
        link_.Wait(kMacroRetryPauseMs);  // cut short by an abort, without failing
      }
    }
    if (link_.Aborted() || !read) {
      return false;
    }
  }
  return true;
}

bool DeviceTasks::ReadAllFromDevice() {
  readBackWaiting_ = false;
  DeviceInfo info{};
  link_.ReadDeviceInfo(info);
  host_.WriteFirmwareVersion(info.firmwareVersion);
  block_.Modify([&](SettingsBlock& b) { b.MouseType = info.mouseType; });

  if (!link_.Wait(kProfileStepPauseMs)) return false;
  // The mouse's active profile, whose OTG speed it reports below (an apply
  // may have made another one current in Helper's block meanwhile).
  std::optional<int> mouseProfile;
  OnBlock([&](SettingsBlock& b) {
    const bool read = link_.ReadActiveProfile(b);
    if (read) mouseProfile = b.CurrentProfile;
    return read;
  });
  if (!link_.Wait(kProfileStepPauseMs)) return false;
  for (int p = 0; p < kProfileCount; ++p) {
    OnBlock([&](SettingsBlock& b) { return link_.ReadProfileSettings(b, p); });
    if (!link_.Wait(kProfileStepPauseMs)) return false;
  }
  for (int p = 0; p < kProfileCount; ++p) {
    OnBlock([&](SettingsBlock& b) { return link_.ReadButtonMap(b, p); });
    if (!link_.Wait(kProfileStepPauseMs)) return false;
  }
  OnBlock(
      [&](SettingsBlock& b) { return link_.ReadOtg(b, mouseProfile.value_or(b.CurrentProfile)); });
  if (!link_.Wait(kProfileStepPauseMs)) return false;

  bool macros = true;
  for (int p = 0; p < kProfileCount && macros; ++p) {
    macros = ReadProfileMacros(p);
    if (macros && !link_.Wait(kMacroPauseMs)) {
      break;
    }
  }
  // The flags of an apply that is still to be sent stay.
  OnBlock([](SettingsBlock& b) {
    for (auto& profile : b.ButtonDirty) std::fill(std::begin(profile), std::end(profile), 0);
    return true;
  });
  if (macros) {
    CompleteReadBack();
  }
  return macros;
}

void DeviceTasks::CompleteReadBack() {
  if (block_.ApplyPending()) {
    readBackWaiting_ = true;
    return;
  }
  const auto result = block_.Snapshot();
  host_.SaveConfiguration(*result);
  const bool published = host_.PublishBlock(*result);
  if (block_.ApplyPending()) {
    // Taken while the files were written: the apply's task completes the
    // read-back.
    readBackWaiting_ = true;
    return;
  }
  if (!published) {
    // Option's block waits in the shared block for its apply, whose task
    // publishes (and announces) the read-back again. Option hears of it now
    // all the same, so it is never left waiting for news.
    readBackWaiting_ = true;
  }
  host_.PostToOption(kMsgReadBackDone);
}

void DeviceTasks::PublishReadBack() {
  const auto result = block_.Snapshot();
  host_.SaveConfiguration(*result);
  host_.PublishBlock(*result);
  host_.PostToOption(kMsgReadBackDone);
}

void DeviceTasks::ReadAllTask() {
  ReadAllFromDevice();
  // Whatever the read-back gave, Helper now looks after the mouse; but a
  // task abandoned because Helper ends (or the mouse went) sends nothing
  // more: the last presence report of an ending Helper says "gone".
  if (!link_.Aborted()) {
    link_.SendHostPresence(true);
  }
}

void DeviceTasks::SendCurrentProfile() {
  const int profile = CurrentProfile();
  link_.SendProfileSelect(profile);
  link_.Pause(kProfileStepPauseMs);
  host_.ShowProfileOnDisplay(profile);
}

}  // namespace mouse
