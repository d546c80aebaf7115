// System services on a Linux desktop: XDG folders, the device language from
// the locale variables, reachability from the network interfaces, links
// handed to xdg-open, the diagnostic log (stderr and a file) and a seedable
// random source.
//
// Every decision that makes a run differ between machines can be overridden
// through LinuxSystemConfig, so scripted and headless runs are repeatable.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "api/system.h"

namespace sino {

struct LinuxSystemConfig {
  // Empty: $XDG_DATA_HOME/sino (default ~/.local/share/sino).
  std::string dataFolder;
  // Empty: <dataFolder>/cache when dataFolder is given, so an overridden run
  // keeps everything in one place; else $XDG_CACHE_HOME/sino (~/.cache/sino).
  std::string cacheFolder;
  // Empty: "assets" beside the executable, else ../share/sino/assets, else ./assets.
  std::string assetsFolder;
  // The internet as reachable ("online", true) or not ("offline", false) instead of probing.
  std::optional<bool> online;
  // A language name ("Spanish") or a locale ("es_ES.UTF-8") in place of the
  // locale variables.
  std::optional<std::string> language;
  // The random source's seed; unset: from the clock and the system's entropy.
  std::optional<std::uint32_t> seed;
  // A fixed date (YYYY-MM-DD) for today() in place of the clock's.
  std::string today;
  // No window: platform() says Headless and openLink launches nothing.
  bool headless = false;
  // The platform to report in place of the real one (a run that plays the phone's part).
  std::optional<Platform> platform;
  // Explicit log file; when empty and logToDataFolder, <dataFolder>/sino.log.
  // The previous run's file is kept as <file>.1.
  std::string logFile;
  // A write that would take the log file past this many bytes first moves
  // it to <file>.1 (in place of the one there) and starts it again, so a
  // long run keeps its newest lines within twice this on disk.
  std::size_t logFileLimit = std::size_t{4} << 20;
  // A line longer than this many bytes is cut there and marked as cut.
  std::size_t logLineLimit = 4096;
  bool logToDataFolder = true;
  bool logToStderr = true;
  // stderr shows every line; otherwise only warnings and errors (the file
  // has every line either way).
  bool verbose = false;
};

// The English name, in upper camel case, of the language of a POSIX locale
// ("es_ES.UTF-8" -> "Spanish", "zh_TW" -> "ChineseTraditional"). Also takes
// BCP 47 tags ("pt-BR", "zh-Hant"). "C", "POSIX" and "" give "English";
// anything else not recognised gives "Unknown".
std::string languageNameFromLocale(std::string_view locale);

// Whether `url` may be handed to the desktop's opener: what linkRefusal
// (api/link_text.h) lets through.
bool isOpenableLink(std::string_view url);

// Appends `line` to `out`, cut to at most `limit` bytes (at a character
// boundary) with a marker saying how much was left out.
void appendLogLine(std::string& out, std::string_view line, std::size_t limit);

class LinuxSystem final : public SystemServices {
 public:
  explicit LinuxSystem(LinuxSystemConfig config = {});
  ~LinuxSystem() override;
  LinuxSystem(const LinuxSystem&) = delete;
  LinuxSystem& operator=(const LinuxSystem&) = delete;

  // The folders are created the first time they are asked for.
  std::string dataFolder() const override;
  std::string cacheFolder() const override;
  std::string assetsFolder() const override { return assets_; }
  std::string deviceLanguage() const override;
  std::string appVersion() const override;
  Platform platform() const override;
  bool internetReachable() const override;
  bool openLink(const std::string& url) override;
  // Opens a local file with the desktop's opener (nothing headless).
  bool openFile(const std::string& path);
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void log(LogLevel level, std::string_view line) override;
  void logLines(LogLevel level, const std::vector<std::string>& lines) override;
  void logViews(LogLevel level, const std::string_view* lines, std::size_t count) override;
  std::int32_t randomInt(std::int32_t minInclusive, std::int32_t maxExclusive) override;
  float randomFraction() override;
  std::string today() const override;
  Result<> writeFile(const std::string& path, std::string_view bytes) override;
  Result<> createFolder(const std::string& path) override;
  // Removes from `folder` the temporary files ("NAME.tmp-PID...") left by
  // processes that are gone, such as a write killed before its rename, and
  // the partial files ("NAME.part") a killed run left; run it at start,
  // before this run writes any. Returns how many were removed.
  static int removeStaleTemporaries(const std::string& folder);

  std::uint32_t seed() const { return seed_; }
  // The log file in use ("" when logging to a file is off).
  const std::string& logFilePath() const { return logPath_; }

 private:
  // Starts xdg-open on one argument, never through a shell.
  bool startOpener(const std::string& target);
  void openLogFile();                                                                 // with logMutex_ held
  void writeLines(LogLevel level, const std::string_view* lines, std::size_t count);  // likewise
  void rotateLogFile();                                                               // likewise

  LinuxSystemConfig config_;
  std::string data_;
  std::string cache_;
  std::string assets_;
  std::string logPath_;
  std::atomic<bool> quit_{false};
  std::uint32_t seed_;
  std::mt19937 rng_;

  mutable std::once_flag dataMade_;
  mutable std::once_flag cacheMade_;
  std::mutex logMutex_;
  int logFd_ = -1;
  std::size_t logBytes_ = 0;  // the size of the log file in use
  bool logOpenTried_ = false;
};

}  // namespace sino
