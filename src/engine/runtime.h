// The scene runtime: owns the object tree, runs the behaviour hooks in
// creation order, the delayed calls, the waiting routines, destruction at
// the end of the frame and scene loads. One runtime is current at a time;
// the free functions of platform/scene.h reach it.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/registry.h"
#include "platform/scene.h"

namespace sino {

class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime* current();
  void makeCurrent();

  // ---- the tree ----
  GameObject& root() { return *root_; }
  GameObject& templates() { return *templates_; }
  GameObject* createObject(std::string name, GameObject* parent);
  GameObject* instantiate(const GameObject& original, GameObject* parent);
  void destroyAtEndOfFrame(GameObject* object);
  void destroyAtEndOfFrame(Component* component);
  void destroyNow(GameObject* object);
  void destroyNow(Component* component);
  void dontDestroyOnLoad(GameObject* object);
  GameObject* findByPath(std::string_view path) const;
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  std::vector<Component*> liveComponents() const;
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
  void requestScene(std::string name);
  void requestScene(int buildIndex);
  const std::string& sceneName() const { return sceneName_; }
  void setSceneName(std::string name) { sceneName_ = std::move(name); }

  // ---- the frame ----
  // Runs one frame of `dt` seconds: completions handed from other threads,
  // Start, Update, delayed calls, routines, contacts, audio.
  void step(double dt);
  // After the frame is drawn: end-of-frame routines, destruction, scene loads.
  void endFrame();
  double time() const { return time_; }
  float deltaTime() const { return static_cast<float>(dt_); }
  std::uint64_t frameCount() const { return frame_; }

  // Hands work from another thread to the start of the next frame.
  void post(std::function<void()> work);
  // Runs what was posted (also called by step).
  void drainPosted();

  // ---- scheduling ----
  void invoke(Component& target, std::string_view operation, float seconds);
  void startRoutine(Component& owner, Routine routine);
  void stopRoutines(Component& owner);
  std::size_t pendingDelayedCalls() const { return delayed_.size(); }

  // ---- hooks from the object model ----
  void registerComponent(Component& c);
  void refreshActivation(GameObject& subtree);
  void refreshComponent(Component& c);

  // Observers of each finished frame step (contacts, audio, ...).
  void addFrameSystem(std::function<void(double dt)> system) { systems_.push_back(std::move(system)); }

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

  void runHooks(Component& c);
  void resumeRoutines(bool endOfFrame);
  void runDelayed();
  void collectGarbage();
  void loadPendingScene();
  void destroySubtree(GameObject& object);
  static std::vector<std::shared_ptr<Component>> componentsIn(GameObject& subtree);
  void detach(GameObject& object);
  std::shared_ptr<GameObject> cloneTree(const GameObject& original,
                                        std::vector<std::pair<GameObject*, GameObject*>>& map);

  std::shared_ptr<GameObject> root_;
  std::shared_ptr<GameObject> templates_;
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
  std::uint64_t nextOrder_ = 1;
  bool loading_ = false;

  double time_ = 0;
  double dt_ = 0;
  std::uint64_t frame_ = 0;

  std::vector<Delayed> delayed_;
  std::uint64_t delayedSeq_ = 0;
  std::vector<RoutineEntry> routines_;
  // The routines whose code is on the stack now, innermost last (a routine
  // may start another, which runs at once).
  std::vector<Routine::Handle> runningRoutines_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> destroyComponentQueue_;
  std::vector<std::shared_ptr<Entity>> graveyard_;
  std::vector<std::function<void(double)>> systems_;

  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;

  SceneLoader sceneLoader_;
  std::vector<std::string> buildOrder_;
  std::string sceneName_;
  std::string pendingScene_;
  bool scenePending_ = false;
};

}  // namespace sino
