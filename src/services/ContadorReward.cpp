#include "services/ContadorReward.h"

#include "platform/settings.h"

namespace sino {

void ContadorReward::Start() {
  SettingsStore& store = settings();
  if (!store.HasKey(keyRewardCount)) store.SetInt(keyRewardCount, 0);
  rewardCount = store.GetInt(keyRewardCount);
  muestra();
}

void ContadorReward::SumaReward() {
  SettingsStore& store = settings();
  rewardCount = store.GetInt(keyRewardCount) + 1;
  muestra();
  store.SetInt(keyRewardCount, rewardCount);
}

void ContadorReward::muestra() {
  if (Text* t = textCount.get()) t->text = std::to_string(rewardCount);
}

}  // namespace sino
