#include "backends/local_services/ad_overlay.h"

#include "platform/describe.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "backends/local_services/local_ads.h"
#include "platform/ads.h"

namespace sino {

namespace {

void show(const Ref<SceneObject>& o, bool on) {
  if (SceneObject* g = o.get(); g && g->shown() != on) g->setShown(on);
}

void write(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get(); t && t->text != text) t->text = text;
}

}  // namespace

LocalAds* AdOverlay::network() const { return dynamic_cast<LocalAds*>(&ads()); }

void AdOverlay::eachFrame(float) {
  LocalAds* net = network();
  if (!net) {
    show(card, false);
    show(banner, false);
    return;
  }
  const AdScreenState& s = net->screen();
  bool full = s.showing != AdScreenState::FullScreen::None;
  bool video = s.showing == AdScreenState::FullScreen::Rewarded;
  show(card, full);
  if (full) {
    write(unitLabel, s.unitId);
    show(videoCaption, video);
    show(Ref<SceneObject>(countdown ? countdown->object() : nullptr), video);
    if (video) write(countdown, std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s.secondsLeft)))));
    show(closeControl, scene().time() >= s.closeAllowedAt);
  }
  show(banner, s.bannerVisible && !full);
  if (s.bannerVisible) write(bannerUnitLabel, s.bannerUnitId);
}

void AdOverlay::Close() {
  if (LocalAds* net = network()) net->closeFullScreen();
}

void AdOverlay::describe(Describe<AdOverlay>& d) {
  d.field<&AdOverlay::card>("card")
      .field<&AdOverlay::unitLabel>("unitLabel")
      .field<&AdOverlay::videoCaption>("videoCaption")
      .field<&AdOverlay::countdown>("countdown")
      .field<&AdOverlay::closeControl>("closeControl")
      .field<&AdOverlay::banner>("banner")
      .field<&AdOverlay::bannerUnitLabel>("bannerUnitLabel")
      .op<&AdOverlay::Close>("Close");
}

}  // namespace sino
