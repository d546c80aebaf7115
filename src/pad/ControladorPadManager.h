// Spans several pad managers: as soon as one of them has started, it starts
// all the others (their buttons silently, behind a placeholder lead), and
// its own bar mirrors the bar of the started manager's lead button.
#pragma once

#include <vector>

#include "api/scene.h"
#include "pad/PadManager.h"

namespace sino {

class ControladorPadManager : public Behaviour {
 public:
  static void describe(Describe<ControladorPadManager>& d);
  std::vector<Ref<PadManager>> padsManagers;
  bool activadoPadManger = false;  // the layout's spelling of "activadoPadManager"
  bool activadoPad = false;
  std::int32_t estadoPadsManager = 0;
  Ref<SceneObject> primerPadActivado;
  bool asigandoOtrosNulls = false;  // the layout's spelling of "asignandoOtrosNulls"
  Ref<SceneObject> botonComodin;
  Ref<SceneObject> fill;

  void beforeFirstFrame() override;
  void eachFrame(float dt) override;
  void ActivaPadManager();
  void ActivaTodosLosPads();
  void AsignaBotonPrimeroNull();
};

}  // namespace sino
