// The quiz controller's life: its single instance, the settings defaults,
// the first step of the start-up chain, the per-frame check of the level
// timer, and the forwarders to the app shell and the ad object.
#include "quiz/MotorJuego.h"

#include "api/describe.h"
#include "api/settings.h"
#include "api/single_instance.h"
#include "api/system.h"
#include "common/Vista.h"
#include "quiz/ActualizaFillLevels.h"
#include "quiz/CartaPremio.h"
#include "quiz/ConfiguraPregunta.h"
#include "quiz/Cronometro.h"
#include "services/AdScript.h"
#include "shell/IniciandoApp.h"

namespace sino {

// Null until a controller claims it in onCreated. Estrella, LevelConfig and ListaNiveles reach the
// quiz through this pointer and test it for null, since their own callbacks can run while no
// controller is there.
MotorJuego* MotorJuego::instance = nullptr;

// Claims the single instance first, then fills in missing settings, prepares the level clock and
// looks up the two audio channels. The claim has to come first because everything after it writes
// to the store or to shared objects.
void MotorJuego::onCreated() {
  bool claimed = claimSceneInstance(*this, instance);
  // Copied before the result of the claim is tested, so both pointers hold the same value whether
  // this object won the claim or not.
  QuizControl::instance = instance;
  // A second controller stops here: it writes no defaults and does not touch the clock. The other
  // callbacks make the same distinction by comparing instance with this.
  if (!claimed) return;
  SettingsStore& store = scene().services().settings();
  // Defaults are written just for missing keys, so progress from earlier runs is kept.
  if (!store.has(keyEmpieza)) store.setInt(keyEmpieza, 0);
  // Levels count from 1. With 1 stored, LevelConfig unlocks level 1 (1 >= 1), keeps level 2 locked
  // unless numeroNivelTarlo is higher, and shows no stars on level 1, because 1 < 1 is false and
  // the level does not count as passed.
  if (!store.has(keyLevelTarlo)) store.setInt(keyLevelTarlo, 1);
  // Either branch leaves countManoPlay equal to the stored value: an existing number is read, and
  // a missing one becomes 0 in both the field and the store.
  if (store.has(keyManoPlay)) {
    countManoPlay = store.getInt(keyManoPlay);
  } else {
    countManoPlay = 0;
    store.setInt(keyManoPlay, 0);
  }
  if (Cronometro* crono = cronoNivel.get()) {
    IniciandoApp* app = IniciandoApp::instance;
    // The two times come from the app shell, so they are copied when the game is timed and the
    // shell already has its instance; otherwise the clock keeps the values it has.
    if (esJuegoPorTiempo && app) {
      crono->tiempoextra = app->tiempoExtraComodin;
      crono->tiempoCargando = app->tiempoNivel;
    }
    // Outside the test for the shell on purpose of visibility alone: an untimed game hides the
    // clock and a timed one shows it, even when no times were copied.
    crono->object()->setShown(esJuegoPorTiempo);
  }
  // The channels are found by tag. If no object carries the tag, the field keeps its previous
  // value, which may be empty, so SuenaSonidoBotonfallo tests the channel before playing.
  if (SceneObject* s = scene().findTagged("SoundSource")) soundSource = s->get<AudioChannel>();
  if (SceneObject* m = scene().findTagged("MusicSource")) musicSource = m->get<AudioChannel>();
}

// Begins the start-up chain when the stored "POLITICA" is 1. With another value nothing is
// scheduled here, and JuegoStart has to be called from elsewhere.
void MotorJuego::beforeFirstFrame() {
  if (instance != this) return;
  // JuegoStart is requested by name with a delay of 1. The string is the same one that describe
  // registers for the op, so the two should be changed together.
  if (scene().services().settings().getInt("POLITICA") == 1) callLater("JuegoStart", 1);
}

// Polls the clock's tiempoTerminado flag and turns it into a lost game. An untimed game, or one
// with no clock, leaves at the condition below, so losses by lives do not come through here.
void MotorJuego::eachFrame(float) {
  if (instance != this) return;
  Cronometro* crono = cronoNivel.get();
  if (esJuegoPorTiempo && crono && crono->tiempoTerminado) {
    // The reason is recorded and the panels are set before HasPerdido, so that the code it runs
    // finds the cause of this loss and not that of an earlier one.
    gameOverPor = TIPO_GAMEOVER::POR_TIEMPO;
    // The two panels are set as a pair: the lives panel may still be visible from an earlier loss,
    // and showing the time panel alone would leave both on screen.
    mostrar(panelSinTiempo, true);
    mostrar(panelSinVidas, false);
    HasPerdido();
    // Clearing the flag makes one expiry count as one loss; left set, HasPerdido would run again
    // on the next frame. It is cleared after the call, so HasPerdido still sees it set.
    crono->tiempoTerminado = false;
  }
}

// Gives up the claim made in onCreated, so that a controller in a newly loaded scene can take its
// place.
void MotorJuego::onDestroyed() {
  releaseSingleInstance(*this, instance);
  // Copied again after the release, since QuizControl::instance is a separate pointer and would
  // otherwise still point to this object once it is gone.
  QuizControl::instance = instance;
}

// Hides the clock when a timed level is in play; before a level starts, or in an untimed game, it
// changes nothing. This method does not bring the clock back, so whoever calls it must see to
// that. It is not registered in describe, so it is reached from C++ code.
void MotorJuego::hideClockWhileOffline() {
  if (!esJuegoPorTiempo || !JuegoEmpezado) return;
  if (Cronometro* crono = cronoNivel.get()) crono->object()->hide();
}

// ---- forwarders ----

void MotorJuego::ResetApp() {
  // This just opens the shell's reset popup and erases nothing by itself. Without a shell the
  // press has no effect.
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupAbre(app->popupReset.get());
}

// Starts over by loading the current scene under its own name. The controller of the reloaded
// scene goes through onCreated again, which writes the default settings for the keys that are
// missing by then and keeps the others.
void MotorJuego::EmpienzaDespuesDerReset() {
  scene().loadScene(scene().sceneName());
}

// Sends the player to the update page and then leaves the game.
void MotorJuego::UpdateGame() {
  if (IniciandoApp* app = IniciandoApp::instance) scene().services().system().openLink(app->urlUpdate);
  // Scheduled outside the test for the shell, so the game closes even when no link could be
  // opened. The wait is tiempoEntrePantallas, the same field that describe exposes for tuning.
  callLater("ExitGame", tiempoEntrePantallas);
}

// Passes the call on to the shell's method of the same name; with no shell, nothing happens and
// the game stays as it is.
void MotorJuego::SalirDeUpdate() {
  if (IniciandoApp* app = IniciandoApp::instance) app->SalirDeUpdate();
}

// Leaves the game in one of two ways. With activarAnuncioAlSalir off, ExitGame runs at once within
// this call; with it on, the exit is delayed, and an interstitial is requested first if the player
// is on the menu screen.
void MotorJuego::SalirDelJuego() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!activarAnuncioAlSalir) {
    ExitGame();
    return;
  }
  // The first test of pantallaActivada matters when both references are empty: they could then
  // compare equal, and an ad would be requested with no screen active.
  if (app && app->pantallaActivada && app->pantallaActivada == app->pantallaMenu) ActivarInterstitialDirect();
  // The wait applies to the whole path with ads on: leaving from a screen other than the menu
  // requests no ad but is still delayed by 0.3. ExitGame is looked up by the name given in
  // describe.
  callLater("ExitGame", 0.3f);
}

// The last step of both SalirDelJuego and UpdateGame. The shell's own ExitGame is preferred, and
// quitting through the system service is the fallback, so the game can close even if no shell
// exists.
void MotorJuego::ExitGame() {
  if (IniciandoApp* app = IniciandoApp::instance)
    app->ExitGame();
  else
    scene().services().system().quit();
}

// Closes the shop popup through the shell, which owns the reference to it; the counterpart of the
// way ResetApp opens the reset popup.
void MotorJuego::CierraPopPupShop() {
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupCierra(app->popupShop.get());
}

// Plays sonidoBotonFallo once on the channel found by tag in onCreated. With no channel the call
// is silent and the game goes on.
void MotorJuego::SuenaSonidoBotonfallo() {
  if (AudioChannel* s = soundSource.get()) s->playOnce(sonidoBotonFallo);
}

// Banner and interstitial share VerPublicidad and differ by its argument: 1 here, 2 in
// ActivarInterstitial. In the four ad methods, a missing AdScript means that nothing is requested
// and the caller continues normally.
void MotorJuego::ActivarBanner() {
  if (AdScript* ads = AdScript::instance) ads->VerPublicidad(1);
}

// Removal has its own call on the ad object and takes no number, unlike the request in
// ActivarBanner.
void MotorJuego::DesactivarBanner() {
  if (AdScript* ads = AdScript::instance) ads->RemoveBanner();
}

// LevelConfig::AbreNivel calls this on an accepted press, before it sets numeroNivelTarlo, so the
// request is made while the quiz still holds the previous level number.
void MotorJuego::ActivarInterstitial() {
  if (AdScript* ads = AdScript::instance) ads->VerPublicidad(2);
}

// Uses a separate entry of the ad object instead of VerPublicidad(2). SalirDelJuego takes this one
// when the player leaves from the menu, just before scheduling the exit.
void MotorJuego::ActivarInterstitialDirect() {
  if (AdScript* ads = AdScript::instance) ads->ShowInterstitialDirect();
}

// Registers the controller's enumerations, fields and ops under text names. The strings repeat the
// C++ spelling exactly, unusual forms such as "quitarManoPLay" and "EmpienzaDespuesDerReset"
// included. Renaming a member in C++ does not change its string, so code or data that uses the old
// name must be considered separately. "JuegoStart" and "ExitGame" are also passed to callLater in
// this class.
void MotorJuego::describe(Describe<MotorJuego>& d) {
  // Each enumeration lists its names with their values, so a new enumerator in one of these types
  // also needs an entry here to have a name. Members such as nivelRepetido and pulsandoBotonModo,
  // which LevelConfig uses directly, are left out of the table.
  d.enumeration<JUEGO>({{"SI_O_NO", JUEGO::SI_O_NO}})
      .enumeration<JUEGO_MODO>({{"SI_O_NO", JUEGO_MODO::SI_O_NO}})
      .enumeration<TIPO_GAMEOVER>(
          {{"POR_TIEMPO", TIPO_GAMEOVER::POR_TIEMPO}, {"POR_VIDAS", TIPO_GAMEOVER::POR_VIDAS}})
      .enumeration<TIPO_CUADRICULA>({{"DOS_X_DOS", TIPO_CUADRICULA::DOS_X_DOS},
                                     {"TRES_X_TRES", TIPO_CUADRICULA::TRES_X_TRES},
                                     {"CUATRO_X_CUATRO", TIPO_CUADRICULA::CUATRO_X_CUATRO},
                                     {"CINCO_X_CINCO", TIPO_CUADRICULA::CINCO_X_CINCO},
                                     {"SEIS_X_SEIS", TIPO_CUADRICULA::SEIS_X_SEIS},
                                     {"SIETE_X_SIETE", TIPO_CUADRICULA::SIETE_X_SIETE},
                                     {"OCHO_X_OCHO", TIPO_CUADRICULA::OCHO_X_OCHO},
                                     {"NUEVE_X_NUEVE", TIPO_CUADRICULA::NUEVE_X_NUEVE}})
      .field<&MotorJuego::tipoJuego>("tipoJuego")
      .field<&MotorJuego::modoDeJuego>("modoDeJuego")
      .field<&MotorJuego::juegoActivo>("juegoActivo")
      .field<&MotorJuego::soloUnJuego>("soloUnJuego")
      .field<&MotorJuego::menuCombinado>("menuCombinado")
      .field<&MotorJuego::cuadricula>("cuadricula")
      .field<&MotorJuego::tiempoLogo>("tiempoLogo")
      .field<&MotorJuego::tiempoEntrePantallas>("tiempoEntrePantallas")
      .field<&MotorJuego::tiempoEmpiezaPartida>("tiempoEmpiezaPartida")
      .field<&MotorJuego::keyEmpieza>("keyEmpieza")
      .field<&MotorJuego::keyLevelTarlo>("keyLevelTarlo")
      .field<&MotorJuego::keyManoPlay>("keyManoPlay")
      .field<&MotorJuego::numeroNivelTarlo>("numeroNivelTarlo")
      .field<&MotorJuego::botonExitGame>("botonExitGame")
      .field<&MotorJuego::botonExitModo>("botonExitModo")
      .field<&MotorJuego::elementosMenu>("elementosMenu")
      .field<&MotorJuego::elementosJuegos>("elementosJuegos")
      .field<&MotorJuego::panelJuegoTarlo>("panelJuegoTarlo")
      .field<&MotorJuego::panelJuegoQuelder>("panelJuegoQuelder")
      .field<&MotorJuego::objetosLevelUpTarlo>("objetosLevelUpTarlo")
      .field<&MotorJuego::objetosLevelUpQuelder>("objetosLevelUpQuelder")
      .field<&MotorJuego::objetoImagenCargando>("objetoImagenCargando")
      .field<&MotorJuego::iconoCargaTarlo>("iconoCargaTarlo")
      .field<&MotorJuego::iconoCargaQuelder>("iconoCargaQuelder")
      .field<&MotorJuego::iconoCargaJuego>("iconoCargaJuego")
      .field<&MotorJuego::textoCargaTarlo>("textoCargaTarlo")
      .field<&MotorJuego::textoCargaQuelder>("textoCargaQuelder")
      .field<&MotorJuego::textoCargaJuego>("textoCargaJuego")
      .field<&MotorJuego::manoPlay>("manoPlay")
      .field<&MotorJuego::manoPlayJuegoTarlo>("manoPlayJuegoTarlo")
      .field<&MotorJuego::manoPlayJuegoQuelder>("manoPlayJuegoQuelder")
      .field<&MotorJuego::quitarManoPLay>("quitarManoPLay")
      .field<&MotorJuego::countManoPlay>("countManoPlay")
      .field<&MotorJuego::soundSource>("soundSource")
      .field<&MotorJuego::musicSource>("musicSource")
      .field<&MotorJuego::sonidoBotonFallo>("sonidoBotonFallo")
      .field<&MotorJuego::activarAnuncioAlSalir>("activarAnuncioAlSalir")
      .field<&MotorJuego::botonModoJuegoPulsado>("botonModoJuegoPulsado")
      .field<&MotorJuego::activaFills>("activaFills")
      .field<&MotorJuego::esJuegoPorTiempo>("esJuegoPorTiempo")
      .field<&MotorJuego::preguntaActiva>("preguntaActiva")
      .field<&MotorJuego::colisionadorPremio>("colisionadorPremio")
      .field<&MotorJuego::nombreArchivoTxtTarlo>("nombreArchivoTxtTarlo")
      .field<&MotorJuego::preguntasPrefab>("preguntasPrefab")
      .field<&MotorJuego::ordenPreguntasLocales>("ordenPreguntasLocales")
      .field<&MotorJuego::maxPreguntas>("maxPreguntas")
      .field<&MotorJuego::numerosDePreguntas>("numerosDePreguntas")
      .field<&MotorJuego::totalPreguntas>("totalPreguntas")
      .field<&MotorJuego::documentoPreguntas>("documentoPreguntas")
      .field<&MotorJuego::questionsList>("questionsList")
      .field<&MotorJuego::newOrder>("newOrder")
      .field<&MotorJuego::order>("order")
      .field<&MotorJuego::primeraVez>("primeraVez")
      .field<&MotorJuego::nivelTemporal>("nivelTemporal")
      .field<&MotorJuego::numeroNivelTemporal>("numeroNivelTemporal")
      .field<&MotorJuego::numeroNivelActivo>("numeroNivelActivo")
      .field<&MotorJuego::JuegoEmpezado>("JuegoEmpezado")
      .field<&MotorJuego::keyLevelStars>("keyLevelStars")
      .field<&MotorJuego::numeroEstrellasNivel>("numeroEstrellasNivel")
      .field<&MotorJuego::estrella_1_partida>("estrella_1_partida")
      .field<&MotorJuego::estrella_2_partida>("estrella_2_partida")
      .field<&MotorJuego::estrella_3_partida>("estrella_3_partida")
      .field<&MotorJuego::objetoJuegoTarlo>("objetoJuegoTarlo")
      .field<&MotorJuego::objetoJuegoQuelder>("objetoJuegoQuelder")
      .field<&MotorJuego::prefabPreguntaTarlo>("prefabPreguntaTarlo")
      .field<&MotorJuego::contenedorBotonesTarlo>("contenedorBotonesTarlo")
      .field<&MotorJuego::numeroDeBotones>("numeroDeBotones")
      .field<&MotorJuego::botonJuego>("botonJuego")
      .field<&MotorJuego::botonCorrecto>("botonCorrecto")
      .field<&MotorJuego::botonPulsado>("botonPulsado")
      .field<&MotorJuego::objetoFallo>("objetoFallo")
      .field<&MotorJuego::objetoLevelUp>("objetoLevelUp")
      .field<&MotorJuego::objetoShare>("objetoShare")
      .field<&MotorJuego::iconoMendriloLevelUp>("iconoMendriloLevelUp")
      .field<&MotorJuego::iconoNormalLevelUp>("iconoNormalLevelUp")
      .field<&MotorJuego::imageCorrectoObj>("imageCorrectoObj")
      .field<&MotorJuego::desordenarRespuestas>("desordenarRespuestas")
      .field<&MotorJuego::botonesC>("botonesC")
      .field<&MotorJuego::contenedorBotones>("contenedorBotones")
      .field<&MotorJuego::contenedorBotonesShare>("contenedorBotonesShare")
      .field<&MotorJuego::ultimaPosCorrecto>("ultimaPosCorrecto")
      .field<&MotorJuego::manoTiempo>("manoTiempo")
      .field<&MotorJuego::panelBotonContinuar>("panelBotonContinuar")
      .field<&MotorJuego::faldonCorrecto>("faldonCorrecto")
      .field<&MotorJuego::faldonIncorrecto>("faldonIncorrecto")
      .field<&MotorJuego::fondoCorrecto>("fondoCorrecto")
      .field<&MotorJuego::panelSinTiempo>("panelSinTiempo")
      .field<&MotorJuego::panelSinVidas>("panelSinVidas")
      .field<&MotorJuego::panelCanjearPerder>("panelCanjearPerder")
      .field<&MotorJuego::panelNoTouch>("panelNoTouch")
      .field<&MotorJuego::panelVideoPerder>("panelVideoPerder")
      .field<&MotorJuego::botonReintentarFallo>("botonReintentarFallo")
      .field<&MotorJuego::textoAntePartidaPorTiempo>("textoAntePartidaPorTiempo")
      .field<&MotorJuego::textoAntePartidaSinTiempo>("textoAntePartidaSinTiempo")
      .field<&MotorJuego::pulsadoComodinQuitar>("pulsadoComodinQuitar")
      .field<&MotorJuego::prefabMagia>("prefabMagia")
      .field<&MotorJuego::sonidoBotonCorrecto>("sonidoBotonCorrecto")
      .field<&MotorJuego::sonidoPerder>("sonidoPerder")
      .field<&MotorJuego::musicaWinFinal>("musicaWinFinal")
      .field<&MotorJuego::gameOverPor>("gameOverPor")
      .field<&MotorJuego::iconosJuego>("iconosJuego")
      .field<&MotorJuego::cronoNivel>("cronoNivel")
      .field<&MotorJuego::botonesDisponibles>("botonesDisponibles")
      .field<&MotorJuego::botonesDisponiblesIncorrectos>("botonesDisponiblesIncorrectos")
      .field<&MotorJuego::botonesquitar>("botonesquitar")
      .field<&MotorJuego::comodinesQuitar>("comodinesQuitar")
      .field<&MotorJuego::estrella1LevelUp>("estrella1LevelUp")
      .field<&MotorJuego::estrella2LevelUp>("estrella2LevelUp")
      .field<&MotorJuego::estrella3LevelUp>("estrella3LevelUp")
      .field<&MotorJuego::textEstrellasConseguidas>("textEstrellasConseguidas")
      .field<&MotorJuego::textNumeroMonedasLevel>("textNumeroMonedasLevel")
      .field<&MotorJuego::marcoNivelSuperado>("marcoNivelSuperado")
      .field<&MotorJuego::marcoPremioNivel>("marcoPremioNivel")
      .field<&MotorJuego::marcoNivelSuperadoTarlo>("marcoNivelSuperadoTarlo")
      .field<&MotorJuego::marcoPremioNivelTarlo>("marcoPremioNivelTarlo")
      .field<&MotorJuego::botonContinuarNivel>("botonContinuarNivel")
      .field<&MotorJuego::botonVerPremio>("botonVerPremio")
      .field<&MotorJuego::botonCompartirEnNivel>("botonCompartirEnNivel")
      .field<&MotorJuego::cartasPremio>("cartasPremio")
      .field<&MotorJuego::cartaPremio>("cartaPremio")
      .field<&MotorJuego::sonidoSubirNivel>("sonidoSubirNivel")
      .field<&MotorJuego::botonesNiveles>("botonesNiveles")
      .field<&MotorJuego::sliderLevels>("sliderLevels")
      .op<&MotorJuego::CompruebaNiveles>("CompruebaNiveles")
      .op<&MotorJuego::JuegaBrelokan>("JuegaBrelokan")
      .op<&MotorJuego::JugarBrelokan>("JugarBrelokan")
      .op<&MotorJuego::EmpiezaJuego>("EmpiezaJuego")
      .op<&MotorJuego::ConfiguraJuegoTarlo>("ConfiguraJuegoTarlo")
      .op<&MotorJuego::DesordenarBotones>("DesordenarBotones")
      .op<&MotorJuego::DesordenarBotonesShare>("DesordenarBotonesShare")
      .op<&MotorJuego::CompruebaIndexCorrecto>("CompruebaIndexCorrecto")
      .op<&MotorJuego::RemoveAllChildren>("RemoveAllChildren")
      .op<&MotorJuego::CompruebaCorrecto>("CompruebaCorrecto")
      .op<&MotorJuego::Pierde>("Pierde")
      .op<&MotorJuego::PierdeDelIntento>("PierdeDelIntento")
      .op<&MotorJuego::HasPerdido>("HasPerdido")
      .op<&MotorJuego::AccionCorrecto>("AccionCorrecto")
      .op<&MotorJuego::AccionIncorrecto>("AccionIncorrecto")
      .op<&MotorJuego::Reintentar>("Reintentar")
      .op<&MotorJuego::ReintentarPorTiempo>("ReintentarPorTiempo")
      .op<&MotorJuego::DarVidasPorVideoVisto>("DarVidasPorVideoVisto")
      .op<&MotorJuego::CanjeaCorazones>("CanjeaCorazones")
      .op<&MotorJuego::AbrePartidaPorVidas>("AbrePartidaPorVidas")
      .op<&MotorJuego::SalirDePartida>("SalirDePartida")
      .op<&MotorJuego::SalirDePerder>("SalirDePerder")
      .op<&MotorJuego::ReseteaPartida>("ReseteaPartida")
      .op<&MotorJuego::CierraPopupSinConexion>("CierraPopupSinConexion")
      .op<&MotorJuego::ContinuarPartida>("ContinuarPartida")
      .op<&MotorJuego::MusicaWinSuena>("MusicaWinSuena")
      .op<&MotorJuego::PulsaBotonModo>("PulsaBotonModo")
      .op<&MotorJuego::CierraAntePartida>("CierraAntePartida")
      .op<&MotorJuego::LeaveBeforeLevel>("LeaveBeforeLevel")
      .op<&MotorJuego::EmpiezaTiempoNivel>("EmpiezaTiempoNivel")
      .op<&MotorJuego::ComodinPararTiempo>("ComodinPararTiempo")
      .op<&MotorJuego::ComodinQuitarUno>("ComodinQuitarUno")
      .op<&MotorJuego::ComodinVerCorrecto>("ComodinVerCorrecto")
      .op<&MotorJuego::CorrectoVer>("CorrectoVer")
      .op<&MotorJuego::VerBotonCorrecto>("VerBotonCorrecto")
      .op<&MotorJuego::RecompensaComodinTiempo>("RecompensaComodinTiempo")
      .op<&MotorJuego::RecompensaComodinQuitarUno>("RecompensaComodinQuitarUno")
      .op<&MotorJuego::RecompensaComodinVer>("RecompensaComodinVer")
      .op<&MotorJuego::CompruebaBotonesComQuitar>("CompruebaBotonesComQuitar")
      .op<&MotorJuego::ResetBotonesIncorrectos>("ResetBotonesIncorrectos")
      .op<&MotorJuego::CompruebaQuitarComodinesQuitar>("CompruebaQuitarComodinesQuitar")
      .op<&MotorJuego::PasoNivel>("PasoNivel")
      .op<&MotorJuego::PasoNivelDelIntento>("PasoNivelDelIntento")
      .op<&MotorJuego::BarajarCartasPremio>("BarajarCartasPremio")
      .op<&MotorJuego::VerPremio>("VerPremio")
      .op<&MotorJuego::ContinuaPremio>("ContinuaPremio")
      .op<&MotorJuego::ActivaPasoNivel>("ActivaPasoNivel")
      .op<&MotorJuego::CompruebaEstrellas>("CompruebaEstrellas")
      .op<&MotorJuego::GuardaDatosMonedas>("GuardaDatosMonedas")
      .op<&MotorJuego::GuardaDatosNivel>("GuardaDatosNivel")
      .op<&MotorJuego::JuegoStart>("JuegoStart")
      .op<&MotorJuego::CompruebaInicio>("CompruebaInicio")
      .op<&MotorJuego::Modotarlo>("Modotarlo")
      .op<&MotorJuego::ApareceMenuPrincipal>("ApareceMenuPrincipal")
      .op<&MotorJuego::ApareceMenuCombinado>("ApareceMenuCombinado")
      .op<&MotorJuego::SalirModo>("SalirModo")
      .op<&MotorJuego::AceptadaLaPolitica>("AceptadaLaPolitica")
      .op<&MotorJuego::EntraLogoInicio>("EntraLogoInicio")
      .op<&MotorJuego::CompruebaDatosRemote>("CompruebaDatosRemote")
      .op<&MotorJuego::IniciaStart>("IniciaStart")
      .op<&MotorJuego::Resetea>("Resetea")
      .op<&MotorJuego::ResetApp>("ResetApp")
      .op<&MotorJuego::EmpienzaDespuesDerReset>("EmpienzaDespuesDerReset")
      .op<&MotorJuego::UpdateGame>("UpdateGame")
      .op<&MotorJuego::SalirDeUpdate>("SalirDeUpdate")
      .op<&MotorJuego::SalirDelJuego>("SalirDelJuego")
      .op<&MotorJuego::CierraPopPupShop>("CierraPopPupShop")
      .op<&MotorJuego::SuenaSonidoBotonfallo>("SuenaSonidoBotonfallo")
      .op<&MotorJuego::BotonModoJuegoPulsado>("BotonModoJuegoPulsado")
      .op<&MotorJuego::ActivarBanner>("ActivarBanner")
      .op<&MotorJuego::DesactivarBanner>("DesactivarBanner")
      .op<&MotorJuego::ActivarInterstitial>("ActivarInterstitial")
      .op<&MotorJuego::ActivarInterstitialDirect>("ActivarInterstitialDirect")
      .op<&MotorJuego::ExitGame>("ExitGame")
      .op<&MotorJuego::SetUpQuestions>("SetUpQuestions");
}

}  // namespace sino
