// An answer button of a level: hands its press to the quiz controller.
#pragma once

#include <cstdint>
#include <string>

#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class BotonJuego : public Behaviour {
 public:
  static void describe(Describe<BotonJuego>& d);
  std::string idBoton;
  std::int32_t nivelBoton = 0;
  bool muerto = false;
  Ref<SceneObject> objetoMarcado;
  Ref<Text> objetoTexto;
  Ref<Image> objetoIcono;
  Picture spriteIcono;
  bool esElCorrecto = false;
  bool haPulsado = false;
  bool iconoEsBoton = true;
  bool yaHasPulsadoEsteBoton = false;
  // A tick shown on the right answer once the answer is judged; may be absent.
  Ref<SceneObject> objetoAcierto;

  void AccionPulsar();
  void OnPointerEnter();
  void OnPointerExit() {}
  void InitButtonSettingsImage(const Picture& picture);
};

}  // namespace sino
