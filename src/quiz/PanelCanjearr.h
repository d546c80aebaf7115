// The exchange popup's panel: each joker's buy button shows while the coins
// pay its price.
#pragma once

#include "api/scene.h"

namespace sino {

// "Canjearr": the layout's spelling, kept; the plain word is "Canjear".
class PanelCanjearr : public Behaviour {
 public:
  static void describe(Describe<PanelCanjearr>& d);
  Ref<SceneObject> botonCanjMonedasTiempo;
  Ref<SceneObject> botonCanjMonedasQuitar;
  Ref<SceneObject> botonCanjMonedasVer;
  void eachFrame(float dt) override;
};

}  // namespace sino
