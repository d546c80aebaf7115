#include "quiz/EsteticaComodin.h"

#include "platform/settings.h"
#include "quiz/DatosComodin.h"
#include "shell/IniciandoApp.h"
#include "shell/Vista.h"

namespace sino {

void EsteticaComodin::CompruebaComodin() {
  mostrar(objetoConComodines, false);
  mostrar(objetoPrecioComodines, false);
  mostrar(objetoVerVideoComodin, false);
  IniciandoApp* app = IniciandoApp::instance;
  if (!app) return;
  DatosComodin d = datosComodin(tipocomodin);
  numeroComodines = settings().getInt(d.key);
  precioComodin = d.precio;
  monedasJuego = settings().getInt(app->keyMonedas);
  if (numeroComodines > 0) mostrar(objetoConComodines, true);
  else if (monedasJuego >= precioComodin) mostrar(objetoPrecioComodines, true);
  else mostrar(objetoVerVideoComodin, true);
}

}  // namespace sino
