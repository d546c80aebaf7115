// What the local ad network puts on screen, drawn with the game's own
// widgets: the banner strip at the bottom, and the full-screen card of an
// interstitial or a rewarded video, the video's countdown and, once the
// network allows it, the close control. What they advertise are house ads:
// the maker's other games, taken in turn from the more-games list as built
// (each entry's "Icon" picture and "Name" text: the cross-promotion games
// once that list was opened), else from `juegosCasa` (the offline games and
// their bundled icons); the unit asked for goes to the log only.
// The card sits above every screen and popup and takes every tap while it
// shows; its close control ends it early (a video closed early earns
// nothing). Nothing shows when the ad service is not the local network.
#pragma once

#include <string>
#include <vector>

#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class LocalAds;

class AdOverlay : public Behaviour {
 public:
  static void describe(Describe<AdOverlay>& d);
  // A game advertised while the more-games list is not built.
  struct Juego {
    static void describe(Describe<Juego>& d);
    std::string name;
    Picture image;
  };
  Ref<SceneObject> card;          // the full-screen card
  Ref<Text> unitLabel;            // the card's unit (left empty in the game)
  Ref<SceneObject> videoCaption;  // shown on a rewarded video's card
  Ref<Text> countdown;            // seconds left of the video
  Ref<SceneObject> closeControl;  // shown from the moment the card may close
  Ref<SceneObject> banner;        // the banner strip
  Ref<Text> bannerUnitLabel;
  Ref<SceneObject> juegos;  // the more-games list: one child per game
  std::vector<Juego> juegosCasa;
  Ref<RawPicture> cardIcon;  // the advertised game on the card
  Ref<Text> cardGame;
  Ref<RawPicture> bannerIcon;  // and on the banner
  Ref<Text> bannerGame;

  void eachFrame(float dt) override;
  // The close control's press.
  void Close();

 private:
  LocalAds* network() const;
  // Writes the next game of the list into `icon` and `name`; false while
  // the list is empty.
  bool siguienteJuego(const Ref<RawPicture>& icon, const Ref<Text>& name);

  std::size_t turno_ = 0;
  bool cardFilled_ = false;
  bool bannerFilled_ = false;
};

}  // namespace sino
