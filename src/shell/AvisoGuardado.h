// The notices about saving, over every screen, each once for `segundos`
// seconds: at start, what the settings store had to do with the file it
// found (set aside as damaged, its latest changes set aside, or a newer
// version's file read without writing); then, when the store keeps changes
// in memory only (the disk is full or read-only), that progress cannot be
// saved. The card `aviso` holds one label per notice; the one that fits is
// shown. The store keeps trying to write meanwhile; nothing here changes
// what is stored.
#pragma once

#include "api/scene.h"

namespace sino {

class AvisoGuardado : public Behaviour {
 public:
  static void describe(Describe<AvisoGuardado>& d);
  Ref<SceneObject> aviso;
  float segundos = 6;
  // The label of each notice, inside `aviso`.
  Ref<SceneObject> cannotSaveLabel;
  Ref<SceneObject> setAsideLabel;
  Ref<SceneObject> logSetAsideLabel;
  Ref<SceneObject> newerLabel;

  void onCreated() override;
  void eachFrame(float dt) override;

 private:
  // Shows the card with `label` alone among the notices.
  void show(const Ref<SceneObject>& label);

  bool inicioVisto_ = false;  // the store's trouble at start was looked at
  bool avisado_ = false;      // the cannot-save notice was shown
  double ocultarEn_ = 0;
};

}  // namespace sino
