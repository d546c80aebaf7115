/*
 * Keeps each analytics event in memory and appends it to a file as one JSON line, with the disk
 * work done on a separate thread. logEvent stores the event and builds its line on the calling
 * thread, then queues the line under the mutex. The worker takes lines out in order and writes
 * them with the lock released, so a slow disk does not hold up logEvent. Destruction drains the
 * queue before joining.
 */
#include "backends/local_services/local_analytics.h"

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "api/system.h"

namespace sino {

namespace {

// Seconds and milliseconds come from one clock reading, so they cannot disagree at a second
// boundary: 1766558400123 ms since the epoch gives ".123".
std::string isoNow() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(ms));
  return text;
}

}  // namespace

// The writing thread and its queue. The file is opened on the first line
// and kept open; a failed open or write is reported once.
struct LocalAnalytics::Worker {
  std::string file;
  LocalAnalytics::Post post;
  std::mutex mutex;
  std::condition_variable wake;
  std::condition_variable idle;
  std::deque<std::string> queue;
  bool stopping = false;
  bool busy = false;
  std::FILE* out = nullptr;
  bool reported = false;
  std::thread thread;

  void run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stopping || !queue.empty(); });
      // The wait ends with an empty queue only once stopping is set, so lines queued before the
      // stop are still written.
      if (queue.empty()) break;
      std::string text = std::move(queue.front());
      queue.pop_front();
      // Covers the line that has left the queue but is not in the file yet; without it flush could
      // return too early.
      busy = true;
      lock.unlock();
      write(text);
      lock.lock();
      busy = false;
      if (queue.empty()) idle.notify_all();
    }
    if (out) std::fclose(out);
    out = nullptr;
  }

  void write(const std::string& text) {
    if (!out) out = std::fopen(file.c_str(), "a");
    bool ok = out && std::fputs(text.c_str(), out) >= 0 && std::fflush(out) == 0;
    if (ok || reported) return;
    reported = true;
    if (out) {
      std::fclose(out);
      out = nullptr;  // tried again with the next event
    }
    std::string message = "analytics: cannot write " + file + "; events are not saved";
    // Called on the writing thread, so post must accept calls from there.
    post([message] { logWarning(message); });
  }
};

LocalAnalytics::LocalAnalytics(std::string file, Post post) : worker_(std::make_shared<Worker>()) {
  worker_->file = std::move(file);
  worker_->post = std::move(post);
  worker_->thread = std::thread([w = worker_.get()] { w->run(); });
}

LocalAnalytics::~LocalAnalytics() {
  {
    // Taking the mutex keeps the worker from missing the flag between testing its condition and
    // going to sleep.
    std::lock_guard lock(worker_->mutex);
    worker_->stopping = true;
  }
  worker_->wake.notify_all();
  worker_->thread.join();
}

void LocalAnalytics::logEvent(const std::string& name,
                              const std::vector<std::pair<std::string, std::string>>& parameters) {
  events_.push_back({name, parameters});
  std::string text = line(isoNow(), events_.back()) + "\n";
  {
    std::lock_guard lock(worker_->mutex);
    worker_->queue.push_back(std::move(text));
  }
  worker_->wake.notify_one();
}

void LocalAnalytics::flush() {
  std::unique_lock lock(worker_->mutex);
  worker_->idle.wait(lock, [&] { return worker_->queue.empty() && !worker_->busy; });
}

// ordered_json writes keys in the order they are set here. Parameters a=1 and b=2 give "a" and "1"
// in the main fields and one object for b in "more".
std::string LocalAnalytics::line(const std::string& isoTime, const LoggedEvent& event) {
  nlohmann::ordered_json j;
  j["time"] = isoTime;
  j["name"] = event.name;
  j["parameter"] = event.parameters.empty() ? "" : event.parameters.front().first;
  j["value"] = event.parameters.empty() ? "" : event.parameters.front().second;
  if (event.parameters.size() > 1) {
    nlohmann::ordered_json more = nlohmann::ordered_json::array();
    for (std::size_t i = 1; i < event.parameters.size(); ++i)
      more.push_back({{"parameter", event.parameters[i].first}, {"value", event.parameters[i].second}});
    j["more"] = std::move(more);
  }
  // Texts that are not valid UTF-8 are written with replacement characters
  // rather than stopping the line.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace sino
