/*
 * Passes game events to the analytics service: each public operation picks an event name and a
 * parameter name and leaves the sending to logOne. The service is reached through the calling
 * component's own scene, so an operation needs a live behaviour. Arguments are forwarded as they
 * come, with no check for an empty string. The shared pointer is claimed at creation and given
 * back at destruction.
 */
#include "services/AnalyticsEvents.h"

#include "api/analytics.h"
#include "api/describe.h"
#include "api/single_instance.h"

namespace sino {

AnalyticsEvents* AnalyticsEvents::instance = nullptr;

namespace {

// One event with one parameter, to the analytics service of `from`'s scene.
void logOne(const Component& from, const std::string& event, const std::string& parameter,
            const std::string& value) {
  // The inner braces build a list holding a single name and value pair, which is why an event here
  // carries one parameter.
  from.scene().services().analytics().logEvent(event, {{parameter, value}});
}

}  // namespace

void AnalyticsEvents::onCreated() {
  claimSingleBehaviour(*this, instance);
}

void AnalyticsEvents::onDestroyed() {
  releaseSingleInstance(*this, instance);
}

void AnalyticsEvents::OnShareEvent() {
  logOne(*this, "game_shared", analytics_names::creativeName, "shared");
}

void AnalyticsEvents::EventSpendVirtualCurrency(std::string itemName) {
  logOne(*this, analytics_names::spendVirtualCurrency, analytics_names::itemName, itemName);
}

void AnalyticsEvents::LevelStart(std::string lvl) {
  logOne(*this, analytics_names::levelStart, analytics_names::level, lvl);
}

void AnalyticsEvents::ShowCrosspromo(std::string name) {
  logOne(*this, "crosspromo", analytics_names::itemName, name);
}

// "Game_Shared" is an event of its own, apart from OnShareEvent's "game_shared".
void AnalyticsEvents::ShareGame(std::string scene) {
  logOne(*this, "Game_Shared", analytics_names::itemName, scene);
}

void AnalyticsEvents::AdView(std::string scene) {
  logOne(*this, "ad_view", analytics_names::levelName, scene);
}

// The quoted names are what a layout binding refers to, so renaming a method must leave its string
// unchanged.
void AnalyticsEvents::describe(Describe<AnalyticsEvents>& d) {
  d.op<&AnalyticsEvents::OnShareEvent>("OnShareEvent")
      .op<&AnalyticsEvents::EventSpendVirtualCurrency>("EventSpendVirtualCurrency")
      .op<&AnalyticsEvents::LevelStart>("LevelStart")
      .op<&AnalyticsEvents::ShowCrosspromo>("ShowCrosspromo")
      .op<&AnalyticsEvents::ShareGame>("ShareGame")
      .op<&AnalyticsEvents::AdView>("AdView");
}

}  // namespace sino
