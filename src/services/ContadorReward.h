// A persistent count that a reward button's unlock list can raise, shown in
// decimal on a text label.
#pragma once

#include <cstdint>
#include <string>

#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class ContadorReward : public Behaviour {
 public:
  static void describe(Describe<ContadorReward>& d);
  std::int32_t rewardCount = 0;
  std::string keyRewardCount;
  Ref<Text> textCount;

  void beforeFirstFrame() override;
  // One more, from the stored count; stored at once.
  void SumaReward();

 private:
  void muestra();
};

}  // namespace sino
