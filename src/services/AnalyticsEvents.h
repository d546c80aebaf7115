// The analytics object: the game's one gateway to the analytics service.
// Each operation logs one named event with exactly one parameter, at once.
// The single instance lives for the whole run; a later one removes only
// itself, never its object. Callers test `instance` before they log.
//
// The game's own code logs one of them: every share routine logs
// `ShareGame("CompartirJuego")` ("Game_Shared", not OnShareEvent's
// "game_shared"). The others are public for the layout to bind.
#pragma once

#include <string>

#include "api/scene.h"

namespace sino {

class AnalyticsEvents : public Behaviour {
 public:
  static void describe(Describe<AnalyticsEvents>& d);
  static AnalyticsEvents* instance;

  void onCreated() override;
  void onDestroyed() override;

  void OnShareEvent();
  void EventSpendVirtualCurrency(std::string itemName);
  void LevelStart(std::string lvl);
  void ShowCrosspromo(std::string name);
  void ShareGame(std::string scene);
  void AdView(std::string scene);
};

}  // namespace sino
