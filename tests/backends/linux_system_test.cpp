// Linux system services: locale to language name, links, the log file,
// folders, the random source and atomic file writes.
#include "backends/linux/linux_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "api/link_text.h"
#include "engine/log_sink.h"
#include "support/files.h"

namespace sino {
namespace {

using testing_support::readBytes;

namespace fs = std::filesystem;

// Sets environment variables for one test and puts the old values back.
class EnvGuard {
 public:
  // Sets `name`, or removes it when `value` is null. The old value is saved on the first call for
  // a name only, so a test that sets LC_ALL several times still gets back what was there before
  // the test.
  void set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvGuard() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

 private:
  // Old values by name; nullopt means the variable was not set, which is different from set but
  // empty.
  std::map<std::string, std::optional<std::string>> saved_;
};

// Gives a test its own folder, a record of the log lines and an environment that is restored
// afterwards. `TearDown` runs before the members are destroyed, so the folder is gone by the time
// `env_` puts the variables back.
class LinuxSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The test's name and the process id keep tests that run side by side out of each other's
    // folders.
    dir_ = fs::path(testing::TempDir()) /
           ("sino_linux_" + std::string(info->name()) + "_" + std::to_string(getpid()));
    // A process id can come round again, so leftovers of an earlier run are cleared first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // The observer holds `this`, so `TearDown` must remove it before the fixture goes. The line is
    // copied because the view need not outlive the call.
    observer_ = addLogObserver([this](LogLevel, std::string_view line) { logs_.emplace_back(line); });
  }
  void TearDown() override {
    removeLogObserver(observer_);
    fs::remove_all(dir_);
  }

  // Keeps data, assets and log inside the test's folder and off the terminal; tests change single
  // fields from here.
  LinuxSystemConfig quietConfig() {
    LinuxSystemConfig config;
    config.dataFolder = (dir_ / "data").string();
    config.assetsFolder = (dir_ / "assets").string();
    config.logToStderr = false;
    return config;
  }

  // A stand-in for the desktop's opener, first on PATH, that records its
  // argument count and arguments one per line.
  fs::path installFakeOpener() {
    fs::path bin = dir_ / "bin";
    fs::create_directories(bin);
    fs::path record = dir_ / "opened.txt";
    std::ofstream script(bin / "xdg-open");
    // The script writes to a ".part" file and renames it at the end, so whoever sees the record
    // sees all of it. `printf '%s\n'` prints an argument as it is, where `echo` could interpret
    // backslashes.
    script << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
           << record.string() << ".part'\nmv '" << record.string() << ".part' '" << record.string() << "'\n";
    // Closed before use: the text has to be on disk, and Linux refuses to run a file that is still
    // open for writing.
    script.close();
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    // The system folders stay on PATH because the script itself needs `mv`.
    env_.set("PATH", (bin.string() + ":/usr/bin:/bin").c_str());
    return record;
  }

  // Polls every 10 ms until the file exists or `limit` has passed. It reads the path in both
  // cases, so a timeout shows up in the caller's comparison. The steady clock keeps changes of the
  // system time out of the wait.
  static std::string waitForFile(const fs::path& path, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!fs::exists(path) && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return readBytes(path);
  }

  fs::path dir_;
  EnvGuard env_;
  std::vector<std::string> logs_;
  int observer_ = 0;
};

TEST(LanguageNameFromLocale, MapsLocalesToLanguageNames) {
  // Encoding and modifier do not count, and the region matters for Chinese only: zh_TW is
  // traditional and zh_SG simplified, but in zh-Hans-HK the script wins over the region. "C",
  // "POSIX" and the empty text mean English, while unlisted or malformed codes give "Unknown",
  // even the language name "Spanish".
  const std::pair<const char*, const char*> cases[] = {
      {"es_ES.UTF-8", "Spanish"},
      {"es_MX", "Spanish"},
      {"en_US.UTF-8", "English"},
      {"en", "English"},
      {"de_DE@euro", "German"},
      {"fr_CA.utf8", "French"},
      {"it_IT", "Italian"},
      {"pt_BR.UTF-8", "Portuguese"},
      {"pt_PT", "Portuguese"},
      {"pt-BR", "Portuguese"},
      {"nl_NL", "Dutch"},
      {"nl", "Dutch"},
      {"id_ID", "Indonesian"},
      {"el_GR.UTF-8", "Greek"},
      {"uk_UA", "Ukrainian"},
      {"sv_SE", "Swedish"},
      {"th_TH.UTF-8", "Thai"},
      {"tr_TR", "Turkish"},
      {"ro_RO", "Romanian"},
      {"ru_RU.KOI8-R", "Russian"},
      {"pl_PL", "Polish"},
      {"ko_KR.EUC-KR", "Korean"},
      {"ja_JP.UTF-8", "Japanese"},
      {"zh", "ChineseSimplified"},
      {"zh_CN.UTF-8", "ChineseSimplified"},
      {"zh_SG", "ChineseSimplified"},
      {"zh_Hans", "ChineseSimplified"},
      {"zh-Hans-HK", "ChineseSimplified"},
      {"zh_TW.Big5", "ChineseTraditional"},
      {"zh_HK", "ChineseTraditional"},
      {"zh_MO", "ChineseTraditional"},
      {"zh-Hant", "ChineseTraditional"},
      {"ZH_tw", "ChineseTraditional"},
      {"ar_EG.UTF-8", "Arabic"},
      {"he_IL", "Hebrew"},
      {"iw_IL", "Hebrew"},
      {"hi_IN", "Hindi"},
      {"fi_FI", "Finnish"},
      {"cs_CZ", "Czech"},
      {"da_DK", "Danish"},
      {"nb_NO", "Norwegian"},
      {"no_NO", "Norwegian"},
      {"nn_NO", "Norwegian"},
      {"hu_HU", "Hungarian"},
      {"vi_VN", "Vietnamese"},
      {"ca_ES", "Catalan"},
      {"eu_ES", "Basque"},
      {"sr_RS@latin", "SerboCroatian"},
      {"hr_HR", "SerboCroatian"},
      {"sk_SK", "Slovak"},
      {"sl_SI", "Slovenian"},
      {"bg_BG", "Bulgarian"},
      {"be_BY", "Belarusian"},
      {"af_ZA", "Afrikaans"},
      {"is_IS", "Icelandic"},
      {"et_EE", "Estonian"},
      {"lv_LV", "Latvian"},
      {"lt_LT", "Lithuanian"},
      {"fo_FO", "Faroese"},
      {"C", "English"},
      {"C.UTF-8", "English"},
      {"POSIX", "English"},
      {"", "English"},
      {"xx_YY", "Unknown"},
      {"tlh", "Unknown"},
      {"Spanish", "Unknown"},
      {"e", "Unknown"},
      {"_ES", "Unknown"},
      {"12_34", "Unknown"},
  };
  for (const auto& [locale, name] : cases) {
    EXPECT_EQ(languageNameFromLocale(locale), name) << "locale \"" << locale << "\"";
  }
}

// LC_ALL comes before LC_MESSAGES, and that before LANG. An empty variable counts as not set, so
// the second case falls through to "de_DE.UTF-8".
TEST_F(LinuxSystemTest, DeviceLanguageFollowsLocaleVariablesInOrder) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* expected;
  };
  const Case cases[] = {
      {"ja_JP.UTF-8", "de_DE", "fr_FR", "Japanese"},
      {"", "de_DE.UTF-8", "fr_FR", "German"},
      {nullptr, nullptr, "zh_TW.UTF-8", "ChineseTraditional"},
      {nullptr, nullptr, "C.UTF-8", "English"},
      {nullptr, nullptr, nullptr, "English"},
      {nullptr, nullptr, "xx_XX", "Unknown"},
  };
  // One system serves all the cases, so the variables have to be read at the call and not kept
  // from construction.
  LinuxSystem system(quietConfig());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    env_.set("LC_ALL", c.lcAll);
    env_.set("LC_MESSAGES", c.lcMessages);
    env_.set("LANG", c.lang);
    EXPECT_EQ(system.deviceLanguage(), c.expected);
  }
}

TEST_F(LinuxSystemTest, LanguageOverrideTakesLocalesAndNames) {
  // A different locale in the environment shows that the override wins.
  env_.set("LC_ALL", "ja_JP.UTF-8");
  // A locale is turned into its language name; text that is not a known locale, such as "Klingon",
  // is passed on as given.
  for (const auto& [given, expected] : std::vector<std::pair<std::string, std::string>>{
           {"pt_BR", "Portuguese"}, {"Spanish", "Spanish"}, {"Klingon", "Klingon"}}) {
    auto config = quietConfig();
    config.language = given;
    EXPECT_EQ(LinuxSystem(config).deviceLanguage(), expected);
  }
}

TEST(IsOpenableLink, AcceptsOnlyHttpAndHttpsLinksOnPlainDnsNames) {
  const std::string longest = "https://example.com/" + std::string(kMaxLinkLength - 20, 'a');
  const std::string huge = "https://example.com/" + std::string(200'000, 'a');
  const std::pair<std::string, bool> cases[] = {
      {"http://example.com", true},
      {"https://example.com/path?q=1#top", true},
      {"HTTPS://Example.com", true},
      {"hTtP://example.com:8080/", true},
      {"https://example.com/ñ", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.com", false},
      {"mailto:someone@example.com", false},
      {"example.com", false},
      {"http:example.com", false},
      {"http://", false},
      {"https:///path", false},
      {"http://x y", false},
      {" http://example.com", false},
      {"http://example.com\n", false},
      {"http://exa\tmple.com", false},
      {"http://example.com\x7f", false},
      {"http://example.com/\xc2\xa0", false},              // no-break space
      {"http://example.com/\xe2\x80\xa8", false},          // line separator
      {"https://example.com/\xe2\x80\xaegpj.exe", false},  // right-to-left override
      {"https://example.com/\xe2\x81\xa7x", false},        // right-to-left isolate
      {"https://example.com/\xd8\x9cx", false},            // Arabic letter mark
      {"-http://example.com", false},
      // The game's own pages, and names as the DNS writes them.
      {"https://en.wikipedia.org/wiki/Ada_Lovelace", true},
      {"https://es.wikipedia.org/wiki/Jos%C3%A9_Mar%C3%ADa_(pintor)?a=1&b=%20#Vida", true},
      {"https://sino.example/store/capital-hunt", true},
      {"https://xn--80ak6aa92e.com/", true},  // a Cyrillic name in its punycode form
      {"https://my-site.example.co.uk/", true},
      {longest, true},
      // Look-alikes: the host read is not the host gone to.
      {"https://known.host@other.host/", false},
      {"https://user:secret@example.com/", false},
      {"https://known.host\\@other.host/", false},
      {"https:\\\\other.host/", false},
      {"https://ex\xd0\xb0mple.com/", false},       // Cyrillic a
      {"https://exam\xc2\xadple.com/", false},      // soft hyphen
      {"https://exam\xe3\x85\xa4ple.com/", false},  // Hangul filler
      {"https://exam\xe1\xa0\x8eple.com/", false},  // Mongolian vowel separator
      {"https://ex%61mple.com/", false},
      {"https://-example.com/", false},
      {"https://example..com/", false},
      {"https://example.com./", false},
      // This machine and its network.
      {"http://127.0.0.1/", false},
      {"http://127.0.0.1:8080/admin", false},
      {"http://0x7f.1/", false},
      {"http://[::1]/", false},
      {"http://localhost:8080/", false},
      {"http://LOCALHOST/", false},
      {"http://app.localhost/", false},
      {"http://printer.local/", false},
      {"http://intranet/", false},
      {"http://example.com:80a/", false},
      {"http://example.com:/", false},
      {huge, false},
  };
  for (const auto& [url, openable] : cases)
    EXPECT_EQ(isOpenableLink(url), openable) << quotedForLog(url, 100) << " " << linkRefusal(url);
}

TEST_F(LinuxSystemTest, RefusedLinksAreLoggedAndNothingIsLaunched) {
  fs::path record = installFakeOpener();
  LinuxSystem system(quietConfig());
  const std::string huge = "https://example.com/" + std::string(200'000, 'a');
  for (const std::string& url : {std::string("file:///etc/passwd"), std::string("javascript:alert(1)"),
                                 std::string("http://x y"), std::string(), huge}) {
    SCOPED_TRACE(url.substr(0, 40));
    logs_.clear();
    EXPECT_FALSE(system.openLink(url));
    ASSERT_EQ(logs_.size(), 1u);
    EXPECT_NE(logs_[0].find("refused"), std::string::npos) << logs_[0];
    EXPECT_LT(logs_[0].size(), 400u) << "the address is cut in the log";
  }
  EXPECT_NE(logs_[0].find("longer than 2048 characters"), std::string::npos) << logs_[0];
  EXPECT_NE(logs_[0].find("(200020 bytes)"), std::string::npos) << logs_[0];
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(record));
}

// The link reaches the opener as one argument, untouched by any shell, and
// the opener is not left as a child of ours.
TEST_F(LinuxSystemTest, LinkIsHandedToOpenerAsOneArgument) {
  fs::path record = installFakeOpener();
  LinuxSystem system(quietConfig());
  // The link is full of characters a shell would act on: `&` and `;` would split it, `$(...)` and
  // backquotes would run commands, and the quote would open a string. The record must show a count
  // of 1 and the same text.
  const std::string url = "https://example.com/a?b=1&c=$(touch%20pwned);d='x'|e`id`";
  ASSERT_TRUE(system.openLink(url));
  EXPECT_EQ(waitForFile(record, std::chrono::seconds(10)), "1\n" + url + "\n");
  // With WNOHANG, a child still running would give 0 and a finished one not yet collected its
  // process id. Only a process with no children at all gets -1 with ECHILD.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(LinuxSystemTest, MissingOpenerIsReportedAsFailure) {
  fs::create_directories(dir_ / "empty");
  // PATH holds just an empty folder, so "xdg-open" cannot be found. The failure must come back
  // from `openLink` itself, not only appear in the log.
  env_.set("PATH", (dir_ / "empty").c_str());
  LinuxSystem system(quietConfig());
  EXPECT_FALSE(system.openLink("https://example.com"));
  ASSERT_FALSE(logs_.empty());
  EXPECT_NE(logs_.back().find("xdg-open"), std::string::npos) << logs_.back();
}

TEST_F(LinuxSystemTest, HeadlessLogsLinkInsteadOfOpeningIt) {
  fs::path record = installFakeOpener();
  auto config = quietConfig();
  config.headless = true;
  LinuxSystem system(config);
  EXPECT_EQ(system.platform(), Platform::Headless);
  EXPECT_TRUE(system.openLink("https://example.com/privacy"));
  EXPECT_EQ(logs_, std::vector<std::string>{"open link: https://example.com/privacy"});
  EXPECT_FALSE(system.openLink("file:///etc/passwd"));
  EXPECT_FALSE(system.openLink("https://x.example/\nopen link: https://y.example"));
  EXPECT_EQ(logs_.back(),
            "open link refused (holds blanks or controls): "
            "\"https://x.example/\\nopen link: https://y.example\"")
      << "a refused link is logged on one line";
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(fs::exists(record));
}

TEST_F(LinuxSystemTest, PlatformReachabilityVersionAndQuit) {
  auto config = quietConfig();
  // `online` is optional: a set value is the answer, and an empty one makes the system look for
  // itself.
  config.online = false;
  LinuxSystem offline(config);
  EXPECT_EQ(offline.platform(), Platform::Linux);
  EXPECT_FALSE(offline.internetReachable());
  EXPECT_FALSE(offline.appVersion().empty());
  EXPECT_FALSE(offline.quitRequested());
  // `quit` only raises a flag that the caller polls; the process goes on.
  offline.quit();
  EXPECT_TRUE(offline.quitRequested());

  config.online = true;
  EXPECT_TRUE(LinuxSystem(config).internetReachable());
  // Without a fixed answer the result depends on the machine, so it is not compared.
  config.online.reset();
  (void)LinuxSystem(config).internetReachable();  // probes the interfaces without failing
}

// The blocks are successive runs. When the second run has logged, the file holds it and ".1" holds
// the first; the third moves the second to ".1", over the first, and no ".2" appears.
TEST_F(LinuxSystemTest, LogFileKeepsThisRunAndThePreviousOne) {
  fs::path log = dir_ / "data" / "sino.log";
  {
    LinuxSystem first(quietConfig());
    EXPECT_EQ(first.logFilePath(), log.string());
    first.log(LogLevel::Info, "first run");
    first.log(LogLevel::Warning, "careful");
    std::string text = readBytes(log);  // written per line, not at exit
    EXPECT_NE(text.find("info: first run\n"), std::string::npos) << text;
    EXPECT_NE(text.find("warning: careful\n"), std::string::npos) << text;
  }
  { LinuxSystem silent(quietConfig()); }  // logs nothing: the files stay as they are
  {
    LinuxSystem second(quietConfig());
    second.log(LogLevel::Error, "second run");
  }
  {
    LinuxSystem third(quietConfig());
    third.log(LogLevel::Info, "third run");
  }
  std::string current = readBytes(log);
  std::string previous = readBytes(log.string() + ".1");
  EXPECT_NE(current.find("third run"), std::string::npos) << current;
  EXPECT_EQ(current.find("second run"), std::string::npos) << current;
  EXPECT_NE(previous.find("error: second run"), std::string::npos) << previous;
  EXPECT_EQ(previous.find("first run"), std::string::npos) << previous;
  EXPECT_FALSE(fs::exists(log.string() + ".2"));
}

// Past its limit the log moves to <file>.1 once and starts again, so the
// two files together stay within twice the limit and keep the newest lines;
// a batch of lines (a buffered burst) is split at the limit too.
TEST_F(LinuxSystemTest, LogFileRotatesAtItsLimitAndKeepsOnePreviousFile) {
  fs::path log = dir_ / "data" / "sino.log";
  LinuxSystemConfig config = quietConfig();
  config.logFileLimit = 4096;
  LinuxSystem system(config);
  auto line = [](int i) { return "line " + std::to_string(i) + " " + std::string(60, 'x'); };
  for (int i = 0; i < 40; ++i) system.log(LogLevel::Info, line(i));
  std::vector<std::string> burst;
  for (int i = 40; i < 200; ++i) burst.push_back(line(i));
  system.logLines(LogLevel::Info, burst);

  ASSERT_TRUE(fs::exists(log.string() + ".1"));
  EXPECT_FALSE(fs::exists(log.string() + ".2"));
  EXPECT_LE(fs::file_size(log), 4096u);
  EXPECT_LE(fs::file_size(log.string() + ".1"), 4096u);
  EXPECT_GT(fs::file_size(log.string() + ".1"), 3000u) << "a rotated file is filled close to its limit";
  std::string current = readBytes(log);
  EXPECT_NE(current.find(line(199) + "\n"), std::string::npos) << "the newest line is kept whole";
  EXPECT_EQ(current.find(line(0)), std::string::npos);
  // Every file begins with a whole line.
  EXPECT_EQ(current.find(' '), 10u) << current.substr(0, 80);
  EXPECT_EQ(readBytes(log.string() + ".1").find(' '), 10u);
}

TEST_F(LinuxSystemTest, ALongLineIsCutWithAMarker) {
  fs::path log = dir_ / "data" / "sino.log";
  LinuxSystem system(quietConfig());
  system.log(LogLevel::Warning, "open link refused: https://example.com/" + std::string(2 << 20, 'a'));
  system.log(LogLevel::Info, "after it");
  std::string text = readBytes(log);
  EXPECT_LT(text.size(), 4096u + 200u);
  EXPECT_NE(text.find("aaaa [cut: "), std::string::npos);
  EXPECT_NE(text.find("info: after it\n"), std::string::npos) << "the next line stands on its own line";

  // The cut falls at the start of a character, never inside one.
  std::string out;
  appendLogLine(out, std::string(3, 'a') + "\xc3\xa9\xc3\xa9", 4);
  EXPECT_EQ(out, "aaa [cut: 4 more bytes]");
  out.clear();
  appendLogLine(out, "short", 5);
  EXPECT_EQ(out, "short");
}

TEST_F(LinuxSystemTest, TerminalShowsWarningsAndErrorsUnlessVerboseAndTheFileEveryLine) {
  fs::path log = dir_ / "data" / "sino.log";
  for (bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "verbose" : "quiet");
    LinuxSystemConfig config = quietConfig();
    config.logToStderr = true;
    config.verbose = verbose;
    testing::internal::CaptureStderr();
    {
      LinuxSystem system(config);
      system.log(LogLevel::Info, "a trace line");
      system.logLines(LogLevel::Info, {"one of many", "two of many"});
      system.log(LogLevel::Warning, "careful");
      system.log(LogLevel::Error, "broken");
    }
    std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("trace line") != std::string::npos, verbose) << terminal;
    EXPECT_EQ(terminal.find("two of many") != std::string::npos, verbose) << terminal;
    EXPECT_NE(terminal.find("warning: careful\n"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find("error: broken\n"), std::string::npos) << terminal;
    std::string file = readBytes(log);
    for (const char* line :
         {"info: a trace line\n", "info: one of many\n", "info: two of many\n", "warning: careful\n"}) {
      EXPECT_NE(file.find(line), std::string::npos) << line << " in " << file;
    }
  }
}

// A burst of trace lines gathered in a buffer reaches the log file and the
// observers line by line, in order, when flushed and when the buffer goes.
TEST_F(LinuxSystemTest, BufferedLinesReachTheLogInOrder) {
  fs::path log = dir_ / "data" / "sino.log";
  LinuxSystem system(quietConfig());
  setLogSink(&system);
  std::vector<std::string> seen;
  int id = addLogObserver([&](LogLevel, std::string_view line) { seen.emplace_back(line); });
  {
    LogBuffer buffer;
    buffer.add("nivel tarlo  es:", "001");
    buffer.add("nivel tarlo  es:", "002");
    EXPECT_TRUE(seen.empty()) << "nothing is written before the flush";
    buffer.flush();
    buffer.flush();
    buffer.add("last one");
  }
  removeLogObserver(id);
  setLogSink(nullptr);
  EXPECT_EQ(seen, (std::vector<std::string>{"nivel tarlo  es:001", "nivel tarlo  es:002", "last one"}));
  std::string file = readBytes(log);
  auto first = file.find("info: nivel tarlo  es:001\n");
  auto second = file.find("info: nivel tarlo  es:002\n");
  auto last = file.find("info: last one\n");
  ASSERT_NE(first, std::string::npos) << file;
  EXPECT_TRUE(first < second && second < last && last != std::string::npos) << file;
}

TEST_F(LinuxSystemTest, FoldersFollowXdgVariablesAndAreCreatedOnDemand) {
  env_.set("HOME", (dir_ / "home").c_str());
  env_.set("XDG_DATA_HOME", (dir_ / "xdg-data").c_str());
  env_.set("XDG_CACHE_HOME", (dir_ / "xdg-cache").c_str());
  // No data folder is set here, so the XDG variables decide.
  LinuxSystemConfig config;
  config.logToStderr = false;
  {
    LinuxSystem system(config);
    // Making the system creates no folder; asking for the path does.
    EXPECT_FALSE(fs::exists(dir_ / "xdg-data" / "sino"));
    EXPECT_EQ(system.dataFolder(), (dir_ / "xdg-data" / "sino").string());
    EXPECT_EQ(system.cacheFolder(), (dir_ / "xdg-cache" / "sino").string());
    EXPECT_TRUE(fs::is_directory(dir_ / "xdg-data" / "sino"));
    EXPECT_TRUE(fs::is_directory(dir_ / "xdg-cache" / "sino"));
  }
  // Relative values are not valid XDG folders: the defaults under HOME apply.
  env_.set("XDG_DATA_HOME", "relative/data");
  // A removed variable leads to the HOME default just as a relative one does.
  env_.set("XDG_CACHE_HOME", nullptr);
  {
    LinuxSystem system(config);
    EXPECT_EQ(system.dataFolder(), (dir_ / "home" / ".local" / "share" / "sino").string());
    EXPECT_EQ(system.cacheFolder(), (dir_ / "home" / ".cache" / "sino").string());
  }
  // An overridden data folder keeps the cache inside it.
  config.dataFolder = (dir_ / "override").string();
  LinuxSystem system(config);
  EXPECT_EQ(system.dataFolder(), config.dataFolder);
  EXPECT_EQ(system.cacheFolder(), config.dataFolder + "/cache");
}

// Two systems with one seed must give the same values. They are drawn in step, one integer and one
// fraction from each per round, as an extra draw from one would shift all that follow.
TEST_F(LinuxSystemTest, SeededRandomSourceRepeatsAndStaysInRange) {
  auto config = quietConfig();
  config.seed = 2024;
  LinuxSystem a(config);
  LinuxSystem b(config);
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is excluded: the results are -3 to 3.
    std::int32_t value = a.randomInt(-3, 4);
    ASSERT_EQ(value, b.randomInt(-3, 4));
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    float unit = a.randomFraction();
    ASSERT_EQ(unit, b.randomFraction());
    ASSERT_GE(unit, 0.0f);
    ASSERT_LT(unit, 1.0f);
  }
  // An empty or reversed range gives its lower bound, so (5, 2) yields 5.
  EXPECT_EQ(a.randomInt(5, 5), 5);
  EXPECT_EQ(a.randomInt(5, 2), 5);
  EXPECT_EQ(a.seed(), 2024u);
}

TEST_F(LinuxSystemTest, WriteFileReplacesWholeFileAtomically) {
  LinuxSystem system(quietConfig());
  // Neither "out" nor "deep" exists yet, so the write has to create the parent folders.
  fs::path target = dir_ / "out" / "deep" / "share.txt";
  ASSERT_TRUE(system.writeFile(target.string(), "old contents"));
  EXPECT_EQ(readBytes(target), "old contents");

  // A reader that opened the old file keeps seeing it whole: the new file
  // replaces it by rename, it is never truncated and rewritten in place.
  fs::path reader = dir_ / "reader-link";
  // Both names share one file on disk. A write in place would show through `reader`; a rename
  // gives `target` a new file and leaves `reader` with the old one.
  fs::create_hard_link(target, reader);
  const std::string big(1 << 20, 'n');
  ASSERT_TRUE(system.writeFile(target.string(), big));
  EXPECT_EQ(readBytes(target), big);
  EXPECT_EQ(readBytes(reader), "old contents");

  // The folder must hold the target alone, with no temporary file beside it.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(target.parent_path()))
    names.push_back(entry.path().filename());
  EXPECT_EQ(names, std::vector<std::string>{"share.txt"});

  // Empty contents are a valid write: the old megabyte is replaced by a file of 0 bytes.
  ASSERT_TRUE(system.writeFile(target.string(), ""));
  EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(LinuxSystemTest, WriteFileFailureLeavesNothingBehind) {
  LinuxSystem system(quietConfig());
  std::ofstream(dir_ / "plain-file") << "x";
  // The parent is a plain file, so no folder can be made there.
  EXPECT_FALSE(system.writeFile((dir_ / "plain-file" / "child.txt").string(), "data"));
  fs::create_directories(dir_ / "a-folder");
  // A file cannot be renamed over a folder, so this write fails at its last step at the latest,
  // and a temporary file must be removed.
  EXPECT_FALSE(system.writeFile((dir_ / "a-folder").string(), "data"));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
  // Folder entries come in no fixed order.
  std::sort(names.begin(), names.end());
  // The list has no "data" either: neither making the system nor the failed writes created the
  // data folder.
  EXPECT_EQ(names, (std::vector<std::string>{"a-folder", "plain-file"}));
  EXPECT_FALSE(logs_.empty());
}

// Left by killed runs: temporaries of processes that are gone and partial
// files; a live process's temporary and other files stay.
TEST_F(LinuxSystemTest, StaleTemporariesAndPartialFilesAreRemoved) {
  pid_t dead = fork();
  ASSERT_GE(dead, 0);
  if (dead == 0) _exit(0);
  ASSERT_EQ(waitpid(dead, nullptr, 0), dead);
  const std::string live = std::to_string(getppid());
  struct Case {
    std::string name;
    bool removed;
  };
  const std::vector<Case> cases = {
      {"shared img.png.part", true},
      {"settings.db.tmp-" + std::to_string(dead) + "-3", true},
      {"remote_values.json.tmp-" + std::to_string(dead), true},
      {"settings.db.tmp-" + live + "-0", false},
      {"shared img.png", false},
      {".part", false},
      {"notes.tmp-abc", false},
  };
  for (const Case& c : cases) std::ofstream(dir_ / c.name) << "x";
  fs::create_directories(dir_ / "icons.part");
  int expected = 0;
  for (const Case& c : cases) expected += c.removed;
  EXPECT_EQ(LinuxSystem::removeStaleTemporaries(dir_.string()), expected);
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir_ / c.name), !c.removed) << c.name;
  EXPECT_TRUE(fs::is_directory(dir_ / "icons.part")) << "folders are left alone";
}

TEST_F(LinuxSystemTest, CreateFolderMakesNestedFolders) {
  LinuxSystem system(quietConfig());
  EXPECT_TRUE(system.createFolder((dir_ / "x" / "y" / "z").string()));
  EXPECT_TRUE(fs::is_directory(dir_ / "x" / "y" / "z"));
  // A folder that is there already counts as success, so callers can ask for it on every start. A
  // plain file of that name, as below, is a failure.
  EXPECT_TRUE(system.createFolder((dir_ / "x").string()));
  std::ofstream(dir_ / "file") << "x";
  EXPECT_FALSE(system.createFolder((dir_ / "file").string()));
}

}  // namespace
}  // namespace sino
