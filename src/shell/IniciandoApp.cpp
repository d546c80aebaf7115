// The app shell's creation and player profile, the loading counter, the
// screen switcher and popups, the start-up checks and consent, navigation
// and exits, and the language and sharing values. Its jokers are in
// IniciandoApp_comodines.cpp, its music and sound in IniciandoApp_musica.cpp.
#include "shell/IniciandoApp.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "api/describe.h"
#include "api/settings.h"
#include "api/single_instance.h"
#include "api/system.h"
#include "common/NumberFormat.h"
#include "common/Vista.h"
#include "shell/AdSlots.h"
#include "shell/CambiaIdioma.h"
#include "shell/ContadorCarga.h"
#include "shell/QuizControl.h"
#include "shell/RemoteTuning.h"
#include "shell/ShareTarget.h"

namespace sino {

// Stays null until onCreated claims it, and onDestroyed hands it back for release. Code that
// reaches the shell through this pointer must therefore test it first, as this file does with the
// other single instances.
IniciandoApp* IniciandoApp::instance = nullptr;

// ------------------------------------------------------------ creation

void IniciandoApp::onCreated() {
  // A tag that is not found leaves the field as it was, so a channel assigned in the scene still
  // counts. These lookups and the version come before the claim, so a second shell in the scene
  // fills them too.
  if (SceneObject* m = scene().findTagged("MusicSource")) musicSource = m->get<AudioChannel>();
  if (SceneObject* s = scene().findTagged("SoundSource")) soundSource = s->get<AudioChannel>();
  versionJuegoActual = scene().services().system().appVersion();

  // A shell that fails the claim stops here, before crearPerfil, so it neither writes first-run
  // defaults nor hides the screens and popups that the first shell manages.
  if (!claimSceneInstance(*this, instance)) return;
  crearPerfil();
}

// Seeds the settings store on a first run and loads what later runs find there. Each default is
// written only when its key is missing, so a returning player's values survive: a new profile gets
// consent 0, the device language, 3 lives, 300 coins and a reward counter of 1. The later start-up
// steps read these keys without asking whether they exist, so this has to run before them.
void IniciandoApp::crearPerfil() {
  SettingsStore& store = scene().services().settings();
  if (!store.has(keyPolitica)) store.setInt(keyPolitica, 0);
  if (!store.has(keyIdioma)) store.setText(keyIdioma, scene().services().system().deviceLanguage());
  if (!store.has(keyVidas)) {
    numeroVidas = 3;
    store.setInt(keyVidas, 3);
  }
  cargaComodin(keyComodinVer, comodinVerNumero);
  if (store.has(keyMonedas)) {
    numeroMonedas = store.getInt(keyMonedas);
  } else {
    numeroMonedas = 300;
    store.setInt(keyMonedas, 300);
  }
  // On a first run only the store receives the 1; countPremio keeps its field value until
  // CompruebaInicio reads the key back.
  if (store.has(keyContadorPremio))
    countPremio = store.getInt(keyContadorPremio);
  else
    store.setInt(keyContadorPremio, 1);
  musicaYSonidoAlCrear();
  cargaComodin(keyComodinTiempo, comodinTiempoNumero);
  cargaComodin(keyComodinQuitarUno, comodinQuitarUnoNumero);

  // A null screen hides everything in pantallasJuego and selects nothing. The popups are hidden
  // one by one because they have fields of their own and are not reached through pantallaActivada.
  ActivaPantalla(nullptr);
  mostrar(popupSettingsMenu, false);
  mostrar(popupCortesiaSalir, false);
  mostrar(popupReset, false);
}

// The count parameter works both ways. With no stored key, its present value is the default that
// gets saved. Otherwise the stored value replaces it, and anything below 1 becomes 0 in memory and
// in the store: a stored 5 loads as 5, while a stored -2 loads as 0 and the key is rewritten to 0.
void IniciandoApp::cargaComodin(const std::string& key, std::int32_t& count) {
  SettingsStore& store = scene().services().settings();
  if (!store.has(key)) {
    store.setInt(key, count);
    return;
  }
  count = store.getInt(key);
  if (count < 1) {
    count = 0;
    store.setInt(key, 0);
  }
}

void IniciandoApp::onDestroyed() {
  releaseSingleInstance(*this, instance);
}

// ------------------------------------------------------------ first frame and per frame

void IniciandoApp::beforeFirstFrame() {
  // Language and consent are read before the logo appears, because the delayed CompruebaInicio
  // picks its screen from aceptadaPolitica and does not read the consent key itself.
  mostrar(textInfoSinMonedas, false);
  idiomaDispositivo = scene().services().system().deviceLanguage();
  idioma = scene().services().settings().getText(keyIdioma);
  CompruebaConexion();
  CompruebaPolitica();
  ActivaPantalla(pantallaLogo.get());
  timerFloat = static_cast<float>(tiempoCargando);
  timerInt = tiempoCargando;
  escribe(timerText, "0%");
  // The delayed call names its method by string, which the compiler cannot check. The same string
  // is registered in describe() below, so a rename has to change both; this holds for the other
  // callLater calls as well.
  callLater("CompruebaInicio", tiempoLogo);
}

// Polls the store so that a language or consent written by other code reaches these fields without
// a notification. Consent only moves one way here: a stored 1 turns the flag on, but a stored 0
// does not turn it off again.
void IniciandoApp::eachFrame(float dt) {
  std::string stored = scene().services().settings().getText(keyIdioma);
  if (stored != idioma) idioma = stored;
  if (scene().services().settings().getInt(keyPolitica) == 1 && !aceptadaPolitica) aceptadaPolitica = true;
  cuentaCargando(dt);
}

// Bundles the shell's counter fields for the shared loading counter. The braced list is
// positional, so these eight entries must stay in the order ContadorCarga expects. A new object is
// built for every call and dropped afterwards, so whatever must last between frames has to live in
// the shell's fields.
ContadorCarga IniciandoApp::contadorCarga() {
  return {timerFloat, timerInt, tiempoEmpieza, cargaLlena_, tiempoCargando, modoCronometro, fill, timerText};
}

void IniciandoApp::cuentaCargando(float dt) {
  // The first argument is true only while the loading screen is the active one. The null test
  // comes first because, with neither reference set, two empty ones could compare equal and pass
  // for a loading screen.
  contadorCarga().cuenta(pantallaActivada && pantallaActivada == pantallaCargando, dt);
}

void IniciandoApp::ReseteaCronometro() {
  contadorCarga().resetea();
}

// ------------------------------------------------------------ screens and popups

void IniciandoApp::ActivaPantalla(SceneObject* pantalla) {
  // Hiding comes before showing, so of the screens in pantallasJuego only the requested one is
  // left visible. The other order would hide the new screen as well, since it is normally in that
  // list.
  DesactivaTodasLasPantallas();
  if (!pantalla) {
    DesactivaTodasLasPantallas();
    return;
  }
  pantalla->show();
  // Reached only with a real screen: after a null request this still names the previous one, even
  // though that is hidden. The loading counter and SalirDelJuego decide by this field, so a screen
  // shown directly with show() would go unnoticed by both.
  pantallaActivada = pantalla;
}

// Covers just the pantallasJuego list, which is filled from scene data. A screen left out of that
// list stays visible when another one opens.
void IniciandoApp::DesactivaTodasLasPantallas() {
  for (auto& p : pantallasJuego) mostrar(p, false);
}

// Popups lie over the current screen: opening or closing one hides no screen and leaves
// pantallaActivada alone. A null popup is ignored.
void IniciandoApp::PopupAbre(SceneObject* pantallaPopup) {
  if (pantallaPopup) pantallaPopup->show();
}

void IniciandoApp::PopupCierra(SceneObject* pantallaPopup) {
  if (pantallaPopup) pantallaPopup->hide();
}

// ------------------------------------------------------------ start-up and consent

void IniciandoApp::CompruebaConexion() {
  // A snapshot, taken during start-up in beforeFirstFrame. Nothing in eachFrame refreshes it, so a
  // later change of connection shows only after another call.
  conectadoAInternet = scene().services().system().internetReachable();
}

// Only 0 and 1 are decisive; any other stored number leaves the flag as it was. The key exists by
// now because crearPerfil seeded it with 0.
void IniciandoApp::CompruebaPolitica() {
  std::int32_t v = scene().services().settings().getInt(keyPolitica);
  if (v == 0)
    aceptadaPolitica = false;
  else if (v == 1)
    aceptadaPolitica = true;
}

// With no remote source, or an empty remote version, the installed version stands in for the
// remote one. The two then compare equal and CompruebaInicio does not open the update screen:
// installed "1.4" with remote "" gives versionRemote "1.4".
void IniciandoApp::CompruebaVersion() {
  RemoteTuningSource* remote = RemoteTuningSource::instance;
  versionRemote = remote ? remote->currentTuning().version : "";
  if (versionRemote.empty()) versionRemote = versionJuegoActual;
}

// Runs once the logo delay is over. It first takes over the remote values, then refreshes links
// and version, and only then picks the next screen, because that choice and the price label depend
// on the values before them.
void IniciandoApp::CompruebaInicio() {
  countPremio = scene().services().settings().getInt(keyContadorPremio);
  // Without a remote source the fields keep their built-in values. The tuning is copied once into
  // r, so all the values below come from the same reading.
  if (RemoteTuningSource* origen = RemoteTuningSource::instance) {
    RemoteTuning r = origen->currentTuning();
    copiaComodinesRemotos(r);
    valorMonedasRewardShop = r.monedasRewardShop;
    valorCorazones = r.precioCorazones;
    frecuenciaPremioNivel = r.frecuenciaNivelesPremio;
    tiempoExtraComodin = r.tiempoExtraComodin;
    monedasRecompensaNivel = r.monedasRecompensaNivel;
    // Values below 1 mean no override: 0 keeps the level time already set, while 45 replaces it
    // with 45.
    if (r.activarTiempoGenerico >= 1) tiempoNivel = r.activarTiempoGenerico;
    // Any value other than 0 or 1 leaves the shop button as the scene has it.
    if (r.activarBotonShop == 0)
      mostrar(botonShop, false);
    else if (r.activarBotonShop == 1)
      mostrar(botonShop, true);
  }
  // Both calls must precede the screen choice: the first can replace urlUpdate, which the update
  // screen's button opens, and the second fills versionRemote for the comparison below.
  CambiaDatosShareGame();
  CompruebaVersion();
  if (aceptadaPolitica) {
    ActivarBanner();
    // The test is plain inequality of strings, not an ordering: "1.4" against "1.3" leads to the
    // update screen just as "1.3" against "1.4" does.
    if (versionJuegoActual != versionRemote) {
      ActivaPantalla(PantallaUpdate.get());
    } else {
      ActivaPantalla(pantallaCargando.get());
      // The menu is scheduled after the same tiempoCargando that the loading counter is given, so
      // the two belong together: with 3, the menu call comes 3 after the loading screen opens.
      // Changing only one of them would cut the bar short or leave it standing full.
      callLater("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
    }
  } else {
    ActivaPantalla(pantallaPolitica.get());
  }
  // Written after the remote copy, so the label shows the fetched price when there is one.
  escribe(textoPrecioMonedasPerder, std::to_string(valorCorazones));
  if (!sinMusica) MusicaMenuSuena();
  // Set last, so whoever reads the flag as true finds the remote values copied and the first
  // screen chosen.
  inicioTerminado = true;
}

// Stores the consent for later runs and also sets the flag at once, rather than waiting for
// eachFrame to notice the key. The banner is requested only after that, matching CompruebaInicio,
// which asks for it only with consent.
void IniciandoApp::AceptaPolitica() {
  scene().services().settings().setInt(keyPolitica, 1);
  aceptadaPolitica = true;
  ActivarBanner();
  if (QuizControl* quiz = QuizControl::instance) quiz->JuegoStart();
  ActivaPantalla(pantallaCargando.get());
  callLater("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

void IniciandoApp::TerminosDelServicio() {
  scene().services().system().openLink(urlPolitic);
}

// ------------------------------------------------------------ navigation and exits

void IniciandoApp::ApareceMenuPrincipal() {
  log("BANNER DESDE APARECEMENUPRINCIPAL EN INICIO");
  ActivaPantalla(pantallaMenu.get());
}

// The caller supplies the game screen, so one operation serves several of them. A null argument
// still plays the sounds and requests the ad, but ends with all listed screens hidden.
void IniciandoApp::AbreJuegoBase(SceneObject* pantalla) {
  SuenaSonidoBoton();
  MusicaPartidaSuena();
  ActivarInterstitial();
  ActivaPantalla(pantalla);
}

void IniciandoApp::SalirDePartida() {
  SuenaSonidoBoton();
  ActivarInterstitial();
  MusicaMenuSuena();
  ActivaPantalla(pantallaMenu.get());
}

// Differs from AbreJuegoBase in stopping the current music before the game music is requested.
void IniciandoApp::AbrePanelEfectosSonidos(SceneObject* panelSonido) {
  PararMusica();
  SuenaSonidoBoton();
  MusicaPartidaSuena();
  ActivarInterstitial();
  ActivaPantalla(panelSonido);
}

// Reads the remote rewards again on each opening, so tuning that arrived after start-up still
// reaches the shop. The copy comes before the popup is shown; without a remote source the popup
// opens with the values already held.
void IniciandoApp::AbreShop() {
  if (RemoteTuningSource* origen = RemoteTuningSource::instance) {
    RemoteTuning r = origen->currentTuning();
    rewardComodinTiempo = r.recompensaComodinTiempo;
    rewardComodinQuitarUno = r.recompensaComodinQuitarUno;
    valorMonedasRewardShop = r.monedasRewardShop;
  }
  PopupAbre(popupShop.get());
}

// Opens the link first and quits through a delayed call, so the app does not close in the same
// step as the request. urlUpdate is the fetched link if one was not empty, otherwise the built-in
// one.
void IniciandoApp::UpdateGame() {
  scene().services().system().openLink(urlUpdate);
  callLater("ExitGame", 1);
}

// Continues with the installed version by the same path as an up-to-date start: loading screen,
// then menu. The banner needs no request here because CompruebaInicio made it before opening the
// update screen.
void IniciandoApp::SalirDeUpdate() {
  ActivaPantalla(pantallaCargando.get());
  callLater("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

// With activarAnuncioAlSalir off the app quits at once. With it on, the quit always waits 0.3, but
// the ad is requested only when the menu is the active screen; from elsewhere only the delay
// remains.
void IniciandoApp::SalirDelJuego() {
  if (!activarAnuncioAlSalir) {
    ExitGame();
    return;
  }
  if (pantallaActivada && pantallaActivada == pantallaMenu) ActivarInterstitialDirect();
  callLater("ExitGame", 0.3f);
}

void IniciandoApp::ExitGame() {
  scene().services().system().quit();
}

void IniciandoApp::ResetApp() {
  PopupAbre(popupReset.get());
}

// Tells which screen a reset starts from: the final win screen first, then the menu, otherwise
// null. The answer is remembered for the current frame, so several handlers of one click agree
// even after the first has changed the screen. For example, in frame 120 the first call finds the
// menu and stores it; Resetea then shows the loading screen; a second call in frame 120 finds
// neither screen and still returns the menu. In frame 121 the same call returns null.
SceneObject* IniciandoApp::PantallaDelReset() {
  std::uint64_t frame = scene().frameCount();
  auto shown = [](const Ref<SceneObject>& o) { return o && o->shown(); };
  SceneObject* ahora = shown(pantallaWinFinal) ? pantallaWinFinal.get()
                       : shown(pantallaMenu)   ? pantallaMenu.get()
                                               : nullptr;
  // Neither screen shown: a reset earlier in this frame may have just left one.
  if (!ahora && frame == frameDelReset_) return pantallaDelReset_;
  // A miss is recorded too: null is stored with the new frame number, which drops the answer of an
  // earlier frame.
  frameDelReset_ = frame;
  pantallaDelReset_ = ahora;
  return ahora;
}

// Does nothing unless the reset starts from the win screen or the menu. The origin must be asked
// for before any ActivaPantalla call below, since those hide the very screens it looks at.
void IniciandoApp::Resetea() {
  SceneObject* desde = PantallaDelReset();
  if (!desde) return;
  // The confirmation popup (and settings under it) close from either screen,
  // or it would stay over the loading screen and the menu.
  mostrar(popupSettingsMenu, false);
  mostrar(popupReset, false);
  if (desde == pantallaMenu.get()) ActivaPantalla(pantallaMenu.get());
  // Puts the stored reward counter back to 1, the value crearPerfil gives a new profile. Lives,
  // coins and jokers are not touched here.
  scene().services().settings().setInt(keyContadorPremio, 1);
  ActivaPantalla(pantallaCargando.get());
  callLater("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

// ------------------------------------------------------------ advertising forwarders

void IniciandoApp::ActivarBanner() {
  // In a scene with no AdSlots instance this and the other three forwarders do nothing, so the
  // navigation methods can call them without a check of their own.
  if (AdSlots* ads = AdSlots::instance) ads->VerPublicidad(1);
}

void IniciandoApp::ActivarInterstitial() {
  if (AdSlots* ads = AdSlots::instance) ads->VerPublicidad(2);
}

void IniciandoApp::ActivarInterstitialDirect() {
  if (AdSlots* ads = AdSlots::instance) ads->ShowInterstitialDirect();
}

void IniciandoApp::DesactivarBanner() {
  if (AdSlots* ads = AdSlots::instance) ads->RemoveBanner();
}

// ------------------------------------------------------------ language and sharing

void IniciandoApp::LenguajeDispositivo() {
  idiomaDispositivo = scene().services().system().deviceLanguage();
}

// Reads the value back after writing it, so idioma holds what the store returns and the comparison
// in eachFrame finds no difference on the next frame.
void IniciandoApp::CambiandoIdioma(std::string idiomaNuevo) {
  scene().services().settings().setText(keyIdioma, idiomaNuevo);
  idioma = scene().services().settings().getText(keyIdioma);
}

// Refreshes the links from the remote tuning, then hands the share data to the button and the
// translated texts to its label. The links come first, so they are updated even when the button or
// label is missing and the method returns early.
void IniciandoApp::CambiaDatosShareGame() {
  if (RemoteTuningSource* origen = RemoteTuningSource::instance) {
    // An empty fetched link would leave the update button opening nothing:
    // the built-in store link stays.
    std::string url = origen->currentTuning().urlUpdate;
    if (!url.empty()) urlUpdate = url;
    urlGameShare = url;
  }
  ShareTarget* s = buttonShare ? buttonShare->get<ShareTarget>() : nullptr;
  if (!s) return;
  s->takeShareData(urlGameShare, imageToShare, textoIdiomaShare);
  Text* etiqueta = textoIdiomaShare.get();
  // The translator component is looked up on the label's own object. Without a label or that
  // component, the share data has been delivered but no text is changed.
  CambiaIdioma* c = etiqueta ? etiqueta->object()->get<CambiaIdioma>() : nullptr;
  if (!c) return;
  // All twenty texts are copied before CambiaTextos is called. The field names change from "text"
  // to "tex" after textPol; both spellings are real members, so a new language must use the name
  // its field is declared with.
  c->textEsp = textEspShare;
  c->textEng = textEngShare;
  c->textChn = textChnShare;
  c->textDeu = textDeuShare;
  c->textFra = textFraShare;
  c->textGre = textGreShare;
  c->textIna = textInaShare;
  c->textIta = textItaShare;
  c->textJpn = textJpnShare;
  c->textKor = textKorShare;
  c->textPol = textPolShare;
  c->texPra = texPraShare;
  c->texPrt = texPrtShare;
  c->texRou = texRouShare;
  c->texRus = texRusShare;
  c->texSwe = texSweShare;
  c->texTha = texThaShare;
  c->texTur = texTurShare;
  c->texTwn = texTwnShare;
  c->texUkr = texUkrShare;
  c->objetoTexto = etiqueta->object();
  // Must come last: called earlier, it would work with the texts and target object set before this
  // copy.
  c->CambiaTextos();
}

// Registers fields and operations under string names. These strings are separate from the C++
// identifiers and need not match them: the method CanjeaComodinTiempo is registered with an
// accented í. Renaming a member in C++ therefore does not call for a new string, and changing a
// string breaks whatever refers to the old one. Methods started through callLater, such as
// ExitGame, appear here under the same names.
void IniciandoApp::describe(Describe<IniciandoApp>& d) {
  d.enumeration<TIPO_CRONOMETRO>(
       {{"ASCENDENTE", TIPO_CRONOMETRO::ASCENDENTE}, {"DESCENDENTE", TIPO_CRONOMETRO::DESCENDENTE}})
      .field<&IniciandoApp::textEspShare>("textEspShare")
      .field<&IniciandoApp::textEngShare>("textEngShare")
      .field<&IniciandoApp::textChnShare>("textChnShare")
      .field<&IniciandoApp::textDeuShare>("textDeuShare")
      .field<&IniciandoApp::textFraShare>("textFraShare")
      .field<&IniciandoApp::textGreShare>("textGreShare")
      .field<&IniciandoApp::textInaShare>("textInaShare")
      .field<&IniciandoApp::textItaShare>("textItaShare")
      .field<&IniciandoApp::textJpnShare>("textJpnShare")
      .field<&IniciandoApp::textKorShare>("textKorShare")
      .field<&IniciandoApp::textPolShare>("textPolShare")
      .field<&IniciandoApp::texPraShare>("texPraShare")
      .field<&IniciandoApp::texPrtShare>("texPrtShare")
      .field<&IniciandoApp::texRouShare>("texRouShare")
      .field<&IniciandoApp::texRusShare>("texRusShare")
      .field<&IniciandoApp::texSweShare>("texSweShare")
      .field<&IniciandoApp::texThaShare>("texThaShare")
      .field<&IniciandoApp::texTurShare>("texTurShare")
      .field<&IniciandoApp::texTwnShare>("texTwnShare")
      .field<&IniciandoApp::numeroMonedas>("numeroMonedas")
      .field<&IniciandoApp::numeroVidas>("numeroVidas")
      .field<&IniciandoApp::comodinTiempoNumero>("comodinTiempoNumero")
      .field<&IniciandoApp::comodinQuitarUnoNumero>("comodinQuitarUnoNumero")
      .field<&IniciandoApp::comodinVerNumero>("comodinVerNumero")
      .field<&IniciandoApp::countPremio>("countPremio")
      .field<&IniciandoApp::idioma>("idioma")
      .field<&IniciandoApp::aceptadaPolitica>("aceptadaPolitica")
      .field<&IniciandoApp::keyComodinTiempo>("keyComodinTiempo")
      .field<&IniciandoApp::keyComodinQuitarUno>("keyComodinQuitarUno")
      .field<&IniciandoApp::keyComodinVer>("keyComodinVer")
      .field<&IniciandoApp::keyVidas>("keyVidas")
      .field<&IniciandoApp::keyMonedas>("keyMonedas")
      .field<&IniciandoApp::keyContadorPremio>("keyContadorPremio")
      .field<&IniciandoApp::keyMusic>("keyMusic")
      .field<&IniciandoApp::keySound>("keySound")
      .field<&IniciandoApp::keyIdioma>("keyIdioma")
      .field<&IniciandoApp::keyPolitica>("keyPolitica")
      .field<&IniciandoApp::valorComodinTiempo>("valorComodinTiempo")
      .field<&IniciandoApp::valorComodinQuitarUno>("valorComodinQuitarUno")
      .field<&IniciandoApp::valorComodinVer>("valorComodinVer")
      .field<&IniciandoApp::rewardComodinTiempo>("rewardComodinTiempo")
      .field<&IniciandoApp::rewardComodinQuitarUno>("rewardComodinQuitarUno")
      .field<&IniciandoApp::rewardComodinVer>("rewardComodinVer")
      .field<&IniciandoApp::valorCorazones>("valorCorazones")
      .field<&IniciandoApp::valorMonedasRewardShop>("valorMonedasRewardShop")
      .field<&IniciandoApp::monedasRecompensaNivel>("monedasRecompensaNivel")
      .field<&IniciandoApp::monedasRecompensaNivelTemp>("monedasRecompensaNivelTemp")
      .field<&IniciandoApp::tiempoExtraComodin>("tiempoExtraComodin")
      .field<&IniciandoApp::tiempoNivel>("tiempoNivel")
      .field<&IniciandoApp::frecuenciaPremioNivel>("frecuenciaPremioNivel")
      .field<&IniciandoApp::pantallasJuego>("pantallasJuego")
      .field<&IniciandoApp::pantallaActivada>("pantallaActivada")
      .field<&IniciandoApp::pantallaLogo>("pantallaLogo")
      .field<&IniciandoApp::pantallaPolitica>("pantallaPolitica")
      .field<&IniciandoApp::PantallaUpdate>("PantallaUpdate")
      .field<&IniciandoApp::pantallaCargando>("pantallaCargando")
      .field<&IniciandoApp::pantallaMenu>("pantallaMenu")
      .field<&IniciandoApp::pantallaJuego>("pantallaJuego")
      .field<&IniciandoApp::pantallaPasoNivel>("pantallaPasoNivel")
      .field<&IniciandoApp::pantallaFalloTarlo>("pantallaFalloTarlo")
      .field<&IniciandoApp::pantallaPerder>("pantallaPerder")
      .field<&IniciandoApp::pantallaWinFinal>("pantallaWinFinal")
      .field<&IniciandoApp::pantallaSettingsMenu>("pantallaSettingsMenu")
      .field<&IniciandoApp::pantallaNiveles>("pantallaNiveles")
      .field<&IniciandoApp::pantallaPasoNivelTarlo>("pantallaPasoNivelTarlo")
      .field<&IniciandoApp::popupSettingsMenu>("popupSettingsMenu")
      .field<&IniciandoApp::popupCortesiaSalir>("popupCortesiaSalir")
      .field<&IniciandoApp::popupReset>("popupReset")
      .field<&IniciandoApp::popupShop>("popupShop")
      .field<&IniciandoApp::popupRecompensaMonedas>("popupRecompensaMonedas")
      .field<&IniciandoApp::popupIdiomas>("popupIdiomas")
      .field<&IniciandoApp::popupAntePartida>("popupAntePartida")
      .field<&IniciandoApp::popupMoreGames>("popupMoreGames")
      .field<&IniciandoApp::popupSinConexionGame>("popupSinConexionGame")
      .field<&IniciandoApp::popupSinConexionShop>("popupSinConexionShop")
      .field<&IniciandoApp::popupCanjear>("popupCanjear")
      .field<&IniciandoApp::tiempoLogo>("tiempoLogo")
      .field<&IniciandoApp::tiempoCargando>("tiempoCargando")
      .field<&IniciandoApp::versionJuegoActual>("versionJuegoActual")
      .field<&IniciandoApp::versionRemote>("versionRemote")
      .field<&IniciandoApp::conectadoAInternet>("conectadoAInternet")
      .field<&IniciandoApp::inicioTerminado>("inicioTerminado")
      .field<&IniciandoApp::activarAnuncioAlSalir>("activarAnuncioAlSalir")
      .field<&IniciandoApp::botonShop>("botonShop")
      .field<&IniciandoApp::textoPrecioMonedasPerder>("textoPrecioMonedasPerder")
      .field<&IniciandoApp::textInfoSinMonedas>("textInfoSinMonedas")
      .field<&IniciandoApp::objetoComodinTiempo>("objetoComodinTiempo")
      .field<&IniciandoApp::objetoComodinQuitarUno>("objetoComodinQuitarUno")
      .field<&IniciandoApp::objetoComodinVer>("objetoComodinVer")
      .field<&IniciandoApp::urlUpdate>("urlUpdate")
      .field<&IniciandoApp::urlPolitic>("urlPolitic")
      .field<&IniciandoApp::modoCronometro>("modoCronometro")
      .field<&IniciandoApp::fill>("fill")
      .field<&IniciandoApp::timerText>("timerText")
      .field<&IniciandoApp::timerFloat>("timerFloat")
      .field<&IniciandoApp::timerInt>("timerInt")
      .field<&IniciandoApp::tiempoEmpieza>("tiempoEmpieza")
      .field<&IniciandoApp::musicSource>("musicSource")
      .field<&IniciandoApp::soundSource>("soundSource")
      .field<&IniciandoApp::musicaEnMenu>("musicaEnMenu")
      .field<&IniciandoApp::musicaEnJuego>("musicaEnJuego")
      .field<&IniciandoApp::sonidoBotonesUi>("sonidoBotonesUi")
      .field<&IniciandoApp::sonidoRecompensa>("sonidoRecompensa")
      .field<&IniciandoApp::sonidoBotonFallo>("sonidoBotonFallo")
      .field<&IniciandoApp::objetoMusicaOn>("objetoMusicaOn")
      .field<&IniciandoApp::objetoMusicaOff>("objetoMusicaOff")
      .field<&IniciandoApp::objetoMusicaOnGame>("objetoMusicaOnGame")
      .field<&IniciandoApp::objetoMusicaOffGame>("objetoMusicaOffGame")
      .field<&IniciandoApp::objetoSonidoOn>("objetoSonidoOn")
      .field<&IniciandoApp::objetoSonidoOff>("objetoSonidoOff")
      .field<&IniciandoApp::botonesMusica>("botonesMusica")
      .field<&IniciandoApp::sinMusica>("sinMusica")
      .field<&IniciandoApp::idiomaDispositivo>("idiomaDispositivo")
      .field<&IniciandoApp::urlGameShare>("urlGameShare")
      .field<&IniciandoApp::buttonShare>("buttonShare")
      .field<&IniciandoApp::imageToShare>("imageToShare")
      .field<&IniciandoApp::textoIdiomaShare>("textoIdiomaShare")
      .field<&IniciandoApp::texUkrShare>("texUkrShare")
      .field<&IniciandoApp::textInfoConMonedas>("textInfoConMonedas")
      .op<&IniciandoApp::ActivaPantalla>("ActivaPantalla")
      .op<&IniciandoApp::DesactivaTodasLasPantallas>("DesactivaTodasLasPantallas")
      .op<&IniciandoApp::PopupAbre>("PopupAbre")
      .op<&IniciandoApp::PopupCierra>("PopupCierra")
      .op<&IniciandoApp::CompruebaConexion>("CompruebaConexion")
      .op<&IniciandoApp::CompruebaPolitica>("CompruebaPolitica")
      .op<&IniciandoApp::CompruebaVersion>("CompruebaVersion")
      .op<&IniciandoApp::CompruebaInicio>("CompruebaInicio")
      .op<&IniciandoApp::AceptaPolitica>("AceptaPolitica")
      .op<&IniciandoApp::TerminosDelServicio>("TerminosDelServicio")
      .op<&IniciandoApp::ApareceMenuPrincipal>("ApareceMenuPrincipal")
      .op<&IniciandoApp::AbreJuegoBase>("AbreJuegoBase")
      .op<&IniciandoApp::SalirDePartida>("SalirDePartida")
      .op<&IniciandoApp::AbrePanelEfectosSonidos>("AbrePanelEfectosSonidos")
      .op<&IniciandoApp::AbreShop>("AbreShop")
      .op<&IniciandoApp::UpdateGame>("UpdateGame")
      .op<&IniciandoApp::SalirDeUpdate>("SalirDeUpdate")
      .op<&IniciandoApp::SalirDelJuego>("SalirDelJuego")
      .op<&IniciandoApp::ExitGame>("ExitGame")
      .op<&IniciandoApp::ResetApp>("ResetApp")
      .op<&IniciandoApp::Resetea>("Resetea")
      .op<&IniciandoApp::ActivarBanner>("ActivarBanner")
      .op<&IniciandoApp::ActivarInterstitial>("ActivarInterstitial")
      .op<&IniciandoApp::ActivarInterstitialDirect>("ActivarInterstitialDirect")
      .op<&IniciandoApp::DesactivarBanner>("DesactivarBanner")
      .op<&IniciandoApp::SuenaSonidoBoton>("SuenaSonidoBoton")
      .op<&IniciandoApp::MusicaMenuSuena>("MusicaMenuSuena")
      .op<&IniciandoApp::MusicaPartidaSuena>("MusicaPartidaSuena")
      .op<&IniciandoApp::PararMusica>("PararMusica")
      .op<&IniciandoApp::MusicaConmutador>("MusicaConmutador")
      .op<&IniciandoApp::SonidoConmutador>("SonidoConmutador")
      .op<&IniciandoApp::LenguajeDispositivo>("LenguajeDispositivo")
      .op<&IniciandoApp::CambiandoIdioma>("CambiandoIdioma")
      .op<&IniciandoApp::CambiaDatosShareGame>("CambiaDatosShareGame")
      .op<&IniciandoApp::ReseteaCronometro>("ReseteaCronometro")
      .op<&IniciandoApp::CanjeaComodinTiempo>("CanjeaComodínTiempo")
      .op<&IniciandoApp::CanjeaComodinQuitarUno>("CanjeaComodínQuitarUno")
      .op<&IniciandoApp::CanjeaComodinVer>("CanjeaComodínVer")
      .op<&IniciandoApp::TextoInformaMonedas>("TextoInformaMonedas");
}

}  // namespace sino
