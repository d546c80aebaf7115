/*
 * Keeps a count in the settings store under keyRewardCount and mirrors it in a label. The first
 * frame creates a missing key with 0, then loads and shows the value; each reward raises it by
 * one.
 */
#include "services/ContadorReward.h"

#include "api/describe.h"
#include "api/saturating.h"
#include "api/settings.h"

namespace sino {

void ContadorReward::beforeFirstFrame() {
  SettingsStore& store = scene().services().settings();
  if (!store.has(keyRewardCount)) store.setInt(keyRewardCount, 0);
  rewardCount = store.getInt(keyRewardCount);
  muestra();
}

void ContadorReward::SumaReward() {
  SettingsStore& store = scene().services().settings();
  // Starts from the store, not the field, so a value written there by other code is kept; the
  // saturating sum stops at the limit instead of wrapping.
  rewardCount = sumaSaturada(store.getInt(keyRewardCount), 1);
  muestra();
  store.setInt(keyRewardCount, rewardCount);
}

void ContadorReward::muestra() {
  if (Text* t = textCount.get()) t->text = std::to_string(rewardCount);
}

void ContadorReward::describe(Describe<ContadorReward>& d) {
  d.field<&ContadorReward::rewardCount>("rewardCount")
      .field<&ContadorReward::keyRewardCount>("keyRewardCount")
      .field<&ContadorReward::textCount>("textCount")
      .op<&ContadorReward::SumaReward>("SumaReward");
}

}  // namespace sino
