// Leaving a level: back to the menu from the level in play or from the
// game-over screen, the level's state cleared, and the return from the
// no-connection popup.
#include "common/Vista.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"

namespace sino {

// Leaves a level in play for the menu. JuegoEmpezado goes false before the menu opens; Pierde and
// CierraPopupSinConexion read it, so a late wrong-answer verdict does not pull the player off the
// menu.
void MotorJuego::SalirDePartida() {
  IniciandoApp* app = IniciandoApp::instance;
  Cronometro* crono = cronoNivel.get();
  mostrar(manoTiempo, false);
  if (crono) crono->activarMano = false;
  botonModoJuegoPulsado = nullptr;
  nivelRepetido = 0;
  ResetBotonesIncorrectos();
  numeroNivelTemporal = 0;
  // The label returns to the full level time in white, so the interrupted count does not stay on
  // it.
  if (crono && crono->timerText && app) {
    crono->timerText->text = std::to_string(app->tiempoNivel);
    crono->timerText->color = {1, 1, 1, 1};
  }
  if (esJuegoPorTiempo && crono) {
    crono->setEnabled(false);
    // tiempoEmpieza must be read here, before it is cleared below: the interstitial is asked for
    // only if the timed count had begun.
    if (crono->tiempoEmpieza) ActivarInterstitialDirect();
  }
  if (app) app->MusicaMenuSuena();
  if (esJuegoPorTiempo && crono) crono->tiempoEmpieza = false;
  ReseteaPartida();
  if (esJuegoPorTiempo && crono) crono->object()->show();
  JuegoEmpezado = false;
  if (app) app->ActivaPantalla(app->pantallaMenu.get());
}

// Here the interstitial does not depend on tiempoEmpieza: timed mode always asks for it, after the
// menu is up.
void MotorJuego::SalirDePerder() {
  IniciandoApp* app = IniciandoApp::instance;
  Cronometro* crono = cronoNivel.get();
  if (crono) {
    mostrar(crono->manoTiempo, false);
    crono->activarMano = false;
  }
  botonModoJuegoPulsado = nullptr;
  nivelRepetido = 0;
  ResetBotonesIncorrectos();
  numeroNivelTemporal = 0;
  ReseteaPartida();
  if (esJuegoPorTiempo) {
    if (crono) {
      crono->object()->show();
      crono->setEnabled(false);
    }
    if (app) app->ActivaPantalla(app->pantallaMenu.get());
    ActivarInterstitialDirect();
  } else if (app) {
    app->ActivaPantalla(app->pantallaMenu.get());
  }
  if (app) app->MusicaMenuSuena();
  CompruebaNiveles();
}

// Shared by both exits. With botonPulsado null, CompruebaCorrecto returns at once, so no answer is
// judged after the view is gone.
void MotorJuego::ReseteaPartida() {
  iconosJuego.clear();
  botonJuego.clear();
  if (SceneObject* vista = preguntaActiva.get()) scene().destroyNow(vista);
  botonCorrecto = nullptr;
  botonPulsado = nullptr;
}

void MotorJuego::CierraPopupSinConexion() {
  IniciandoApp* app = IniciandoApp::instance;
  if (app) app->PopupCierra(app->popupSinConexionGame.get());
  // Only a timed level still in play gets its chronometer back.
  if (JuegoEmpezado && esJuegoPorTiempo)
    if (Cronometro* crono = cronoNivel.get()) crono->object()->show();
}

}  // namespace sino
