// A second display of the level-up stars: the quiz controller's stars of the
// level, when it won at least one.
#pragma once

#include <cstdint>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class EstrellasNivel : public Behaviour {
 public:
  static void describe(Describe<EstrellasNivel>& d);
  Ref<Image> estrella1LevelUp;
  Ref<Image> estrella2LevelUp;
  Ref<Image> estrella3LevelUp;
  std::int32_t numeroEstrellasNivel = 0;
  void CompruebaEstrellas();
};

}  // namespace sino
