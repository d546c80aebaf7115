// The device-side services as the game reaches them, through its scene:
// `scene().services().settings()`. A value of one reference per service;
// each starts as a harmless null form (no store on disk, no network, no
// ads), so the game never tests for absence and a test that needs a fake
// hands in its own. The app fills one value with the real services and
// hands it to the runtime.
#pragma once

namespace sino {

class SettingsStore;
class SystemServices;
class Resources;
class RemoteConfigService;
class AdService;
class AnalyticsService;
class ReviewService;
class ShareService;
class Web;
class Capture;

class Services {
 public:
  // Every service in its null form.
  Services();

  SettingsStore& settings() const { return *settings_; }
  SystemServices& system() const { return *system_; }
  Resources& resources() const { return *resources_; }
  RemoteConfigService& remoteConfig() const { return *remoteConfig_; }
  AdService& ads() const { return *ads_; }
  AnalyticsService& analytics() const { return *analytics_; }
  ReviewService& review() const { return *review_; }
  ShareService& share() const { return *share_; }
  Web& web() const { return *web_; }
  Capture& capture() const { return *capture_; }

  // Each replaces one service; the service must outlive every scene that
  // holds this value.
  Services& withSettings(SettingsStore& s) {
    settings_ = &s;
    return *this;
  }
  Services& withSystem(SystemServices& s) {
    system_ = &s;
    return *this;
  }
  Services& withResources(Resources& r) {
    resources_ = &r;
    return *this;
  }
  Services& withRemoteConfig(RemoteConfigService& r) {
    remoteConfig_ = &r;
    return *this;
  }
  Services& withAds(AdService& a) {
    ads_ = &a;
    return *this;
  }
  Services& withAnalytics(AnalyticsService& a) {
    analytics_ = &a;
    return *this;
  }
  Services& withReview(ReviewService& r) {
    review_ = &r;
    return *this;
  }
  Services& withShare(ShareService& s) {
    share_ = &s;
    return *this;
  }
  Services& withWeb(Web& w) {
    web_ = &w;
    return *this;
  }
  Services& withCapture(Capture& c) {
    capture_ = &c;
    return *this;
  }

 private:
  SettingsStore* settings_;
  SystemServices* system_;
  Resources* resources_;
  RemoteConfigService* remoteConfig_;
  AdService* ads_;
  AnalyticsService* analytics_;
  ReviewService* review_;
  ShareService* share_;
  Web* web_;
  Capture* capture_;
};

}  // namespace sino
