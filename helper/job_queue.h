// A thread that runs jobs one after another, in the order they were posted.
// Helper's window thread hands it every copy to and from the shared block:
// another program may hold the block mutex for a long time, and the window
// must go on answering meanwhile.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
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
  // Lets the running job finish, drops the others and ends the thread.
  void Stop();
  // Waits until every job posted so far has run (for tests and shutdown).
  void Drain();

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace mouse
