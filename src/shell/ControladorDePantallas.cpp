/*
 * Moves the game between screens, showing one at a time: ActivaPantalla hides everything in
 * `pantallasJuego`, then shows the screen asked for. Start-up runs through delayed calls, from the
 * logo to the consent, update or loading screen and on to the menu. Lives, level, coins and
 * language live in the settings store, and the fields here are copies for display. Consent is
 * shared with IniciandoApp, advertising goes through AdSlots, and ContadorCarga runs the loading
 * bar on this object's fields.
 */
#include "shell/ControladorDePantallas.h"

#include "api/describe.h"
#include "api/settings.h"
#include "api/system.h"
#include "common/Vista.h"
#include "shell/AdSlots.h"
#include "shell/ContadorCarga.h"
#include "shell/IniciandoApp.h"

namespace sino {

// ------------------------------------------------------------ creation, first frame, per frame

void ControladorDePantallas::onCreated() {
  versionJuegoActual = scene().services().system().appVersion();
  SettingsStore& store = scene().services().settings();
  // Defaults are written only where the key is missing, here and below, so a returning player's
  // level, lives, language and sound choices survive.
  if (!store.has(keyLevel)) store.setInt(keyLevel, 1);
  if (!store.has(keyVidas)) store.setInt(keyVidas, 3);
  // The coins of a new player are the app shell's to give: this controller
  // may be created before it, and writing its own 0 here would start the
  // player with no coins.
  if (store.has(keyMonedas)) {
    numeroMonedas = store.getInt(keyMonedas);
    escribe(textoNumeroMonedas, std::to_string(numeroMonedas));
  }
  if (!store.has(keyIdioma)) store.setText(keyIdioma, scene().services().system().deviceLanguage());
  if (!store.has(keyMusic)) store.setInt(keyMusic, 1);
  if (!store.has(keySound)) store.setInt(keySound, 1);
  // Null hides every listed screen until beforeFirstFrame shows the logo.
  ActivaPantalla(nullptr);
}

void ControladorDePantallas::beforeFirstFrame() {
  idioma = scene().services().settings().getText(keyIdioma);
  // Starting values only: unless `tiempoEmpieza` is already set, the counter resets them to suit
  // its direction when the loading screen first appears.
  timerFloat = static_cast<float>(tiempoCargando);
  timerInt_ = tiempoCargando;
  escribe(timerText, "0%");
  ActivaPantalla(pantallaLogo.get());
  // callLater takes the method by name, here and below, so renaming a method means changing these
  // strings too.
  callLater("CompruebaInicio", tiempoLogo);
  DesactivarBanner();
}

void ControladorDePantallas::eachFrame(float dt) {
  std::string stored = scene().services().settings().getText(keyIdioma);
  // Follows changes stored by others. The flag button writes under claveIdioma(), so its changes
  // are seen here only while that key equals `keyIdioma`.
  if (stored != idioma) idioma = stored;
  // The first test matters when both references are empty: they would compare equal and the bar
  // would run with no screen shown.
  contadorCarga().cuenta(pantallaActivada && pantallaActivada == pantallaCargando, dt);
}

// Built anew for each call. It holds references to these fields, so the count itself is kept here
// between frames, and the result must not outlive this object. The values go by position and have
// to follow the member order of ContadorCarga.
ContadorCarga ControladorDePantallas::contadorCarga() {
  return {timerFloat, timerInt_, tiempoEmpieza, cargaLlena_, tiempoCargando, modoCronometro, fill, timerText};
}

void ControladorDePantallas::ReseteaCronometro() {
  contadorCarga().resetea();
}

// ------------------------------------------------------------ screens

void ControladorDePantallas::ActivaPantalla(SceneObject* pantalla) {
  // Hiding comes first so that a screen asked for again ends up shown. A screen has to be listed
  // in `pantallasJuego`, or the next change will leave it visible beneath the new one.
  // `pantallaActivada` changes only when a screen is really given; null leaves it as it was.
  DesactivaTodasLasPantallas();
  if (!pantalla) {
    DesactivaTodasLasPantallas();
    return;
  }
  pantalla->show();
  pantallaActivada = pantalla;
}

void ControladorDePantallas::DesactivaTodasLasPantallas() {
  for (auto& p : pantallasJuego) mostrar(p, false);
}

// ------------------------------------------------------------ start-up

void ControladorDePantallas::muestraNumeros() {
  // Reads everything again instead of trusting the fields: coins may have been stored after
  // onCreated ran, when this object was created before the shell.
  SettingsStore& store = scene().services().settings();
  numeroVidas = store.getInt(keyVidas);
  numeroNivel = store.getInt(keyLevel);
  numeroMonedas = store.getInt(keyMonedas);
  escribe(textoNumeroVidas, std::to_string(numeroVidas));
  escribe(textoNumeroNivel, std::to_string(numeroNivel));
  escribe(textoNumeroMonedas, std::to_string(numeroMonedas));
}

void ControladorDePantallas::CompruebaInicio() {
  // With no remote version known, the own version stands in for it, so the comparison in
  // trasConsentimiento finds no update.
  if (versionRemote.empty()) versionRemote = versionJuegoActual;
  muestraNumeros();
  // The consent is the app shell's; without one, the stored answer.
  IniciandoApp* app = IniciandoApp::instance;
  // The shell's flag wins over the stored answer whenever a shell exists. Only a stored 1 counts
  // as accepted.
  bool aceptada = app ? app->aceptadaPolitica : scene().services().settings().getInt(keyPolitica) == 1;
  if (!aceptada)
    ActivaPantalla(pantallaPolitica.get());
  else
    trasConsentimiento();
}

void ControladorDePantallas::trasConsentimiento() {
  // Any difference counts, not just a newer version: "1.2" against "1.3" opens the update screen,
  // and so does "1.2" against "1.1".
  if (versionJuegoActual != versionRemote) {
    ActivaPantalla(PantallaUpdate.get());
    return;
  }
  ActivaPantalla(pantallaCargando.get());
  // The same duration drives the loading bar, so the menu arrives at about the time the bar fills.
  callLater("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

void ControladorDePantallas::AceptaPolitica() {
  scene().services().settings().setInt(keyPolitica, 1);
  // The store alone is not enough: CompruebaInicio asks the shell's flag first and would show the
  // consent screen again.
  if (IniciandoApp* app = IniciandoApp::instance) app->aceptadaPolitica = true;
  trasConsentimiento();
}

void ControladorDePantallas::CambiandoIdioma(std::string nombre) {
  scene().services().settings().setText(keyIdioma, nombre);
  // Read back at once, so `idioma` is right before the next frame's check.
  idioma = scene().services().settings().getText(keyIdioma);
}

// ------------------------------------------------------------ navigation and exits

void ControladorDePantallas::ExitGame() {
  scene().services().system().quit();
}

void ControladorDePantallas::TerminosDelServicio() {
  scene().services().system().openLink(urlPolitic);
}

// Carries on without updating. It goes straight to the loading screen because trasConsentimiento
// would find the versions still different and return to the update screen.
void ControladorDePantallas::SalirDeUpdate() {
  ActivaPantalla(pantallaCargando.get());
  callLater("ApareceMenuPrincipal", static_cast<float>(tiempoCargando));
}

void ControladorDePantallas::UpdateGame() {
  scene().services().system().openLink(urlUpdate);
  // The game quits a little after handing over the link, whether or not the player goes on to
  // update.
  callLater("ExitGame", tiempoEntrePantallas);
}

void ControladorDePantallas::ApareceMenuPrincipal() {
  ActivaPantalla(pantallaMenu.get());
  // The banner is asked for after the menu is already up, `tiempoEntrePantallas` seconds later.
  callLater("ActivarBanner", tiempoEntrePantallas);
}

void ControladorDePantallas::EntraEnPartida() {
  // The present screen stays up during the delay; the game screen replaces it when the call fires.
  callLater("AbrePantallaJuego", tiempoEmpiezaPartida);
}

void ControladorDePantallas::AbrePantallaJuego() {
  ActivaPantalla(pantallaJuego.get());
}

void ControladorDePantallas::SalirDeLaApp() {
  // The interstitial is asked for only when leaving from the menu. Quitting follows after 0.3
  // seconds from any screen, and does not wait for the advertisement.
  if (pantallaActivada && pantallaActivada == pantallaMenu)
    if (AdSlots* ads = AdSlots::instance) ads->ShowInterstitialDirect();
  callLater("ExitGame", 0.3f);
}

void ControladorDePantallas::ReseteaPartida() {}

void ControladorDePantallas::EntrarEnTienda() {
  ActivaPantalla(pantallaShop.get());
}

void ControladorDePantallas::SalirDeTienda() {
  ActivaPantalla(pantallaMenu.get());
}

void ControladorDePantallas::SalirDeWinFinal() {
  ActivaPantalla(pantallaMenu.get());
}

void ControladorDePantallas::SalirDeSettings() {
  ActivaPantalla(pantallaMenu.get());
}

void ControladorDePantallas::EntrarEnSettings() {
  ActivaPantalla(pantallaSettings.get());
}

// Leaving the losing screen goes back to the game screen, unlike the other exits nearby, which
// lead to the menu.
void ControladorDePantallas::SalirDePerder() {
  ActivaPantalla(pantallaJuego.get());
}

void ControladorDePantallas::SalirDePartida() {
  ActivaPantalla(pantallaMenu.get());
}

void ControladorDePantallas::HasPerdido() {
  ActivaPantalla(pantallaPerder.get());
}

void ControladorDePantallas::SubeDeNivel() {
  ActivaPantalla(pantallaPasoNivel.get());
}

void ControladorDePantallas::AbreWinFinal() {
  ActivaPantalla(pantallaWinFinal.get());
}

// ------------------------------------------------------------ advertising

void ControladorDePantallas::ActivarInterstitial() {
  // This is the counted interstitial; SalirDeLaApp asks for the direct one instead. With no
  // advertising object these three calls do nothing.
  if (AdSlots* ads = AdSlots::instance) ads->VerPublicidad(2);
}

void ControladorDePantallas::ActivarBanner() {
  if (AdSlots* ads = AdSlots::instance) ads->VerPublicidad(1);
}

void ControladorDePantallas::DesactivarBanner() {
  if (AdSlots* ads = AdSlots::instance) ads->RemoveBanner();
}

// Chooses the advertisement by the screen last activated: a banner for the game, menu, losing,
// final win and update screens, an interstitial for loading and level passed. The logo and consent
// screens return early, and settings and shop match no branch, so none of these four asks for
// anything.
void ControladorDePantallas::CompruebaPubliPantalla() {
  SceneObject* p = pantallaActivada.get();
  if (!p) return;
  // An unset screen reference matches nothing, so a layout may leave screens out.
  auto es = [p](const Ref<SceneObject>& s) { return s && s.get() == p; };
  if (es(pantallaLogo) || es(pantallaPolitica)) return;
  if (es(pantallaJuego) || es(pantallaMenu) || es(pantallaPerder) || es(pantallaWinFinal) ||
      es(PantallaUpdate))
    ActivarBanner();
  else if (es(pantallaCargando) || es(pantallaPasoNivel))
    ActivarInterstitial();
}

// The methods started through callLater are all registered here as operations under the same names
// those calls use, for example "ExitGame" and "ActivarBanner".
void ControladorDePantallas::describe(Describe<ControladorDePantallas>& d) {
  // TIPO_CRONOMETRO's names are described with the app shell.
  d.field<&ControladorDePantallas::pantallaActivada>("pantallaActivada")
      .field<&ControladorDePantallas::pantallasJuego>("pantallasJuego")
      .field<&ControladorDePantallas::pantallaLogo>("pantallaLogo")
      .field<&ControladorDePantallas::pantallaPolitica>("pantallaPolitica")
      .field<&ControladorDePantallas::PantallaUpdate>("PantallaUpdate")
      .field<&ControladorDePantallas::pantallaMenu>("pantallaMenu")
      .field<&ControladorDePantallas::pantallaCargando>("pantallaCargando")
      .field<&ControladorDePantallas::pantallaJuego>("pantallaJuego")
      .field<&ControladorDePantallas::pantallaPasoNivel>("pantallaPasoNivel")
      .field<&ControladorDePantallas::pantallaPerder>("pantallaPerder")
      .field<&ControladorDePantallas::pantallaWinFinal>("pantallaWinFinal")
      .field<&ControladorDePantallas::pantallaSettings>("pantallaSettings")
      .field<&ControladorDePantallas::pantallaShop>("pantallaShop")
      .field<&ControladorDePantallas::urlUpdate>("urlUpdate")
      .field<&ControladorDePantallas::urlPolitic>("urlPolitic")
      .field<&ControladorDePantallas::modoCronometro>("modoCronometro")
      .field<&ControladorDePantallas::fill>("fill")
      .field<&ControladorDePantallas::timerText>("timerText")
      .field<&ControladorDePantallas::timerFloat>("timerFloat")
      .field<&ControladorDePantallas::tiempoEmpieza>("tiempoEmpieza")
      .field<&ControladorDePantallas::tiempoCargando>("tiempoCargando")
      .field<&ControladorDePantallas::tiempoLogo>("tiempoLogo")
      .field<&ControladorDePantallas::versionJuegoActual>("versionJuegoActual")
      .field<&ControladorDePantallas::versionRemote>("versionRemote")
      .field<&ControladorDePantallas::idioma>("idioma")
      .field<&ControladorDePantallas::numeroVidas>("numeroVidas")
      .field<&ControladorDePantallas::numeroNivel>("numeroNivel")
      .field<&ControladorDePantallas::numeroMonedas>("numeroMonedas")
      .field<&ControladorDePantallas::textoNumeroVidas>("textoNumeroVidas")
      .field<&ControladorDePantallas::textoNumeroNivel>("textoNumeroNivel")
      .field<&ControladorDePantallas::textoNumeroMonedas>("textoNumeroMonedas")
      .field<&ControladorDePantallas::tiempoEntrePantallas>("tiempoEntrePantallas")
      .field<&ControladorDePantallas::tiempoEmpiezaPartida>("tiempoEmpiezaPartida")
      .field<&ControladorDePantallas::keyIdioma>("keyIdioma")
      .field<&ControladorDePantallas::keyMusic>("keyMusic")
      .field<&ControladorDePantallas::keySound>("keySound")
      .field<&ControladorDePantallas::keyLevel>("keyLevel")
      .field<&ControladorDePantallas::keyVidas>("keyVidas")
      .field<&ControladorDePantallas::keyMonedas>("keyMonedas")
      .field<&ControladorDePantallas::keyPolitica>("keyPolitica")
      .op<&ControladorDePantallas::ActivaPantalla>("ActivaPantalla")
      .op<&ControladorDePantallas::DesactivaTodasLasPantallas>("DesactivaTodasLasPantallas")
      .op<&ControladorDePantallas::CompruebaInicio>("CompruebaInicio")
      .op<&ControladorDePantallas::AceptaPolitica>("AceptaPolitica")
      .op<&ControladorDePantallas::CambiandoIdioma>("CambiandoIdioma")
      .op<&ControladorDePantallas::ReseteaCronometro>("ReseteaCronometro")
      .op<&ControladorDePantallas::ExitGame>("ExitGame")
      .op<&ControladorDePantallas::TerminosDelServicio>("TerminosDelServicio")
      .op<&ControladorDePantallas::SalirDeUpdate>("SalirDeUpdate")
      .op<&ControladorDePantallas::UpdateGame>("UpdateGame")
      .op<&ControladorDePantallas::ApareceMenuPrincipal>("ApareceMenuPrincipal")
      .op<&ControladorDePantallas::EntraEnPartida>("EntraEnPartida")
      .op<&ControladorDePantallas::AbrePantallaJuego>("AbrePantallaJuego")
      .op<&ControladorDePantallas::SalirDeLaApp>("SalirDeLaApp")
      .op<&ControladorDePantallas::ReseteaPartida>("ReseteaPartida")
      .op<&ControladorDePantallas::EntrarEnTienda>("EntrarEnTienda")
      .op<&ControladorDePantallas::SalirDeTienda>("SalirDeTienda")
      .op<&ControladorDePantallas::SalirDeWinFinal>("SalirDeWinFinal")
      .op<&ControladorDePantallas::SalirDeSettings>("SalirDeSettings")
      .op<&ControladorDePantallas::EntrarEnSettings>("EntrarEnSettings")
      .op<&ControladorDePantallas::SalirDePerder>("SalirDePerder")
      .op<&ControladorDePantallas::SalirDePartida>("SalirDePartida")
      .op<&ControladorDePantallas::HasPerdido>("HasPerdido")
      .op<&ControladorDePantallas::SubeDeNivel>("SubeDeNivel")
      .op<&ControladorDePantallas::AbreWinFinal>("AbreWinFinal")
      .op<&ControladorDePantallas::ActivarInterstitial>("ActivarInterstitial")
      .op<&ControladorDePantallas::ActivarBanner>("ActivarBanner")
      .op<&ControladorDePantallas::DesactivarBanner>("DesactivarBanner")
      .op<&ControladorDePantallas::CompruebaPubliPantalla>("CompruebaPubliPantalla");
}

}  // namespace sino
