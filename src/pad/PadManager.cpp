/*
 * Polls a group of buttons and keeps track of which one leads. The list exists only while the pad
 * screen is shown, with creaLista remembering whether it was built. activadoPad and estadoPads
 * together give the phase: false and 0 waits for a first press, true and 0 has a lead but must
 * still start the others, true and 1 follows changes of lead.
 */
#include "pad/PadManager.h"

#include "api/audio.h"
#include "api/describe.h"
#include "api/system.h"
#include "api/ui.h"
#include "pad/BotonFxDirect.h"

namespace sino {

// Accepts null, and answers null both for a missing object and for one without an effect button,
// so callers need a single check.
BotonFxDirect* botonEn(SceneObject* o) {
  return o ? o->get<BotonFxDirect>() : nullptr;
}

void PadManager::eachFrame(float) {
  SceneObject* pantalla = pantallaPad.get();
  bool activa = pantalla && pantalla->shownInTree();
  if (activa && creaLista == 0) {
    CreaListaDeBotones();
    creaLista = 1;
  } else if (!activa && creaLista == 1) {
    DestruyeListaDeBotones();
    creaLista = 0;
  }
  // The order matters: a press found by the first call lets the second start the other buttons in
  // the same frame, which keeps the loops in step.
  ActivaPadController();
  DesactivaOtrosBotones();
  CambioDeBotones();
}

// Counts all entries first to size the list, then reuses botonesTotales as the write index. It
// must be 0 on entry, or the list gets surplus empty slots. With panels of 8 and 4 entries the
// list has 12 slots, and the second panel's first button lands at index 8 as "BOTON 9".
void PadManager::llenaLista(bool nombrar) {
  for (auto& p : pads)
    if (p) botonesTotales += static_cast<std::int32_t>(p->notInternet.size());
  loopsTotales.assign(static_cast<std::size_t>(botonesTotales), {});
  botonesTotales = 0;
  for (auto& p : pads) {
    if (!p) continue;
    for (auto& e : p->notInternet) {
      loopsTotales[static_cast<std::size_t>(botonesTotales)] = e.buttonPrefab;
      if (nombrar)
        if (SceneObject* o = e.buttonPrefab.get()) o->setName("BOTON " + std::to_string(botonesTotales + 1));
      ++botonesTotales;
    }
  }
}

void PadManager::CreaListaDeBotones() {
  llenaLista(true);
  log("creando lista de botones");
}

// Drops the references and returns to the waiting phase; the buttons themselves are not touched.
void PadManager::DestruyeListaDeBotones() {
  loopsTotales.clear();
  primerBotonPulsado = nullptr;
  botonesTotales = 0;
  activadoPad = false;
  estadoPads = 0;
}

void PadManager::ActivaPadController() {
  if (activadoPad || estadoPads != 0) return;
  // Runs through the whole list, so if buttons 2 and 5 are both active in the same frame, 5 ends
  // up as the lead.
  for (auto& r : loopsTotales) {
    BotonFxDirect* b = botonEn(r.get());
    if (b && b->activaBoton && r.get() != primerBotonPulsado.get()) {
      primerBotonPulsado = r;
      activadoPad = true;
    }
  }
}

void PadManager::DesactivaOtrosBotones() {
  if (!activadoPad || estadoPads != 0) return;
  for (auto& r : loopsTotales) {
    if (r.get() == primerBotonPulsado.get()) continue;
    BotonFxDirect* b = botonEn(r.get());
    if (!b) continue;
    // Set before the press action, so that a loop pad starts silent.
    b->invierteVolumen = true;
    b->ActivaSonidoFxDirect();
    // Cleared so that CambioDeBotones, which runs next in the same frame, does not take this
    // button for a new lead.
    b->activaBoton = false;
    log("SCTIVADO BOTON: " + r->name());
  }
  estadoPads = 1;
}

void PadManager::CambioDeBotones() {
  if (!activadoPad || estadoPads != 1) return;
  // In non-exclusive mode several buttons can stay active, and the lead then ends each pass on the
  // last active one in list order.
  for (auto& r : loopsTotales) {
    BotonFxDirect* b = botonEn(r.get());
    if (!b || !b->activaBoton || r.get() == primerBotonPulsado.get()) continue;
    if (botonesConmutables)
      if (BotonFxDirect* lead = botonEn(primerBotonPulsado.get()); lead && lead->activaBoton) {
        // Only an active lead is pressed again: the press toggles a loop pad, so pressing a silent
        // one would make it audible.
        lead->ActivaSonidoFxDirect();
        lead->activaBoton = false;
      }
    primerBotonPulsado = r;
  }
}

void PadManager::ActualizaPads() {
  SceneObject* pantalla = pantallaPad.get();
  bool activa = pantalla && pantalla->shownInTree();
  if (activa && estadoPads == 0) {
    for (auto& p : pads)
      if (p) p->setEnabled(true);
    estadoPads = 1;
  }
  if (!activa && estadoPads == 1) {
    for (auto& p : pads)
      if (p) p->setEnabled(false);
    Reinicia();
    estadoPads = 0;
  }
}

void PadManager::Reinicia() {
  log("reiniciando siempre");
  // Zeroed before llenaLista, which adds to this counter.
  botonesTotales = 0;
  activadoPad = false;
  estadoPads = 0;
  primerBotonPulsado = nullptr;
  llenaLista(false);
  for (auto& r : loopsTotales)
    if (BotonFxDirect* b = botonEn(r.get())) b->activaBoton = false;
  for (auto& r : loopsTotales) {
    BotonFxDirect* b = botonEn(r.get());
    if (!b) continue;
    if (!b->botonSonido) b->botonSonido = r;
    if (b->despulsado) b->despulsado->object()->show();
    if (b->pulsado) b->pulsado->object()->hide();
    b->CambiaBotonEstetica();
    b->activaBoton = false;
    if (b->fillSonido) b->fillSonido->setEnabled(false);
    // Kinds above 1 are LOOP and LOOP_PAD, so NORMAL and CONMUTA come out with looping off. A
    // volume of 0 goes back to 1, while any other volume is kept.
    if (AudioChannel* c = b->canal()) {
      if (c->volume == 0) c->volume = 1;
      // Looping follows the kind again, and a loop pad's bar stops with it.
      c->loop = static_cast<std::int32_t>(b->botonTipo) > 1;
      c->clip = b->sonidoFxDirect;
      c->stop();
    }
    // The bar's length is taken again from the clip, and its elapsed time and fill return to zero
    // together.
    b->tiempoSonido = b->sonidoFxDirect.length;
    b->time = 0;
    if (b->fillSonido) b->fillSonido->fill = 0;
    b->estadoPlay = 0;
    b->cambiandoBotones = b->invierteVolumen = false;
    b->activadoPad = false;
  }
}

void PadManager::describe(Describe<PadManager>& d) {
  d.field<&PadManager::pads>("pads")
      .field<&PadManager::primerBotonPulsado>("primerBotonPulsado")
      .field<&PadManager::loopsTotales>("loopsTotales")
      .field<&PadManager::botonesTotales>("botonesTotales")
      .field<&PadManager::activadoPad>("activadoPad")
      .field<&PadManager::estadoPads>("estadoPads")
      .field<&PadManager::pantallaPad>("pantallaPad")
      .field<&PadManager::creaLista>("creaLista")
      .field<&PadManager::botonesConmutables>("botonesConmutables")
      .op<&PadManager::CreaListaDeBotones>("CreaListaDeBotones")
      .op<&PadManager::DestruyeListaDeBotones>("DestruyeListaDeBotones")
      .op<&PadManager::ActivaPadController>("ActivaPadController")
      .op<&PadManager::DesactivaOtrosBotones>("DesactivaOtrosBotones")
      .op<&PadManager::CambioDeBotones>("CambioDeBotones")
      .op<&PadManager::ActualizaPads>("ActualizaPads")
      .op<&PadManager::Reinicia>("Reinicia");
}

}  // namespace sino
