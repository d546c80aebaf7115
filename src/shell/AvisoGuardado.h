// The notice that progress cannot be saved: when the settings store keeps
// changes in memory only (the disk is full or read-only), the notice shows
// once, for `segundos` seconds, over every screen. The store keeps trying
// to write meanwhile; nothing here changes what is stored.
#pragma once

#include "api/scene.h"

namespace sino {

class AvisoGuardado : public Behaviour {
 public:
  static void describe(Describe<AvisoGuardado>& d);
  Ref<SceneObject> aviso;
  float segundos = 6;

  void onCreated() override;
  void eachFrame(float dt) override;

 private:
  bool avisado_ = false;
  double ocultarEn_ = 0;
};

}  // namespace sino
