// System services: folders, device language, version, reachability, links,
// quitting, the diagnostic log and the random source.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/result.h"

namespace sino {

enum class Platform { Linux, Android, Ios, Headless };
enum class LogLevel { Info, Warning, Error };

class SystemServices {
 public:
  virtual ~SystemServices() = default;
  virtual std::string dataFolder() const = 0;
  virtual std::string cacheFolder() const = 0;
  virtual std::string assetsFolder() const = 0;
  // The device language as an English name in upper camel case ("Spanish",
  // "ChineseSimplified"); "Unknown" when the device says nothing usable.
  virtual std::string deviceLanguage() const = 0;
  virtual std::string appVersion() const = 0;
  virtual Platform platform() const = 0;
  virtual bool internetReachable() const = 0;
  // Opens an http or https link with the desktop's opener; anything else is
  // refused with a log line. Returns whether the link was handed on.
  virtual bool openLink(const std::string& url) = 0;
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  virtual void log(LogLevel level, std::string_view line) = 0;
  // Several lines at once; a log file takes them in one write.
  virtual void logLines(LogLevel level, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) log(level, line);
  }
  virtual void logViews(LogLevel level, const std::string_view* lines, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) log(level, lines[i]);
  }
  // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  virtual std::int32_t randomInt(std::int32_t minInclusive, std::int32_t maxExclusive) = 0;
  virtual float randomFraction() = 0;  // uniform in [0, 1)
  // Today's date on the device's calendar, as YYYY-MM-DD (local time).
  virtual std::string today() const;
  // Writes a whole file, creating its folders.
  virtual Result<> writeFile(const std::string& path, std::string_view bytes) = 0;
  // Creates a folder and its parents; succeeds when the folder is there.
  virtual Result<> createFolder(const std::string& path) = 0;
};

// The diagnostic log, as the game writes it.
void log(std::string_view line);
void logWarning(std::string_view line);
void logError(std::string_view line);
// Info lines gathered by the caller and written together (a burst of trace
// lines costs one write, not one per line); observers see each line.
void logLines(const std::vector<std::string>& lines);
// Info lines gathered in one buffer and written together when flushed or
// when the buffer goes away: a burst of many thousands of trace lines makes
// no text of its own per line and costs one write of the log.
class LogBuffer {
 public:
  LogBuffer() = default;
  LogBuffer(const LogBuffer&) = delete;
  LogBuffer& operator=(const LogBuffer&) = delete;
  ~LogBuffer() { flush(); }
  // One line made of `first` followed by `second`.
  void add(std::string_view first, std::string_view second = {});
  void flush();

 private:
  std::string text_;
  std::vector<std::size_t> ends_;
};
// Every line written goes to these observers too (the headless driver's
// `expect log`); the number returned takes the observer away again.
int addLogObserver(std::function<void(LogLevel, std::string_view)> observer);
void removeLogObserver(int id);

}  // namespace sino
