// The quiz controller's choice of the level to play: the stored level
// reached, a replay of a level below it picked from the level list, the step
// to the next level after an answer, the level buttons' refresh, and the
// reset of progress with the progress bars.
#include "api/saturating.h"
#include "api/settings.h"
#include "api/system.h"
#include "quiz/ActualizaFillLevels.h"
#include "quiz/LevelConfig.h"
#include "quiz/MotorJuego.h"
#include "shell/IniciandoApp.h"

namespace sino {

void MotorJuego::PulsaBotonModo() {
  Button* b = botonModoJuegoPulsado.get();
  if (!b) return;
  pulsandoBotonModo = true;
  b->onPress.run();
  pulsandoBotonModo = false;
}

std::int32_t MotorJuego::storedLevel() {
  SettingsStore& store = scene().services().settings();
  std::int32_t stored = store.getInt(keyLevelTarlo);
  if (stored >= 1) return stored;
  // Levels count from 1: a lower one would leave Play without a level and
  // the list without a progress.
  logWarning("stored level " + std::to_string(stored) + " under \"" + keyLevelTarlo +
             "\" is below 1; it is read as 1");
  store.setInt(keyLevelTarlo, 1);
  return 1;
}

std::int32_t MotorJuego::NivelAJugar() {
  std::int32_t guardado = storedLevel();
  if (nivelRepetido >= guardado) nivelRepetido = 0;
  return nivelRepetido > 0 ? nivelRepetido : guardado;
}

void MotorJuego::AvanzaNivel() {
  // Called a second after the verdict; the player may have left since. A
  // replay they left has nothing to keep, and a level they left starts
  // next time with its popup, like any level started from the menu.
  bool seQuedo = JuegoEmpezado;
  if (!seQuedo && nivelJugadoEsRepetido) return;
  numeroNivelActivo = numeroNivelTarlo;
  if (nivelJugadoEsRepetido) {
    nivelRepetido = sumaSaturada(numeroNivelTarlo, 1);
    numeroNivelTarlo = NivelAJugar();
  } else {
    numeroNivelTarlo = sumaSaturada(numeroNivelTarlo, 1);
    scene().services().settings().setInt(keyLevelTarlo, numeroNivelTarlo);
  }
  if (seQuedo) numeroNivelTemporal = numeroNivelTarlo;
}

void MotorJuego::BotonModoJuegoPulsado(SceneObject* boton) {
  // The button of a level already starting stays the one that goes on.
  if (levelStarting_) return;
  botonModoJuegoPulsado = boton ? boton->get<Button>() : nullptr;
  // The menu's play buttons play on from the level reached.
  nivelRepetido = 0;
}

void MotorJuego::CompruebaNiveles() {
  for (auto& objeto : botonesNiveles)
    if (SceneObject* o = objeto.get())
      if (LevelConfig* config = o->get<LevelConfig>()) config->ConfiguraBotonNivel();
}

void MotorJuego::ReseteaBarrasDeNivel(bool desdeMenu) {
  SettingsStore& store = scene().services().settings();
  activaFills = false;
  for (auto& ref : sliderLevels) {
    ActualizaFillLevels* barra = ref.get();
    if (!barra) continue;
    if (!barra->fill) barra->fill = barra->object();
    escribeBarra(barra->fill.get(), 0);
    if (desdeMenu)
      barra->numeroNivelTemporal = store.getInt(claveNivelDeFill(barra->tipoFill));
    else if (barra->tipoFill == TIPO_FILL::BRELOKAN)
      barra->numeroNivelTemporal = store.getInt(keyLevelTarlo);
    // Written anew on the next frame.
    barra->puedeCambiar = false;
  }
  if (!sliderLevels.empty()) activaFills = true;
  // The level to play starts again from what the reset stored, and the level
  // list shows it at once rather than at the next level start.
  numeroNivelTarlo = store.getInt(keyLevelTarlo);
  CompruebaNiveles();
}

void MotorJuego::Resetea() {
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  SettingsStore& store = scene().services().settings();
  SceneObject* desde = app->PantallaDelReset();
  if (desde && desde == app->pantallaWinFinal.get()) {
    store.setInt(keyLevelTarlo, 1);
    store.setInt(app->keyContadorPremio, 1);
    ReseteaBarrasDeNivel(false);
    // The final win's music ends with its screen.
    app->MusicaMenuSuena();
    app->ActivaPantalla(app->pantallaCargando.get());
    callLater("ApareceMenuPrincipal", static_cast<float>(app->tiempoCargando));
  } else if (desde && desde == app->pantallaMenu.get()) {
    app->PopupCierra(app->popupSettingsMenu.get());
    app->PopupCierra(app->popupReset.get());
    app->ActivaPantalla(app->pantallaMenu.get());
    store.setInt(keyLevelTarlo, 1);
    store.setInt(app->keyContadorPremio, 1);
    ReseteaBarrasDeNivel(true);
    app->SalirDeUpdate();
  }
}

}  // namespace sino
