#include "services/BotonReward.h"

#include "platform/settings.h"
#include "quiz/Cronometro.h"
#include "quiz/MotorJuego.h"
#include "services/AdScript.h"
#include "shell/IniciandoApp.h"

namespace sino {

std::string BotonReward::claveEfectiva() const {
  if (!keyRewardBoton.empty() || !gameObject()) return keyRewardBoton;
  return gameObject()->name();
}

void BotonReward::Start() {
  if (keyRewardBoton.empty()) keyRewardBoton = gameObject()->name();
  SettingsStore& store = settings();
  if (!store.HasKey(keyRewardBoton)) store.SetInt(keyRewardBoton, 0);
  std::int32_t v = store.GetInt(keyRewardBoton);
  if (v == 0) haRecompensado = false;
  else if (v == 1) haRecompensado = true;
  if (haRecompensado && tipoReward == REWARD::UNA_VEZ) quitaIcono();
}

void BotonReward::Update() {
  if (!quitarIconoReward && haRecompensado && tipoReward == REWARD::UNA_VEZ) quitaIcono();
}

void BotonReward::quitaIcono() {
  if (GameObject* icono = iconoReward.get()) icono->SetActive(false);
  quitarIconoReward = true;
}

void BotonReward::CompruebaBoton() {
  IniciandoApp* app = IniciandoApp::instance;
  if (app && !app->conectadoAInternet) {
    MotorJuego* motor = MotorJuego::instance;
    if (motor && motor->esJuegoPorTiempo && motor->JuegoEmpezado)
      if (Cronometro* crono = motor->cronoNivel.get()) crono->gameObject()->SetActive(false);
    app->PopupAbre(app->popupSinConexionGame.get());
    return;
  }
  if (!haRecompensado) {
    AdScript* ads = AdScript::instance;
    if (!ads) return;
    ads->botonRewardTemporal = gameObject();
    ads->keyBotonTemporal = keyRewardBoton;
    ads->ShowRewardedVideo();
    return;
  }
  AccionBotonDesbloqueado.Invoke();
}

}  // namespace sino
