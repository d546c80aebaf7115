// The single-instance claim: the first one keeps `instance` and survives scene
// loads; the copy that a reloaded scene brings removes its whole object and
// leaves `instance` alone.
#include "api/single_instance.h"

#include <gtest/gtest.h>

#include "support/scene_fixture.h"

namespace sino {
namespace {

class Unico : public Behaviour {
 public:
  static Unico* instance;
  bool claimed = false;
  void onCreated() override { claimed = claimSingleInstance(*this, instance); }
  void onDestroyed() override { releaseSingleInstance(*this, instance); }
};
Unico* Unico::instance = nullptr;

class SingleInstanceTest : public testing_support::SceneFixture {
 protected:
  SingleInstanceTest() {
    registry_.add<Unico>("Unico", [](Describe<Unico>&) {});
  }
  ~SingleInstanceTest() override { Unico::instance = nullptr; }
};

TEST_F(SingleInstanceTest, TheFirstKeepsTheClaimAcrossReloadsAndALaterOneRemovesItsObject) {
  writeLayout("one.json", R"({ "objects": [ { "name": "Solo", "components": [ { "class": "Unico" } ] } ] })");
  LayoutLoader loader(*runtime_, registry_, folder_.string());
  runtime_->setSceneLoader([&](const std::string& n) { return loader.loadScene(n).ok(); }, {"one"});
  ASSERT_TRUE(loader.loadScene("one"));
  frames(1);
  SceneObject* first = at("/Solo");
  Unico* kept = first->get<Unico>();
  ASSERT_EQ(Unico::instance, kept);
  EXPECT_TRUE(kept->claimed);

  scene().loadSceneAt(0);
  frames(2);
  std::vector<Unico*> live;
  for (Component* c : scene().liveComponents())
    if (auto* u = dynamic_cast<Unico*>(c)) live.push_back(u);
  EXPECT_EQ(live, std::vector<Unico*>{kept}) << "the reloaded copy is gone, object and all";
  EXPECT_EQ(Unico::instance, kept) << "its removal leaves the claim to the first";
  EXPECT_EQ(at("/Solo"), first);

  scene().destroyNow(first);
  EXPECT_EQ(Unico::instance, nullptr);
}

}  // namespace
}  // namespace sino
