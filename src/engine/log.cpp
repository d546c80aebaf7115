// The diagnostic log of api/system.h, written through the sink of
// engine/log_sink.h and shown to every observer.
#include <functional>
#include <vector>

#include "api/system.h"
#include "engine/log_sink.h"
#include "engine/null_services.h"

namespace sino {

namespace {

// Passes each diagnostic line first to one process-wide sink, then to the observers in the order
// they were added. Batches reach the sink in a single call but the observers line by line, at Info
// level. LogBuffer gathers lines until flush hands them on.
SystemServices* g_sink = nullptr;

SystemServices& sink() {
  return g_sink ? *g_sink : nullSystem();
}

struct LogObserver {
  int id;
  std::function<void(LogLevel, std::string_view)> call;
};

// Built on first use, so observers can be added even during static initialisation.
std::vector<LogObserver>& observers() {
  static std::vector<LogObserver> list;
  return list;
}

void writeLog(LogLevel level, std::string_view line) {
  sink().log(level, line);
  for (auto& o : observers()) o.call(level, line);
}

}  // namespace

void setLogSink(SystemServices* system) {
  g_sink = system;
}

void log(std::string_view line) {
  writeLog(LogLevel::Info, line);
}
void logWarning(std::string_view line) {
  writeLog(LogLevel::Warning, line);
}
void logError(std::string_view line) {
  writeLog(LogLevel::Error, line);
}
void logLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  sink().logLines(LogLevel::Info, lines);
  for (const std::string& line : lines)
    for (auto& o : observers()) o.call(LogLevel::Info, line);
}
void LogBuffer::add(std::string_view first, std::string_view second) {
  text_.append(first);
  text_.append(second);
  // Marks where the line ends: adding "ab", "c" and then "d", "" leaves "abcd" with ends 3 and 4,
  // which flush cuts into "abc" and "d".
  ends_.push_back(text_.size());
}

void LogBuffer::flush() {
  if (ends_.empty()) return;
  std::vector<std::string_view> lines;
  lines.reserve(ends_.size());
  std::size_t start = 0;
  for (std::size_t end : ends_) {
    lines.emplace_back(text_.data() + start, end - start);
    start = end;
  }
  sink().logViews(LogLevel::Info, lines.data(), lines.size());
  for (std::string_view line : lines)
    for (auto& o : observers()) o.call(LogLevel::Info, line);
  // Cleared only after the observers ran, as the views point into text_.
  text_.clear();
  ends_.clear();
}

int addLogObserver(std::function<void(LogLevel, std::string_view)> o) {
  static int next = 0;
  // Ids start at 1 and are not reused after a removal.
  observers().push_back({++next, std::move(o)});
  return next;
}
void removeLogObserver(int id) {
  std::erase_if(observers(), [id](const LogObserver& o) { return o.id == id; });
}

}  // namespace sino
