// Picture downloads against a local HTTP server: a picture, a missing one, a
// file that is not a picture, one over the size cap, a redirect to another
// scheme, a server slower than the time cap; going away in the middle of a
// slow transfer without waiting for it; many downloads at once on a few
// threads; and the cap on what the kept pictures take decoded.
#include "backends/local_services/local_web.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/read_file.h"

namespace sino {
namespace {

// Runs the real download service against an HTTP server on a local port. A request goes from
// LocalWeb to a route of IconServer; the service hands its completion to MainThread's queue, and
// the download turns done only when drainUntil runs that work. The server and the queue are
// declared before the service in both tests, so they outlive it.
const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of a picture";

// The start of a PNG whose header says 4096 x 4096 (64 MiB decoded).
std::string bigPngHeader() {
  std::string s("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (int side = 0; side < 2; ++side) s += std::string("\0\0\x10\0", 4);
  return s + std::string(5, '\0');
}

std::size_t threadsOfThisProcess() {
  std::size_t n = 0;
  for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

class IconServer {
 public:
  IconServer() {
    server_.Get("/icon.png",
                [](const httplib::Request&, httplib::Response& res) { res.set_content(kPng, "image/png"); });
    server_.Get("/missing.png", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server_.Get("/garbage.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content("<html>not here</html>", "image/png");
    });
    server_.Get("/huge.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(kPng + std::string(2 << 20, 'x'), "image/png");
    });
    server_.Get("/elsewhere.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("file:///etc/passwd");
    });
    server_.Get("/big.png", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(bigPngHeader(), "image/png");
    });
    server_.Get("/late.png", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      res.set_content(kPng, "image/png");
    });
    server_.Get("/slow.png", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2500));
      res.set_content(kPng, "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The server starts its own threads after it reports running; one
    // answered request shows they are all there, so they are not counted
    // as the downloads' threads.
    httplib::Client("127.0.0.1", port_).Get("/icon.png");
  }
  ~IconServer() {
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

// Runs what the service hands to the main thread, as the frame loop would.
struct MainThread {
  std::vector<std::function<void()>> queue;
  std::mutex mutex;
  LocalWeb::Post post() {
    return [this](std::function<void()> w) {
      std::lock_guard lock(mutex);
      queue.push_back(std::move(w));
    };
  }
  void drain() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex);
      work.swap(queue);
    }
    for (auto& w : work) w();
  }
  void drainUntil(const std::shared_ptr<PictureDownload>& d, int rounds = 500) {
    for (int i = 0; i < rounds && !d->done(); ++i) {
      drain();
      if (!d->done()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

// A folder of the running test's own: the tests run side by side as
// separate processes, and downloads of the same name must not meet.
std::string folder() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return (std::filesystem::path(::testing::TempDir()) /
          ("sino_icons_" + std::string(test ? test->name() : "none") + "_" + std::to_string(::getpid())))
      .string();
}

TEST(LocalWeb, EachAnswerBecomesAPictureOrAnError) {
  IconServer server;
  MainThread main;
  LocalWeb web(folder(), main.post());
  web.maxSeconds = 1;
  using O = PictureDownload::Outcome;
  struct Case {
    std::string url;
    O outcome;
    const char* error;
  } cases[] = {
      {server.url("/icon.png"), O::Success, ""},
      {server.url("/missing.png"), O::HttpError, "HTTP 404"},
      {server.url("/garbage.png"), O::NetworkError, "not a picture"},
      {server.url("/huge.png"), O::NetworkError, "larger than 1048576 bytes"},
      {server.url("/elsewhere.png"), O::NetworkError, "failed"},
      {server.url("/slow.png"), O::NetworkError, "failed"},
      {"ftp://127.0.0.1/icon.png", O::NetworkError, "only http and https"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.url);
    std::shared_ptr<PictureDownload> d = web.downloadPicture(c.url);
    EXPECT_FALSE(d->done()) << "a download completes on the main thread, later";
    main.drainUntil(d);
    ASSERT_TRUE(d->done());
    EXPECT_EQ(d->outcome, c.outcome) << d->error;
    EXPECT_NE(d->error.find(c.error), std::string::npos) << d->error;
    if (c.outcome == O::Success)
      EXPECT_EQ(readWholeFile(d->picture.file()).value_or(""), kPng);
    else
      EXPECT_FALSE(d->picture);
  }
}

TEST(LocalWeb, GoingAwayDoesNotWaitForASlowServer) {
  using Clock = std::chrono::steady_clock;
  IconServer server;
  MainThread main;
  std::shared_ptr<PictureDownload> d;
  Clock::time_point asked;
  {
    LocalWeb web(folder(), main.post());
    d = web.downloadPicture(server.url("/slow.png"));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    asked = Clock::now();
  }
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - asked).count(), 2.0)
      << "the server answers after 2.5 s";
  main.drainUntil(d, 10);
  EXPECT_FALSE(d->done()) << "a completion for a service that is gone is dropped";
}

// A long list of entries asks for all its icons at once; a few workers take
// them in turn, so the threads stay bounded and every download ends.
TEST(LocalWeb, ManyDownloadsShareAFewWorkers) {
  IconServer server;
  MainThread main;
  LocalWeb web(folder(), main.post());
  std::size_t before = threadsOfThisProcess();
  std::vector<std::shared_ptr<PictureDownload>> downloads;
  for (int i = 0; i < 300; ++i)
    downloads.push_back(web.downloadPicture(server.url(i % 3 ? "/late.png" : "/missing.png")));
  std::size_t most = threadsOfThisProcess();
  for (int round = 0; round < 3000; ++round) {
    main.drain();
    most = std::max(most, threadsOfThisProcess());
    if (std::all_of(downloads.begin(), downloads.end(), [](auto& d) { return d->done(); })) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_LE(most, before + LocalWeb::kWorkers);
  EXPECT_LE(web.threads(), LocalWeb::kWorkers);
  for (std::size_t i = 0; i < downloads.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(downloads[i]->done());
    EXPECT_EQ(downloads[i]->outcome,
              i % 3 ? PictureDownload::Outcome::Success : PictureDownload::Outcome::HttpError)
        << downloads[i]->error;
  }
}

// Two 64 MiB pictures do not fit in 100 MiB: the second is refused while the
// first is held, and fits once the first's download is let go.
TEST(LocalWeb, KeptPicturesStayWithinTheDecodedCap) {
  IconServer server;
  MainThread main;
  LocalWeb web(folder(), main.post());
  web.maxDecodedBytes = std::uint64_t{100} << 20;
  auto fetch = [&] {
    std::shared_ptr<PictureDownload> d = web.downloadPicture(server.url("/big.png"));
    main.drainUntil(d);
    return d;
  };
  std::shared_ptr<PictureDownload> first = fetch();
  EXPECT_EQ(first->outcome, PictureDownload::Outcome::Success) << first->error;
  std::shared_ptr<PictureDownload> second = fetch();
  EXPECT_EQ(second->outcome, PictureDownload::Outcome::NetworkError);
  EXPECT_NE(second->error.find("more than 100 MiB decoded"), std::string::npos) << second->error;
  EXPECT_FALSE(second->picture);
  first.reset();
  std::shared_ptr<PictureDownload> third = fetch();
  EXPECT_EQ(third->outcome, PictureDownload::Outcome::Success) << third->error;
}

}  // namespace
}  // namespace sino
