// The scene runtime: owns the object tree, runs the behaviour hooks in
// creation order, the delayed calls, the waiting routines, destruction at
// the end of the frame and scene loads. Every object it makes knows it as
// its scene, so several runtimes may live side by side (tests do). A
// component attached to an object takes its class from the runtime's registry.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "api/describe.h"
#include "api/input.h"
#include "api/scene.h"
#include "api/services.h"

namespace sino {

class Runtime final : public Scene {
 public:
  explicit Runtime(const Registry& registry);
  ~Runtime() override;
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  const Registry& registry() const { return registry_; }
  // Null services until the app or a test hands in its own.
  void setServices(const Services& services) { ownServices_ = services; }
  // The frame's input: read by the game; the input step and the interface
  // write it.
  const Input& input() const override { return input_; }
  Input& input() { return input_; }

  // ---- the tree ----
  SceneObject& root() { return *root_; }
  SceneObject& templates() { return *templates_; }
  SceneObject* createObject(std::string name, SceneObject* parent);
  SceneObject* copyOf(const SceneObject& original, SceneObject* parent = nullptr) override;
  void destroyAtFrameEnd(SceneObject* object) override;
  void destroyAtFrameEnd(Component* component) override;
  void destroyNow(SceneObject* object) override;
  void destroyNow(Component* component) override;
  void keepAcrossScenes(SceneObject* object) override;
  SceneObject* findByPath(std::string_view path) const override;
  SceneObject* findTagged(std::string_view tag) const override;
  std::vector<SceneObject*> findAllTagged(std::string_view tag) const override;
  std::vector<Component*> liveComponents() const override;
  // Changes whenever a component is registered or forgotten, so that a
  // frame system can keep its own list of the components it serves.
  std::uint64_t componentsVersion() const { return componentsVersion_; }

  // While loading, hooks wait; `finishLoading` then runs them in creation order.
  void beginLoading() { loading_ = true; }
  void finishLoading();
  bool loading() const { return loading_; }

  // ---- scenes ----
  // Loads a scene's objects by name; set by the app (the layout loader).
  using SceneLoader = std::function<bool(const std::string& name)>;
  void setSceneLoader(SceneLoader loader, std::vector<std::string> buildOrder);
  void loadScene(std::string name) override;
  void loadSceneAt(int position) override;
  const std::string& sceneName() const override { return sceneName_; }
  void setSceneName(std::string name) { sceneName_ = std::move(name); }

  // ---- the frame ----
  // Runs one frame of `dt` seconds: completions handed from other threads,
  // the first-frame and per-frame hooks, delayed calls, routines, contacts, audio.
  void step(double dt);
  // After the frame is drawn: end-of-frame routines, destruction, scene loads.
  void endFrame();
  double time() const override { return time_; }
  std::uint64_t frameCount() const override { return frame_; }

  // Hands work from another thread to the start of the next frame.
  void post(std::function<void()> work);
  // Called (on the posting thread) after each `post`, so that a front end
  // waiting for events wakes for the work; empty: nobody waits.
  void setWakeOnPost(std::function<void()> wake);
  // Runs what was posted (also called by step).
  void drainPosted();

  // ---- scheduling ----
  void callLater(Component& target, std::string_view operation, float seconds) override;
  void startRoutine(Component& owner, Routine routine) override;
  void stopRoutines(Component& owner) override;
  std::size_t pendingDelayedCalls() const { return delayed_.size(); }
  // Game seconds until a frame may have work: 0 while anything runs each
  // frame (a behaviour's per-frame hook, a busy frame system, a routine
  // waiting for a frame or a condition, work posted from another thread,
  // destruction or a scene load pending); else the
  // time to the earliest delayed call or timed wait; infinity when nothing
  // is scheduled at all. A front end may sleep that long (until an event)
  // without the game missing anything.
  double secondsUntilDue();

  // ---- hooks from the object model ----
  void registerComponent(Component& c);
  void refreshActivation(SceneObject& subtree);
  void refreshComponent(Component& c);
  // Puts `c` on the per-frame list or takes it off: listed while
  // `runsEachFrame()` holds and its class has work in a frame. Called
  // wherever its enabled flag, its object's shown-in-tree state or its life
  // changes.
  void updateRunning(Component& c);
  // The components a frame calls, in creation order (for tests and
  // diagnostics; a frame does not build this).
  std::vector<Component*> runningComponents();

  // Observers of each finished frame step (contacts, audio, ...). `busy`
  // says whether the system has work of its own in the coming frames (for
  // `secondsUntilDue`); empty: always. A system that only follows what
  // other work changes has none.
  void addFrameSystem(std::function<void(double dt)> system, std::function<bool()> busy = {}) {
    systems_.push_back({std::move(system), std::move(busy)});
  }

 private:
  struct Delayed {
    Ref<Component> target;
    const OpInfo* op;
    double due;
    std::uint64_t seq;
    std::uint64_t scheduledFrame;
  };
  struct RoutineEntry {
    Ref<Component> owner;
    Routine::Handle handle;
    bool stopped = false;  // stopped while it ran: destroyed once it yields
  };
  // Resumes `h`; destroys it once it has finished or was stopped meanwhile.
  void resumeRoutine(Routine::Handle h);
  bool ready(RoutineWait& wait, bool afterDrawing) const;

  void runHooks(Component& c);
  // What a component hears when it goes: disabled if it was enabled, then
  // destroyed if it was created.
  void runDestroyHooks(Component& c);
  // Merges the components that joined the per-frame list into it, in
  // creation order, and drops those that left.
  void settleRunning();
  // Calls `call` on each listed component created before `limit`, in
  // creation order, deciding at each one whether it is still listed, so a
  // change made by an earlier call reaches the later ones in the same pass.
  template <class Call>
  void visitRunning(std::uint64_t limit, Call call);
  void resumeRoutines(bool endOfFrame);
  void runDelayed();
  void collectGarbage();
  void loadPendingScene();
  void destroySubtree(SceneObject& object);
  static std::vector<std::shared_ptr<Component>> componentsIn(SceneObject& subtree);
  void detach(SceneObject& object);
  using CopyMap = std::unordered_map<const SceneObject*, SceneObject*>;
  std::shared_ptr<SceneObject> cloneTree(const SceneObject& original, CopyMap& map);
  std::shared_ptr<SceneObject> makeObject(std::string name);

  const Registry& registry_;
  Input input_;
  std::shared_ptr<SceneObject> root_;
  std::shared_ptr<SceneObject> templates_;
  // Every registered component, in creation order. The weak handle says
  // whether it still lives (a cheap check); the raw pointer saves locking
  // the handle for the many components a frame only looks at.
  struct Registered {
    std::weak_ptr<Component> handle;
    Component* raw = nullptr;
    bool alive() const { return !handle.expired(); }
  };
  std::vector<Registered> all_;
  std::uint64_t componentsVersion_ = 0;
  // The per-frame list: the components whose `runsEachFrame()` holds, in
  // creation order. A component that stops running only clears its
  // `listed_` flag and stays here until the next merge (at the start of a
  // frame, when others join, and before destroyed entities are released);
  // one that starts running waits in `joining_`. The pointers are raw: a
  // destroyed component stays in memory until the end of the frame, and
  // the list is merged before it is released.
  std::vector<Component*> running_;
  std::vector<Component*> joining_;
  std::vector<Component*> mergeBuffer_;
  std::size_t leftRunning_ = 0;       // entries of running_ that stopped running since the last merge
  std::uint64_t runningVersion_ = 0;  // changes with every merge
  // Listings of components not yet started since the first-frame pass last
  // began: while none, a frame skips that pass.
  std::size_t startsPending_ = 0;
  std::uint64_t nextOrder_ = 1;
  bool loading_ = false;

  double time_ = 0;
  std::uint64_t frame_ = 0;

  std::vector<Delayed> delayed_;
  std::uint64_t delayedSeq_ = 0;
  std::vector<RoutineEntry> routines_;
  // The routines whose code is on the stack now, innermost last (a routine
  // may start another, which runs at once).
  std::vector<Routine::Handle> runningRoutines_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<std::shared_ptr<Entity>> graveyard_;
  struct FrameSystem {
    std::function<void(double)> run;
    std::function<bool()> busy;
  };
  std::vector<FrameSystem> systems_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::function<void()> wakeOnPost_;

  SceneLoader sceneLoader_;
  std::vector<std::string> buildOrder_;
  std::string sceneName_;
  std::string pendingScene_;
  bool scenePending_ = false;
  // The value `services()` reads (through the scene's pointer).
  Services ownServices_;
};

}  // namespace sino
