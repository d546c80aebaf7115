/*
 * Keeps the button in step with the stored language by comparing names every frame. A press moves
 * through `banderas`, shows the flag and stores its name, so the next check finds the button
 * already up to date.
 */
#include "shell/BotonConmutaIdioma.h"

#include "api/describe.h"
#include "api/settings.h"
#include "shell/CambiaIdioma.h"
#include "shell/IniciandoApp.h"

namespace sino {

// Hidden while the language changed elsewhere: shown, it follows at once.
void BotonConmutaIdioma::onEnabled() {
  CompruebaBandera();
}

void BotonConmutaIdioma::eachFrame(float) {
  CompruebaBandera();
}

void BotonConmutaIdioma::muestra(const Picture& bandera) {
  if (Text* t = textoBoton.get()) t->text = bandera.name();
  if (Image* i = banderaBoton.get()) i->picture = bandera;
  idiomaBoton = bandera.name();
}

void BotonConmutaIdioma::CompruebaBandera() {
  idiomaNuevo = idiomaGuardado(scene().services().settings());
  // For a language without a flag `idiomaBoton` stays different, so the search below repeats each
  // frame and changes nothing.
  if (idiomaNuevo == idiomaBoton) return;
  for (const Picture& bandera : banderas)
    if (bandera.name() == idiomaNuevo) muestra(bandera);
}

void BotonConmutaIdioma::AbrePopupIdiomas() {
  if (IniciandoApp* app = IniciandoApp::instance) app->PopupAbre(app->popupIdiomas.get());
}

void BotonConmutaIdioma::CambiaBanderaBoton() {
  if (banderas.empty()) return;
  // Steps first, then wraps: with 3 flags, 1 becomes 2, and 2 becomes 3 and so 0. A negative
  // starting value also ends at 0 unless the step brings it into range.
  numeroBandera += 1;
  if (numeroBandera < 0 || numeroBandera >= static_cast<std::int32_t>(banderas.size())) numeroBandera = 0;
  const Picture& bandera = banderas[static_cast<std::size_t>(numeroBandera)];
  muestra(bandera);
  // Relies on muestra having just set `idiomaBoton` to the new flag's name.
  scene().services().settings().setText(claveIdioma(), idiomaBoton);
}

void BotonConmutaIdioma::describe(Describe<BotonConmutaIdioma>& d) {
  d.field<&BotonConmutaIdioma::idiomaNuevo>("idiomaNuevo")
      .field<&BotonConmutaIdioma::idiomaBoton>("idiomaBoton")
      .field<&BotonConmutaIdioma::banderas>("banderas")
      .field<&BotonConmutaIdioma::banderaBoton>("banderaBoton")
      .field<&BotonConmutaIdioma::numeroBandera>("numeroBandera")
      .field<&BotonConmutaIdioma::textoBoton>("textoBoton")
      .op<&BotonConmutaIdioma::CompruebaBandera>("CompruebaBandera")
      .op<&BotonConmutaIdioma::AbrePopupIdiomas>("AbrePopupIdiomas")
      .op<&BotonConmutaIdioma::CambiaBanderaBoton>("CambiaBanderaBoton");
}

}  // namespace sino
