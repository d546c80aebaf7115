// The quiz controller from its creation to the main menu: singleton,
// settings defaults, the delayed start-up chain, the main menu with its
// hand hint, the reset of progress and the forwarders.
#include "quiz/MotorJuego.h"

#include "platform/settings.h"
#include "quiz/Cronometro.h"
#include "platform/system.h"
#include "services/AdScript.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"
#include "shell/Vista.h"

namespace sino {

MotorJuego* MotorJuego::instance = nullptr;

namespace {
void mostrarTodos(const std::vector<Ref<GameObject>>& list, bool on) {
  for (auto& o : list) mostrar(o, on);
}
}  // namespace

void MotorJuego::Awake() {
  if (instance && instance != this) {
    Destroy(gameObject());
    return;
  }
  instance = this;
  DontDestroyOnLoad(gameObject());
  SettingsStore& store = settings();
  if (!store.HasKey(keyEmpieza)) store.SetInt(keyEmpieza, 0);
  if (!store.HasKey(keyLevelTarlo)) store.SetInt(keyLevelTarlo, 1);
  if (store.HasKey(keyManoPlay)) {
    countManoPlay = store.GetInt(keyManoPlay);
  } else {
    countManoPlay = 0;
    store.SetInt(keyManoPlay, 0);
  }
  if (Cronometro* crono = cronoNivel.get()) {
    IniciandoApp* app = IniciandoApp::instance;
    if (esJuegoPorTiempo && app) {
      crono->tiempoextra = app->tiempoExtraComodin;
      crono->tiempoCargando = app->tiempoNivel;
    }
    crono->gameObject()->SetActive(esJuegoPorTiempo);
  }
  if (GameObject* s = FindWithTag("SoundSource")) soundSource = s->GetComponent<AudioSource>();
  if (GameObject* m = FindWithTag("MusicSource")) musicSource = m->GetComponent<AudioSource>();
}

void MotorJuego::Start() {
  if (instance != this) return;
  if (settings().GetInt("POLITICA") == 1) Invoke("JuegoStart", 1);
}

void MotorJuego::OnDestroy() {
  if (instance == this) instance = nullptr;
}

void MotorJuego::ponContadorCargando() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  app->timerInt = app->tiempoCargando;
  app->timerFloat = static_cast<float>(app->tiempoCargando);
  if (Text* t = app->timerText.get()) t->text = std::to_string(app->tiempoCargando);
}

void MotorJuego::JuegoStart() {
  SettingsStore& store = settings();
  if (store.HasKey("preguntasLocales")) ordenPreguntasLocales = store.GetString("preguntasLocales");
  if (soloUnJuego) EsteticaCargando(iconoCargaTarlo, textoCargaTarlo.get());
  else EsteticaCargando(iconoCargaJuego, textoCargaJuego.get());
  mostrar(colisionadorPremio, false);
  ponContadorCargando();
  if (GameObject* vista = preguntaActiva.get()) DestroyImmediate(vista);
  countManoPlay = store.GetInt(keyManoPlay);
  refrescaComodines();
  Invoke("CompruebaInicio", tiempoLogo);
}

void MotorJuego::EsteticaCargando(const Picture& icono, GameObject* texto) {
  mostrar(textoCargaQuelder, false);
  mostrar(textoCargaTarlo, false);
  mostrar(textoCargaJuego, false);
  if (Image* img = objetoImagenCargando.get()) img->sprite = icono;
  if (texto) texto->SetActive(true);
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
  app->numeroVidas = store.GetInt(app->keyVidas);
  numeroNivelTarlo = store.GetInt(keyLevelTarlo);
  app->numeroMonedas = store.GetInt(app->keyMonedas);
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
      Invoke(next, static_cast<float>(app->tiempoCargando));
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
    Invoke("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  }
}

void MotorJuego::ApareceMenuPrincipal() {
  bool salirDelJuego = soloUnJuego || menuCombinado;
  mostrar(botonExitGame, salirDelJuego);
  mostrar(botonExitModo, !salirDelJuego);
  mostrarTodos(elementosMenu, menuCombinado);
  mostrarTodos(elementosJuegos, !menuCombinado);
  countManoPlay = settings().GetInt(keyManoPlay) + 1;
  mostrar(panelJuegoTarlo, true);
  mostrar(panelJuegoQuelder, false);
  manoPlay = manoPlayJuegoTarlo;
  if (countManoPlay > 2 || quitarManoPLay) {
    mostrar(manoPlay, false);
    countManoPlay = 3;
    settings().SetInt(keyManoPlay, 3);
  } else {
    mostrar(manoPlay, true);
    settings().SetInt(keyManoPlay, countManoPlay);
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
    Invoke("Modotarlo", espera);
  } else {
    menuCombinado = true;
    Invoke("ApareceMenuCombinado", espera);
  }
  Invoke("ActivarBanner", espera);
}

void MotorJuego::EntraLogoInicio() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  app->ActivaPantalla(app->pantallaCargando.get());
  CompruebaDatosRemote();
  Invoke("IniciaStart", static_cast<float>(app->tiempoCargando));
}

void MotorJuego::CompruebaDatosRemote() {
  if (IniciandoApp* app = IniciandoApp::instance; app && app->versionRemote.empty())
    app->versionRemote = app->versionJuegoActual;
}

void MotorJuego::IniciaStart() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  std::int32_t politica = settings().GetInt("POLITICA");
  if (politica == 1) {
    if (app->versionJuegoActual != app->versionRemote) app->ActivaPantalla(app->PantallaUpdate.get());
    else Invoke("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  } else if (politica == 0) {
    app->ActivaPantalla(app->pantallaPolitica.get());
  }
}

void MotorJuego::Resetea() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  auto shown = [](const Ref<GameObject>& o) { return o && o->activeSelf(); };
  SettingsStore& store = settings();
  if (shown(app->pantallaWinFinal)) {
    store.SetInt(keyLevelTarlo, 1);
    store.SetInt(app->keyContadorPremio, 1);
    ReseteaBarrasDeNivel(false);
    app->ActivaPantalla(app->pantallaCargando.get());
    Invoke("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  } else if (shown(app->pantallaMenu)) {
    app->PopupCierra(app->popupSettingsMenu.get());
    app->PopupCierra(app->popupReset.get());
    app->ActivaPantalla(app->pantallaMenu.get());
    store.SetInt(keyLevelTarlo, 1);
    store.SetInt(app->keyContadorPremio, 1);
    ReseteaBarrasDeNivel(true);
    app->SalirDeUpdate();
  }
}

// ---- forwarders ----

void MotorJuego::ResetApp() {
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupAbre(app->popupReset.get());
}

void MotorJuego::EmpienzaDespuesDerReset() { LoadScene(activeSceneName()); }

void MotorJuego::UpdateGame() {
  if (IniciandoApp* app = IniciandoApp::instance) system().openURL(app->urlUpdate);
  Invoke("ExitGame", tiempoEntrePantallas);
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
  Invoke("ExitGame", 0.3f);
}

void MotorJuego::ExitGame() {
  if (IniciandoApp* app = IniciandoApp::instance) app->ExitGame();
  else system().quit();
}

void MotorJuego::CierraPopPupShop() {
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupCierra(app->popupShop.get());
}

void MotorJuego::SuenaSonidoBotonfallo() {
  if (AudioSource* s = soundSource.get()) s->PlayOneShot(sonidoBotonFallo);
}

void MotorJuego::BotonModoJuegoPulsado(GameObject* boton) {
  botonModoJuegoPulsado = boton ? boton->GetComponent<Button>() : nullptr;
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
