// The quiz controller's life: its single instance, the settings defaults,
// the first step of the start-up chain, the per-frame check of the level
// timer, and the forwarders to the app shell and the ad object.
#include "quiz/MotorJuego.h"

#include "platform/settings.h"
#include "platform/single_instance.h"
#include "platform/system.h"
#include "quiz/Cronometro.h"
#include "services/AdScript.h"
#include "shell/IniciandoApp.h"
#include "shell/Vista.h"

namespace sino {

MotorJuego* MotorJuego::instance = nullptr;

void MotorJuego::onCreated() {
  if (!claimSingleInstance(*this, instance)) return;
  SettingsStore& store = settings();
  if (!store.has(keyEmpieza)) store.setInt(keyEmpieza, 0);
  if (!store.has(keyLevelTarlo)) store.setInt(keyLevelTarlo, 1);
  if (store.has(keyManoPlay)) {
    countManoPlay = store.getInt(keyManoPlay);
  } else {
    countManoPlay = 0;
    store.setInt(keyManoPlay, 0);
  }
  if (Cronometro* crono = cronoNivel.get()) {
    IniciandoApp* app = IniciandoApp::instance;
    if (esJuegoPorTiempo && app) {
      crono->tiempoextra = app->tiempoExtraComodin;
      crono->tiempoCargando = app->tiempoNivel;
    }
    crono->object()->setShown(esJuegoPorTiempo);
  }
  if (SceneObject* s = scene().findTagged("SoundSource")) soundSource = s->get<AudioChannel>();
  if (SceneObject* m = scene().findTagged("MusicSource")) musicSource = m->get<AudioChannel>();
}

void MotorJuego::beforeFirstFrame() {
  if (instance != this) return;
  if (settings().getInt("POLITICA") == 1) callLater("JuegoStart", 1);
}

void MotorJuego::eachFrame(float) {
  if (instance != this) return;
  Cronometro* crono = cronoNivel.get();
  if (esJuegoPorTiempo && crono && crono->tiempoTerminado) {
    gameOverPor = TIPO_GAMEOVER::POR_TIEMPO;
    mostrar(panelSinTiempo, true);
    mostrar(panelSinVidas, false);
    HasPerdido();
    crono->tiempoTerminado = false;
  }
}

void MotorJuego::onDestroyed() { releaseSingleInstance(*this, instance); }

// ---- forwarders ----

void MotorJuego::ResetApp() {
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupAbre(app->popupReset.get());
}

void MotorJuego::EmpienzaDespuesDerReset() { scene().loadScene(scene().sceneName()); }

void MotorJuego::UpdateGame() {
  if (IniciandoApp* app = IniciandoApp::instance) system().openLink(app->urlUpdate);
  callLater("ExitGame", tiempoEntrePantallas);
}

void MotorJuego::SalirDeUpdate() {
  if (IniciandoApp* app = IniciandoApp::instance) app->SalirDeUpdate();
}

void MotorJuego::SalirDelJuego() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!activarAnuncioAlSalir) {
    ExitGame();
    return;
  }
  if (app && app->pantallaActivada && app->pantallaActivada == app->pantallaMenu) ActivarInterstitialDirect();
  callLater("ExitGame", 0.3f);
}

void MotorJuego::ExitGame() {
  if (IniciandoApp* app = IniciandoApp::instance) app->ExitGame();
  else system().quit();
}

void MotorJuego::CierraPopPupShop() {
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupCierra(app->popupShop.get());
}

void MotorJuego::SuenaSonidoBotonfallo() {
  if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoBotonFallo);
}

void MotorJuego::ActivarBanner() {
  if (AdScript* ads = AdScript::instance) ads->VerPublicidad(1);
}

void MotorJuego::DesactivarBanner() {
  if (AdScript* ads = AdScript::instance) ads->RemoveBanner();
}

void MotorJuego::ActivarInterstitial() {
  if (AdScript* ads = AdScript::instance) ads->VerPublicidad(2);
}

void MotorJuego::ActivarInterstitialDirect() {
  if (AdScript* ads = AdScript::instance) ads->ShowInterstitialDirect();
}

}  // namespace sino
