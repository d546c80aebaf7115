// The remote configuration service against a local HTTP server: good
// documents, server errors, documents that are not JSON, a server too slow
// to answer, answers above the size cap, and values kept on the device
// between runs.
#include "backends/local_services/local_remote_config.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "api/system.h"
#include "engine/null_services.h"

namespace sino {
namespace {

// Exercises the remote configuration service and the fetch function beneath it over real HTTP on
// the loopback interface. RemoteServer answers fixed paths from its own thread, while MainThread
// collects the closures the service posts and runs them on the test's thread. A test therefore
// starts an operation, drains the queue until it is done, and only then reads the result. Fetched
// values pass through a separate activation before they can be read, and a kept file carries them
// from one service object to the next.
class RemoteServer {
 public:
  RemoteServer() {
    server_.Get("/good", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"version": "2.0.0", "frecuenciaAnuncios": 12.9, "order": "001 002"})",
                      "application/json");
    });
    server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server_.Get("/broken", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    server_.Get("/html", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>maintenance</html>", "text/html");
    });
    server_.Get("/list", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("[1, 2]", "application/json");
    });
    // The 2.5 s delay has to outlast the limits of 1 in the table test, and also the 1 s and 2 s
    // bounds that show a second fetch and the service's end do not wait.
    server_.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2500));
      res.set_content("{}", "application/json");
    });
    // Answers that never end, sent in chunks (no length) or announced
    // with a length far above the cap.
    server_.Get("/endless", [](const httplib::Request&, httplib::Response& res) {
      // The first piece opens a JSON string that later 64 KiB pieces never close. The provider
      // never marks the content as finished, so the size cap has to end the transfer.
      res.set_chunked_content_provider("application/json", [](std::size_t offset, httplib::DataSink& sink) {
        std::string piece = offset == 0 ? std::string(R"({"x": ")") : std::string(64 << 10, 'a');
        return sink.write(piece.data(), piece.size());
      });
    });
    server_.Get("/announced", [](const httplib::Request&, httplib::Response& res) {
      // Announces 100 << 20 = 104857600 bytes against a cap of 8388608. Each piece is at most the
      // length still asked for, so the body never exceeds the announcement.
      res.set_content_provider(std::size_t{100} << 20, "application/json",
                               [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                                 std::string piece(std::min<std::size_t>(length, 64 << 10), 'a');
                                 return sink.write(piece.data(), piece.size());
                               });
    });
    // Binding before the thread starts fixes the port that url() needs, and letting the system
    // choose it keeps tests running side by side from colliding.
    port_ = server_.bind_to_any_port("127.0.0.1");
    // listen_after_bind() blocks until stop(), hence a thread of its own. The wait that follows
    // keeps a test from sending a request before the server runs.
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // stop() has to come first: it makes listen_after_bind() return, and without that the join would
  // never end.
  ~RemoteServer() {
    server_.stop();
    thread_.join();
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

TEST(RemoteDocument, HttpAnswersBecomeValuesOrAReason) {
  RemoteServer server;
  struct Case {
    const char* path;
    bool ok;
    const char* reason;
  } cases[] = {
      {"/good", true, ""},
      {"/missing", false, "HTTP 404"},
      {"/broken", false, "HTTP 500"},
      {"/html", false, "not JSON"},
      {"/list", false, "not a JSON object"},
      {"/slow", false, "failed"},
      {"/endless", false, "larger than 8388608 bytes"},
      {"/announced", false, "larger than 8388608 bytes"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.path);
    RemoteFetchResult r = fetchRemoteDocument(RemoteSource::parse(server.url(c.path)), 1, 1);
    EXPECT_EQ(r.ok, c.ok) << r.error;
    // The reason is matched as a substring, so the rest of the message may change without breaking
    // the table.
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
    if (r.ok) {
      EXPECT_EQ(r.values["version"], "2.0.0");
      EXPECT_EQ(r.values["frecuenciaAnuncios"], "12.9") << "numbers are read through their text form";
    }
  }
}

TEST(RemoteDocument, NothingListensOnTheAddress) {
  // Port 1 on the loopback address normally has no listener, so this covers a connection that
  // cannot be made, as opposed to a server that answers badly.
  RemoteFetchResult r = fetchRemoteDocument(RemoteSource::parse("http://127.0.0.1:1/config.json"), 1, 1);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("failed"), std::string::npos);
}

// Only the text is classified here and nothing is contacted: both web schemes count as Http, and a
// plain relative path is a File.
TEST(RemoteDocument, SourcesAreRecognised) {
  EXPECT_EQ(RemoteSource::parse("off").kind, RemoteSource::Kind::Off);
  EXPECT_EQ(RemoteSource::parse("https://x.example/c.json").kind, RemoteSource::Kind::Http);
  EXPECT_EQ(RemoteSource::parse("assets/remote/config.json").kind, RemoteSource::Kind::File);
}

// Runs what the service hands to the main thread, as the frame loop would.
struct MainThread {
  std::vector<std::function<void()>> queue;
  std::mutex mutex;
  // The returned function keeps a raw pointer to this object, so the object has to outlive
  // whatever may still post. The tests declare it before the service for that reason.
  LocalRemoteConfig::Post post() {
    return [this](std::function<void()> w) {
      std::lock_guard lock(mutex);
      queue.push_back(std::move(w));
    };
  }
  // The queue is swapped out under the lock and run after the lock is released. A closure that
  // posts again would otherwise lock the same mutex twice; its new work waits for the next drain.
  void drain() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex);
      work.swap(queue);
    }
    for (auto& w : work) w();
  }
  // Gives up silently after 400 rounds of 10 ms, about 4 s, so callers have to check the operation
  // themselves.
  void drainUntil(const std::shared_ptr<AsyncOp>& op) {
    for (int i = 0; i < 400 && !op->done(); ++i) {
      drain();
      if (!op->done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

TEST(LocalRemoteConfig, AFailedFetchActivatesTheValuesLastFetchedOnTheDevice) {
  RemoteServer server;
  std::string kept = (std::filesystem::path(::testing::TempDir()) / "remote_kept.json").string();
  // A file left by an earlier run could supply values this test expects to come from its own
  // fetch.
  std::filesystem::remove(kept);
  {
    MainThread main;
    LocalRemoteConfig service(RemoteSource::parse(server.url("/good")), kept, main.post(), nullSystem());
    // The second default is a number and is read back as the text "0"; the /good document has no
    // such key to replace it.
    auto defaults = service.setDefaults({{"version", std::string("1.0.0")}, {"maximoPreguntas", 0}});
    main.drainUntil(defaults);
    auto fetch = service.fetch(0);
    EXPECT_EQ(service.lastFetch().status, LastFetch::Status::Pending);
    main.drainUntil(fetch);
    EXPECT_TRUE(fetch->completed());
    EXPECT_EQ(service.value("version"), "1.0.0") << "fetched values wait for activation";
    main.drainUntil(service.activate());
    EXPECT_EQ(service.value("version"), "2.0.0");
    EXPECT_EQ(service.value("maximoPreguntas"), "0") << "a key never fetched reads its default";
    EXPECT_EQ(service.value("nothing"), "");
  }
  MainThread main;
  // This service sets no defaults and its server only fails, so "2.0.0" can come only from the
  // file the first service left behind.
  LocalRemoteConfig later(RemoteSource::parse(server.url("/broken")), kept, main.post(), nullSystem());
  auto fetch = later.fetch(0);
  main.drainUntil(fetch);
  EXPECT_TRUE(fetch->faulted());
  EXPECT_NE(fetch->error.find("HTTP 500"), std::string::npos);
  EXPECT_EQ(later.lastFetch().status, LastFetch::Status::Failure);
  EXPECT_EQ(later.lastFetch().reason, LastFetch::Reason::Error);
  main.drainUntil(later.activate());
  EXPECT_EQ(later.value("version"), "2.0.0");
}

// A fetch asked for while another is in flight does not wait for it, and
// the service goes away without waiting for a transfer to end; what its
// workers posted does nothing once it is gone.
TEST(LocalRemoteConfig, NeitherASecondFetchNorTheEndWaitsForATransfer) {
  using Clock = std::chrono::steady_clock;
  auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
  RemoteServer server;
  MainThread main;
  std::shared_ptr<AsyncOp> first, second;
  Clock::time_point askedSecond, gone;
  {
    LocalRemoteConfig service(RemoteSource::parse(server.url("/slow")), "", main.post(), nullSystem());
    // With 30 s allowed, the time limit cannot be what ends the transfers early; only the
    // service's end can.
    service.totalTimeoutSeconds = 30;
    first = service.fetch(0);
    // Gives the first transfer time to get under way, so the second fetch really meets one in
    // flight.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    Clock::time_point before = Clock::now();
    second = service.fetch(0);
    askedSecond = Clock::now();
    EXPECT_LT(seconds(askedSecond - before), 1.0) << "the server answers after 2.5 s";
  }  // cancels both transfers
  gone = Clock::now();
  // Waiting for the first transfer would take about 2.4 s here, the 2.5 s delay less the 100 ms
  // already slept.
  EXPECT_LT(seconds(gone - askedSecond), 2.0) << "the server answers after 2.5 s";
  main.drain();
  EXPECT_FALSE(first->done()) << "a completion for a service that is gone is dropped";
  EXPECT_FALSE(second->done());
}

// Kept values far larger than any answer taken (left by an older version)
// are not read at start.
TEST(LocalRemoteConfig, KeptValuesFarAboveTheCapAreIgnored) {
  std::string kept = (std::filesystem::path(::testing::TempDir()) / "remote_kept_huge.json").string();
  {
    std::ofstream f(kept, std::ios::binary | std::ios::trunc);
    f << R"({"fetchTime": 1, "values": {"version": "2.0.0", "filler": ")";
    std::string piece(1 << 20, 'a');
    // Writes 33 pieces of 1 MiB, since the test is <= and four times the cap is 32 MiB. The text
    // around them is valid JSON, so size is the only reason to ignore the file.
    for (std::size_t written = 0; written <= 4 * kRemoteDocumentMaxBytes; written += piece.size()) f << piece;
    f << "\"}}";
  }
  MainThread main;
  LocalRemoteConfig service(RemoteSource::parse("off"), kept, main.post(), nullSystem());
  std::filesystem::remove(kept);
  EXPECT_EQ(service.value("version"), "");
}

// A document flooded with keys the game does not read: only the keys read
// are taken and kept on the device, and one warning says how many were
// dropped (no word per dropped key, whatever its value).
TEST(LocalRemoteConfig, OnlyTheKeysTheGameReadsAreTakenAndKept) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(::testing::TempDir()) / "remote_flood";
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::string kept = (dir / "kept.json").string();
  {
    std::ofstream f(dir / "flood.json");
    f << R"({"version": "2.0.0", "order": "002 001")";
    // Even numbers get a text and odd ones a list, so the flood mixes values that could be taken
    // with values that have no text form.
    for (int i = 0; i < 20000; ++i) f << ", \"unknown" << i << "\": " << (i % 2 ? "[1]" : "\"x\"");
    f << "}";
  }
  std::vector<std::string> logs;
  int observer = addLogObserver([&](LogLevel, std::string_view line) { logs.emplace_back(line); });
  {
    MainThread main;
    LocalRemoteConfig service(RemoteSource::parse((dir / "flood.json").string()), kept, main.post(),
                              nullSystem());
    // "maximoPreguntas" is not in the document; a wanted key that is absent does not add to the
    // 20000 reported as dropped.
    service.keepOnly({"version", "order", "maximoPreguntas"});
    auto fetch = service.fetch(0);
    main.drainUntil(fetch);
    ASSERT_TRUE(fetch->completed()) << fetch->error;
    main.drainUntil(service.activate());
    EXPECT_EQ(service.value("version"), "2.0.0");
    EXPECT_EQ(service.value("order"), "002 001");
    EXPECT_EQ(service.value("unknown0"), "");
  }
  // Removed before the second service starts, so its messages do not count towards the single
  // warning expected.
  removeLogObserver(observer);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("20000 key(s) the game does not read were dropped"), std::string::npos) << logs[0];
  EXPECT_LT(fs::file_size(kept), 200u) << "only the keys read are kept on the device";

  // Values kept whole by an earlier version are trimmed when the keys are known.
  {
    std::ofstream f(kept, std::ios::trunc);
    f << R"({"fetchTime": 1, "values": {"version": "3.0.0", "stray": "a", "other": "b"}})";
  }
  MainThread main;
  LocalRemoteConfig later(RemoteSource::parse("off"), kept, main.post(), nullSystem());
  // Trimming needs neither a fetch nor an activation: it applies to the values read at start, and
  // the file is rewritten too, as the read below checks.
  later.keepOnly({"version"});
  EXPECT_EQ(later.value("version"), "3.0.0");
  EXPECT_EQ(later.value("stray"), "");
  std::ifstream in(kept);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("stray"), std::string::npos) << text;
  fs::remove_all(dir);
}

TEST(LocalRemoteConfig, OffReportsTheServiceUnavailable) {
  MainThread main;
  LocalRemoteConfig service(RemoteSource::parse("off"), "", main.post(), nullSystem());
  auto check = service.checkDependencies();
  main.drainUntil(check);
  // Only "not Available" is required; which other answer is given stays open.
  EXPECT_NE(check->value, ServiceCheck::Available);
}

}  // namespace
}  // namespace sino
