// The level timer of timed play: counts the level time, shows the seconds
// and a bar, raises the hint hand at 7 seconds and lowers it at 2, pauses
// for the time joker, and raises `tiempoTerminado` when the time is over.
#pragma once

#include <cstdint>

#include "api/audio.h"
#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"

namespace sino {

class Cronometro : public Behaviour {
 public:
  static void describe(Describe<Cronometro>& d);
  Ref<SceneObject> manoTiempo;
  bool activarMano = false;
  TIPO_CRONOMETRO modoCronometro = TIPO_CRONOMETRO::DESCENDENTE;
  Ref<Slider> fill;
  Picture spriteFillOn;
  Picture spriteFillPause;
  std::int32_t tiempoCargando = 15;
  bool tiempoTerminado = false;
  bool tiempoEmpieza = false;
  Ref<Text> timerText;
  bool puedeEmpezar = false;
  bool pausarTiempo = false;
  Ref<SceneObject> objetoPausa;
  Ref<SceneObject> objetofxPausa;
  Ref<Text> timerPauseText;
  Ref<Image> fillImage;
  SoundClip sonidoCronometro;
  bool activadoCrono = false;
  std::int32_t tiempoextra = 4;
  float cronoPause = 0;
  float tiempoPausaTemp = 0;
  Ref<SceneObject> comodinTiempoOn;
  Ref<SceneObject> comodinTiempoOff;

  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

  // "Resetet": the layout's spelling, kept; the plain word is "Reset".
  void ResetetValues();
  void Stop();
  void PausaEmpieza();
  void PausaCrono();
  void ResetPauseDefault();
  void AgotadoTiempo() {}

  float timerFloatValue() const { return timerFloat; }

 private:
  void finDelTiempo();
  void pictureOfBar(const Picture& p);
  void muestraSinPausa();
  void stopChannel();
  std::int32_t timerInt = 0;
  float timerFloat = 0;
  float frameTime_ = 0;  // the latest frame's length, for the pause that counts per frame
};

}  // namespace sino
