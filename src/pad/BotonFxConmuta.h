// A standalone start/stop button for one clip, with a fill bar over the
// clip's length; the bar's end releases the button and the clip ends by itself.
#pragma once

#include "api/audio.h"
#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class BotonFxConmuta : public Behaviour {
 public:
  static void describe(Describe<BotonFxConmuta>& d);
  Ref<SceneObject> botonSonido;
  SoundClip sonidoFxConmuta;
  Ref<Image> fillSonido;
  Ref<Image> despulsado;
  float time = 0;
  float tiempoSonido = 0;
  bool activaBoton = false;

  void onCreated() override;
  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  void ActivaSonidoFxConmuta();
  void ActivaFill();

 private:
  AudioChannel* canal() const;
  void resetFill();
};

}  // namespace sino
