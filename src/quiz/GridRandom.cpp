/*
 * Gathers the BotonJuego components below a container at the first enabling and keeps that list
 * afterwards; the remaining fields are registered by describe and not used by the code here.
 */
#include "quiz/GridRandom.h"

#include "api/describe.h"
#include "quiz/BotonJuego.h"

namespace sino {

void GridRandom::onEnabled() {
  if (collected_) return;
  collected_ = true;
  if (SceneObject* c = contenedorDeBotones.get()) {
    // This counts the container's direct children, while logos comes from a search for BotonJuego
    // below it, so the two sizes need not match.
    numeroDeBotones = c->childCount();
    logos.clear();
    for (BotonJuego* b : c->allBelow<BotonJuego>(true)) logos.push_back(b);
  }
}

void GridRandom::describe(Describe<GridRandom>& d) {
  d.enumeration<TIPO_BOTON_JUEGO>(
       {{"BOTON_TEXTO", TIPO_BOTON_JUEGO::BOTON_TEXTO}, {"BOTON_IMAGEN", TIPO_BOTON_JUEGO::BOTON_IMAGEN}})
      .field<&GridRandom::contenedorDeBotones>("contenedorDeBotones")
      .field<&GridRandom::numeroDeBotones>("numeroDeBotones")
      .field<&GridRandom::logos>("logos")
      .field<&GridRandom::textos>("textos")
      .field<&GridRandom::iconoVerdadero>("iconoVerdadero")
      .field<&GridRandom::iconosJuego>("iconosJuego")
      .field<&GridRandom::botonTipoJuego>("botonTipoJuego")
      .field<&GridRandom::quitarTexto>("quitarTexto")
      .field<&GridRandom::quitarIcono>("quitarIcono")
      .field<&GridRandom::botonCorrecto>("botonCorrecto");
}

}  // namespace sino
