// Enumerations of the sound-effects pad.
#pragma once

#include <cstdint>

namespace sino {

// What a press of an effect button does.
enum class TIPO_BOTON_FX : std::int32_t { NORMAL = 0, CONMUTA = 1, LOOP = 2, LOOP_PAD = 3 };
// The kind an entry of a panel asks for; the same numbers as TIPO_BOTON_FX.
enum class BOTON_FX_TIPO : std::int32_t {
  TIPO_NORMAL = 0,
  TIPO_CONMUTA = 1,
  TIPO_LOOP = 2,
  TIPO_LOOP_PAD = 3
};
// The colour family of a pad button.
enum class COLOR_BOTON : std::int32_t {
  AMARILLO = 0,
  AZUL = 1,
  NARANJA = 2,
  ROSA = 3,
  VERDE = 4,
  VIOLETA = 5
};

}  // namespace sino
