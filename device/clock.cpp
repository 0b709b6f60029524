/*
 * SteadyClock reads std::chrono::steady_clock, which wall-clock changes do not move, and sleeps
 * the calling thread. Its microsecond calls let waits end at fixed deadlines.
 */
#include "device/clock.h"

#include <chrono>
#include <thread>

namespace mouse {

std::int64_t SteadyClock::NowMs() const {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SteadyClock::SleepMs(int milliseconds) {
  // A zero or negative wait returns at once.
  if (milliseconds > 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  }
}

std::int64_t SteadyClock::NowUs() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void SteadyClock::SleepUntilUs(std::int64_t deadlineUs) {
  // The deadline is taken on steady_clock's epoch, the same one NowUs counts from.
  std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::microseconds(deadlineUs))));
}

}  // namespace mouse
