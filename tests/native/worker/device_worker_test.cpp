/*
 * Tests DeviceWorker, which runs posted tasks one at a time in posting order through the runner it
 * was given and passes the tasks it will not run to an optional drop handler. The tests share a
 * WorkerState with the worker. In it, connectionState decides whether a posted task runs or is
 * dropped, abortFlag is raised by removal or quit while a task runs and is cleared before each
 * task, and workerBusy shows that a task is in progress. Runner can hold one chosen task on a
 * shared future, so a test can post, remove or quit while that task is still running.
 */
#include "device/device_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>
#include <vector>

namespace mouse {
namespace {

using namespace std::chrono_literals;

// A runner that records its tasks and can hold one until released.
struct Runner {
  // Guards ran, because the runner is called on the worker's thread while the test reads Ran on
  // its own thread.
  std::mutex mutex;
  std::vector<std::pair<int, int>> ran;
  std::promise<void> started;
  std::shared_future<void> release;
  // -1 means no task is held.
  int holdTask = -1;

  void operator()(int task, int parameter) {
    {
      std::lock_guard lock(mutex);
      ran.emplace_back(task, parameter);
    }
    // started is set before the wait, so a test waiting on it knows the task is inside the runner.
    // A promise can be set only once, so each Runner holds one run at most.
    if (task == holdTask) {
      started.set_value();
      release.wait();
    }
  }
  // Returns a copy taken under the lock, safe to compare while the worker is still running.
  std::vector<std::pair<int, int>> Ran() {
    std::lock_guard lock(mutex);
    return ran;
  }
};

// The tasks that will not run, as the worker reports them.
struct Dropped {
  std::mutex mutex;
  std::vector<std::pair<int, int>> tasks;

  // The handler captures this, so the Dropped must outlive the worker.
  DeviceWorker::TaskRunner Handler() {
    return [this](int task, int parameter) {
      std::lock_guard lock(mutex);
      tasks.emplace_back(task, parameter);
    };
  }
  std::vector<std::pair<int, int>> Tasks() {
    std::lock_guard lock(mutex);
    return tasks;
  }
};

TEST(DeviceWorker, RunsTasksInPostingOrderWhileConnected) {
  WorkerState state;
  state.connectionState = kConnected;
  Runner runner;
  DeviceWorker worker(state, [&](int t, int p) { runner(t, p); });
  worker.Start();
  EXPECT_TRUE(worker.Post(2, 0));
  EXPECT_TRUE(worker.Post(1, 1));
  EXPECT_TRUE(worker.Post(3, 0));
  // Returns true once the queue is empty and no task is running, within five seconds.
  ASSERT_TRUE(worker.WaitIdle(5s));
  EXPECT_EQ(runner.Ran(), (std::vector<std::pair<int, int>>{{2, 0}, {1, 1}, {3, 0}}));
  worker.Quit();
  EXPECT_FALSE(worker.Post(2, 0)) << "no tasks after the worker ended";
}

TEST(DeviceWorker, DropsTasksWhileTheMouseIsAbsent) {
  WorkerState state;
  // Any value other than kConnected counts as absent, so posts are dropped.
  state.connectionState = 0;
  Runner runner;
  Dropped dropped;
  std::promise<void> done;
  DeviceWorker worker(
      state,
      [&](int t, int p) {
        runner(t, p);
        if (t == 9) done.set_value();
      },
      dropped.Handler());
  worker.Start();
  worker.Post(1, 1);  // dropped: not connected
  // Waiting here makes sure task 1 is dropped before the state turns connected. Without the wait
  // it could run instead.
  ASSERT_TRUE(worker.WaitIdle(5s));
  state.connectionState = kConnected;
  worker.Post(9, 0);
  ASSERT_EQ(done.get_future().wait_for(5s), std::future_status::ready);
  EXPECT_EQ(runner.Ran(), (std::vector<std::pair<int, int>>{{9, 0}}));
  EXPECT_EQ(dropped.Tasks(), (std::vector<std::pair<int, int>>{{1, 1}}))
      << "whoever waits for the dropped task hears of it";
}

TEST(DeviceWorker, RemovalAbortsTheRunningTaskAndDropsTheQueue) {
  WorkerState state;
  state.connectionState = kConnected;
  Runner runner;
  std::promise<void> release;
  runner.release = release.get_future().share();
  runner.holdTask = 1;
  std::atomic<int> abortSeenByTask{-1};
  Dropped dropped;
  DeviceWorker worker(
      state,
      [&](int t, int p) {
        runner(t, p);
        // Read after the runner returns, that is after release, so the task sees the flag that
        // AbortForRemoval raised while it was held.
        if (t == 1) abortSeenByTask = state.abortFlag.load();
      },
      dropped.Handler());
  worker.Start();
  auto started = runner.started.get_future();
  worker.Post(1, 0);
  ASSERT_EQ(started.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(state.workerBusy, 1);
  worker.Post(1, 1);  // queued behind the running task
  worker.Post(2, 0);
  // Marks the mouse removed, raises the flag because a task is running, and drops the queued tasks
  // in posting order.
  worker.AbortForRemoval();
  EXPECT_EQ(state.connectionState, kRemoved);
  EXPECT_EQ(state.abortFlag, 1);
  release.set_value();
  ASSERT_TRUE(worker.WaitIdle(5s));
  worker.Quit();
  EXPECT_EQ(abortSeenByTask, 1);
  EXPECT_EQ(runner.Ran(), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_EQ(dropped.Tasks(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 0}}));
  EXPECT_EQ(state.workerBusy, 0);
}

TEST(DeviceWorker, QuitAbandonsTheRunningTaskAndDropsTheQueue) {
  WorkerState state;
  state.connectionState = kConnected;
  Runner runner;
  std::promise<void> release;
  runner.release = release.get_future().share();
  runner.holdTask = 2;
  std::atomic<int> abortSeenByTask{-1};
  Dropped dropped;
  DeviceWorker worker(
      state,
      [&](int t, int p) {
        runner(t, p);
        if (t == 2) abortSeenByTask = state.abortFlag.load();
      },
      dropped.Handler());
  worker.Start();
  auto started = runner.started.get_future();
  worker.Post(2, 0);
  ASSERT_EQ(started.wait_for(5s), std::future_status::ready);
  worker.Post(3, 0);
  worker.Post(1, 0);
  // Quit returns only once the task has ended: let it end a moment later.
  std::thread letGo([&] {
    std::this_thread::sleep_for(50ms);
    release.set_value();
  });
  // Quit raises the abort flag for the running task and drops tasks 3 and 1 without running them.
  worker.Quit();
  letGo.join();
  EXPECT_EQ(abortSeenByTask, 1) << "the running task sees the abort flag";
  EXPECT_EQ(runner.Ran(), (std::vector<std::pair<int, int>>{{2, 0}}));
  EXPECT_EQ(dropped.Tasks(), (std::vector<std::pair<int, int>>{{3, 0}, {1, 0}}));
}

TEST(DeviceWorker, RemovalWhileIdleLeavesTheAbortFlagDown) {
  WorkerState state;
  state.connectionState = kConnected;
  // The runner does nothing; this test only checks the state that removal leaves behind.
  DeviceWorker worker(state, [](int, int) {});
  worker.Start();
  worker.AbortForRemoval();
  // With no task running, removal changes only the connection state.
  EXPECT_EQ(state.abortFlag, 0);
  EXPECT_EQ(state.connectionState, kRemoved);
}

TEST(DeviceWorker, EachTaskStartsWithTheAbortFlagCleared) {
  WorkerState state;
  state.connectionState = kConnected;
  // The worker clears the flag before it calls the runner, so the task reads 0.
  state.abortFlag = 1;  // left over from an earlier task
  std::promise<int> seen;
  DeviceWorker worker(state, [&](int, int) { seen.set_value(state.abortFlag); });
  worker.Start();
  worker.Post(3, 0);
  auto flag = seen.get_future();
  ASSERT_EQ(flag.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(flag.get(), 0);
}

}  // namespace
}  // namespace mouse
