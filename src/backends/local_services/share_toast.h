// The notice of the local share sheet, drawn with the game's own widgets: a
// short line "Picture saved: PATH" over every screen for a few seconds after
// each share, since the desktop has no sheet to show. Nothing shows when the
// share service is not the local one.
#pragma once

#include <cstddef>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class LocalShare;

class ShareToast : public Behaviour {
 public:
  static void describe(Describe<ShareToast>& d);
  Ref<SceneObject> toast;
  Ref<Text> label;
  float seconds = 3;

  void onCreated() override;
  void eachFrame(float dt) override;

 private:
  std::size_t seen_ = 0;
  double hideAt_ = 0;
};

}  // namespace sino
