// The flag button: shows the flag of the language in force, steps to the
// next language on each press, and opens the language popup. Each flag
// picture is named after its language ("FLAGS/Spanish" is "Spanish"); a
// language without a flag leaves the button as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class BotonConmutaIdioma : public Behaviour {
 public:
  static void describe(Describe<BotonConmutaIdioma>& d);
  std::string idiomaNuevo;        // the stored name last read
  std::string idiomaBoton;        // the language the button shows
  std::vector<Picture> banderas;  // one flag per language, in stepping order
  Ref<Image> banderaBoton;
  std::int32_t numeroBandera = 0;  // the flag last stepped to
  Ref<Text> textoBoton;            // shows the language name, when set

  void onEnabled() override;
  void eachFrame(float dt) override;

  // Follows the stored language: the flag of that name, if there is one.
  void CompruebaBandera();
  void AbrePopupIdiomas();
  // Steps to the next flag (from the one last stepped to, not from the
  // language in force) and makes its language the one in force.
  void CambiaBanderaBoton();

 private:
  void muestra(const Picture& bandera);
};

}  // namespace sino
