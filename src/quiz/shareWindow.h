// The share window: reachable through `instance` (the latest one created);
// its operations do nothing in this game.
#pragma once

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class shareWindow : public Behaviour {
 public:
  static void describe(Describe<shareWindow>& d);
  static shareWindow* instance;
  void onCreated() override { instance = this; }
  void onDestroyed() override {
    if (instance == this) instance = nullptr;
  }
  void SetUp() {}
  void SiguientePregunta() {}

 private:
  Ref<Text> nombre;
  Ref<Text> equipo;
  Ref<SceneObject> imagenPregunta;
  Ref<SceneObject> soccer;
};

}  // namespace sino
