// The analytics object's single instance: the copy a reloaded scene brings
// removes only its behaviour; its object and the object's other components
// stay, and the first instance keeps logging.
#include <gtest/gtest.h>

#include "api/analytics.h"
#include "api/ui.h"
#include "services/AnalyticsEvents.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Loads one layout twice and checks that a single analytics behaviour is left while the copy's
// object and text remain. The recorder stands in for the analytics service and keeps just the
// event names, which shows whether the first instance still logs after the second load.
struct Recorder : AnalyticsService {
  std::vector<std::string> names;
  void logEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>&) override {
    names.push_back(name);
  }
};

class AnalyticsEventsTest : public testing_support::SceneFixture {
 protected:
  AnalyticsEventsTest() {
    services_.withAnalytics(recorder);
    useServices();
  }
  // Members of this class are destroyed before those of the base, so the scene is dropped here
  // while the recorder still exists. The static pointer is then cleared, or the next test would
  // start with one to a destroyed object.
  ~AnalyticsEventsTest() override {
    runtime_.reset();
    AnalyticsEvents::instance = nullptr;
  }
  Recorder recorder;
};

TEST_F(AnalyticsEventsTest, ALaterInstanceRemovesOnlyItsBehaviour) {
  writeLayout("one.json", R"({ "objects": [ { "name": "Analytics", "components": [
      { "class": "AnalyticsEvents" }, { "class": "Text", "text": "kept" } ] } ] })");
  LayoutLoader loader(*runtime_, registry_, folder_.string());
  // The list gives "one" the index 0, which loadSceneAt uses below to load it again.
  runtime_->setSceneLoader([&](const std::string& n) { return loader.loadScene(n).ok(); }, {"one"});
  ASSERT_TRUE(loader.loadScene("one"));
  frames(1);
  AnalyticsEvents* first = AnalyticsEvents::instance;
  ASSERT_NE(first, nullptr);

  scene().loadSceneAt(0);
  frames(2);
  std::vector<AnalyticsEvents*> behaviours;
  int texts = 0;
  for (Component* c : scene().liveComponents()) {
    if (auto* a = dynamic_cast<AnalyticsEvents*>(c)) behaviours.push_back(a);
    if (dynamic_cast<Text*>(c)) ++texts;
  }
  EXPECT_EQ(behaviours, std::vector<AnalyticsEvents*>{first});
  EXPECT_EQ(texts, 2) << "the copy's object and its other component stay";
  EXPECT_EQ(AnalyticsEvents::instance, first);
  first->ShareGame("CompartirJuego");
  EXPECT_EQ(recorder.names, std::vector<std::string>{"Game_Shared"});
}

}  // namespace
}  // namespace sino
