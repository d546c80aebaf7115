// Groups the buttons of one or more panels. The first button pressed
// becomes the lead and, in the same frame, every other button of the group is
// started through its press action (loop pads silently), so all loops run in
// step. Afterwards the lead follows the most recently activated button; in
// exclusive mode the previous lead is switched off.
#pragma once

#include <vector>

#include "api/scene.h"
#include "pad/ConfiguraBotonFXdirect.h"

namespace sino {

class BotonFxDirect;

class PadManager : public Behaviour {
 public:
  static void describe(Describe<PadManager>& d);
  std::vector<Ref<ConfiguraBotonFXdirect>> pads;
  Ref<SceneObject> primerBotonPulsado;
  std::vector<Ref<SceneObject>> loopsTotales;
  std::int32_t botonesTotales = 0;
  bool activadoPad = false;
  std::int32_t estadoPads = 0;
  Ref<SceneObject> pantallaPad;
  std::int32_t creaLista = 0;
  bool botonesConmutables = false;

  void eachFrame(float dt) override;

  void CreaListaDeBotones();
  void DestruyeListaDeBotones();
  void ActivaPadController();
  void DesactivaOtrosBotones();
  void CambioDeBotones();
  void ActualizaPads();
  void Reinicia();

 private:
  // Fills `loopsTotales` from the panels' entries; names the buttons when asked.
  void llenaLista(bool nombrar);
};

// The effect button on `o`, if any.
BotonFxDirect* botonEn(SceneObject* o);

}  // namespace sino
