// A menu entry that opens a pad: makes a fresh copy of the pad template
// inside the pad screen, titles the screen, wires the screen's restart and
// exit buttons to the copy and asks the app shell to switch to the screen.
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class SalirPantalla;

class ConfiguraPad : public Behaviour {
 public:
  static void describe(Describe<ConfiguraPad>& d);
  Ref<SceneObject> pantallaPad;
  Ref<SceneObject> posicionPrefab;
  // "Sequenciador": the layout's spelling, kept; the plain word is "Secuenciador".
  Ref<SceneObject> prefabSequenciador;
  Ref<SceneObject> prefabTemporal;
  Ref<SalirPantalla> botonSalirPad;
  Ref<Text> tituloPanelPad;
  std::string textoTitulo;
  Ref<SceneObject> botonReiniciaPad;

  void AbreSequenciador();  // the layout's spelling of "AbreSecuenciador"
  void AbrePanelSonidos();
  void ReiniciaPad();

 private:
  void abre(bool conReinicio);
};

}  // namespace sino
