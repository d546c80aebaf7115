// What the local ad network puts on screen, drawn with the game's own
// widgets: the banner strip at the bottom, and the full-screen card of an
// interstitial or a rewarded video with the unit it was asked for, the
// video's countdown and, once the network allows it, the close control.
// The card sits above every screen and popup and takes every tap while it
// shows; its close control ends it early (a video closed early earns
// nothing). Nothing shows when the ad service is not the local network.
#pragma once

#include "platform/scene.h"
#include "platform/ui.h"

namespace sino {

class LocalAds;

class AdOverlay : public Behaviour {
 public:
  static void describe(Describe<AdOverlay>& d);
  Ref<SceneObject> card;           // the full-screen card
  Ref<Text> unitLabel;            // the card's unit
  Ref<SceneObject> videoCaption;   // shown on a rewarded video's card
  Ref<Text> countdown;            // seconds left of the video
  Ref<SceneObject> closeControl;   // shown from the moment the card may close
  Ref<SceneObject> banner;         // the banner strip
  Ref<Text> bannerUnitLabel;

  void eachFrame(float dt) override;
  // The close control's press.
  void Close();

 private:
  LocalAds* network() const;
};

}  // namespace sino
