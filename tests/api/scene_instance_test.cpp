// The claim of a single instance that drives its own scene's objects: one
// brought by a later scene takes over from the one kept, object and all, and
// the new scene's references and press lists mean its own copy; within one
// scene load the first one keeps the claim.
#include <gtest/gtest.h>

#include "api/single_instance.h"
#include "api/ui.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class Driving : public Behaviour {
 public:
  static Driving* instance;
  Ref<SceneObject> pantalla;
  int presses = 0;
  bool claimed = false;
  void onCreated() override { claimed = claimSceneInstance(*this, instance); }
  void onDestroyed() override { releaseSingleInstance(*this, instance); }
  void Pulsa() { ++presses; }
};
Driving* Driving::instance = nullptr;

class SceneInstanceTest : public testing_support::SceneFixture {
 protected:
  SceneInstanceTest() {
    registry_.add<Driving>("Driving", [](Describe<Driving>& d) {
      d.field<&Driving::pantalla>("pantalla").op<&Driving::Pulsa>("Pulsa");
    });
  }
  ~SceneInstanceTest() override { Driving::instance = nullptr; }
  std::vector<Driving*> live() {
    std::vector<Driving*> out;
    for (Component* c : scene().liveComponents())
      if (auto* d = dynamic_cast<Driving*>(c)) out.push_back(d);
    return out;
  }
};

TEST_F(SceneInstanceTest, ALaterSceneTakesOverAndItsOwnPathsMeanItsOwnCopy) {
  const char* layout = R"({ "objects": [
    { "name": "Screen" },
    { "name": "Shell", "components": [ { "class": "Driving", "pantalla": "/Screen" } ] },
    { "name": "Twin", "components": [ { "class": "Driving" } ] },
    { "name": "Tap", "components": [ { "class": "Button", "onPress": [ "/Shell Driving.Pulsa" ] } ] } ] })";
  writeLayout("one.json", layout);
  writeLayout("two.json", layout);
  LayoutLoader loader(*runtime_, registry_, folder_.string());
  runtime_->setSceneLoader([&](const std::string& n) { return loader.loadScene(n).ok(); }, {"one", "two"});
  ASSERT_TRUE(loader.loadScene("one"));
  frames(1);
  Driving* first = Driving::instance;
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->object()->name(), "Shell") << "within one load the first keeps the claim";
  EXPECT_EQ(live().size(), 1u) << "the twin of the same load removed itself";

  for (int position : {1, 0}) {
    SCOPED_TRACE(position);
    Ref<Driving> kept = Driving::instance;
    scene().loadSceneAt(position);
    frames(2);
    Driving* now = Driving::instance;
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(kept) << "the one kept from the scene before is gone";
    EXPECT_EQ(live(), std::vector<Driving*>{now});
    EXPECT_TRUE(now->pantalla) << "its references lead into the scene it came with";
    EXPECT_EQ(now->pantalla.get(), at("/Screen"));
    at("/Tap")->get<Button>()->press();
    EXPECT_EQ(now->presses, 1) << "the scene's press list reaches the instance in force";
  }
}

}  // namespace
}  // namespace sino
