// A thread that runs jobs one after another, in the order they were posted.
// Helper's window thread hands it every copy to and from the shared block:
// another program may hold the block mutex for a long time, and the window
// must go on answering meanwhile.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace mouse {

class JobQueue {
 public:
  JobQueue();
  ~JobQueue();
  JobQueue(const JobQueue&) = delete;
  JobQueue& operator=(const JobQueue&) = delete;

  // Queues a job; false once the queue has stopped.
  bool Post(std::function<void()> job);
  // Queues a job once `delay` has passed (behind the jobs posted by then);
  // the jobs posted meanwhile run first. False once the queue has stopped.
  bool PostAfter(std::chrono::milliseconds delay, std::function<void()> job);
  // Lets the running job finish, drops the others and ends the thread.
  void Stop();
  // Whether Stop was called: a long job looks at it to end early.
  bool Stopping() const;
  // Waits until every job posted so far (delayed ones once due) has run
  // (for tests and shutdown).
  void Drain();

 private:
  using Clock = std::chrono::steady_clock;
  void Loop();
  // Moves the delayed jobs that are due to the queue; under the lock.
  void QueueDueJobs();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  std::multimap<Clock::time_point, std::function<void()>> delayed_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace mouse
