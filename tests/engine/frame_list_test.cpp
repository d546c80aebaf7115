// The runtime's list of components that run each frame: it follows shown
// state, enabled flags, destruction, copies and moves, and a frame calls
// what it lists in creation order, deciding at each component whether it
// still runs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "api/describe.h"
#include "api/ui.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

std::vector<std::string>* g_calls = nullptr;

// Notes its first-frame and per-frame calls; runs `act` once, in its
// per-frame call of frame `actAt`.
class Ticker : public Behaviour {
 public:
  std::function<void()> act;
  std::uint64_t actAt = 0;
  void note(const char* what) {
    if (g_calls)
      g_calls->push_back(object()->name() + "." + what + "@" + std::to_string(scene().frameCount()));
  }
  void beforeFirstFrame() override { note("start"); }
  void eachFrame(float) override {
    note("tick");
    if (act && scene().frameCount() == actAt) std::exchange(act, {})();
  }
};

void describeTicker(Describe<Ticker>&) {}

class FrameListTest : public testing_support::SceneFixture {
 protected:
  FrameListTest() {
    registry_.add("Ticker", describeTicker);
    g_calls = &calls;
  }
  ~FrameListTest() override { g_calls = nullptr; }

  Ticker* ticker(const std::string& name, SceneObject* parent = nullptr) {
    return scene().createObject(name, parent)->add<Ticker>();
  }
  // What the frame list should hold: every live component that runs each
  // frame and has a per-frame hook, in creation order.
  std::vector<Component*> expectedList() {
    std::vector<Component*> out;
    for (Component* c : scene().liveComponents())
      if (c->runsEachFrame() && c->classInfo()->hasEachFrame) out.push_back(c);
    return out;
  }
  std::vector<std::string> calls;
};

struct MidFrameCase {
  const char* what;
  // Objects: A, B, C shown with a ticker each, in that order; E a hidden
  // ticker made after them; H a hidden object. `prepare` runs after frame
  // 1, `act` inside the tick of `actor` in frame 2.
  std::function<void(std::map<std::string, SceneObject*>&, Runtime&)> prepare;
  const char* actor;
  std::function<void(std::map<std::string, SceneObject*>&, Runtime&)> act;
  std::vector<std::string> frame2, frame3;
};

TEST_F(FrameListTest, ChangesMadeDuringAFrameReachOnlyTheComponentsNotYetCalled) {
  using Objects = std::map<std::string, SceneObject*>;
  auto nothing = [](Objects&, Runtime&) {};
  auto disable = [](const char* n) {
    return [n](Objects& o, Runtime&) { o[n]->get<Ticker>()->setEnabled(false); };
  };
  auto enable = [](const char* n) {
    return [n](Objects& o, Runtime&) { o[n]->get<Ticker>()->setEnabled(true); };
  };
  const std::vector<std::string> all2{"A.tick@2", "B.tick@2", "C.tick@2"};
  const std::vector<std::string> all3{"A.tick@3", "B.tick@3", "C.tick@3"};
  const MidFrameCase cases[] = {
      {"an earlier one hides a later one",
       nothing,
       "A",
       [](Objects& o, Runtime&) { o["C"]->hide(); },
       {"A.tick@2", "B.tick@2"},
       {"A.tick@3", "B.tick@3"}},
      {"a later one hides an earlier one",
       nothing,
       "C",
       [](Objects& o, Runtime&) { o["A"]->hide(); },
       all2,
       {"B.tick@3", "C.tick@3"}},
      {"hidden and shown again in one call", nothing, "A",
       [](Objects& o, Runtime&) {
         o["C"]->hide();
         o["C"]->show();
       },
       all2, all3},
      {"destroyed at once",
       nothing,
       "A",
       [](Objects& o, Runtime& rt) { rt.destroyNow(o["B"]); },
       {"A.tick@2", "C.tick@2"},
       {"A.tick@3", "C.tick@3"}},
      {"destroyed at the end of the frame",
       nothing,
       "A",
       [](Objects& o, Runtime& rt) { rt.destroyAtFrameEnd(o["B"]); },
       all2,
       {"A.tick@3", "C.tick@3"}},
      {"its component destroyed at once",
       nothing,
       "A",
       [](Objects& o, Runtime& rt) { rt.destroyNow(o["B"]->get<Ticker>()); },
       {"A.tick@2", "C.tick@2"},
       {"A.tick@3", "C.tick@3"}},
      {"an earlier one disables a later one",
       nothing,
       "A",
       disable("C"),
       {"A.tick@2", "B.tick@2"},
       {"A.tick@3", "B.tick@3"}},
      {"a started one enabled by an earlier one runs at once", disable("C"), "A", enable("C"), all2, all3},
      {"a started one enabled by a later one runs next frame",
       disable("A"),
       "C",
       enable("A"),
       {"B.tick@2", "C.tick@2"},
       all3},
      {"a never started one shown during the frame starts next frame",
       nothing,
       "A",
       [](Objects& o, Runtime&) { o["E"]->show(); },
       all2,
       {"E.start@3", "A.tick@3", "B.tick@3", "C.tick@3", "E.tick@3"}},
      {"one made during the frame starts next frame",
       nothing,
       "B",
       [](Objects&, Runtime& rt) { rt.createObject("D", nullptr)->add<Ticker>(); },
       all2,
       {"D.start@3", "A.tick@3", "B.tick@3", "C.tick@3", "D.tick@3"}},
      {"a copy made during the frame starts next frame",
       nothing,
       "A",
       [](Objects& o, Runtime& rt) { rt.copyOf(*o["B"])->setName("B2"); },
       all2,
       {"B2.start@3", "A.tick@3", "B.tick@3", "C.tick@3", "B2.tick@3"}},
      {"moved under a hidden object",
       nothing,
       "A",
       [](Objects& o, Runtime&) { o["C"]->moveUnder(o["H"]); },
       {"A.tick@2", "B.tick@2"},
       {"A.tick@3", "B.tick@3"}},
      {"moved back out from under a hidden object", [](Objects& o, Runtime&) { o["C"]->moveUnder(o["H"]); },
       "A", [](Objects& o, Runtime&) { o["C"]->moveUnder(nullptr); }, all2, all3},
      {"the parent of a later one hidden",
       [](Objects& o, Runtime&) { o["C"]->moveUnder(o["P"]); },
       "A",
       [](Objects& o, Runtime&) { o["P"]->hide(); },
       {"A.tick@2", "B.tick@2"},
       {"A.tick@3", "B.tick@3"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    runtime_ = std::make_unique<Runtime>(registry_);
    useServices();
    calls.clear();
    Objects o;
    for (const char* n : {"A", "B", "C"}) o[n] = ticker(n)->object();
    o["E"] = scene().createObject("E", nullptr);
    o["E"]->hide();
    o["E"]->add<Ticker>();
    o["H"] = scene().createObject("H", nullptr);
    o["H"]->hide();
    o["P"] = scene().createObject("P", nullptr);
    frames(1);
    c.prepare(o, scene());
    Ticker* actor = o[c.actor]->get<Ticker>();
    actor->actAt = 2;
    actor->act = [&] { c.act(o, scene()); };
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, c.frame2);
    calls.clear();
    frames(1);
    EXPECT_EQ(calls, c.frame3);
    EXPECT_EQ(scene().runningComponents(), expectedList());
  }
}

// Shows, hides, enables, disables, moves, copies and destroys at random
// over a small tree, and checks after each change that the list holds
// exactly the components that run each frame, in creation order; a text
// label, which has no per-frame hook, is never listed.
TEST_F(FrameListTest, TheListFollowsEveryChangeOfShownEnabledParentAndLife) {
  std::mt19937 random(7);
  auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
  std::vector<Ref<SceneObject>> objects;
  for (int i = 0; i < 12; ++i) {
    SceneObject* parent = objects.empty() || i % 3 == 0 ? nullptr : objects[pick(objects.size())].get();
    SceneObject* o = scene().createObject("O" + std::to_string(i), parent);
    o->add<Ticker>();
    if (i % 4 == 0) o->add<Ticker>();
    if (i % 3 == 1) o->add<Text>();
    objects.push_back(o);
  }
  auto isBelow = [](SceneObject* o, SceneObject* ancestor) {
    for (SceneObject* a = o; a; a = a->parent())
      if (a == ancestor) return true;
    return false;
  };
  for (int round = 0; round < 400; ++round) {
    std::erase_if(objects, [](auto& r) { return !r; });
    if (objects.empty()) break;
    SceneObject* o = objects[pick(objects.size())].get();
    switch (pick(7)) {
      case 0:
      case 1:
        o->setShown(!o->shown());
        break;
      case 2:
        if (auto* t = o->get<Ticker>()) t->setEnabled(!t->enabled());
        break;
      case 3: {
        SceneObject* to = objects[pick(objects.size())].get();
        if (!isBelow(to, o)) o->moveUnder(pick(4) == 0 ? nullptr : to);
        break;
      }
      case 4:
        if (objects.size() < 40) objects.push_back(scene().copyOf(*o, o->parent()));
        break;
      case 5:
        if (pick(4) == 0)
          scene().destroyNow(o);
        else
          o->add<Ticker>();
        break;
      case 6:
        frames(1);
        break;
    }
    ASSERT_EQ(scene().runningComponents(), expectedList()) << "after change " << round;
  }
}

}  // namespace
}  // namespace sino
