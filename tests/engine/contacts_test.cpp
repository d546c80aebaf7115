// 2D trigger contacts: a begin event per new overlap, heard on both sides,
// with boxes placed where the objects are drawn.
#include <gtest/gtest.h>

#include "api/contacts2d.h"
#include "engine/frame_systems.h"
#include "engine/runtime.h"

namespace sino {
namespace {

// Records the name of the other object at each onContact call, repeats included, so the list's
// size counts begin events and its contents show who was met.
class Counts : public Behaviour {
 public:
  std::vector<std::string> heard;
  void onContact(SceneObject& other) override { heard.push_back(other.name()); }
};

class ContactsTest : public ::testing::Test {
 protected:
  ContactsTest() { addContactSystem(runtime_); }
  SceneObject* box(const char* name, Rect r) {
    SceneObject* o = runtime_.createObject(name, nullptr);
    o->rect = r;
    o->add<ContactBox>();
    o->add<Counts>();
    return o;
  }
  void frame() {
    runtime_.step(1.0 / 60);
    runtime_.endFrame();
  }
  // Declared before runtime_, which is constructed from it and so must also be destroyed first.
  Registry registry_;
  Runtime runtime_{registry_};
};

TEST_F(ContactsTest, AnOverlapBeginsOnceUntilTheBoxesPartAgain) {
  SceneObject* a = box("A", {0, 0, 10, 10});
  SceneObject* b = box("B", {30, 0, 10, 10});
  auto heard = [](SceneObject* o) { return o->get<Counts>()->heard; };
  frame();
  EXPECT_TRUE(heard(a).empty());
  // The position shifts the rect: 30 - 25 = 5, so B spans 5..15 and overlaps A's 0..10. The second
  // frame must add no name.
  b->transform.position.x = -25;  // now at 5..15
  frame();
  frame();
  EXPECT_EQ(heard(a), (std::vector<std::string>{"B"})) << "one begin while they stay together";
  EXPECT_EQ(heard(b), (std::vector<std::string>{"A"}));
  b->transform.position.x = 0;
  // This frame lets the contact system see B back at 30..40; without it, the two moves would
  // cancel out unnoticed.
  frame();
  b->transform.position.x = -25;
  frame();
  EXPECT_EQ(heard(a).size(), 2u) << "parting and meeting again is a new contact";
}

TEST_F(ContactsTest, ABoxIsWhereItsObjectIsDrawnScaleIncluded) {
  SceneObject* a = box("A", {0, 0, 10, 10});
  SceneObject* b = box("B", {12, 0, 10, 10});
  frame();
  EXPECT_TRUE(a->get<Counts>()->heard.empty());
  // Unscaled, B spans 12..22 and misses A by 2. Doubling the half-width of 5 around centre 17
  // gives 7..27, which reaches A.
  b->transform.scale = {2, 2, 1};  // about its centre: 7..27
  frame();
  EXPECT_EQ(a->get<Counts>()->heard, (std::vector<std::string>{"B"}));
}

}  // namespace
}  // namespace sino
