#include "helper/job_queue.h"

#include <gtest/gtest.h>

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
    ASSERT_TRUE(jobs.Post([&, i] {
      std::lock_guard lock(mutex);
      ran.push_back(i);
    }));
  }
  jobs.Drain();
  std::lock_guard lock(mutex);
  ASSERT_EQ(ran.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(ran[static_cast<std::size_t>(i)], i);
}

TEST(JobQueue, StopLetsTheRunningJobEndAndDropsTheRest) {
  JobQueue jobs;
  std::promise<void> started;
  std::promise<void> release;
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

}  // namespace
}  // namespace mouse
