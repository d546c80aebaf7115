// The analytics service's local stand-in: every event becomes one JSON line
// in a file of the data folder ("analytics.jsonl"), appended and flushed
// event by event:
//
//   {"time":"2026-12-24T06:40:00.123Z","name":"Game_Shared","parameter":"item_name","value":"CompartirJuego"}
//
// The file is written on a worker thread, so logging an event never makes a
// frame wait. A write that fails is reported once in the log (through the
// main thread) and the events go on being recorded in memory; play goes on.
// Every event is also kept in memory for the headless driver's expectations.
//
// Limits: an event with no parameter writes "parameter" and "value" empty;
// with more than one, the line has the first and a "more" list of the rest.
// The in-memory record keeps every event of the run (the game logs a few per
// play); logging one costs the main thread about 5 microseconds (release
// build, bench/analytics_bench.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "api/analytics.h"

namespace sino {

struct LoggedEvent {
  std::string name;
  std::vector<std::pair<std::string, std::string>> parameters;
};

class LocalAnalytics : public AnalyticsService {
 public:
  using Post = std::function<void(std::function<void()>)>;

  // `file` is where the lines go; `post` hands work to the main thread.
  LocalAnalytics(std::string file, Post post);
  // Writes out what is still queued, then stops the worker.
  ~LocalAnalytics() override;
  LocalAnalytics(const LocalAnalytics&) = delete;
  LocalAnalytics& operator=(const LocalAnalytics&) = delete;

  void logEvent(const std::string& name,
                const std::vector<std::pair<std::string, std::string>>& parameters) override;

  // Every event logged in this run, oldest first (main thread).
  const std::vector<LoggedEvent>& events() const { return events_; }
  // Blocks until every queued line has been written or has failed (tests).
  void flush();

  // The line written for one event, without its newline.
  static std::string line(const std::string& isoTime, const LoggedEvent& event);

  struct Worker;

 private:
  std::vector<LoggedEvent> events_;
  std::shared_ptr<Worker> worker_;
};

}  // namespace sino
