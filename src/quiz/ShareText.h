// A companion of the share view: its answer text and icons; it has no
// behaviour of its own.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class ShareText : public Behaviour {
 public:
  static void describe(Describe<ShareText>& d);
  Ref<Text> textoRespuestaBoton;
  Ref<SceneObject> iconoJuego;
  Ref<SceneObject> iconoShare;
  Ref<SceneObject> objetoManeger;  // the layout's spelling of "objetoManager"
  std::int32_t estadoPantallaPartida = 0;
};

}  // namespace sino
