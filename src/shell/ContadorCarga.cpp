#include "shell/ContadorCarga.h"

#include <algorithm>

#include "common/NumberFormat.h"
#include "common/Vista.h"

namespace sino {

void ContadorCarga::cuenta(bool enCarga, float dt) {
  // One fill per showing of the loading screen: a full bar stays full until
  // the screen is left, rather than dropping to 0 and filling again.
  if (!enCarga) llena = false;
  if (!tiempoEmpieza) {
    if (!enCarga || llena) return;
    resetea();
    tiempoEmpieza = true;
  }
  float total = static_cast<float>(tiempoCargando);
  float bar = 0;
  if (modo == TIPO_CRONOMETRO::ASCENDENTE) {
    timerFloat += dt;
    timerInt -= 1;
    bar = total > 0 ? timerFloat / total : 1;
  } else {
    timerFloat -= dt;
    timerInt -= 1;
    bar = total > 0 ? timerFloat / total : 0;
  }
  if (Image* f = fill.get()) f->fill = bar;
  bool finished = modo == TIPO_CRONOMETRO::ASCENDENTE ? bar >= 1 : bar <= 0;
  // The counter shows progress, 0% to 100%, whichever way the bar runs.
  float progreso = modo == TIPO_CRONOMETRO::ASCENDENTE ? bar : 1 - bar;
  escribe(timerText, formatF0(finished ? 100.0 : std::clamp(progreso, 0.0f, 1.0f) * 100.0) + "%");
  if (finished) {
    llena = enCarga;
    tiempoEmpieza = false;
    timerFloat = total;
    timerInt = tiempoCargando;
  }
}

void ContadorCarga::resetea() {
  tiempoEmpieza = false;
  timerInt = tiempoCargando;
  escribe(timerText, "0%");
  if (modo == TIPO_CRONOMETRO::ASCENDENTE) {
    timerFloat = 0;
    if (Image* f = fill.get()) f->fill = 0;
  } else {
    timerFloat = static_cast<float>(tiempoCargando);
    if (Image* f = fill.get()) f->fill = 1;
  }
}

}  // namespace sino
