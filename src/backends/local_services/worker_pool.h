// A few threads that run queued jobs in order of arrival: however many
// downloads are asked for, at most `workers` run at once and the rest wait
// in the queue, so threads and sockets stay bounded. The threads start with
// the first job, so a run that downloads nothing starts none. Going away
// drops the jobs still queued and waits for the running ones, which are
// expected to notice `stopping()` and end soon.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sino {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t workers);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void add(std::function<void()> job);
  // Set once the pool is going away; a long job checks it to end early.
  const std::atomic<bool>& stopping() const { return stopping_; }
  std::size_t threads() const;

 private:
  void run();

  std::size_t workers_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> threads_;
};

}  // namespace sino
