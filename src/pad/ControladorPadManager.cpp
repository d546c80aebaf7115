/*
 * Spreads the start of one pad manager to all the managers in its list, in steps polled each
 * frame. The first step finds a started manager, the second marks the rest as started and gives
 * them a placeholder lead, and the third fills in a lead that is lost later. estadoPadsManager
 * goes from 0 to 1 and no step sets it back, so the spread happens once.
 */
#include "pad/ControladorPadManager.h"

#include "api/describe.h"
#include "api/ui.h"
#include "pad/BotonFxDirect.h"

namespace sino {

namespace {
Image* imagenDe(SceneObject* o) {
  return o ? o->get<Image>() : nullptr;
}
}  // namespace

void ControladorPadManager::beforeFirstFrame() {
  if (Image* i = imagenDe(fill.get())) i->fill = 0;
}

void ControladorPadManager::eachFrame(float) {
  ActivaPadManager();
  ActivaTodosLosPads();
  AsignaBotonPrimeroNull();
  if (SceneObject* o = primerPadActivado.get()) {
    PadManager* m = o->get<PadManager>();
    BotonFxDirect* lead = m ? botonEn(m->primerBotonPulsado.get()) : nullptr;
    Image* barra = imagenDe(fill.get());
    // A lead without an effect button, such as a bare placeholder, leaves the bar at its last
    // value.
    if (lead && lead->fillSonido && barra) barra->fill = lead->fillSonido->fill;
  }
}

void ControladorPadManager::ActivaPadManager() {
  if (activadoPadManger || estadoPadsManager != 0) return;
  // The loop does not stop at the first match: if several managers started in the same frame, the
  // last in the list becomes the one mirrored.
  for (auto& m : padsManagers)
    if (m && m->activadoPad) {
      primerPadActivado = m->object();
      activadoPadManger = activadoPad = true;
    }
}

void ControladorPadManager::ActivaTodosLosPads() {
  if (!activadoPadManger || estadoPadsManager != 0) return;
  // Only activadoPad is set. A manager whose estadoPads is still 0 then starts its buttons in its
  // own DesactivaOtrosBotones.
  for (auto& m : padsManagers)
    if (m) m->activadoPad = true;
  for (auto& m : padsManagers)
    if (m && m->activadoPad && !m->primerBotonPulsado) m->primerBotonPulsado = botonComodin;
  estadoPadsManager = 1;
}

// Keeps looking until some manager is found without a lead, then fills all such gaps and never
// looks again.
void ControladorPadManager::AsignaBotonPrimeroNull() {
  if (asigandoOtrosNulls || !activadoPad || estadoPadsManager != 1) return;
  bool alguno = false;
  for (auto& m : padsManagers)
    if (m && !m->primerBotonPulsado) {
      m->primerBotonPulsado = botonComodin;
      alguno = true;
    }
  if (alguno) asigandoOtrosNulls = true;
}

void ControladorPadManager::describe(Describe<ControladorPadManager>& d) {
  d.field<&ControladorPadManager::padsManagers>("padsManagers")
      .field<&ControladorPadManager::activadoPadManger>("activadoPadManger")
      .field<&ControladorPadManager::activadoPad>("activadoPad")
      .field<&ControladorPadManager::estadoPadsManager>("estadoPadsManager")
      .field<&ControladorPadManager::primerPadActivado>("primerPadActivado")
      .field<&ControladorPadManager::asigandoOtrosNulls>("asigandoOtrosNulls")
      .field<&ControladorPadManager::botonComodin>("botonComodin")
      .field<&ControladorPadManager::fill>("fill")
      .op<&ControladorPadManager::ActivaPadManager>("ActivaPadManager")
      .op<&ControladorPadManager::ActivaTodosLosPads>("ActivaTodosLosPads")
      .op<&ControladorPadManager::AsignaBotonPrimeroNull>("AsignaBotonPrimeroNull");
}

}  // namespace sino
