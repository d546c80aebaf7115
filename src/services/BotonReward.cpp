/*
 * Decides what a press on a reward button does: offline popup, rewarded video or the unlocked
 * action. The first frame settles the key and loads the stored state; after that eachFrame watches
 * haRecompensado so that the icon goes once a reward has been recorded on the button. A press that
 * needs a video leaves the button and its key with the ad object.
 */
#include "services/BotonReward.h"

#include "api/describe.h"
#include "api/settings.h"
#include "services/AdScript.h"
#include "shell/IniciandoApp.h"
#include "shell/QuizControl.h"

namespace sino {

std::string BotonReward::claveEfectiva() const {
  if (!keyRewardBoton.empty() || !object()) return keyRewardBoton;
  return object()->name();
}

void BotonReward::beforeFirstFrame() {
  // The name becomes the store key, so renaming an object that has no explicit key loses its saved
  // unlock.
  if (keyRewardBoton.empty()) keyRewardBoton = object()->name();
  SettingsStore& store = scene().services().settings();
  if (!store.has(keyRewardBoton)) store.setInt(keyRewardBoton, 0);
  std::int32_t v = store.getInt(keyRewardBoton);
  // Any stored value other than 0 or 1 leaves haRecompensado as the layout set it.
  if (v == 0)
    haRecompensado = false;
  else if (v == 1)
    haRecompensado = true;
  if (haRecompensado && tipoReward == REWARD::UNA_VEZ) quitaIcono();
}

void BotonReward::eachFrame(float) {
  // quitarIconoReward makes this run once; a MUCHAS button keeps its icon.
  if (!quitarIconoReward && haRecompensado && tipoReward == REWARD::UNA_VEZ) quitaIcono();
}

void BotonReward::quitaIcono() {
  if (SceneObject* icono = iconoReward.get()) icono->hide();
  quitarIconoReward = true;
}

void BotonReward::CompruebaBoton() {
  IniciandoApp* app = IniciandoApp::instance;
  // With no app object the connection counts as present and the press goes on.
  if (app && !app->conectadoAInternet) {
    if (QuizControl* partida = QuizControl::instance) partida->hideClockWhileOffline();
    app->PopupAbre(app->popupSinConexionGame.get());
    return;
  }
  if (!haRecompensado) {
    AdScript* ads = AdScript::instance;
    if (!ads) return;
    // The button and key must be in place before the video is asked for, since the reward is
    // matched to them.
    ads->botonRewardTemporal = object();
    ads->keyBotonTemporal = keyRewardBoton;
    ads->ShowRewardedVideo();
    return;
  }
  AccionBotonDesbloqueado.run();
}

void BotonReward::describe(Describe<BotonReward>& d) {
  d.enumeration<REWARD>({{"UNA_VEZ", REWARD::UNA_VEZ}, {"MUCHAS", REWARD::MUCHAS}})
      .field<&BotonReward::tipoReward>("tipoReward")
      .field<&BotonReward::haRecompensado>("haRecompensado")
      .field<&BotonReward::keyRewardBoton>("keyRewardBoton")
      .field<&BotonReward::iconoReward>("iconoReward")
      .field<&BotonReward::quitarIconoReward>("quitarIconoReward")
      .field<&BotonReward::AccionBotonDesbloqueado>("AccionBotonDesbloqueado")
      .op<&BotonReward::CompruebaBoton>("CompruebaBoton");
}

}  // namespace sino
