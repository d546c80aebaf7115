// The scene runtime as the game sees it: scene objects, components and
// behaviours, weak handles, delayed calls, waiting routines and the frame
// clock. The engine implements everything declared here; game code needs no
// other header to live in a scene.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/faults.h"
#include "api/services.h"

namespace sino {

struct Vec2 {
  float x = 0, y = 0;
  bool operator==(const Vec2&) const = default;
};
struct Vec3 {
  float x = 0, y = 0, z = 0;
  bool operator==(const Vec3&) const = default;
};
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};
// An interface rectangle on the 1080 x 1920 reference canvas: x and y are the
// top-left corner relative to the parent's rectangle, y grows downwards.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
};

class SceneObject;
class Component;
class Scene;
class Runtime;
class Input;
struct ClassInfo;
template <class C>
class Describe;

// Common base of everything a weak handle can point at. Destroyed entities
// stay in memory until the end of the frame, so code that is still running
// on them is safe, but every handle reads as empty at once.
class Entity : public std::enable_shared_from_this<Entity> {
 public:
  virtual ~Entity() = default;
  bool destroyed() const { return destroyed_; }

 protected:
  Entity() = default;
  Entity(const Entity&) : std::enable_shared_from_this<Entity>() {}
  Entity& operator=(const Entity&) { return *this; }

 private:
  friend class Runtime;
  friend class SceneObject;
  bool destroyed_ = false;
};

// A weak handle to a scene object or a component. It never keeps its target
// alive and reads as empty once the target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) ptr_ = std::static_pointer_cast<T>(static_cast<Entity*>(target)->shared_from_this());
  }
  Ref(const std::shared_ptr<T>& target) : ptr_(target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    auto locked = ptr_.lock();
    if (!locked || locked->destroyed()) return nullptr;
    return locked.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { ptr_.reset(); }

 private:
  std::weak_ptr<T> ptr_;
};

struct Transform {
  Vec3 position;       // offset in canvas units, added to the rectangle's place
  float rotation = 0;  // degrees, clockwise
  Vec3 scale{1, 1, 1};
};

// A component: something attached to a scene object. Behaviours, widgets,
// audio channels and colliders are all components. The hooks run on the main
// thread in creation order.
class Component : public Entity {
 public:
  ~Component() override = default;

  // The interface classes the pointer, the focus and the renderer look for
  // on every object of every frame; each sets its own when made, so that
  // finding one is a comparison, not a type query.
  enum class Kind : std::uint8_t { Other, Text, Image, RawPicture, Button, Slider, ScrollView };

  SceneObject* object() const { return owner_; }
  Kind kind() const { return kind_; }
  const ClassInfo* classInfo() const { return class_; }
  const std::string& className() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object shown in the tree: its per-frame hook runs.
  bool runsEachFrame() const;

  // The scene this component's object lives in.
  inline Scene& scene() const;

  // Life cycle hooks.
  virtual void onCreated() {}                        // once, when the object is first shown in the tree
  virtual void onEnabled() {}                        // each time it becomes shown and enabled
  virtual void beforeFirstFrame() {}                 // once, before its first frame
  virtual void eachFrame(float /*dt*/) {}            // once per frame while shown and enabled; dt in seconds
  virtual void onDisabled() {}                       // each time it stops being shown and enabled
  virtual void onDestroyed() {}                      // when destroyed
  virtual void onContact(SceneObject& /*other*/) {}  // a 2D contact box started to overlap another

  // Runs a public operation of this component, by its registered name, after
  // `seconds` of game time. An unknown name is reported at once.
  void callLater(std::string_view operation, float seconds);

 protected:
  Component() = default;
  explicit Component(Kind kind) : kind_(kind) {}
  Component(const Component& other)
      : Entity(other), kind_(other.kind_), enabled_(other.enabled_), class_(other.class_) {}

 private:
  friend class Runtime;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  // The owner's scene, kept beside the owner: behaviours ask for it every
  // frame, and this saves a visit to the owner's memory each time.
  Scene* scene_ = nullptr;
  Kind kind_ = Kind::Other;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // onEnabled ran and onDisabled has not
  bool listed_ = false;         // runs each frame: the runtime's per-frame list counts it
  bool queued_ = false;         // held in that list (or waiting to join it), maybe no longer listed
  const ClassInfo* class_ = nullptr;
  std::uint64_t order_ = 0;  // creation order, for the hook order
};

// The kind a class of component sets for itself; Other for every class that
// is not one of the kinds (a class derived from one of them included), which
// is then found by a type query.
template <class T>
inline constexpr Component::Kind kindOf = Component::Kind::Other;

// `c` as a T, or null when it is none.
template <class T>
T* componentAs(Component* c) {
  if constexpr (kindOf<T> != Component::Kind::Other)
    return c->kind() == kindOf<T> ? static_cast<T*>(c) : nullptr;
  else
    return dynamic_cast<T*>(c);
}

// Game behaviours derive from this; it adds waiting routines.
class Routine;
class Behaviour : public Component {
 public:
  // Starts a waiting routine owned by this behaviour: it runs at once up to
  // its first wait and dies with the behaviour.
  void startRoutine(Routine routine);
  void stopRoutines();
};

class SceneObject : public Entity {
 public:
  explicit SceneObject(std::string name = "SceneObject");
  ~SceneObject() override;
  // The object's own operations, which bound calls reach as class "SceneObject".
  static void describe(Describe<SceneObject>& d);

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::string tag;

  // The scene this object lives in.
  Scene& scene() const { return *scene_; }

  // Shown by its own flag; shown in the tree when it and every ancestor are.
  bool shown() const { return shown_; }
  bool shownInTree() const { return shownInTree_; }
  void setShown(bool on);
  void show() { setShown(true); }
  void hide() { setShown(false); }

  SceneObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<SceneObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const;
  SceneObject* child(std::string_view name) const;  // direct child by name
  // Display order: the index among the parent's children; later is on top.
  int displayIndex() const;
  void setDisplayIndex(int index);
  void toBack() { setDisplayIndex(0); }
  void toFront() { setDisplayIndex(1 << 30); }
  void moveUnder(SceneObject* newParent);
  // Moves whenever a child is added, removed or put in another place among
  // its siblings, and when a child is shown or hidden by its own flag; a
  // component that arranges the children rearranges them only then.
  std::uint64_t childrenChanges() const { return childrenChanges_; }
  // "/A/B/C" from the scene root.
  std::string path() const;
  bool isTemplate() const;

  Transform transform;
  Rect rect;

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  // False when no component of kind `k` was ever attached here: the walks
  // that look for one on every object of a frame ask this first, without
  // reading the components.
  bool mayHave(Component::Kind k) const { return kinds_ & kindBit(k); }
  template <class T>
  T* get() const {
    if constexpr (kindOf<T> != Component::Kind::Other)
      if (!mayHave(kindOf<T>)) return nullptr;
    for (auto& c : components_)
      if (auto* t = componentAs<T>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> allBelow(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* add() {
    auto c = std::make_shared<T>();
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // The first live component whose registered class is `className`.
  Component* componentNamed(std::string_view className) const;
  // Attaches a component made elsewhere (the layout loader, a copy).
  Component* attach(std::shared_ptr<Component> component);

 private:
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !shownInTree()) return;
    for (auto& c : components_)
      if (auto* t = componentAs<T>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (auto& ch : children_)
      if (!ch->destroyed()) ch->collect<T>(out, includeInactive);
  }

  friend class Runtime;
  Runtime& runtime() const;
  static unsigned kindBit(Component::Kind k) { return 1u << static_cast<unsigned>(k); }
  // Recomputes the cached shown-in-tree state here and, where it changed, below.
  void refreshShownInTree();

  std::string name_;
  Scene* scene_ = nullptr;
  bool shown_ = true;
  bool shownInTree_ = false;
  bool isSceneRoot_ = false;
  bool isTemplatesRoot_ = false;
  bool persistent_ = false;
  std::uint64_t childrenChanges_ = 0;
  std::uint8_t kinds_ = 0;  // a bit for each kind of component attached
  SceneObject* parent_ = nullptr;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// ---- the scene as a behaviour sees it ----

// Size of the reference canvas the layout is made on.
inline Vec2 screenSize() {
  return {1080, 1920};
}

class Routine;

// The scene a scene object lives in: its clock, lookups, copies of
// templates, destruction, scene loads, delayed calls and waiting routines.
class Scene {
 public:
  virtual ~Scene() = default;

  // Seconds of game time since the start, and the number of the current frame.
  virtual double time() const = 0;
  virtual std::uint64_t frameCount() const = 0;

  // The first object, in tree order, whose tag is `tag`; every such object.
  virtual SceneObject* findTagged(std::string_view tag) const = 0;
  virtual std::vector<SceneObject*> findAllTagged(std::string_view tag) const = 0;
  // "/A/B" from the scene root, "#T/B" inside a template; nullptr when there is no such object.
  virtual SceneObject* findByPath(std::string_view path) const = 0;
  // Every live component outside the templates, in creation order.
  virtual std::vector<Component*> liveComponents() const = 0;
  template <class T>
  T* firstLive() const {
    for (auto* c : liveComponents())
      if (auto* t = componentAs<T>(c)) return t;
    return nullptr;
  }

  // A copy of `original` (a template or any object), placed under `parent`
  // (the scene root when null). References inside the copied tree point into
  // the copy.
  virtual SceneObject* copyOf(const SceneObject& original, SceneObject* parent = nullptr) = 0;
  // Destroyed at the end of the frame.
  virtual void destroyAtFrameEnd(SceneObject* object) = 0;
  virtual void destroyAtFrameEnd(Component* component) = 0;
  // Destroyed now: its hooks run and every handle reads empty before this returns.
  virtual void destroyNow(SceneObject* object) = 0;
  virtual void destroyNow(Component* component) = 0;
  // The object's whole tree survives scene loads.
  virtual void keepAcrossScenes(SceneObject* object) = 0;

  // Replaces the scene at the end of the frame, keeping the objects that
  // survive scene loads: by name, or by its position in the list of scenes.
  virtual void loadScene(std::string name) = 0;
  virtual void loadSceneAt(int position) = 0;
  virtual const std::string& sceneName() const = 0;

  // Runs `operation` (a registered operation without argument) of `target`
  // after `seconds` of game time; an unknown name is reported at once.
  virtual void callLater(Component& target, std::string_view operation, float seconds) = 0;
  virtual void startRoutine(Component& owner, Routine routine) = 0;
  virtual void stopRoutines(Component& owner) = 0;

  // The device-side services this scene's behaviours use (api/services.h).
  // Read on every frame by many behaviours, so a plain member, not a call
  // through the interface.
  const Services& services() const { return *services_; }
  // The frame's input as the game reads it (api/input.h).
  virtual const Input& input() const = 0;

 protected:
  // The scene's value of services: null services until it is handed its own.
  const Services* services_ = nullptr;
};

inline Scene& Component::scene() const {
  return *scene_;
}

// ---- waiting routines ----

// The wait a suspended routine is in.
// The wait a suspended routine is in. An awaitable says only what it waits
// for; the scene that resumes the routine stamps the wait with its own clock
// when the routine yields.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, AfterDrawing, Until } kind = Kind::None;
  float seconds = 0;             // Seconds: how long to wait
  std::function<bool()> ready;   // Until: resume once this holds
  bool stamped = false;          // the scene has set the two below
  double resumeAt = 0;           // Seconds: game time to resume at
  std::uint64_t afterFrame = 0;  // NextFrame and Until: resume in a later frame than this
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { reportFault("routine ended with an exception"); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

// co_await afterSeconds{1.5f};  co_await nextFrame{};  co_await afterDrawing{};
// co_await until{[&]{ return done; }};
struct afterSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Seconds, seconds, {}};
  }
  void await_resume() const noexcept {}
};
struct nextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::NextFrame, 0, {}}; }
  void await_resume() const noexcept {}
};
struct afterDrawing {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::AfterDrawing, 0, {}}; }
  void await_resume() const noexcept {}
};
// Always yields, then checks once per frame from the next frame on.
struct until {
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::Until, 0, ready}; }
  void await_resume() const noexcept {}
};

}  // namespace sino
