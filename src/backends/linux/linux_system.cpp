// Linux system services: see linux_system.h.
#include "backends/linux/linux_system.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "api/link_text.h"
#include "engine/file_resources.h"

namespace sino {

namespace fs = std::filesystem;

namespace {

// Changes ASCII letters only and ignores the C locale, unlike std::tolower, so language codes and
// link schemes compare alike on every system.
char lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = lower(c);
  return out;
}

// Empty text counts as not being letters, so callers need no separate test for it.
bool isLetters(std::string_view text) {
  for (char c : text) {
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
  }
  return !text.empty();
}

// Language codes (ISO 639-1, plus the older codes some systems still use)
// to the names the game stores. The set is that of the device languages a
// phone reports by name; Chinese is decided separately by script or region.
struct LanguageCode {
  std::string_view code;
  std::string_view name;
};
// Searched from the front until a code matches, so the order is free. Several codes may share a
// name, as "he" and "iw" do. "zh" is absent because it is handled before the search.
constexpr LanguageCode kLanguages[] = {
    {"af", "Afrikaans"},     {"ar", "Arabic"},     {"be", "Belarusian"},    {"bg", "Bulgarian"},
    {"bs", "SerboCroatian"}, {"ca", "Catalan"},    {"cs", "Czech"},         {"da", "Danish"},
    {"de", "German"},        {"el", "Greek"},      {"en", "English"},       {"es", "Spanish"},
    {"et", "Estonian"},      {"eu", "Basque"},     {"fi", "Finnish"},       {"fo", "Faroese"},
    {"fr", "French"},        {"he", "Hebrew"},     {"hi", "Hindi"},         {"hr", "SerboCroatian"},
    {"hu", "Hungarian"},     {"id", "Indonesian"}, {"in", "Indonesian"},    {"is", "Icelandic"},
    {"it", "Italian"},       {"iw", "Hebrew"},     {"ja", "Japanese"},      {"ko", "Korean"},
    {"lt", "Lithuanian"},    {"lv", "Latvian"},    {"mo", "Romanian"},      {"nb", "Norwegian"},
    {"nl", "Dutch"},         {"nn", "Norwegian"},  {"no", "Norwegian"},     {"pl", "Polish"},
    {"pt", "Portuguese"},    {"ro", "Romanian"},   {"ru", "Russian"},       {"sh", "SerboCroatian"},
    {"sk", "Slovak"},        {"sl", "Slovenian"},  {"sr", "SerboCroatian"}, {"sv", "Swedish"},
    {"th", "Thai"},          {"tr", "Turkish"},    {"uk", "Ukrainian"},     {"vi", "Vietnamese"},
};

// The script outranks the region, hence two passes: for zh-Hans-HK the first pass finds "hans" and
// answers Simplified before "hk" is considered. With neither, as for plain "zh" or zh_CN, the
// answer is Simplified. The tags must already be in lower case; "mo" here is the region Macao, not
// the language code in the table.
std::string chineseName(const std::vector<std::string>& subtags) {
  for (const auto& tag : subtags) {
    if (tag == "hant") return "ChineseTraditional";
    if (tag == "hans") return "ChineseSimplified";
  }
  for (const auto& tag : subtags) {
    if (tag == "tw" || tag == "hk" || tag == "mo") return "ChineseTraditional";
  }
  return "ChineseSimplified";
}

// Tries HOME, then the user database, then the current folder. The entry's strings live in the
// local buffer, so the result has to be copied into a std::string on return.
std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  std::array<char, 4096> buffer{};
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return ".";
}

// $variable when it names an absolute folder (relative values are ignored,
// as the XDG base directory rules say), else ~/fallback.
std::string xdgFolder(const char* variable, const char* fallback) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  return homeFolder() + "/" + fallback;
}

// Folds the upper half of the clock count into the lower half before cutting it to 32 bits, so
// neither half is lost, then mixes in a random_device value when there is one.
std::uint32_t clockSeed() {
  auto ticks =
      static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
  std::uint32_t entropy = 0;
  try {
    entropy = std::random_device{}();
  } catch (...) {
    // No entropy source: the clock alone still differs from run to run.
  }
  return static_cast<std::uint32_t>(ticks ^ (ticks >> 32)) ^ entropy;
}

// One write(2) per line keeps lines whole when several threads log.
void writeAll(int fd, std::string_view bytes) {
  // write may take only part of the bytes, so the rest goes out in the next round. An interrupted
  // call is repeated; any other failure drops the rest without a message, since this is the path
  // log messages themselves take.
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

std::string logTime() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  // Taken from the same instant as the seconds, so both belong together. A count of 1700000000123
  // leaves 123 and is printed as ".123".
  auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm local{};
  localtime_r(&seconds, &local);
  char buffer[40];
  std::size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &local);
  // Continues at the end mark strftime wrote. With a four-digit year n is 19, so the whole text
  // takes 19 + 4 + 1 = 24 of the 40 bytes.
  std::snprintf(buffer + n, sizeof buffer - n, ".%03d", static_cast<int>(millis));
  return buffer;
}

}  // namespace

void appendLogLine(std::string& out, std::string_view line, std::size_t limit) {
  if (line.size() <= limit) {
    out.append(line);
    return;
  }
  // Cut at the start of a character, so the kept part stays valid UTF-8.
  std::size_t keep = limit;
  while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
  out.append(line.substr(0, keep));
  out += " [cut: " + std::to_string(line.size() - keep) + " more bytes]";
}

// Turns a locale into the language name the game uses. "de_AT.UTF-8@euro" is cut to "de_AT", split
// into "de" and "at", and gives German. An empty, C or POSIX locale means English; text that is no
// language code, or a code outside the table, gives "Unknown", which deviceLanguage() relies on.
std::string languageNameFromLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]; the codeset and modifier say
  // nothing about the language.
  if (auto at = locale.find('@'); at != std::string_view::npos) locale = locale.substr(0, at);
  if (auto dot = locale.find('.'); dot != std::string_view::npos) locale = locale.substr(0, dot);
  if (locale.empty() || locale == "C" || locale == "POSIX") return "English";

  std::vector<std::string> parts;
  std::size_t start = 0;
  // The test is <= so that parts gets at least one entry, which front() needs. A trailing
  // separator adds an empty part: "en_" gives "en" and "".
  while (start <= locale.size()) {
    std::size_t end = locale.find_first_of("_-", start);
    if (end == std::string_view::npos) end = locale.size();
    parts.push_back(lowered(locale.substr(start, end - start)));
    start = end + 1;
  }
  const std::string& code = parts.front();
  if (!isLetters(code) || code.size() < 2 || code.size() > 3) return "Unknown";
  if (code == "zh") return chineseName({parts.begin() + 1, parts.end()});
  for (const auto& entry : kLanguages) {
    if (entry.code == code) return std::string(entry.name);
  }
  return "Unknown";
}

bool isOpenableLink(std::string_view url) {
  return linkRefusal(url).empty();
}

// rng_ is built from seed_, and members are initialised in the order the class declares them, so
// seed_ must stay declared before rng_.
LinuxSystem::LinuxSystem(LinuxSystemConfig config)
    : config_(std::move(config)), seed_(config_.seed ? *config_.seed : clockSeed()), rng_(seed_) {
  data_ =
      config_.dataFolder.empty() ? xdgFolder("XDG_DATA_HOME", ".local/share") + "/sino" : config_.dataFolder;
  // An explicit cache folder wins. Otherwise an explicit data folder also holds the cache, so
  // /tmp/a gives /tmp/a/cache and such a run stays in one place. The user's cache folder is used
  // only when neither is set.
  if (!config_.cacheFolder.empty()) {
    cache_ = config_.cacheFolder;
  } else if (!config_.dataFolder.empty()) {
    cache_ = config_.dataFolder + "/cache";
  } else {
    cache_ = xdgFolder("XDG_CACHE_HOME", ".cache") + "/sino";
  }
  assets_ = config_.assetsFolder.empty() ? findAssetsFolder("assets") : config_.assetsFolder;
  // With neither setting the path stays empty, and openLogFile() then opens nothing.
  if (!config_.logFile.empty()) {
    logPath_ = config_.logFile;
  } else if (config_.logToDataFolder) {
    logPath_ = data_ + "/sino.log";
  }
}

LinuxSystem::~LinuxSystem() {
  if (logFd_ >= 0) ::close(logFd_);
}

// The folder is made at the first request, and call_once makes other threads wait until that
// attempt is over. The path is returned even if it failed, so the failure shows only when the
// folder is used.
std::string LinuxSystem::dataFolder() const {
  std::call_once(dataMade_, [this] {
    std::error_code ec;
    fs::create_directories(data_, ec);
  });
  return data_;
}

std::string LinuxSystem::cacheFolder() const {
  std::call_once(cacheMade_, [this] {
    std::error_code ec;
    fs::create_directories(cache_, ec);
  });
  return cache_;
}

std::string LinuxSystem::deviceLanguage() const {
  if (config_.language) {
    // A locale is translated; a name ("Spanish", or one the game does not
    // know) is taken as it is.
    std::string name = languageNameFromLocale(*config_.language);
    return name == "Unknown" ? *config_.language : name;
  }
  // This is the POSIX order of precedence. The first variable that is not empty decides, even if
  // its language turns out to be unknown.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(variable); value && *value) return languageNameFromLocale(value);
  }
  return "English";
}

std::string LinuxSystem::appVersion() const {
  return SINO_VERSION;
}

// A configured platform wins even in a headless run.
Platform LinuxSystem::platform() const {
  if (config_.platform) return *config_.platform;
  return config_.headless ? Platform::Headless : Platform::Linux;
}

// Looks for a network address on an interface and sends nothing, so true means connected to some
// network, not that a server answers.
bool LinuxSystem::internetReachable() const {
  if (config_.online) return *config_.online;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool connected = false;
  for (ifaddrs* it = list; it && !connected; it = it->ifa_next) {
    // ifa_addr is null for an interface without an address, so it is tested before its family is
    // read.
    if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
    if (it->ifa_addr->sa_family == AF_INET) {
      // Skip unset and self-assigned (169.254/16) addresses: no network gave them.
      std::uint32_t address = ntohl(reinterpret_cast<const sockaddr_in*>(it->ifa_addr)->sin_addr.s_addr);
      // After ntohl the upper 16 bits are the first two octets: 169 is 0xa9 and 254 is 0xfe.
      connected = address != 0 && (address >> 16) != 0xa9fe;
    } else if (it->ifa_addr->sa_family == AF_INET6) {
      // Every interface has a link-local address, with or without a network.
      const in6_addr& address = reinterpret_cast<const sockaddr_in6*>(it->ifa_addr)->sin6_addr;
      connected = !IN6_IS_ADDR_LINKLOCAL(&address) && !IN6_IS_ADDR_LOOPBACK(&address) &&
                  !IN6_IS_ADDR_UNSPECIFIED(&address);
    }
  }
  freeifaddrs(list);
  return connected;
}

namespace {
// What of a refused link the log keeps: enough to know it again.
constexpr std::size_t kLoggedLinkBytes = 200;
}  // namespace

bool LinuxSystem::openLink(const std::string& url) {
  if (std::string why = linkRefusal(url); !why.empty()) {
    logWarning("open link refused (" + why + "): " + quotedForLog(url, kLoggedLinkBytes));
    return false;
  }
  if (config_.headless) {
    sino::log("open link: " + url);
    return true;
  }
  return startOpener(url);
}

bool LinuxSystem::openFile(const std::string& path) {
  if (config_.headless) return true;
  return startOpener(path);
}

bool LinuxSystem::startOpener(const std::string& target) {
  // The opener is started as a grandchild: the child exits at once and is
  // reaped here, so the opener belongs to init and never becomes our zombie.
  // A close-on-exec pipe tells whether exec worked: it closes silently on
  // success and carries errno on failure.
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    logWarning("open link: cannot start xdg-open: " + std::string(std::strerror(errno)));
    return false;
  }
  // execvp takes writable strings, hence the copies. They are made before fork because the child
  // of a process with several threads should not allocate memory: another thread may have held the
  // allocator's lock.
  std::string argument = target;
  char program[] = "xdg-open";
  char* argv[] = {program, argument.data(), nullptr};

  pid_t child = fork();
  if (child == 0) {
    pid_t grandchild = fork();
    // _exit skips exit handlers and stdio buffers, which belong to the game and would otherwise
    // run or be flushed twice. Status 1 tells the parent that the second fork failed.
    if (grandchild != 0) _exit(grandchild < 0 ? 1 : 0);
    // A session of its own keeps terminal signals such as Ctrl+C from reaching the opener.
    setsid();
    int devnull = ::open("/dev/null", O_RDWR);
    if (devnull >= 0) {
      dup2(devnull, STDIN_FILENO);
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
      // If a standard descriptor was closed, devnull may itself be 0, 1 or 2 and has to stay open.
      if (devnull > STDERR_FILENO) ::close(devnull);
    }
    // Files the game has open (the settings database, the log) stay ours.
    close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
    // The signal mask and ignored signals survive exec, so both are reset here, or the opener
    // would inherit the game's settings.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    signal(SIGPIPE, SIG_DFL);
    signal(SIGCHLD, SIG_DFL);
    execvp(program, argv);
    // Saved first, because the write below may change errno.
    int error = errno;
    ssize_t ignored = ::write(report[1], &error, sizeof error);
    (void)ignored;
    _exit(127);
  }
  ::close(report[1]);
  if (child < 0) {
    ::close(report[0]);
    logWarning("open link: cannot start xdg-open: " + std::string(std::strerror(errno)));
    return false;
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  int error = 0;
  ssize_t got;
  // Returns 0 bytes once all copies of the write end are closed. That is why the parent closes its
  // own copy right after the fork; otherwise this read would never end.
  while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
  }
  ::close(report[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    logWarning("open link: cannot start xdg-open");
    return false;
  }
  // A whole int means that exec failed. No bytes mean that xdg-open started, which does not say
  // whether it could open the target.
  if (got == static_cast<ssize_t>(sizeof error)) {
    logWarning("open link: cannot run xdg-open: " + std::string(std::strerror(error)));
    return false;
  }
  return true;
}

void LinuxSystem::openLogFile() {
  logOpenTried_ = true;
  if (logPath_.empty()) return;
  std::error_code ec;
  fs::path parent = fs::path(logPath_).parent_path();
  if (!parent.empty()) fs::create_directories(parent, ec);
  // The previous run's log is kept once, so logs never grow without bound.
  if (fs::exists(logPath_, ec)) fs::rename(logPath_, logPath_ + ".1", ec);
  logFd_ = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (logFd_ < 0 && config_.logToStderr) {
    std::string line = "warning: cannot write the log file " + logPath_ + ": " + std::strerror(errno) + "\n";
    writeAll(STDERR_FILENO, line);
  }
  logBytes_ = 0;
  struct stat info {};
  if (logFd_ >= 0 && ::fstat(logFd_, &info) == 0) logBytes_ = static_cast<std::size_t>(info.st_size);
}

void LinuxSystem::rotateLogFile() {
  ::close(logFd_);
  logFd_ = -1;
  // Only the file in use and the one before it are kept: a long run holds
  // at most twice the limit on disk, and its newest lines are whole.
  std::error_code ec;
  fs::rename(logPath_, logPath_ + ".1", ec);
  logFd_ = ::open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  logBytes_ = 0;
}

void LinuxSystem::log(LogLevel level, std::string_view line) {
  std::lock_guard lock(logMutex_);
  writeLines(level, &line, 1);
}

void LinuxSystem::logLines(LogLevel level, const std::vector<std::string>& lines) {
  // The views point into lines, which outlives the call, and are built before the lock to hold it
  // for less time.
  std::vector<std::string_view> views(lines.begin(), lines.end());
  std::lock_guard lock(logMutex_);
  writeLines(level, views.data(), views.size());
}

void LinuxSystem::logViews(LogLevel level, const std::string_view* lines, std::size_t count) {
  std::lock_guard lock(logMutex_);
  writeLines(level, lines, count);
}

void LinuxSystem::writeLines(LogLevel level, const std::string_view* lines, std::size_t count) {
  if (config_.logToStderr && (level != LogLevel::Info || config_.verbose)) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
      if (level != LogLevel::Info) out += std::string(levelName(level)) + ": ";
      appendLogLine(out, lines[i], config_.logLineLimit);
      out += '\n';
    }
    writeAll(STDERR_FILENO, out);
  }
  if (!logOpenTried_) openLogFile();
  if (logFd_ < 0) return;
  std::string prefix = logTime() + " " + levelName(level) + ": ";
  std::string out;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t before = out.size();
    out += prefix;
    appendLogLine(out, lines[i], config_.logLineLimit);
    out += '\n';
    // A batch that would take the file past its limit is split there: the
    // lines so far end this file and the rest begin the next one.
    if (logBytes_ + out.size() > config_.logFileLimit && logBytes_ + before > 0) {
      writeAll(logFd_, std::string_view(out).substr(0, before));
      logBytes_ += before;
      out.erase(0, before);
      rotateLogFile();
      if (logFd_ < 0) return;
    }
  }
  writeAll(logFd_, out);
  logBytes_ += out.size();
}

// The distribution includes both ends, hence the - 1: 0 and 6 give 0 to 5. An empty or reversed
// range returns the minimum without drawing, so the random sequence does not advance.
std::int32_t LinuxSystem::randomInt(std::int32_t minInclusive, std::int32_t maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  return std::uniform_int_distribution<std::int32_t>(minInclusive, maxExclusive - 1)(rng_);
}

std::string LinuxSystem::today() const {
  return config_.today.empty() ? SystemServices::today() : config_.today;
}

float LinuxSystem::randomFraction() {
  // The top 24 bits fill a float's mantissa exactly, so the result is never
  // rounded up to 1 (std::uniform_real_distribution<float> can return 1).
  return static_cast<float>(rng_() >> 8) * (1.0f / 16777216.0f);
}

int LinuxSystem::removeStaleTemporaries(const std::string& folder) {
  int removed = 0;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code gone;
    // A partial file ("NAME.part") is renamed over its target the moment it
    // is whole; one still there when the game starts was cut off by a kill.
    if (name.size() > 5 && name.ends_with(".part")) {
      if (it->is_regular_file(gone) && fs::remove(it->path(), gone)) ++removed;
      continue;
    }
    std::size_t mark = name.find(".tmp-");
    if (mark == std::string::npos || mark == 0) continue;
    std::size_t digits = mark + 5;
    std::size_t stop = digits;
    while (stop < name.size() && name[stop] >= '0' && name[stop] <= '9') ++stop;
    if (stop == digits || stop - digits > 9 || (stop < name.size() && name[stop] != '-')) continue;
    pid_t pid = static_cast<pid_t>(std::stol(name.substr(digits, stop - digits)));
    // A temporary of a live process is in use (its writer renames it soon).
    if (pid > 0 && pid != getpid() && (::kill(pid, 0) == 0 || errno != ESRCH)) continue;
    if (it->is_regular_file(gone) && fs::remove(it->path(), gone)) ++removed;
  }
  return removed;
}

Result<> LinuxSystem::writeFile(const std::string& path, std::string_view bytes) {
  // Written beside the target and renamed over it: a reader sees the old
  // file or the whole new one, never a part.
  auto fail = [&](const std::string& temp, int error) {
    // The error comes in as a value because unlink may change errno. An empty temp means there is
    // nothing to remove yet.
    if (!temp.empty()) ::unlink(temp.c_str());
    std::string why = "write file " + path + ": " + std::strerror(error);
    logWarning(why);
    return failed(why);
  };
  std::error_code ec;
  fs::path parent = fs::path(path).parent_path();
  if (!parent.empty() && !fs::is_directory(parent, ec)) {
    fs::create_directories(parent, ec);
    if (ec) return fail("", ec.value());
  }
  static std::atomic<unsigned> counter{0};
  // The process number keeps processes apart and the counter keeps calls and threads apart.
  // removeStaleTemporaries() parses this form, so change both together.
  std::string temp = path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return fail("", errno);
  std::string_view rest = bytes;
  while (!rest.empty()) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      return fail(temp, error);
    }
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
  // The data must reach the disk before the rename, or a power loss could leave the new name on
  // incomplete contents.
  if (::fdatasync(fd) != 0) {
    int error = errno;
    ::close(fd);
    return fail(temp, error);
  }
  // close can still report a delayed write error, so it is checked before the old file is
  // replaced.
  if (::close(fd) != 0) return fail(temp, errno);
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail(temp, errno);
  return succeeded();
}

// Success is judged by the folder being there, because create_directories also returns false for
// one that already exists.
Result<> LinuxSystem::createFolder(const std::string& path) {
  std::error_code ec;
  fs::create_directories(path, ec);
  if (fs::is_directory(path, ec)) return succeeded();
  return failed("the folder " + path + " cannot be created" + (ec ? ": " + ec.message() : ""));
}

}  // namespace sino
