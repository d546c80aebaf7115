#include "services/AdScript.h"

#include <algorithm>
#include <iterator>

#include "api/describe.h"
#include "api/saturating.h"
#include "api/settings.h"
#include "api/single_instance.h"
#include "api/system.h"
#include "services/BotonReward.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

AdScript* AdScript::instance = nullptr;

// ------------------------------------------------------------ life cycle

void AdScript::onCreated() {
  Singleton();
  // An object that did not become the instance skips the set-up here, and for the same reason
  // schedules no Empieza and polls nothing.
  if (instance != this) return;
  // One empty id replaces all three, so ids of the two sets are not mixed.
  if (banner_id.empty() || interstitial_Ad_ID.empty() || rewardedAd_ID.empty()) {
    banner_id = banner_id_Reserva;
    interstitial_Ad_ID = interstitial_Ad_ID_Reserva;
    rewardedAd_ID = rewardedAd_ID_Reserva;
  }
}

void AdScript::Singleton() {
  claimSingleInstance(*this, instance);
  AdSlots::instance = instance;
}

void AdScript::beforeFirstFrame() {
  if (instance != this) return;
  // Until Empieza has run there is no interstitial or video object, and requests for them in that
  // first second show nothing.
  callLater("Empieza", 1);
}

void AdScript::eachFrame(float) {
  if (instance != this) return;
  // Polled on each frame, so remote values that arrive or change later still take effect. The test
  // switch is read only in Empieza, because the ids chosen there go straight into the requests.
  if (RemoteConfigMain* remote = RemoteConfigMain::instance) {
    if (remote->frecuenciaAnuncios != frecuenciaAnuncios) frecuenciaAnuncios = remote->frecuenciaAnuncios;
    minimoEntreAnuncios = remote->minimoEntreAnuncios;
  }
}

void AdScript::onDestroyed() {
  // The ad objects go with their owner; their handlers hold this behaviour
  // weakly and do nothing once it is gone.
  if (bannerView) bannerView->release();
  if (interstitial_Ad) interstitial_Ad->release();
  if (rewardedAd) rewardedAd->release();
  bannerView.reset();
  interstitial_Ad.reset();
  rewardedAd.reset();
  releaseSingleInstance(*this, instance);
  AdSlots::instance = instance;
}

void AdScript::Empieza() {
  if (RemoteConfigMain* remote = RemoteConfigMain::instance) {
    frecuenciaAnuncios = remote->frecuenciaAnuncios;
    minimoEntreAnuncios = remote->minimoEntreAnuncios;
    if (remote->publicidad_test == 1)
      test = true;
    else if (remote->publicidad_test == 0)
      test = false;
  }
  if (test) {
    banner_id = banner_id_Test;
    interstitial_Ad_ID = interstitial_Ad_Test;
    rewardedAd_ID = rewardedAd_Test;
  }
  scene().services().ads().start([] {});
  RequestInterstitial();
  RequestRewardedVideo();
  if (scene().services().settings().has(keyRecompensaPendiente)) startRoutine(ConcedePendiente());
}

// A reward recorded by the service whose notification never arrived (the
// process died in between) is granted to the button that asked for it once
// the start-up screens are over: by then the app shell has copied the
// values the grants read (prices, the shop's video coins) and the quiz
// controller has loaded its state.
Routine AdScript::ConcedePendiente() {
  co_await until{[] {
    IniciandoApp* app = IniciandoApp::instance;
    if (!app) return true;
    SceneObject* shown = app->pantallaActivada.get();
    return shown && shown != app->pantallaLogo.get() && shown != app->pantallaPolitica.get() &&
           shown != app->PantallaUpdate.get() && shown != app->pantallaCargando.get();
  }};
  SettingsStore& store = scene().services().settings();
  if (!store.has(keyRecompensaPendiente)) co_return;
  SettingsBatch together(store);
  std::string key = store.getText(keyRecompensaPendiente);
  BotonReward* boton = nullptr;
  for (Component* c : scene().liveComponents())
    if (auto* b = dynamic_cast<BotonReward*>(c); b && b->claveEfectiva() == key) {
      boton = b;
      break;
    }
  if (boton) {
    log("recompensa pendiente de " + key);
    if (boton->keyRewardBoton.empty()) boton->keyRewardBoton = key;  // its first frame has not run yet
    botonRewardTemporal = boton->object();
    keyBotonTemporal = key;
    RecompensaDeVideo();
  } else {
    logWarning("recompensa pendiente sin boton: " + key);
  }
  store.remove(keyRecompensaPendiente);
}

// ------------------------------------------------------------ requests

void AdScript::VerPublicidad(std::int32_t tipoPubli) {
  if (tipoPubli == 1) {
    Display_Banner();
  } else if (tipoPubli == 2) {
    activarContador = true;
    puedeMostrarInterstitial = true;
    ShowInterstitial();
  }
}

void AdScript::Display_Banner() {
  // RemoveBanner only hides the banner, so an existing one is shown again without a new request.
  if (bannerView) {
    bannerView->show();
  } else {
    RequestBanner();
    if (bannerView) bannerView->load();
  }
  activadoBanner = true;
}

void AdScript::RemoveBanner() {
  if (bannerView) bannerView->hide();
  activadoBanner = false;
}

// Works in two modes. In counted mode, with a frequency of 3, the first two requests only count
// and the third shows the ad and restarts at 0. In direct mode the count is not consulted, but the
// minimum gap still applies.
void AdScript::ShowInterstitial() {
  if (!puedeMostrarInterstitial) return;
  bool cargado = interstitial_Ad && interstitial_Ad->isReady();
  if (activarContador) {
    // The count can keep growing while the gap holds ads back, so the addition stops at the limit
    // instead of overflowing.
    contadorAnuncios = sumaSaturada(contadorAnuncios, 1);
    if (contadorAnuncios < frecuenciaAnuncios) return;
    // Too soon after the last full-screen ad: held back, and the count stays
    // due so that the next request after the gap shows it.
    if (!separacionCumplida()) return;
    if (cargado) {
      // The screen counts as covered before `show`, so a close reported during that call would
      // still find a count to lower.
      cubrePantalla();
      interstitial_Ad->show();
      // The next interstitial is loaded right away; the close of the current one still arrives
      // through the handler set on the old object.
      RequestInterstitial();
    }
    // A request that comes due while nothing is loaded is lost.
    contadorAnuncios = 0;
  } else if (cargado) {
    if (!separacionCumplida()) return;
    // An ad shown directly also restarts the count, so a counted one does not follow straight
    // after it.
    contadorAnuncios = 0;
    cubrePantalla();
    interstitial_Ad->show();
    RequestInterstitial();
  }
}

void AdScript::ShowInterstitialDirect() {
  // Both flags keep their values after the call. A plain ShowInterstitial therefore runs in the
  // mode chosen last, until VerPublicidad(2) turns counting on again.
  activarContador = false;
  puedeMostrarInterstitial = true;
  ShowInterstitial();
}

void AdScript::ShowRewardedVideo() {
  if (!rewardedAd) return;
  // Set even when the video already plays: a later press replaces the
  // button the reward goes to, and the service's record follows it.
  rewardedAd->pendingRewardKey = keyRecompensaPendiente;
  rewardedAd->pendingRewardValue = keyBotonTemporal;
  if (!rewardedAd->isReady()) return;
  cubrePantalla();
  rewardedAd->show();
}

bool AdScript::separacionCumplida() {
  if (!huboAnuncio_ || minimoEntreAnuncios <= 0) return true;
  double pasado = scene().time() - ultimoAnuncio_;
  if (pasado >= minimoEntreAnuncios) return true;
  log("interstitial held back: " + std::to_string(static_cast<int>(pasado)) +
      " s since the last full-screen ad");
  return false;
}

void AdScript::cubrePantalla() {
  ++anunciosEnPantalla;
  huboAnuncio_ = true;
  // The time is taken when the ad appears and again when it closes, so in the end the gap runs
  // from the close, however long the ad was.
  ultimoAnuncio_ = scene().time();
}

void AdScript::descubrePantalla() {
  // An extra close notification cannot push the count below 0, which would hide the next ad from
  // `pantallaCubierta`.
  if (anunciosEnPantalla > 0) --anunciosEnPantalla;
  ultimoAnuncio_ = scene().time();
}

void AdScript::RecompensaDeVideo() {
  SceneObject* objeto = botonRewardTemporal.get();
  BotonReward* boton = objeto ? objeto->get<BotonReward>() : nullptr;
  if (!boton) return;
  keyBotonTemporal = boton->keyRewardBoton;
  if (boton->tipoReward == REWARD::MUCHAS) {
    boton->haRecompensado = false;
    boton->AccionBotonDesbloqueado.run();
    return;
  }
  SettingsStore& store = scene().services().settings();
  if (store.getInt(keyBotonTemporal) != 0) return;
  store.setInt(keyBotonTemporal, 1);
  boton->haRecompensado = true;
  boton->AccionBotonDesbloqueado.run();
}

void AdScript::RequestBanner() {
  bannerView = scene().services().ads().makeBanner(banner_id, AdPosition::Bottom);
  if (!bannerView) return;
  Ref<AdScript> self(this);
  bannerView->onLoaded = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdLoaded();
  };
  bannerView->onLoadFailed = [self](const AdError& e) {
    if (AdScript* s = self.get()) s->HandleOnAdFailedToLoad(e);
  };
  bannerView->onOpened = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdOpened();
  };
  bannerView->onClosed = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdClosed();
  };
  bannerView->onPaidImpression = [self](const PaidImpression& v) {
    if (AdScript* s = self.get()) s->HandleOnAdLeavingApplication(v);
  };
}

void AdScript::RequestInterstitial() {
  // The replaced object is only let go: a card it put on screen stays until closed.
  interstitial_Ad = scene().services().ads().makeInterstitial(interstitial_Ad_ID);
  if (!interstitial_Ad) return;
  Ref<AdScript> self(this);
  interstitial_Ad->onLoaded = [self] {
    if (AdScript* s = self.get()) s->HandleOnAdLoadedInterstitial();
  };
  interstitial_Ad->onClosed = [self] {
    if (AdScript* s = self.get()) s->descubrePantalla();
  };
  interstitial_Ad->load();
}

void AdScript::RequestRewardedVideo() {
  // The replaced object is only let go, so its close notification, already
  // on its way after a reward, still arrives.
  rewardedAd = scene().services().ads().makeRewardedVideo(rewardedAd_ID);
  if (!rewardedAd) return;
  Ref<AdScript> self(this);
  rewardedAd->onRewardEarned = [self](const Reward& r) {
    if (AdScript* s = self.get()) s->HandleUserEarnedReward(r);
  };
  rewardedAd->onClosed = [self] {
    if (AdScript* s = self.get()) s->HandleRewardedAdClosed();
  };
  rewardedAd->onShowFailed = [self](const AdError& e) {
    if (AdScript* s = self.get()) s->HandleRewardedAdFailedToShow(e);
  };
  rewardedAd->onLoaded = [self] {
    if (AdScript* s = self.get()) s->videoLoadFailures_ = 0;
  };
  rewardedAd->onLoadFailed = [self](const AdError& e) {
    if (AdScript* s = self.get()) s->HandleRewardedAdFailedToLoad(e);
  };
  ++videoRequest_;
  rewardedAd->load();
}

// ------------------------------------------------------------ notifications

void AdScript::HandleOnAdLoaded() {
  log("HandleAdLoaded event received");
}

void AdScript::HandleOnAdFailedToLoad(const AdError& error) {
  // A failed banner load is only logged; no new request is made from here.
  log("HandleFailedToReceiveAd event received with message: " + error.text());
}

void AdScript::HandleOnAdOpened() {
  log("HandleAdOpened event received");
}

void AdScript::HandleOnAdClosed() {
  log("HandleAdClosed event received");
}

void AdScript::HandleOnAdLeavingApplication(const PaidImpression&) {
  log("HandleAdLeavingApplication event received");
}

void AdScript::HandleOnAdLoadedInterstitial() {
  log("HandleAdLoaded event received");
}

void AdScript::HandleRewardedAdFailedToShow(const AdError&) {
  log("ha fallado");
  // A video that failed to show was already counted as covering the screen, so the count has to
  // come down here too, or the game would stay paused.
  descubrePantalla();
  RequestRewardedVideo();
}

void AdScript::HandleRewardedAdFailedToLoad(const AdError& error) {
  // A network with nothing to show now may fill later: ask again, each time
  // waiting longer, so that a long dry spell costs few requests.
  static constexpr float kRetrySeconds[] = {5, 10, 30, 60, 120};
  constexpr int kSteps = static_cast<int>(std::size(kRetrySeconds));
  float delay = kRetrySeconds[std::min(videoLoadFailures_, kSteps - 1)];
  if (videoLoadFailures_ < kSteps) ++videoLoadFailures_;
  log("rewarded video not loaded (" + error.text() + "); asking again in " +
      std::to_string(static_cast<int>(delay)) + " s");
  startRoutine(ReintentaVideo(delay, videoRequest_));
}

Routine AdScript::ReintentaVideo(float seconds, int request) {
  co_await afterSeconds{seconds};
  // A video asked for meanwhile (after a close or a reward) replaces this retry.
  if (request == videoRequest_) RequestRewardedVideo();
}

void AdScript::HandleRewardedAdClosed() {
  log("se ha cerrado");
  descubrePantalla();
  // Needed for a video closed before its reward, where HandleUserEarnedReward does not run and so
  // loads no replacement.
  RequestRewardedVideo();
}

void AdScript::HandleUserEarnedReward(const Reward&) {
  if (contadorAnuncios == frecuenciaAnuncios - 1) contadorAnuncios -= 2;
  // The grant's store writes and the clearing of the service's record
  // reach the disk together: a kill between them would grant it twice.
  {
    SettingsBatch together(scene().services().settings());
    RecompensaDeVideo();
    scene().services().settings().remove(keyRecompensaPendiente);
  }
  log("ha recompensado");
  RequestRewardedVideo();
}

// Publishes the settings, state and operations by name. The ad objects, `huboAnuncio_` and
// `ultimoAnuncio_` are left out, as they have meaning only within one run. The name "Empieza" is
// also the text given to callLater, so the two spellings belong together.
void AdScript::describe(Describe<AdScript>& d) {
  d.field<&AdScript::test>("test")
      .field<&AdScript::activarContador>("activarContador")
      .field<&AdScript::frecuenciaAnuncios>("frecuenciaAnuncios")
      .field<&AdScript::contadorAnuncios>("contadorAnuncios")
      .field<&AdScript::puedeMostrarInterstitial>("puedeMostrarInterstitial")
      .field<&AdScript::banner_id>("banner_id")
      .field<&AdScript::interstitial_Ad_ID>("interstitial_Ad_ID")
      .field<&AdScript::rewardedAd_ID>("rewardedAd_ID")
      .field<&AdScript::banner_id_Test>("banner_id_Test")
      .field<&AdScript::interstitial_Ad_Test>("interstitial_Ad_Test")
      .field<&AdScript::rewardedAd_Test>("rewardedAd_Test")
      .field<&AdScript::botonRewardTemporal>("botonRewardTemporal")
      .field<&AdScript::keyBotonTemporal>("keyBotonTemporal")
      .field<&AdScript::activadoBanner>("activadoBanner")
      .field<&AdScript::banner_id_Reserva>("banner_id_Reserva")
      .field<&AdScript::interstitial_Ad_ID_Reserva>("interstitial_Ad_ID_Reserva")
      .field<&AdScript::rewardedAd_ID_Reserva>("rewardedAd_ID_Reserva")
      .field<&AdScript::keyRecompensaPendiente>("keyRecompensaPendiente")
      .field<&AdScript::minimoEntreAnuncios>("minimoEntreAnuncios")
      .field<&AdScript::anunciosEnPantalla>("anunciosEnPantalla")
      .op<&AdScript::Empieza>("Empieza")
      .op<&AdScript::VerPublicidad>("VerPublicidad")
      .op<&AdScript::Display_Banner>("Display_Banner")
      .op<&AdScript::RemoveBanner>("RemoveBanner")
      .op<&AdScript::ShowInterstitial>("ShowInterstitial")
      .op<&AdScript::ShowInterstitialDirect>("ShowInterstitialDirect")
      .op<&AdScript::ShowRewardedVideo>("ShowRewardedVideo")
      .op<&AdScript::RecompensaDeVideo>("RecompensaDeVideo");
}

}  // namespace sino
