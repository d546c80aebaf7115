/*
 * Answers service calls without a device, network or renderer behind them. The accessors at the
 * end hand out one lasting object per service, made at its first use, so settings and random state
 * are shared by all callers. Asynchronous results are already finished when returned, mostly as
 * failures, and nothing changes them later. The makers of ads and review prompts return null,
 * which callers must check.
 */
#include "engine/null_services.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "api/ads.h"
#include "api/analytics.h"
#include "api/audio.h"
#include "api/capture.h"
#include "api/remote_config.h"
#include "api/resources.h"
#include "api/review.h"
#include "api/share.h"
#include "api/web.h"
#include "engine/memory_settings.h"

namespace sino {

// The level is dropped: lines of different levels look alike on stderr.
void NullSystem::log(LogLevel, std::string_view line) {
  std::cerr << line << '\n';
}

// `hi` is exclusive: randomInt(0, 3) gives 0, 1 or 2. An empty or reversed range gives `lo`
// without drawing from rng_, so later numbers are not shifted.
std::int32_t NullSystem::randomInt(std::int32_t lo, std::int32_t hi) {
  if (hi <= lo) return lo;
  return std::uniform_int_distribution<std::int32_t>(lo, hi - 1)(rng_);
}

// Draws from the same rng_ as randomInt, so the order in which the two are called decides what
// each returns.
float NullSystem::randomFraction() {
  return std::uniform_real_distribution<float>(0, 1)(rng_);
}

Result<> NullSystem::writeFile(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  // The stream does not create folders, so they are made first. The error is not looked at: a bare
  // file name has an empty parent path and can still be written, so the stream's state decides the
  // result.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return out ? succeeded() : failed("cannot write " + path);
}

Result<> NullSystem::createFolder(const std::string& path) {
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  // A folder that is already there leaves `ec` clear and counts as success.
  return ec ? failed(ec.message()) : succeeded();
}

namespace {

class NullResources : public Resources {
 public:
  std::optional<std::string> loadText(const std::string&) override { return std::nullopt; }
  Picture picture(const std::string&) override { return {}; }
  SoundClip clip(const std::string&) override { return {}; }
  std::string root() const override { return ""; }
};

class NullRemoteConfig : public RemoteConfigService {
 public:
  // The check itself completes; the bad news is in its value, unlike the other operations here,
  // which end as Faulted.
  std::shared_ptr<AsyncResult<ServiceCheck>> checkDependencies() override {
    auto r = std::make_shared<AsyncResult<ServiceCheck>>();
    r->state = AsyncOp::State::Completed;
    r->value = ServiceCheck::NotOnDevice;
    return r;
  }
  std::shared_ptr<AsyncOp> setDefaults(const std::vector<std::pair<std::string, RemoteDefault>>&) override {
    return faulted();
  }
  std::shared_ptr<AsyncOp> fetch(double) override { return faulted(); }
  std::shared_ptr<AsyncOp> activate() override { return faulted(); }
  std::string value(const std::string&) const override { return ""; }
  LastFetch lastFetch() const override {
    return {LastFetch::Status::Failure, LastFetch::Reason::Error, 0, 0};
  }

 private:
  static std::shared_ptr<AsyncOp> faulted() {
    auto r = std::make_shared<AsyncOp>();
    r->state = AsyncOp::State::Faulted;
    r->error = "remote configuration unavailable";
    return r;
  }
};

class NullAds : public AdService {
 public:
  void start(std::function<void()> done) override {
    // Runs before start returns, so the caller must be ready for it by then. An empty function is
    // skipped, since calling one throws.
    if (done) done();
  }
  std::shared_ptr<Banner> makeBanner(const std::string&, AdPosition) override { return nullptr; }
  std::shared_ptr<Interstitial> makeInterstitial(const std::string&) override { return nullptr; }
  std::shared_ptr<RewardedVideo> makeRewardedVideo(const std::string&) override { return nullptr; }
};

class NullAnalytics : public AnalyticsService {
 public:
  void logEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
};

class NullReview : public ReviewService {
 public:
  std::unique_ptr<ReviewPrompt> makePrompt() override { return nullptr; }
};

class NullShare : public ShareService {
 public:
  bool hasApp(const std::string&, const std::string&) override { return false; }
  void open(const ShareRequest&) override {}
};

class NullWeb : public Web {
 public:
  // The result is never null; the failure is told by its outcome and error text.
  std::shared_ptr<PictureDownload> downloadPicture(const std::string&) override {
    auto d = std::make_shared<PictureDownload>();
    d->outcome = PictureDownload::Outcome::NetworkError;
    d->error = "no network";
    return d;
  }
};

class NullCapture : public Capture {
 public:
  std::optional<PixelData> capture(const RenderTarget&) override { return std::nullopt; }
  Result<> writePng(const PixelData&, const std::string&) override {
    return failed("no renderer to encode pictures");
  }
  // Needs no renderer: pixels the picture already holds are copied out, and a picture without them
  // gives nothing.
  std::optional<PixelData> pixelsOf(const Picture& picture) override {
    if (const auto& p = picture.pixels()) return *p;
    return std::nullopt;
  }
  std::shared_ptr<AsyncOp> savePng(const Picture&, const std::string&) override {
    auto op = std::make_shared<AsyncOp>();
    op->state = AsyncOp::State::Faulted;
    op->error = "no renderer to encode pictures";
    return op;
  }
};

// One static per type T, built on the first call, so the reference stays good until the program's
// statics are destroyed.
template <class T>
T& lasting() {
  static T instance;
  return instance;
}

}  // namespace

SettingsStore& nullSettings() {
  return lasting<MemorySettings>();
}
SystemServices& nullSystem() {
  return lasting<NullSystem>();
}
Resources& nullResources() {
  return lasting<NullResources>();
}
RemoteConfigService& nullRemoteConfig() {
  return lasting<NullRemoteConfig>();
}
AdService& nullAds() {
  return lasting<NullAds>();
}
AnalyticsService& nullAnalytics() {
  return lasting<NullAnalytics>();
}
ReviewService& nullReview() {
  return lasting<NullReview>();
}
ShareService& nullShare() {
  return lasting<NullShare>();
}
Web& nullWeb() {
  return lasting<NullWeb>();
}
Capture& nullCapture() {
  return lasting<NullCapture>();
}

}  // namespace sino
