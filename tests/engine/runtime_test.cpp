// The scene runtime: hook order, weak handles, destruction, delayed calls,
// routines, copies of templates and scene loads.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "api/ui.h"
#include "engine/components_of.h"
#include "engine/faults.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// Drives a scene through small JSON layouts and checks in what order, and on which frame,
// behaviours are called. A test writes a layout, loads it, acts on objects found by path, steps
// frames and compares what was recorded. The recording goes through this shared pointer: Probe
// appends "object.event" strings to the vector that the running test's fixture owns. Frame numbers
// in the expected strings follow from 60 frames to a second of game time. Because the lists are
// compared whole, tests clear them after setup steps whose hooks are not under test.
std::vector<std::string>* g_events = nullptr;

// Records every hook it hears, with its object's name.
class Probe : public Behaviour {
 public:
  std::string label;
  // Set from a path in the layout, such as "/A/Child" or "#Card/Face". It reads empty once its
  // target is destroyed, so tests can look at it without knowing whether the target still lives.
  Ref<SceneObject> buddy;
  // Counted rather than recorded, so that the event lists stay free of per-frame entries and can
  // be compared whole.
  int ticks = 0;
  // Does nothing while no test has set a list. It reads the object's name at the time of the call,
  // so the object must still be readable even when the hook reports its destruction.
  void note(const std::string& what) {
    if (g_events) g_events->push_back(object()->name() + "." + what);
  }
  void onCreated() override { note("onCreated"); }
  void onEnabled() override { note("onEnabled"); }
  void beforeFirstFrame() override { note("beforeFirstFrame"); }
  void eachFrame(float) override { ++ticks; }
  void onDisabled() override { note("onDisabled"); }
  void onDestroyed() override { note("onDestroyed"); }
  // Adds the number of the frame it runs in, so a test can tell when a delayed call arrived, as in
  // "A.Ping@61".
  void Ping() { note("Ping@" + std::to_string(scene().frameCount())); }
  void Pick(SceneObject* o) { note("Pick " + (o ? o->path() : std::string("none"))); }
  // The note after the destruction needs both this behaviour and its object to stay in memory
  // until the operation returns, although handles to them already read empty.
  void DestroySelf() {
    scene().destroyNow(object());
    note("after");
  }

  // Passes through the three kinds of wait, noting the frame after each. Started in frame 1, it
  // resumes at 31 (half a second is 30 frames), then at 32, then once more within 32, because the
  // end of drawing belongs to the same frame.
  Routine Waits() {
    note("r0");
    co_await afterSeconds{0.5f};
    note("r1@" + std::to_string(scene().frameCount()));
    co_await nextFrame{};
    note("r2@" + std::to_string(scene().frameCount()));
    co_await afterDrawing{};
    note("r3@" + std::to_string(scene().frameCount()));
  }
  // Stops every routine of its behaviour, itself included, then yields:
  // nothing after the wait runs.
  Routine StopsItself() {
    note("s0");
    co_await nextFrame{};
    // The routine is running when it stops itself, so it goes on to note s1 and ends at the
    // following wait.
    stopRoutines();
    note("s1");
    co_await nextFrame{};
    note("s2");
  }
};

// Has no per-frame hook: runs only when called.
class Quiet : public Behaviour {
 public:
  // Empty on purpose: what matters to the tests is that a call to it is scheduled.
  void Ping() {}
  Routine Sleeps(float seconds) { co_await afterSeconds{seconds}; }
  Routine WaitsAFrame() { co_await nextFrame{}; }
};

// The name given here is what callLater looks up, so an operation left out cannot be scheduled by
// name.
void describeQuiet(Describe<Quiet>& d) {
  d.op<&Quiet::Ping>("Ping");
}

// Layouts set the fields by these names, while button calls, delayed calls and direct lookups find
// the operations by theirs. The routines are left out because tests call them directly.
void describeProbe(Describe<Probe>& d) {
  d.field<&Probe::label>("label")
      .field<&Probe::buddy>("buddy")
      .op<&Probe::Ping>("Ping")
      .op<&Probe::Pick>("Pick")
      .op<&Probe::DestroySelf>("DestroySelf");
}

class RuntimeTest : public testing_support::SceneFixture {
 protected:
  // The classes must be registered before a test body loads a layout that names them.
  RuntimeTest() {
    registry_.add("Probe", describeProbe);
    registry_.add("Quiet", describeQuiet);
    g_events = &events;
  }
  // Runs before the events vector and the base fixture go away, so a hook heard during their
  // teardown finds no list instead of writing to a dead one.
  ~RuntimeTest() override { g_events = nullptr; }
  std::vector<std::string> events;
};

TEST_F(RuntimeTest, HooksRunInCreationOrderAndInactiveObjectsWakeWhenShown) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "A", "components": [ { "class": "Probe" } ] },
    { "name": "B", "shown": false, "components": [ { "class": "Probe" } ] },
    { "name": "C", "components": [ { "class": "Probe" } ] } ] })");
  load();
  // B is hidden from the start and hears nothing yet, not even onCreated. A gets both of its hooks
  // before C gets its first.
  EXPECT_EQ(events, (std::vector<std::string>{"A.onCreated", "A.onEnabled", "C.onCreated", "C.onEnabled"}));
  events.clear();
  frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"A.beforeFirstFrame", "C.beforeFirstFrame"}));
  events.clear();
  at("/B")->show();
  at("/A")->hide();
  // Showing and hiding call the hooks at once, without waiting for a frame. B's late onCreated
  // comes just before its onEnabled.
  EXPECT_EQ(events, (std::vector<std::string>{"B.onCreated", "B.onEnabled", "A.onDisabled"}));
  frames(2);
  // Three frames have run: A was shown for the first, B for the last two and C for all three.
  EXPECT_EQ(at("/A")->get<Probe>()->ticks, 1);
  EXPECT_EQ(at("/B")->get<Probe>()->ticks, 2);
  EXPECT_EQ(at("/C")->get<Probe>()->ticks, 3);
}

TEST_F(RuntimeTest, HandlesReadEmptyOnceDestroyedAtOnceOrAtTheEndOfTheFrame) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "A", "components": [ { "class": "Probe" } ], "children": [ { "name": "Child" } ] },
    { "name": "B", "components": [ { "class": "Probe", "buddy": "/A/Child" } ] } ] })");
  load();
  Probe* b = at("/B")->get<Probe>();
  Ref<Probe> aRef = at("/A")->get<Probe>();
  ASSERT_TRUE(b->buddy);
  scene().destroyAtFrameEnd(at("/A"));
  EXPECT_TRUE(aRef) << "end-of-frame destruction waits for the frame to end";
  frames(1);
  EXPECT_FALSE(aRef);
  EXPECT_FALSE(b->buddy) << "a child dies with its parent";
  EXPECT_EQ(at("/A"), nullptr);

  // An operation that destroys its own object at once keeps running safely.
  Ref<Probe> bRef = b;
  Arg none;
  // Goes through the class description, as a call by name does, with an empty argument because
  // DestroySelf takes none.
  b->classInfo()->op("DestroySelf")->call(b, none);
  EXPECT_FALSE(bRef);
  EXPECT_EQ(events.back(), "B.after");
  // B.after being last shows that onDestroyed had already run inside destroyNow, not later at the
  // end of the frame.
  EXPECT_NE(std::find(events.begin(), events.end(), "B.onDestroyed"), events.end());
}

TEST_F(RuntimeTest, AClassListFollowsComponentsAddedAndDestroyed) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "A", "components": [ { "class": "Probe" } ] },
    { "name": "B", "components": [ { "class": "Probe" } ] } ] })");
  load();
  ComponentsOf<Probe> probes;
  // Fetches the list anew on each call and skips destroyed entries, since a component destroyed in
  // mid-frame stays listed until that frame ends.
  auto living = [&] {
    const auto& list = probes.in(*runtime_);
    return std::count_if(list.begin(), list.end(), [](Probe* p) { return !p->destroyed(); });
  };
  EXPECT_EQ(living(), 2);
  scene().copyOf(*at("/A"));
  EXPECT_EQ(living(), 3);
  scene().destroyNow(at("/B"));
  EXPECT_EQ(living(), 2) << "listed until the frame ends, but destroyed";
  frames(1);
  // Counts the raw list without the filter: after the frame B's entry is really gone, leaving A
  // and its copy.
  EXPECT_EQ(probes.in(*runtime_).size(), 2u);
  EXPECT_EQ(at("/A")->get<Probe>()->ticks, 1);
}

TEST_F(RuntimeTest, DelayedCallsRunOnTimeOnALaterFrameAndDieWithTheirObject) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "A", "components": [ { "class": "Probe" } ] },
    { "name": "B", "components": [ { "class": "Probe" } ] } ] })");
  load();
  // Gets beforeFirstFrame out of the way and makes the current frame 1, from which the expected
  // numbers 2 and 61 are counted.
  frames(1);  // frame 1
  events.clear();
  at("/A")->get<Probe>()->callLater("Ping", 0);
  at("/A")->get<Probe>()->callLater("Ping", 1.0f);
  at("/B")->get<Probe>()->callLater("Ping", 1.0f);
  // B goes at the end of frame 2, long before its call would be due in frame 61.
  scene().destroyAtFrameEnd(at("/B"));
  frames(61);
  // Drops the hooks of B's destruction, which would otherwise stand between the two pings.
  std::erase_if(events, [](const std::string& e) { return e.find("Ping") == std::string::npos; });
  EXPECT_EQ(events, (std::vector<std::string>{"A.Ping@2", "A.Ping@61"}))
      << "a delay of 0 runs next frame, a delay of one second 60 frames later, and a destroyed target hears "
         "nothing";
}

TEST_F(RuntimeTest, AnUnknownDelayedOperationIsAFault) {
  writeLayout("main.json", R"({ "objects": [ { "name": "A", "components": [ { "class": "Probe" } ] } ] })");
  load();
  std::vector<std::string> faults;
  // Collects faults in a local vector, so this handler must be replaced before the test returns.
  setFaultHandler([&](std::string_view m) { faults.emplace_back(m); });
  at("/A")->get<Probe>()->callLater("Pong", 1);
  // Replaced right after the call and before any frame runs: the fault has to come from callLater
  // itself, not from the time the call would be due. From here on a fault fails the test again.
  setFaultHandler([](std::string_view m) { ADD_FAILURE() << "fault: " << m; });
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].find("Pong"), std::string::npos);
  EXPECT_EQ(runtime_->pendingDelayedCalls(), 0u);
}

TEST_F(RuntimeTest, RoutinesWaitForTimeFramesAndTheEndOfTheFrameAndDieWithTheirBehaviour) {
  writeLayout("main.json", R"({ "objects": [
    { "name": "A", "components": [ { "class": "Probe" } ] },
    { "name": "B", "components": [ { "class": "Probe" } ] } ] })");
  load();
  frames(1);
  events.clear();
  auto* a = at("/A")->get<Probe>();
  auto* b = at("/B")->get<Probe>();
  a->startRoutine(a->Waits());
  b->startRoutine(b->Waits());
  EXPECT_EQ(events, (std::vector<std::string>{"A.r0", "B.r0"}))
      << "a routine runs at once up to its first wait";
  scene().destroyAtFrameEnd(at("/B"));
  // Reaches frame 33, one past the last expected wait. B's hooks appear at the end of frame 2, and
  // its routine, still waiting for frame 31, never resumes.
  frames(32);
  EXPECT_EQ(events, (std::vector<std::string>{"A.r0", "B.r0", "B.onDisabled", "B.onDestroyed", "A.r1@31",
                                              "A.r2@32", "A.r3@32"}));

  // A routine that stops its behaviour's routines ends them all, itself at
  // its next wait.
  events.clear();
  a->startRoutine(a->StopsItself());
  a->startRoutine(a->Waits());
  // Longer than the 30 frames that Waits needs for its first wait, so the missing r1 shows that it
  // was stopped and not merely still waiting.
  frames(40);
  EXPECT_EQ(events, (std::vector<std::string>{"A.s0", "A.r0", "A.s1"}));
}

// What a front end may sleep through: nothing while anything runs each
// frame, else up to the earliest delayed call or timed wait.
TEST_F(RuntimeTest, TheNextDueWorkIsTheEarliestScheduledOneAndNowWhileAnythingRunsEachFrame) {
  // P starts hidden so that its per-frame hook does not make the scene busy until a case below
  // shows it.
  writeLayout("main.json", R"({ "objects": [
    { "name": "Q", "components": [ { "class": "Quiet" } ] },
    { "name": "P", "shown": false, "components": [ { "class": "Probe" } ] } ] })");
  load();
  frames(1);
  constexpr double kNever = std::numeric_limits<double>::infinity();
  EXPECT_EQ(scene().secondsUntilDue(), kNever) << "nothing scheduled, nothing running";
  auto* q = at("/Q")->get<Quiet>();
  q->callLater("Ping", 2.0f);
  EXPECT_NEAR(scene().secondsUntilDue(), 2.0, 1e-6);
  q->startRoutine(q->Sleeps(0.5f));
  EXPECT_NEAR(scene().secondsUntilDue(), 0.5, 1e-6) << "the earlier of a delayed call and a timed wait";
  frames(6);
  // Six frames are 0.1 seconds, which leaves 0.4 of the routine's 0.5.
  EXPECT_NEAR(scene().secondsUntilDue(), 0.4, 1e-6) << "counted from the game's time now";
  frames(30);
  // After 36 frames, 0.6 seconds, the routine is over and the call due at 2.0 has 1.4 seconds
  // left.
  EXPECT_NEAR(scene().secondsUntilDue(), 2.0 - 36 / 60.0, 1e-6) << "the routine ended; the call stays";

  // Each of these makes the next frame due at once, and only while it lasts.
  struct Case {
    const char* what;
    std::function<void()> start;
  };
  // The order matters: the third case needs P alive, and the last destroys it. By then P is hidden
  // again, so the destruction alone makes the frame due.
  const Case cases[] = {
      {"a routine waiting for the next frame", [&] { q->startRoutine(q->WaitsAFrame()); }},
      {"work posted from another thread", [&] { scene().post([] {}); }},
      {"a behaviour with a per-frame hook shown", [&] { at("/P")->show(); }},
      {"a destruction at the end of the frame", [&] { scene().destroyAtFrameEnd(at("/P")); }},
  };
  for (const Case& c : cases) {
    c.start();
    EXPECT_EQ(scene().secondsUntilDue(), 0) << c.what;
    // Hides P before the frame, or its per-frame hook would keep the scene due after the case is
    // over. P no longer exists once the last case has run its frame, hence the null check.
    if (at("/P") && at("/P")->shown()) at("/P")->hide();
    frames(1);
    // The delayed Ping is still over a second away, so the answer is positive but not infinite.
    EXPECT_GT(scene().secondsUntilDue(), 0) << c.what << ", once over";
  }

  // A frame system is due at once unless it says it is idle.
  bool busy = true;
  // The second function reports whether the system is busy. It is asked again on each query, so
  // changing the variable takes effect without running a frame.
  scene().addFrameSystem([](double) {}, [&] { return busy; });
  EXPECT_EQ(scene().secondsUntilDue(), 0);
  busy = false;
  EXPECT_GT(scene().secondsUntilDue(), 0);
  scene().addFrameSystem([](double) {});
  EXPECT_EQ(scene().secondsUntilDue(), 0) << "a system that does not say is always busy";
}

TEST_F(RuntimeTest, CopiesOfTemplatesPointIntoThemselves) {
  writeLayout("main.json", R"({
    "templates": [ { "name": "Card", "components": [ { "class": "Probe", "buddy": "#Card/Face" },
                       { "class": "Button", "onPress": [ { "target": "/Table", "class": "Probe", "op": "Pick", "arg": "#Card/Face" } ] } ],
                     "children": [ { "name": "Face", "components": [ { "class": "Probe", "label": "face" } ] } ] } ],
    "objects": [ { "name": "Table", "components": [ { "class": "Probe" } ] } ] })");
  load();
  frames(1);
  EXPECT_EQ(events,
            (std::vector<std::string>{"Table.onCreated", "Table.onEnabled", "Table.beforeFirstFrame"}))
      << "templates are never awake";
  events.clear();
  // A leading # looks among the templates, while a leading / looks in the scene.
  SceneObject* tmpl = runtime_->findByPath("#Card");
  ASSERT_NE(tmpl, nullptr);
  SceneObject* copy = scene().copyOf(*tmpl, at("/Table"));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->path(), "/Table/Card");
  Probe* p = copy->get<Probe>();
  // The template's buddy names its own Face. In the copy, that reference has to lead to the copy's
  // Face, or changes made through it would reach the template.
  EXPECT_EQ(p->buddy.get(), copy->child("Face"));
  EXPECT_EQ(copy->child("Face")->get<Probe>()->label, "face");
  // Hooks run within copyOf, as the new parent is active, and the card gets both of its hooks
  // before its child does.
  EXPECT_EQ(events, (std::vector<std::string>{"Card.onCreated", "Card.onEnabled", "Face.onCreated",
                                              "Face.onEnabled"}));
  events.clear();
  copy->get<Button>()->press();
  // The target /Table lies outside the template and is kept as it is, while the argument inside
  // the template is moved to the copy.
  EXPECT_EQ(events, (std::vector<std::string>{"Table.Pick /Table/Card/Face"}))
      << "a call on an outside object names the copy's own child";
}

TEST_F(RuntimeTest, PersistentObjectsSurviveASceneLoad) {
  writeLayout("one.json", R"({ "objects": [
    { "name": "Keep", "components": [ { "class": "Probe" } ] }, { "name": "Drop", "components": [ { "class": "Probe" } ] } ] })");
  writeLayout("two.json", R"({ "objects": [ { "name": "Fresh" } ] })");
  LayoutLoader loader(*runtime_, registry_, folder_.string());
  // The runtime calls back into the local loader by reference, so the loader must outlive the
  // loads. The list gives the scenes their numbers: loadSceneAt(1) means "two".
  runtime_->setSceneLoader([&](const std::string& n) { return loader.loadScene(n).ok(); }, {"one", "two"});
  ASSERT_TRUE(loader.loadScene("one"));
  scene().keepAcrossScenes(at("/Keep"));
  scene().loadSceneAt(1);
  frames(1);
  EXPECT_NE(at("/Keep"), nullptr);
  EXPECT_EQ(at("/Drop"), nullptr);
  EXPECT_NE(at("/Fresh"), nullptr);
}

TEST_F(RuntimeTest, ReloadingASceneKeepsOneCopyOfEachTemplate) {
  writeLayout("one.json", R"({ "templates": [ { "name": "Card", "components": [ { "class": "Probe" } ] } ],
    "objects": [ { "name": "Keep", "components": [ { "class": "Probe", "buddy": "#Card" } ] } ] })");
  LayoutLoader loader(*runtime_, registry_, folder_.string());
  runtime_->setSceneLoader([&](const std::string& n) { return loader.loadScene(n).ok(); }, {"one"});
  ASSERT_TRUE(loader.loadScene("one"));
  // Held as a pointer because the layout names Keep again on each reload, so a later lookup by
  // path could find another object.
  SceneObject* keep = at("/Keep");
  SceneObject* card = runtime_->findByPath("#Card");
  scene().keepAcrossScenes(keep);
  for (int i = 0; i < 3; ++i) {
    scene().loadSceneAt(0);
    frames(1);
  }
  EXPECT_EQ(runtime_->templates().childCount(), 1);
  // Comparing addresses shows that the first template is kept. A fresh one under the same name
  // would leave the kept object's buddy pointing at something gone.
  EXPECT_EQ(runtime_->findByPath("#Card"), card);
  EXPECT_EQ(keep->get<Probe>()->buddy.get(), card) << "what outlives the loads still points at it";
}

}  // namespace
}  // namespace sino
