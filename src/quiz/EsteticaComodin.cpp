/*
 * Chooses which of a joker button's three objects is visible, from the counts in the player's
 * settings. CompruebaComodin runs before the first frame and again whenever the op registered by
 * describe is called. Nothing here watches the store, so a change in jokers or coins shows after
 * the next call.
 */
#include "quiz/EsteticaComodin.h"

#include "api/describe.h"
#include "api/settings.h"
#include "common/Vista.h"
#include "quiz/DatosComodin.h"
#include "shell/IniciandoApp.h"

namespace sino {

void EsteticaComodin::CompruebaComodin() {
  mostrar(objetoConComodines, false);
  mostrar(objetoPrecioComodines, false);
  mostrar(objetoVerVideoComodin, false);
  IniciandoApp* app = IniciandoApp::instance;
  // Without the shell there is no coins key to read, so the three objects stay hidden.
  if (!app) return;
  DatosComodin d = datosComodin(tipocomodin);
  numeroComodines = scene().services().settings().getInt(d.key);
  precioComodin = d.precio;
  monedasJuego = scene().services().settings().getInt(app->keyMonedas);
  // With 0 held and a price of 50, 50 coins show the price and 49 show the video offer.
  if (numeroComodines > 0)
    mostrar(objetoConComodines, true);
  else if (monedasJuego >= precioComodin)
    mostrar(objetoPrecioComodines, true);
  else
    mostrar(objetoVerVideoComodin, true);
}

void EsteticaComodin::describe(Describe<EsteticaComodin>& d) {
  d.enumeration<COMODIN_TIPO>(
       {{"TIEMPO", COMODIN_TIPO::TIEMPO}, {"QUITAR", COMODIN_TIPO::QUITAR}, {"VER", COMODIN_TIPO::VER}})
      .field<&EsteticaComodin::tipocomodin>("tipocomodin")
      .field<&EsteticaComodin::objetoConComodines>("objetoConComodines")
      .field<&EsteticaComodin::objetoPrecioComodines>("objetoPrecioComodines")
      .field<&EsteticaComodin::objetoVerVideoComodin>("objetoVerVideoComodin")
      .field<&EsteticaComodin::numeroComodines>("numeroComodines")
      .field<&EsteticaComodin::monedasJuego>("monedasJuego")
      .field<&EsteticaComodin::precioComodin>("precioComodin")
      .op<&EsteticaComodin::CompruebaComodin>("CompruebaComodin");
}

}  // namespace sino
