/*
 * Opens a pad through one private routine that destroys the earlier copy, makes a new one, hands
 * it to the exit button and then switches the screen. The two public openers differ only in
 * whether the restart button is pointed back at this entry.
 */
#include "pad/ConfiguraPad.h"

#include "api/describe.h"
#include "pad/ReiniciaPad.h"
#include "pad/SalirPantalla.h"
#include "shell/IniciandoApp.h"

namespace sino {

void ConfiguraPad::abre(bool conReinicio) {
  if (textoTitulo.empty()) {
    textoTitulo = object()->name();
    if (tituloPanelPad) tituloPanelPad->text = textoTitulo;
  }
  // One pad at a time: a pad still open (another entry's, or this one's) is
  // thrown away before the new copy is made, so no older pad keeps sounding.
  if (SalirPantalla* salir = botonSalirPad.get())
    if (SceneObject* viejo = salir->prefabTemporal.get()) scene().destroyNow(viejo);
  // The exit button often held this same copy, so this relies on a reference to a destroyed object
  // reading as null.
  if (SceneObject* viejo = prefabTemporal.get()) scene().destroyNow(viejo);
  if (prefabSequenciador && posicionPrefab)
    prefabTemporal = scene().copyOf(*prefabSequenciador, posicionPrefab.get());
  // The class name is qualified because inside ConfiguraPad the plain name ReiniciaPad finds the
  // member function.
  if (conReinicio && botonReiniciaPad)
    if (auto* r = botonReiniciaPad->get<sino::ReiniciaPad>()) r->botonMenuPad = this;
  // Must follow the copy, so that leaving the screen destroys the new pad and not a stale
  // reference.
  if (SalirPantalla* salir = botonSalirPad.get()) salir->prefabTemporal = prefabTemporal;
  if (IniciandoApp* app = IniciandoApp::instance) app->AbrePanelEfectosSonidos(pantallaPad.get());
}

void ConfiguraPad::AbreSequenciador() {
  abre(true);
}

void ConfiguraPad::AbrePanelSonidos() {
  abre(false);
}

void ConfiguraPad::ReiniciaPad() {
  // Reopening goes through AbreSequenciador, which keeps the restart button wired to this entry.
  if (SceneObject* viejo = prefabTemporal.get()) scene().destroyNow(viejo);
  AbreSequenciador();
}

void ConfiguraPad::describe(Describe<ConfiguraPad>& d) {
  d.field<&ConfiguraPad::pantallaPad>("pantallaPad")
      .field<&ConfiguraPad::posicionPrefab>("posicionPrefab")
      .field<&ConfiguraPad::prefabSequenciador>("prefabSequenciador")
      .field<&ConfiguraPad::prefabTemporal>("prefabTemporal")
      .field<&ConfiguraPad::botonSalirPad>("botonSalirPad")
      .field<&ConfiguraPad::tituloPanelPad>("tituloPanelPad")
      .field<&ConfiguraPad::textoTitulo>("textoTitulo")
      .field<&ConfiguraPad::botonReiniciaPad>("botonReiniciaPad")
      .op<&ConfiguraPad::AbreSequenciador>("AbreSequenciador")
      .op<&ConfiguraPad::AbrePanelSonidos>("AbrePanelSonidos")
      .op<&ConfiguraPad::ReiniciaPad>("ReiniciaPad");
}

}  // namespace sino
