#include "device/device_worker.h"

namespace mouse {

DeviceWorker::DeviceWorker(WorkerState& state, TaskRunner runner, TaskRunner dropped)
    : state_(state), runner_(std::move(runner)), dropped_(std::move(dropped)) {}

DeviceWorker::~DeviceWorker() { Quit(); }

void DeviceWorker::Start() {
  std::lock_guard lock(mutex_);
  if (running_) {
    return;
  }
  quit_ = false;
  running_ = true;
  thread_ = std::thread([this] { Loop(); });
}

bool DeviceWorker::Post(int task, int parameter) {
  {
    std::lock_guard lock(mutex_);
    if (!running_ || quit_) {
      return false;
    }
    queue_.emplace_back(task, parameter);
  }
  wake_.notify_one();
  return true;
}

void DeviceWorker::Quit() {
  {
    std::lock_guard lock(mutex_);
    if (!running_) {
      return;
    }
    quit_ = true;
    // Under the same lock as the start of a task, so a task that is just
    // starting cannot miss it.
    if (working_) {
      state_.abortFlag = 1;
    }
  }
  wake_.notify_one();
  if (thread_.joinable()) {
    thread_.join();
  }
  std::deque<std::pair<int, int>> dropped;
  {
    std::lock_guard lock(mutex_);
    running_ = false;
    dropped.swap(queue_);
  }
  for (const auto& [task, parameter] : dropped) {
    Drop(task, parameter);
  }
  idle_.notify_all();
}

void DeviceWorker::Drop(int task, int parameter) {
  if (dropped_) {
    dropped_(task, parameter);
  }
}

bool DeviceWorker::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return queue_.empty() && !working_; });
}

void DeviceWorker::AbortForRemoval() {
  std::lock_guard lock(mutex_);
  state_.connectionState = kRemoved;
  if (working_) {
    state_.abortFlag = 1;
  }
}

void DeviceWorker::Loop() {
  for (;;) {
    std::pair<int, int> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || !queue_.empty(); });
      if (quit_) {
        return;
      }
      task = queue_.front();
      queue_.pop_front();
      // Busy and the flag cleared under the lock that a removal and Quit
      // take: one that comes before finds the state already changed (or the
      // quit seen above), one that comes after raises the flag again.
      working_ = true;
      state_.workerBusy = 1;
      state_.abortFlag = 0;
    }
    if (state_.connectionState == kConnected) {
      runner_(task.first, task.second);
    } else {
      Drop(task.first, task.second);
    }
    state_.workerBusy = 0;
    {
      std::lock_guard lock(mutex_);
      working_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace mouse
