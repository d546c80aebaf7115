/*
 * Two flags drive the shuffle: `barajarOrden` asks for it and `barajado` records that one was
 * done. After the first shuffle the next eachFrame finds both set, shuffles again and clears
 * `barajarOrden`, so later frames do nothing.
 */
#include "ui/BarajaBotones.h"

#include "api/describe.h"
#include "api/settings.h"
#include "ui/Barajar.h"

namespace sino {

namespace {
const char* const kCountStart = "CountStart";
}

void BarajaBotones::onCreated() {
  countStart = scene().services().settings().getInt(kCountStart, 0);
}

void BarajaBotones::beforeFirstFrame() {
  if (barajarOrden) {
    if (tiempoEmpiezaBarajar <= 0)
      BarajarOrdenBotones();
    else
      callLater("BarajarOrdenBotones", tiempoEmpiezaBarajar);
  }
  // Read again after the branch above: an immediate shuffle judges by the value from onCreated, a
  // delayed one by this newer value.
  countStart = scene().services().settings().getInt(kCountStart, 0);
}

void BarajaBotones::eachFrame(float) {
  if (!barajarOrden || !barajado) return;
  BarajarOrdenBotones();
  barajarOrden = false;
}

void BarajaBotones::BarajarOrdenBotones() {
  if (countStart <= 0) return;
  // The list is rebuilt from the live children, replacing whatever `botones` held; reordenar then
  // carries the shuffled order over to the objects themselves.
  botones = hijosDe(content.get());
  barajar(botones, scene().services().system());
  reordenar(botones);
  barajado = true;
}

void BarajaBotones::describe(Describe<BarajaBotones>& d) {
  d.field<&BarajaBotones::botones>("botones")
      .field<&BarajaBotones::barajarOrden>("barajarOrden")
      .field<&BarajaBotones::tiempoEmpiezaBarajar>("tiempoEmpiezaBarajar")
      .field<&BarajaBotones::content>("content")
      .field<&BarajaBotones::barajado>("barajado")
      .field<&BarajaBotones::countStart>("countStart")
      .op<&BarajaBotones::BarajarOrdenBotones>("BarajarOrdenBotones");
}

}  // namespace sino
