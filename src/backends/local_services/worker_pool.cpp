/*
 * Runs jobs from one locked queue on threads that add starts and the destructor joins.
 */
#include "backends/local_services/worker_pool.h"

namespace sino {

WorkerPool::WorkerPool(std::size_t workers) : workers_(workers == 0 ? 1 : workers) {}

WorkerPool::~WorkerPool() {
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a worker cannot miss the wake-up between testing its condition and
    // going to sleep.
    stopping_.store(true);
    dropped.swap(queue_);
  }
  wake_.notify_all();
  for (auto& t : threads_) t.join();
  // The dropped jobs are destroyed here, after the workers, outside the lock.
}

void WorkerPool::add(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(job));
    // Each add starts one thread until the limit, even if another is idle; with 4 workers the
    // fifth job starts none.
    if (threads_.size() < workers_) threads_.emplace_back([this] { run(); });
  }
  wake_.notify_one();
}

std::size_t WorkerPool::threads() const {
  std::lock_guard lock(mutex_);
  return threads_.size();
}

void WorkerPool::run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_.load() || !queue_.empty(); });
      if (stopping_.load()) return;
      job = std::move(queue_.front());
      queue_.pop_front();
    }
    job();
  }
}

}  // namespace sino
