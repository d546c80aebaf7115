/*
 * Mirrors the local ad network's screen state onto the game's widgets once a frame. eachFrame
 * reads the state, shows or hides the card and the banner, and has siguienteJuego fill whichever
 * has just appeared. Control goes back the other way only through Close, which asks the network to
 * end the card; the widgets follow at the next eachFrame. The card and the banner draw on one turn
 * counter, so two ads that appear one after the other advertise successive games.
 */
#include "backends/local_services/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "api/ads.h"
#include "api/describe.h"
#include "backends/local_services/local_ads.h"

namespace sino {

namespace {

// Touches the object only on a change, so calling it every frame costs a comparison; an unset
// reference is skipped.
void show(const Ref<SceneObject>& o, bool on) {
  if (SceneObject* g = o.get(); g && g->shown() != on) g->setShown(on);
}

void write(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get(); t && t->text != text) t->text = text;
}

}  // namespace

bool AdOverlay::siguienteJuego(const Ref<RawPicture>& icon, const Ref<Text>& name) {
  std::vector<SceneObject*> lista;
  if (SceneObject* l = juegos.get())
    for (auto& e : l->children())
      if (!e->destroyed() && e->child("Name")) lista.push_back(e.get());
  if (lista.empty()) {
    if (juegosCasa.empty()) return false;
    const Juego& j = juegosCasa[turno_++ % juegosCasa.size()];
    write(name, j.name);
    if (RawPicture* hacia = icon.get()) hacia->picture = j.image;
    return true;
  }
  // The counter only grows and is wrapped by the list's size: turn 4 of 3 games picks index 1,
  // turn 5 index 2.
  SceneObject* juego = lista[turno_++ % lista.size()];
  Text* nombre = juego->child("Name")->get<Text>();
  write(name, nombre ? nombre->text : "");
  SceneObject* i = juego->child("Icon");
  RawPicture* desde = i ? i->get<RawPicture>() : nullptr;
  if (RawPicture* hacia = icon.get(); hacia && desde) hacia->picture = desde->picture;
  return true;
}

LocalAds* AdOverlay::network() const {
  return dynamic_cast<LocalAds*>(&scene().services().ads());
}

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
  // A fresh card or banner advertises the next game (as soon as the list
  // of games is built, when it shows before that).
  if (!full)
    cardFilled_ = false;
  else if (!cardFilled_)
    cardFilled_ = siguienteJuego(cardIcon, cardGame);
  // The card hides the banner, so a banner that comes back after a card counts as fresh and takes
  // the next game.
  bool bannerUp = s.bannerVisible && !full;
  if (!bannerUp)
    bannerFilled_ = false;
  else if (!bannerFilled_)
    bannerFilled_ = siguienteJuego(bannerIcon, bannerGame);
  if (full) {
    write(unitLabel, s.unitId);
    show(videoCaption, video);
    show(Ref<SceneObject>(countdown ? countdown->object() : nullptr), video);
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only when the time is out.
    if (video) write(countdown, std::to_string(static_cast<int>(std::ceil(std::max(0.0f, s.secondsLeft)))));
    // closeAllowedAt was taken from the network's clock, so that clock and the scene's time must
    // count from the same start.
    show(closeControl, scene().time() >= s.closeAllowedAt);
  }
  show(banner, s.bannerVisible && !full);
  if (s.bannerVisible) write(bannerUnitLabel, s.bannerUnitId);
}

void AdOverlay::Close() {
  if (LocalAds* net = network()) net->closeFullScreen();
}

void AdOverlay::Juego::describe(Describe<Juego>& d) {
  d.field<&Juego::name>("name").field<&Juego::image>("image");
}

void AdOverlay::describe(Describe<AdOverlay>& d) {
  d.field<&AdOverlay::card>("card")
      .field<&AdOverlay::unitLabel>("unitLabel")
      .field<&AdOverlay::videoCaption>("videoCaption")
      .field<&AdOverlay::countdown>("countdown")
      .field<&AdOverlay::closeControl>("closeControl")
      .field<&AdOverlay::banner>("banner")
      .field<&AdOverlay::bannerUnitLabel>("bannerUnitLabel")
      .field<&AdOverlay::juegos>("juegos")
      .field<&AdOverlay::juegosCasa>("juegosCasa")
      .field<&AdOverlay::cardIcon>("cardIcon")
      .field<&AdOverlay::cardGame>("cardGame")
      .field<&AdOverlay::bannerIcon>("bannerIcon")
      .field<&AdOverlay::bannerGame>("bannerGame")
      .op<&AdOverlay::Close>("Close");
}

}  // namespace sino
