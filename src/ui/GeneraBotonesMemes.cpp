/*
 * Keeps a shuffled list of strips and applies its order to the objects as a separate step, so
 * creation can shuffle before anything is placed.
 */
#include "ui/GeneraBotonesMemes.h"

#include "api/describe.h"
#include "ui/Barajar.h"

namespace sino {

void GeneraBotonesMemes::onCreated() {
  botonesTiras = hijosDe(content.get());
  barajar(botonesTiras, scene().services().system());
}

void GeneraBotonesMemes::beforeFirstFrame() {
  reordenar(botonesTiras);
}

void GeneraBotonesMemes::eachFrame(float) {
  if (!barajarOrden) return;
  BarajarOrdenBotones();
  barajarOrden = false;
}

void GeneraBotonesMemes::BarajarOrdenBotones() {
  // Works on the list gathered at creation; children added to `content` later are not in it.
  barajar(botonesTiras, scene().services().system());
  reordenar(botonesTiras);
}

void GeneraBotonesMemes::describe(Describe<GeneraBotonesMemes>& d) {
  d.field<&GeneraBotonesMemes::botonesTiras>("botonesTiras")
      .field<&GeneraBotonesMemes::barajarOrden>("barajarOrden")
      .field<&GeneraBotonesMemes::content>("content")
      .op<&GeneraBotonesMemes::BarajarOrdenBotones>("BarajarOrdenBotones");
}

}  // namespace sino
