/*
 * Runs posted jobs one at a time on its own thread. Post appends to jobs_, PostAfter files a job
 * under its due time in delayed_, and Loop moves due delayed jobs behind the queued ones before it
 * takes the front one. mutex_ guards both containers and the running_ and stopping_ flags. wake_
 * rouses Loop on a post or a stop, and idle_ rouses Drain when a job ends or Loop exits.
 */
#include "helper/job_queue.h"

namespace mouse {

// thread_ is the last member, so Loop starts only once everything it touches has been built.
JobQueue::JobQueue() : thread_([this] { Loop(); }) {}

JobQueue::~JobQueue() { Stop(); }

bool JobQueue::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      return false;
    }
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
  return true;
}

bool JobQueue::PostAfter(std::chrono::milliseconds delay, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) {
      return false;
    }
    // The multimap keeps jobs with equal due times in the order they were posted.
    delayed_.emplace(Clock::now() + delay, std::move(job));
  }
  wake_.notify_one();
  return true;
}

void JobQueue::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Queued jobs are dropped without running. A job the loop has already taken still finishes
    // before join returns.
    jobs_.clear();
    delayed_.clear();
  }
  wake_.notify_one();
  // joinable makes a second Stop, such as the destructor's after an explicit call, skip the join.
  if (thread_.joinable()) {
    thread_.join();
  }
}

bool JobQueue::Stopping() const {
  std::lock_guard lock(mutex_);
  return stopping_;
}

void JobQueue::Drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock,
             [this] { return stopping_ || (jobs_.empty() && delayed_.empty() && !running_); });
}

void JobQueue::QueueDueJobs() {
  const auto now = Clock::now();
  while (!delayed_.empty() && delayed_.begin()->first <= now) {
    jobs_.push_back(std::move(delayed_.begin()->second));
    delayed_.erase(delayed_.begin());
  }
}

void JobQueue::Loop() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      for (;;) {
        QueueDueJobs();
        if (stopping_ || !jobs_.empty()) {
          break;
        }
        if (delayed_.empty()) {
          wake_.wait(lock);
        } else {
          wake_.wait_until(lock, delayed_.begin()->first);
        }
      }
      if (stopping_) {
        running_ = false;
        idle_.notify_all();
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
      running_ = true;
    }
    // The job runs without the lock, so it can post further jobs or call Stopping.
    job();
    {
      std::lock_guard lock(mutex_);
      running_ = false;
    }
    idle_.notify_all();
  }
}

}  // namespace mouse
