// The quiz controller's start-up chain and main menu: the loading screen's
// look and counter, the checks after the logo (remote values, version,
// consent), the menu kinds with the hand hint, and the steps after consent.
#include "api/saturating.h"
#include "api/settings.h"
#include "common/Vista.h"
#include "quiz/MotorJuego.h"
#include "services/RemoteConfigMain.h"
#include "shell/IniciandoApp.h"

namespace sino {

namespace {
void mostrarTodos(const std::vector<Ref<SceneObject>>& list, bool on) {
  for (auto& o : list) mostrar(o, on);
}
}  // namespace

void MotorJuego::ponContadorCargando() {
  IniciandoApp* app = IniciandoApp::instance;
  // A running loading bar is left to finish its one fill; otherwise the
  // counter starts again from 0%.
  if (!app || app->tiempoEmpieza) return;
  app->ReseteaCronometro();
}

// Prepares the loading look and clears what a level may have left showing, then hands over to
// CompruebaInicio after tiempoLogo seconds, 0.2 unless the layout changes it.
void MotorJuego::JuegoStart() {
  SettingsStore& store = scene().services().settings();
  // Without a stored order, the member keeps the value it already has.
  if (store.has("preguntasLocales")) ordenPreguntasLocales = store.getText("preguntasLocales");
  if (soloUnJuego)
    EsteticaCargando(iconoCargaTarlo, textoCargaTarlo.get());
  else
    EsteticaCargando(iconoCargaJuego, textoCargaJuego.get());
  mostrar(colisionadorPremio, false);
  ponContadorCargando();
  if (SceneObject* vista = preguntaActiva.get()) scene().destroyNow(vista);
  countManoPlay = store.getInt(keyManoPlay);
  refrescaComodines();
  callLater("CompruebaInicio", tiempoLogo);
}

// Hides all three texts before showing the given one, so at most one is visible whichever was up
// before; a null texto leaves none showing.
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
  // Remote values replace the app shell's own; with no remote config instance the shell's values
  // stand.
  if (RemoteConfigMain* r = RemoteConfigMain::instance) {
    app->frecuenciaPremioNivel = r->frecuenciaNivelesPremio;
    app->tiempoExtraComodin = r->tiempoExtraComodin;
    app->monedasRecompensaNivel = r->monedasRecompensaNivel;
    // A value below 1 leaves the level time as it was.
    if (r->activarTiempoGenerico >= 1) app->tiempoNivel = r->activarTiempoGenerico;
    // Only 0 and 1 decide the shop button; another value leaves its visibility alone.
    if (r->activarBotonShop == 0)
      mostrar(app->botonShop, false);
    else if (r->activarBotonShop == 1)
      mostrar(app->botonShop, true);
  }
  // Copied after the remote values are applied, so that both rewards start out equal.
  app->monedasRecompensaNivelTemp = app->monedasRecompensaNivel;
  app->CompruebaVersion();
  SettingsStore& store = scene().services().settings();
  app->numeroVidas = store.getInt(app->keyVidas);
  numeroNivelTarlo = storedLevel();
  app->numeroMonedas = store.getInt(app->keyMonedas);
  refrescaComodines();
  if (app->aceptadaPolitica) {
    SetUpQuestions();
    // Any difference between the two versions, not just an older one here, stops at the update
    // screen, and no menu is scheduled.
    if (app->versionJuegoActual != app->versionRemote) {
      app->ActivaPantalla(app->PantallaUpdate.get());
    } else {
      // The next step is called by name, so renaming either method means changing its string here
      // too.
      const char* next = "Modotarlo";
      if (soloUnJuego) {
        menuCombinado = false;
      } else {
        menuCombinado = true;
        next = "ApareceMenuCombinado";
      }
      // Before the app shell's own start-up check the logo stays: that check
      // shows the loading screen, and showing it here too would fill the
      // bar twice.
      if (app->inicioTerminado) app->ActivaPantalla(app->pantallaCargando.get());
      callLater(next, static_cast<float>(app->tiempoCargando));
    }
  } else {
    app->ActivaPantalla(app->pantallaPolitica.get());
  }
  // Set last because the branch above reads it to tell the first pass, which keeps the logo, from
  // later ones.
  app->inicioTerminado = true;
}

// Selects this game and clears menuCombinado before the menu is built, since ApareceMenuPrincipal
// reads that flag. With a single game the menu is arranged at once; otherwise the loading screen
// shows first and the menu follows after tiempoCargando.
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

// Arranges the menu's objects without switching screens. The mode exit button appears only when
// there are several games and one of them has been entered; in the other cases the game exit
// button does.
void MotorJuego::ApareceMenuPrincipal() {
  bool salirDelJuego = soloUnJuego || menuCombinado;
  mostrar(botonExitGame, salirDelJuego);
  mostrar(botonExitModo, !salirDelJuego);
  mostrarTodos(elementosMenu, menuCombinado);
  mostrarTodos(elementosJuegos, !menuCombinado);
  countManoPlay = sumaSaturada(scene().services().settings().getInt(keyManoPlay), 1);
  mostrar(panelJuegoTarlo, true);
  mostrar(panelJuegoQuelder, false);
  manoPlay = manoPlayJuegoTarlo;
  // The hand shows on the first two visits: a stored 0 becomes 1 and a stored 1 becomes 2. A
  // stored 2 becomes 3, which hides it, and the count is held at 3 from then on. quitarManoPLay
  // jumps straight to 3, so the hint stays hidden on later visits too.
  if (countManoPlay > 2 || quitarManoPLay) {
    mostrar(manoPlay, false);
    countManoPlay = 3;
    scene().services().settings().setInt(keyManoPlay, 3);
  } else {
    mostrar(manoPlay, true);
    scene().services().settings().setInt(keyManoPlay, countManoPlay);
  }
}

void MotorJuego::ApareceMenuCombinado() {
  mostrar(botonExitGame, !soloUnJuego);
  mostrar(botonExitModo, soloUnJuego);
  mostrarTodos(elementosMenu, true);
  mostrarTodos(elementosJuegos, false);
  if (IniciandoApp* app = IniciandoApp::instance) app->ActivaPantalla(app->pantallaMenu.get());
}

// menuCombinado must be set before the call, or the game's elements would show in place of the
// combined menu's. The call also counts as a visit for the hand hint.
void MotorJuego::SalirModo() {
  EsteticaCargando(iconoCargaJuego, textoCargaJuego.get());
  menuCombinado = true;
  ApareceMenuPrincipal();
}

// The menu step and the banner share one delay, which is 0 when there is no app shell.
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

// Fills in a missing remote version before IniciaStart compares versions one loading time later.
void MotorJuego::EntraLogoInicio() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  app->ActivaPantalla(app->pantallaCargando.get());
  CompruebaDatosRemote();
  callLater("IniciaStart", static_cast<float>(app->tiempoCargando));
}

// An empty remote version takes the running one, so the comparison finds no difference and the
// update screen stays away.
void MotorJuego::CompruebaDatosRemote() {
  if (IniciandoApp* app = IniciandoApp::instance; app && app->versionRemote.empty())
    app->versionRemote = app->versionJuegoActual;
}

void MotorJuego::IniciaStart() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  // 1 goes on to the version check and 0 asks for consent; another value changes no screen and
  // schedules nothing.
  std::int32_t politica = scene().services().settings().getInt("POLITICA");
  if (politica == 1) {
    if (app->versionJuegoActual != app->versionRemote)
      app->ActivaPantalla(app->PantallaUpdate.get());
    else
      callLater("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  } else if (politica == 0) {
    app->ActivaPantalla(app->pantallaPolitica.get());
  }
}

}  // namespace sino
