// The loading counter that fills the loading screen's bar and its
// percentage while that screen is shown. The app shell and the alternate
// screen controller each hold its fields; this runs them, so both count the
// same way.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"
#include "common/Enumeraciones.h"

namespace sino {

struct ContadorCarga {
  float& timerFloat;
  std::int32_t& timerInt;
  bool& tiempoEmpieza;
  bool& llena;  // the bar filled while the loading screen is still shown
  std::int32_t tiempoCargando;
  TIPO_CRONOMETRO modo;
  const Ref<Image>& fill;
  const Ref<Text>& timerText;

  // One frame of `dt` seconds; `enCarga`: the loading screen is the one shown.
  void cuenta(bool enCarga, float dt);
  // Stopped, empty (or full, counting down) and showing 0%.
  void resetea();
};

}  // namespace sino
