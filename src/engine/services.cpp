// Where the game reaches each device-side service. Every service has a
// harmless null form, so the game never has to test for absence.
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <vector>

#include "engine/memory_settings.h"
#include "api/ads.h"
#include "api/analytics.h"
#include "api/capture.h"
#include "api/remote_config.h"
#include "api/resources.h"
#include "api/review.h"
#include "api/share.h"
#include "api/system.h"
#include "api/web.h"
#include "api/audio.h"

namespace sino {

std::string SystemServices::today() const {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[16];
  std::strftime(buffer, sizeof buffer, "%Y-%m-%d", &local);
  return buffer;
}

namespace {

class NullSystem : public SystemServices {
 public:
  std::string dataFolder() const override { return "."; }
  std::string cacheFolder() const override { return "."; }
  std::string assetsFolder() const override { return "assets"; }
  std::string deviceLanguage() const override { return "English"; }
  std::string appVersion() const override { return "0"; }
  Platform platform() const override { return Platform::Headless; }
  bool internetReachable() const override { return false; }
  bool openLink(const std::string&) override { return false; }
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  void log(LogLevel, std::string_view line) override { std::cerr << line << '\n'; }
  std::int32_t randomInt(std::int32_t lo, std::int32_t hi) override {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<std::int32_t>(lo, hi - 1)(rng_);
  }
  float randomFraction() override { return std::uniform_real_distribution<float>(0, 1)(rng_); }
  Result<> writeFile(const std::string& path, std::string_view bytes) override {
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? succeeded() : failed("cannot write " + path);
  }
  Result<> createFolder(const std::string& path) override {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return ec ? failed(ec.message()) : succeeded();
  }

 private:
  bool quit_ = false;
  std::mt19937 rng_{12345};
};

class NullResources : public Resources {
 public:
  std::optional<std::string> loadText(const std::string&) override { return std::nullopt; }
  Picture picture(const std::string&) override { return {}; }
  SoundClip clip(const std::string&) override { return {}; }
  std::string root() const override { return ""; }
};

class NullRemoteConfig : public RemoteConfigService {
 public:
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
  LastFetch lastFetch() const override { return {LastFetch::Status::Failure, LastFetch::Reason::Error, 0, 0}; }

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
  Result<> writePng(const PixelData&, const std::string&) override { return failed("no renderer to encode pictures"); }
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

template <class Service, class Null>
struct Slot {
  Service* installed = nullptr;
  Service& get() {
    static Null null;
    return installed ? *installed : null;
  }
};

Slot<SettingsStore, MemorySettings> g_settings;
Slot<SystemServices, NullSystem> g_system;
Slot<Resources, NullResources> g_resources;
Slot<RemoteConfigService, NullRemoteConfig> g_remote;
Slot<AdService, NullAds> g_ads;
Slot<AnalyticsService, NullAnalytics> g_analytics;
Slot<ReviewService, NullReview> g_review;
Slot<ShareService, NullShare> g_share;
Slot<Web, NullWeb> g_web;
Slot<Capture, NullCapture> g_capture;

struct LogObserver {
  int id;
  std::function<void(LogLevel, std::string_view)> call;
};

std::vector<LogObserver>& observers() {
  static std::vector<LogObserver> list;
  return list;
}

void writeLog(LogLevel level, std::string_view line) {
  system().log(level, line);
  for (auto& o : observers()) o.call(level, line);
}

}  // namespace

SettingsStore& settings() { return g_settings.get(); }
void installSettings(SettingsStore* s) { g_settings.installed = s; }
SystemServices& system() { return g_system.get(); }
void installSystem(SystemServices* s) { g_system.installed = s; }
Resources& resources() { return g_resources.get(); }
void installResources(Resources* r) { g_resources.installed = r; }
RemoteConfigService& remoteConfig() { return g_remote.get(); }
void installRemoteConfig(RemoteConfigService* s) { g_remote.installed = s; }
AdService& ads() { return g_ads.get(); }
void installAds(AdService* s) { g_ads.installed = s; }
AnalyticsService& analytics() { return g_analytics.get(); }
void installAnalytics(AnalyticsService* s) { g_analytics.installed = s; }
ReviewService& review() { return g_review.get(); }
void installReview(ReviewService* s) { g_review.installed = s; }
ShareService& share() { return g_share.get(); }
void installShare(ShareService* s) { g_share.installed = s; }
Web& web() { return g_web.get(); }
void installWeb(Web* w) { g_web.installed = w; }
Capture& capture() { return g_capture.get(); }
void installCapture(Capture* c) { g_capture.installed = c; }

void log(std::string_view line) { writeLog(LogLevel::Info, line); }
void logWarning(std::string_view line) { writeLog(LogLevel::Warning, line); }
void logError(std::string_view line) { writeLog(LogLevel::Error, line); }
void logLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  system().logLines(LogLevel::Info, lines);
  for (const std::string& line : lines)
    for (auto& o : observers()) o.call(LogLevel::Info, line);
}
void LogBuffer::add(std::string_view first, std::string_view second) {
  text_.append(first);
  text_.append(second);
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
  system().logViews(LogLevel::Info, lines.data(), lines.size());
  for (std::string_view line : lines)
    for (auto& o : observers()) o.call(LogLevel::Info, line);
  text_.clear();
  ends_.clear();
}

int addLogObserver(std::function<void(LogLevel, std::string_view)> o) {
  static int next = 0;
  observers().push_back({++next, std::move(o)});
  return next;
}
void removeLogObserver(int id) {
  std::erase_if(observers(), [id](const LogObserver& o) { return o.id == id; });
}

std::string serviceCheckName(ServiceCheck check) {
  switch (check) {
    case ServiceCheck::Available: return "Available";
    case ServiceCheck::NotOnDevice: return "NotOnDevice";
    case ServiceCheck::Disabled: return "Disabled";
    case ServiceCheck::NeedsUpdate: return "NeedsUpdate";
    case ServiceCheck::Other: return "Other";
  }
  return "Other";
}

const char* reviewErrorName(ReviewError error) {
  switch (error) {
    case ReviewError::None: return "None";
    case ReviewError::Request: return "RequestFailed";
    case ReviewError::Launch: return "LaunchFailed";
  }
  return "None";
}

std::string Picture::name() const {
  const std::string& p = path();
  auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

const std::string& Picture::empty() {
  static const std::string nothing;
  return nothing;
}

const std::shared_ptr<const PixelData>& Picture::pixels() const {
  static const std::shared_ptr<const PixelData> none;
  return data_ ? data_->pixels : none;
}

}  // namespace sino
