// A star marker of the level in play: a contact with the time marker takes
// one star.
#pragma once

#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class Estrella : public Behaviour {
 public:
  static void describe(Describe<Estrella>& d);
  Ref<Image> objetoEstrella;
  std::string keyLevelStars;
  void beforeFirstFrame() override;
  void onContact(SceneObject& other) override;
};

}  // namespace sino
