/*
 * Pays out coins for watched videos and purchases, keeping the app's in-memory count and the
 * stored one in step. The three RewardVideo operations for single helps go through
 * monedasPorComodin, which pays the price of one help and shows no popup. The shop rewards pay the
 * shop amount and finish in muestraPopup, which swaps the shop for the coin popup. The app object
 * holds the amounts, the key and the sound, so without it nothing is granted.
 */
#include "services/GestorRecompensas.h"

#include "api/audio.h"
#include "api/describe.h"
#include "api/saturating.h"
#include "api/settings.h"
#include "api/single_instance.h"
#include "shell/IniciandoApp.h"

namespace sino {

GestorRecompensas* GestorRecompensas::instance = nullptr;

namespace {

void suenaRecompensa(IniciandoApp& app) {
  if (AudioChannel* s = app.soundSource.get()) s->playOnce(app.sonidoRecompensa);
}

}  // namespace

void GestorRecompensas::onCreated() {
  claimSceneInstance(*this, instance);
}

void GestorRecompensas::onDestroyed() {
  releaseSingleInstance(*this, instance);
}

// Grants exactly what the help costs, so the player can then buy it. The sum starts from the
// stored count: with 40 stored and a price of 25, both the field and the store end at 65, whatever
// the field held before.
void GestorRecompensas::monedasPorComodin(std::int32_t precio) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  SettingsStore& store = scene().services().settings();
  app->numeroMonedas = sumaSaturada(store.getInt(app->keyMonedas), precio);
  suenaRecompensa(*app);
  store.setInt(app->keyMonedas, app->numeroMonedas);
}

void GestorRecompensas::RewardVideoVer() {
  if (IniciandoApp* app = IniciandoApp::instance) monedasPorComodin(app->valorComodinVer);
}

void GestorRecompensas::RewardVideoQuitar() {
  if (IniciandoApp* app = IniciandoApp::instance) monedasPorComodin(app->valorComodinQuitarUno);
}

void GestorRecompensas::RewardVideoTiempo() {
  if (IniciandoApp* app = IniciandoApp::instance) monedasPorComodin(app->valorComodinTiempo);
}

void GestorRecompensas::RecompensaVideoShop() {
  if (IniciandoApp* app = IniciandoApp::instance) OtorgaMonedas(app->valorMonedasRewardShop);
}

// Adds to the in-memory count, unlike monedasPorComodin, which reloads it from the store first. A
// caller must therefore have that count up to date, because the result overwrites the stored one.
void GestorRecompensas::OtorgaMonedas(std::int32_t monedas) {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  app->numeroMonedas = sumaSaturada(app->numeroMonedas, monedas);
  scene().services().settings().setInt(app->keyMonedas, app->numeroMonedas);
  suenaRecompensa(*app);
  muestraPopup();
}

void GestorRecompensas::VideoRewardShop() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  SettingsStore& store = scene().services().settings();
  // Reloading first makes the stored count the base of the sum, replacing whatever the field held.
  app->numeroMonedas = store.getInt(app->keyMonedas);
  suenaRecompensa(*app);
  app->numeroMonedas = sumaSaturada(app->numeroMonedas, app->valorMonedasRewardShop);
  // Stored now as well as 0.6 s later: coins earned by a video must not be
  // lost if the game dies before the delayed store.
  store.setInt(app->keyMonedas, app->numeroMonedas);
  // The string has to match the operation name registered in describe.
  callLater("MonedasShopVideo", 0.6f);
  muestraPopup();
}

// Writes the count as it stands when the call runs, not the one from when it was scheduled, so
// coins gained or spent in memory during the delay are kept. Running it again adds nothing.
void GestorRecompensas::MonedasShopVideo() {
  if (IniciandoApp* app = IniciandoApp::instance)
    scene().services().settings().setInt(app->keyMonedas, app->numeroMonedas);
}

// Only displays: the coins must already have been added by the caller. The icon and the label are
// optional, and the popups change even if both are unset.
void GestorRecompensas::muestraPopup() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  if (Image* icono = objetoIconoPopRecompensa.get()) icono->picture = iconoCompraReward;
  if (Text* t = text_MonedasConseguidas.get()) t->text = "+" + std::to_string(app->valorMonedasRewardShop);
  app->PopupCierra(app->popupShop.get());
  app->PopupAbre(app->popupRecompensaMonedas.get());
}

void GestorRecompensas::describe(Describe<GestorRecompensas>& d) {
  d.field<&GestorRecompensas::objetoIconoPopRecompensa>("objetoIconoPopRecompensa")
      .field<&GestorRecompensas::text_MonedasConseguidas>("text_MonedasConseguidas")
      .field<&GestorRecompensas::iconoCompraReward>("iconoCompraReward")
      .op<&GestorRecompensas::RewardVideoVer>("RewardVideoVer")
      .op<&GestorRecompensas::RewardVideoQuitar>("RewardVideoQuitar")
      .op<&GestorRecompensas::RewardVideoTiempo>("RewardVideoTiempo")
      .op<&GestorRecompensas::RecompensaVideoShop>("RecompensaVideoShop")
      .op<&GestorRecompensas::OtorgaMonedas>("OtorgaMonedas")
      .op<&GestorRecompensas::VideoRewardShop>("VideoRewardShop")
      .op<&GestorRecompensas::MonedasShopVideo>("MonedasShopVideo");
}

}  // namespace sino
