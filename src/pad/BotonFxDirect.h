// One key of the sound-effects pad: owns a clip and the audio channel that
// plays it, and plays it once, toggles it or loops it by its kind. A fill
// bar runs over the clip's nominal length while the button is active; two
// labels show the kind and the clip's name. Loop pads never stop once
// started: later presses switch them between audible and silent, so pads
// started together stay in step.
#pragma once

#include <string>

#include "api/audio.h"
#include "api/scene.h"
#include "api/ui.h"
#include "pad/Enumeraciones.h"

namespace sino {

class BotonFxDirect : public Behaviour {
 public:
  static void describe(Describe<BotonFxDirect>& d);
  bool quitarTexto1 = false;
  bool quitarTexto2 = false;
  bool quitarIconoSonido = false;
  TIPO_BOTON_FX botonTipo = TIPO_BOTON_FX::NORMAL;
  Ref<SceneObject> botonSonido;
  SoundClip sonidoFxDirect;
  Ref<Image> fillSonido;
  Ref<Image> despulsado;
  Ref<Image> pulsado;
  Ref<Image> reflejo;
  Ref<Text> objetoTexto1;
  Ref<Text> objetoTexto2;
  Ref<Image> iconoSonido;
  Color colorIcono{1, 1, 1, 1};
  bool cambiaNota = false;
  float semitone_offset = 0;
  bool activaBoton = false;
  float time = 0;
  float tiempoSonido = 0;
  std::int32_t estadoPlay = 0;
  bool cambiandoBotones = false;
  bool activadoPad = false;
  bool invierteVolumen = false;
  TIPO_BOTON_FX botonTipoTemporal = TIPO_BOTON_FX::NORMAL;

  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

  void ActivaSonidoFxDirect();
  void CambiaBotonEstetica();
  void CompruebaTextos1();
  void CompruebaTextos2();
  void CambiaBotones();
  void BotonPulsado();
  void BotonDespulsado();
  void DesactivaSonidoFxDirect();
  void DesactivaSonidoPad();
  void ActivaFill();

  // The channel on `botonSonido` (the own object's while that is empty).
  AudioChannel* canal() const;
  // The fill fraction of the bar (0 without a bar).
  float fraccion() const;

 private:
  void resetFill();
  void pasoFill(float dt);
  void escribeTexto(Text* label, const std::string& texto);
  float dt_ = 0;
};

}  // namespace sino
