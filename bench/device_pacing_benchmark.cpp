// How closely the device tasks keep to the waits the protocol mandates: the
// full apply (every flag set, macros on three buttons of every profile) and
// the full read-back, against the virtual mouse firmware answering at once
// (no busy time). The same task is run once on a clock that only counts the
// waits (the protocol's mandated time) and then in real time; the figure is
// real time / mandated time. Built natively and for Windows (run under
// Wine by scripts/bench.sh).
//
//   device_pacing_benchmark [rounds]     (default 2)
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "device/clock.h"
#include "device/device_link.h"
#include "device/device_tasks.h"
#include "device/guarded_block.h"
#include "settings/button_codes.h"
#include "settings/fixed_text.h"
#include "support/vmouse/service/service_hid_link.h"

namespace {

using namespace mouse;

// Counts the time the tasks wait, and nothing else.
class WaitCountingClock final : public Clock {
 public:
  std::int64_t NowMs() const override { return now_; }
  void SleepMs(int milliseconds) override { now_ += milliseconds > 0 ? milliseconds : 0; }

 private:
  std::int64_t now_ = 0;
};

class QuietHost final : public DeviceTaskHost {
 public:
  void SaveConfiguration(const SettingsBlock&) override {}
  bool PublishBlock(const SettingsBlock&) override { return true; }
  void WriteFirmwareVersion(int) override {}
  bool PostToOption(unsigned) override { return true; }
  void ShowProfileOnDisplay(int) override {}
};

SettingsBlock BlockWithMacros() {
  SettingsBlock block;
  InitBlock(block);
  ResetAllDefaults(block);
  for (ProfileRecord& profile : block.Profiles) {
    for (int b : {6, 8, 10}) {
      MacroKeyInfo& record = profile.MacroKeyInfo[b];
      record.FunctionCode = kMacro;
      SetFixedText(record.MacroName, u"Pacing");
      record.EventCount = 4;
      record.Events[0] = {0x04, 1, 100};
      record.Events[1] = {0x04, 2, 300};
      record.Events[2] = {0x05, 1, 50};
      record.Events[3] = {0x05, 2, 0};
    }
  }
  MarkAllDirty(block);
  return block;
}

// The mouse and Helper's side of it, on one clock.
struct Bench {
  explicit Bench(Clock& clock)
      : clock(clock),
        service(clock, vmouse::FirmwareOptions{vmouse::BusyTimes::Uniform(0)}, {}),
        hid(service, [](WindowHandle, unsigned, std::uintptr_t, std::intptr_t) {}),
        link(hid, clock, abortFlag, codePage),
        tasks(link, block, host, nullptr) {
    hid.OpenFeatureDevice();
    block.Modify([](SettingsBlock& b) { b = BlockWithMacros(); });
  }
  Clock& clock;
  vmouse::VirtualMouseService service;
  vmouse::ServiceHidLink hid;
  std::atomic<int> abortFlag{0};
  CodePage1252 codePage;
  DeviceLink link;
  GuardedBlock block;
  QuietHost host;
  DeviceTasks tasks;
};

struct Figure {
  double mandatedMs;
  double realMs;
};

// Runs the apply and then the read-back on `clock`; the time of each.
template <typename Elapsed>
void RunBoth(Clock& clock, Elapsed elapsed, double& applyMs, double& readBackMs) {
  Bench bench(clock);
  auto start = elapsed();
  bench.tasks.Run(kTaskApplyChanges, 0);
  applyMs = elapsed() - start;
  start = elapsed();
  bench.tasks.Run(kTaskReadAll, 0);
  readBackMs = elapsed() - start;
}

void Print(const char* task, const Figure& figure) {
  std::printf("  %-9s mandated %8.0f ms  real %9.1f ms  ratio %.4f (%+.2f %%)\n", task,
              figure.mandatedMs, figure.realMs, figure.realMs / figure.mandatedMs,
              (figure.realMs / figure.mandatedMs - 1) * 100);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2;

  WaitCountingClock counting;
  Figure apply{};
  Figure readBack{};
  RunBoth(
      counting, [&] { return static_cast<double>(counting.NowMs()); }, apply.mandatedMs,
      readBack.mandatedMs);

  std::printf("device pacing: real time against the protocol's waits (mouse answering at once)\n");
  double best = 1e9;
  double worst = 0;
  for (int round = 1; round <= rounds; ++round) {
    SteadyClock steady;
    const auto origin = std::chrono::steady_clock::now();
    RunBoth(
        steady,
        [&] {
          return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                           origin)
              .count();
        },
        apply.realMs, readBack.realMs);
    std::printf("round %d\n", round);
    Print("apply", apply);
    Print("read-back", readBack);
    for (double ratio : {apply.realMs / apply.mandatedMs, readBack.realMs / readBack.mandatedMs}) {
      best = std::min(best, ratio);
      worst = std::max(worst, ratio);
    }
  }
  // Other programs' load shows in the worst figure; the best one is what
  // the tasks themselves add.
  std::printf("ratios from %.4f (%+.2f %%) to %.4f (%+.2f %%)\n", best, (best - 1) * 100, worst,
              (worst - 1) * 100);
  return 0;
}
