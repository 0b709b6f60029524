/*
 * Checks JobQueue from outside. Jobs given to Post run one at a time in posting order, and
 * PostAfter jobs wait out their delay behind jobs posted meanwhile. Drain returns once both the
 * queued and the delayed jobs have run. Stop lets only the running job finish, drops the rest and
 * makes later posts fail.
 */
#include "helper/job_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace mouse {
namespace {

using namespace std::chrono_literals;

TEST(JobQueue, RunsJobsOneAfterAnotherInPostingOrder) {
  JobQueue jobs;
  std::mutex mutex;
  std::vector<int> ran;
  for (int i = 0; i < 50; ++i) {
    // Post returns true while the queue still takes jobs. Each job captures its own i by value, so
    // the recorded list must read 0 to 49 in order.
    ASSERT_TRUE(jobs.Post([&, i] {
      std::lock_guard lock(mutex);
      ran.push_back(i);
    }));
  }
  // Drain blocks until all fifty jobs have run, so the vector below is complete when it is read.
  jobs.Drain();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
}

TEST(JobQueue, StopLetsTheRunningJobEndAndDropsTheRest) {
  JobQueue jobs;
  std::promise<void> started;
  std::promise<void> release;
  // The first job blocks on this future, so it is still running when Stop is called.
  auto released = release.get_future().share();
  bool firstEnded = false;
  bool secondRan = false;
  jobs.Post([&] {
    started.set_value();
    released.wait();
    firstEnded = true;
  });
  jobs.Post([&] { secondRan = true; });
  ASSERT_EQ(started.get_future().wait_for(5s), std::future_status::ready);
  // Releases the first job 20 ms later from another thread. Stop is called meanwhile and must wait
  // for that job, while the second job, still queued, must never run.
  std::thread letGo([&] {
    std::this_thread::sleep_for(20ms);
    release.set_value();
  });
  jobs.Stop();
  letGo.join();
  EXPECT_TRUE(firstEnded);
  EXPECT_FALSE(secondRan);
  EXPECT_FALSE(jobs.Post([] {})) << "nothing is taken after the end";
}

TEST(JobQueue, ADelayedJobRunsAfterItsDelayBehindTheJobsPostedMeanwhile) {
  JobQueue jobs;
  std::mutex mutex;
  std::vector<std::pair<int, std::chrono::steady_clock::duration>> ran;
  const auto start = std::chrono::steady_clock::now();
  auto record = [&](int job) {
    return [&, job] {
      std::lock_guard lock(mutex);
      ran.emplace_back(job, std::chrono::steady_clock::now() - start);
    };
  };
  ASSERT_TRUE(jobs.PostAfter(80ms, record(3)));
  ASSERT_TRUE(jobs.PostAfter(20ms, record(2)));
  ASSERT_TRUE(jobs.Post(record(1)));
  // Drain also waits for the two delayed jobs. Three entries are expected, ordered 1, 2, 3 by when
  // each falls due, not by when it was posted.
  jobs.Drain();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ran.size(), 3u);
  EXPECT_EQ(ran[0].first, 1);
  EXPECT_EQ(ran[1].first, 2);
  EXPECT_EQ(ran[2].first, 3);
  EXPECT_GE(ran[1].second, 20ms);
  EXPECT_GE(ran[2].second, 80ms);
}

TEST(JobQueue, StopDropsDelayedJobsAndIsSeenByTheRunningJob) {
  JobQueue jobs;
  std::atomic<bool> delayedRan{false};
  std::atomic<bool> sawStop{false};
  std::promise<void> started;
  jobs.PostAfter(50ms, [&] { delayedRan = true; });
  // This job polls Stopping. sawStop being true right after Stop returns shows that Stop waited
  // for the job to notice and end.
  jobs.Post([&] {
    started.set_value();
    while (!jobs.Stopping()) std::this_thread::sleep_for(1ms);
    sawStop = true;
  });
  ASSERT_EQ(started.get_future().wait_for(5s), std::future_status::ready);
  jobs.Stop();
  EXPECT_TRUE(sawStop);
  // Sleeps past the 50 ms delay, so a delayed job that survived Stop would have run by now.
  std::this_thread::sleep_for(80ms);
  EXPECT_FALSE(delayedRan);
  EXPECT_FALSE(jobs.PostAfter(1ms, [] {}));
}

}  // namespace
}  // namespace mouse
