// The quiz controller from its creation to the main menu: singleton,
// settings defaults, the delayed start-up chain, the main menu with its
// hand hint, the reset of progress and the forwarders.
#include "quiz/MotorJuego.h"

#include "platform/settings.h"
#include "platform/single_instance.h"
#include "quiz/Cronometro.h"
#include "platform/system.h"
#include "services/AdScript.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"
#include "shell/Vista.h"

namespace sino {

MotorJuego* MotorJuego::instance = nullptr;

namespace {
void mostrarTodos(const std::vector<Ref<SceneObject>>& list, bool on) {
  for (auto& o : list) mostrar(o, on);
}
}  // namespace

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

void MotorJuego::onDestroyed() { releaseSingleInstance(*this, instance); }

void MotorJuego::ponContadorCargando() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  app->timerInt = app->tiempoCargando;
  app->timerFloat = static_cast<float>(app->tiempoCargando);
  if (Text* t = app->timerText.get()) t->text = std::to_string(app->tiempoCargando);
}

void MotorJuego::JuegoStart() {
  SettingsStore& store = settings();
  if (store.has("preguntasLocales")) ordenPreguntasLocales = store.getText("preguntasLocales");
  if (soloUnJuego) EsteticaCargando(iconoCargaTarlo, textoCargaTarlo.get());
  else EsteticaCargando(iconoCargaJuego, textoCargaJuego.get());
  mostrar(colisionadorPremio, false);
  ponContadorCargando();
  if (SceneObject* vista = preguntaActiva.get()) scene().destroyNow(vista);
  countManoPlay = store.getInt(keyManoPlay);
  refrescaComodines();
  callLater("CompruebaInicio", tiempoLogo);
}

void MotorJuego::EsteticaCargando(const Picture& icono, SceneObject* texto) {
  mostrar(textoCargaQuelder, false);
  mostrar(textoCargaTarlo, false);
  mostrar(textoCargaJuego, false);
  if (Image* img = objetoImagenCargando.get()) img->picture = icono;
  if (texto) texto->show();
}

void MotorJuego::CompruebaInicio() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  if (RemoteConfigMain* r = RemoteConfigMain::instance) {
    app->frecuenciaPremioNivel = r->frecuenciaNivelesPremio;
    app->tiempoExtraComodin = r->tiempoExtraComodin;
    app->monedasRecompensaNivel = r->monedasRecompensaNivel;
    if (r->activarTiempoGenerico >= 1) app->tiempoNivel = r->activarTiempoGenerico;
    if (r->activarBotonShop == 0) mostrar(app->botonShop, false);
    else if (r->activarBotonShop == 1) mostrar(app->botonShop, true);
  }
  app->monedasRecompensaNivelTemp = app->monedasRecompensaNivel;
  app->CompruebaVersion();
  SettingsStore& store = settings();
  app->numeroVidas = store.getInt(app->keyVidas);
  numeroNivelTarlo = store.getInt(keyLevelTarlo);
  app->numeroMonedas = store.getInt(app->keyMonedas);
  refrescaComodines();
  if (app->aceptadaPolitica) {
    SetUpQuestions();
    if (app->versionJuegoActual != app->versionRemote) {
      app->ActivaPantalla(app->PantallaUpdate.get());
    } else {
      const char* next = "Modotarlo";
      if (soloUnJuego) {
        menuCombinado = false;
      } else {
        menuCombinado = true;
        next = "ApareceMenuCombinado";
      }
      app->ActivaPantalla(app->pantallaCargando.get());
      callLater(next, static_cast<float>(app->tiempoCargando));
    }
  } else {
    app->ActivaPantalla(app->pantallaPolitica.get());
  }
  app->inicioTerminado = true;
}

void MotorJuego::Modotarlo() {
  ponContadorCargando();
  EsteticaCargando(iconoCargaTarlo, textoCargaTarlo.get());
  mostrarTodos(objetosLevelUpTarlo, true);
  mostrarTodos(objetosLevelUpQuelder, false);
  tipoJuego = JUEGO::SI_O_NO;
  menuCombinado = false;
  CompruebaQuitarComodinesQuitar();
  if (soloUnJuego) {
    ApareceMenuPrincipal();
  } else if (IniciandoApp* app = IniciandoApp::instance) {
    app->ActivaPantalla(app->pantallaCargando.get());
    callLater("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  }
}

void MotorJuego::ApareceMenuPrincipal() {
  bool salirDelJuego = soloUnJuego || menuCombinado;
  mostrar(botonExitGame, salirDelJuego);
  mostrar(botonExitModo, !salirDelJuego);
  mostrarTodos(elementosMenu, menuCombinado);
  mostrarTodos(elementosJuegos, !menuCombinado);
  countManoPlay = settings().getInt(keyManoPlay) + 1;
  mostrar(panelJuegoTarlo, true);
  mostrar(panelJuegoQuelder, false);
  manoPlay = manoPlayJuegoTarlo;
  if (countManoPlay > 2 || quitarManoPLay) {
    mostrar(manoPlay, false);
    countManoPlay = 3;
    settings().setInt(keyManoPlay, 3);
  } else {
    mostrar(manoPlay, true);
    settings().setInt(keyManoPlay, countManoPlay);
  }
}

void MotorJuego::ApareceMenuCombinado() {
  mostrar(botonExitGame, !soloUnJuego);
  mostrar(botonExitModo, soloUnJuego);
  mostrarTodos(elementosMenu, true);
  mostrarTodos(elementosJuegos, false);
  if (IniciandoApp* app = IniciandoApp::instance) app->ActivaPantalla(app->pantallaMenu.get());
}

void MotorJuego::SalirModo() {
  EsteticaCargando(iconoCargaJuego, textoCargaJuego.get());
  menuCombinado = true;
  ApareceMenuPrincipal();
}

void MotorJuego::AceptadaLaPolitica() {
  IniciandoApp* app = IniciandoApp::instance;
  float espera = app ? static_cast<float>(app->tiempoCargando) : 0;
  if (soloUnJuego) {
    menuCombinado = false;
    callLater("Modotarlo", espera);
  } else {
    menuCombinado = true;
    callLater("ApareceMenuCombinado", espera);
  }
  callLater("ActivarBanner", espera);
}

void MotorJuego::EntraLogoInicio() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  app->ActivaPantalla(app->pantallaCargando.get());
  CompruebaDatosRemote();
  callLater("IniciaStart", static_cast<float>(app->tiempoCargando));
}

void MotorJuego::CompruebaDatosRemote() {
  if (IniciandoApp* app = IniciandoApp::instance; app && app->versionRemote.empty())
    app->versionRemote = app->versionJuegoActual;
}

void MotorJuego::IniciaStart() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  std::int32_t politica = settings().getInt("POLITICA");
  if (politica == 1) {
    if (app->versionJuegoActual != app->versionRemote) app->ActivaPantalla(app->PantallaUpdate.get());
    else callLater("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  } else if (politica == 0) {
    app->ActivaPantalla(app->pantallaPolitica.get());
  }
}

void MotorJuego::Resetea() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  auto shown = [](const Ref<SceneObject>& o) { return o && o->shown(); };
  SettingsStore& store = settings();
  if (shown(app->pantallaWinFinal)) {
    store.setInt(keyLevelTarlo, 1);
    store.setInt(app->keyContadorPremio, 1);
    ReseteaBarrasDeNivel(false);
    app->ActivaPantalla(app->pantallaCargando.get());
    callLater("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  } else if (shown(app->pantallaMenu)) {
    app->PopupCierra(app->popupSettingsMenu.get());
    app->PopupCierra(app->popupReset.get());
    app->ActivaPantalla(app->pantallaMenu.get());
    store.setInt(keyLevelTarlo, 1);
    store.setInt(app->keyContadorPremio, 1);
    ReseteaBarrasDeNivel(true);
    app->SalirDeUpdate();
  }
}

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

void MotorJuego::BotonModoJuegoPulsado(SceneObject* boton) {
  botonModoJuegoPulsado = boton ? boton->get<Button>() : nullptr;
  // The menu's play buttons play on from the level reached.
  nivelRepetido = 0;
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
