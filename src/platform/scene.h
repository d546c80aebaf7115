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

class GameObject;
class Component;
struct ClassInfo;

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
  friend class GameObject;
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
  Vec3 position;  // offset in canvas units, added to the rectangle's place
  float rotation = 0;  // degrees, clockwise
  Vec3 scale{1, 1, 1};
};

// A component: something attached to a scene object. Behaviours, widgets,
// audio channels and colliders are all components. The hooks run on the main
// thread in creation order.
class Component : public Entity {
 public:
  ~Component() override = default;

  GameObject* gameObject() const { return owner_; }
  const ClassInfo* classInfo() const { return class_; }
  const std::string& className() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled and on an object active in the hierarchy: its per-frame hook runs.
  bool isActiveAndEnabled() const;

  // Life cycle hooks.
  virtual void Awake() {}      // once, when the object is first active
  virtual void OnEnable() {}   // each time it becomes active and enabled
  virtual void Start() {}      // once, before its first frame
  virtual void Update() {}     // once per frame while active and enabled
  virtual void OnDisable() {}  // each time it stops being active and enabled
  virtual void OnDestroy() {}  // when destroyed
  virtual void OnTriggerEnter2D(GameObject& /*other*/) {}

  // Runs a public operation of this component, by its registered name, after
  // `seconds` of game time. An unknown name is reported at once.
  void Invoke(std::string_view operation, float seconds);

 protected:
  Component() = default;
  Component(const Component& other) : Entity(other), enabled_(other.enabled_), class_(other.class_) {}

 private:
  friend class Runtime;
  friend class GameObject;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  const ClassInfo* class_ = nullptr;
  std::uint64_t order_ = 0;  // creation order, for the hook order
};

// Game behaviours derive from this; it adds waiting routines.
class Routine;
class Behaviour : public Component {
 public:
  // Starts a waiting routine owned by this behaviour: it runs at once up to
  // its first wait and dies with the behaviour.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();
};

class GameObject : public Entity {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  std::string tag;

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  GameObject* parent() const { return parent_; }
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* child(int index) const;
  GameObject* FindChild(std::string_view name) const;  // direct child by name
  // Display order: the index among the parent's children; later is on top.
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetParent(GameObject* newParent);
  // "/A/B/C" from the scene root.
  std::string path() const;
  bool isTemplate() const;

  Transform transform;
  Rect rect;

  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collect<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* AddComponent() {
    auto c = std::make_shared<T>();
    T* raw = c.get();
    attach(std::move(c));
    return raw;
  }
  // The first live component whose registered class is `className`.
  Component* GetComponentByClass(std::string_view className) const;
  // Attaches a component made elsewhere (the layout loader, a copy).
  Component* attach(std::shared_ptr<Component> component);

 private:
  template <class T>
  void collect(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
    for (auto& ch : children_)
      if (!ch->destroyed()) ch->collect<T>(out, includeInactive);
  }

  friend class Runtime;
  std::string name_;
  bool active_ = true;
  bool persistent_ = false;
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

// ---- the scene runtime, reached from anywhere on the main thread ----

// Seconds of game time since the start, and the length of the current frame.
double timeNow();
float deltaTime();
std::uint64_t frameCount();

GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
// "/A/B" from the scene root; nullptr when there is no such object.
GameObject* FindByPath(std::string_view path);
// A copy of `original` (a template or any object), placed under `parent`
// (the scene root when null). References inside the copied tree point into
// the copy.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
// Destroyed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroyed now: its hooks run and every handle reads empty before this returns.
void DestroyImmediate(GameObject* object);
void DontDestroyOnLoad(GameObject* object);
// Replaces the scene at the end of the frame, keeping the objects that
// survive scene loads.
void LoadScene(std::string_view name);
void LoadScene(int buildIndex);
std::string activeSceneName();
// Size of the reference canvas the layout is made on.
Vec2 screenSize();

// Every live component of type T, in creation order.
std::vector<Component*> allComponents();
template <class T>
T* FindObjectOfType() {
  for (auto* c : allComponents())
    if (auto* t = dynamic_cast<T*>(c)) return t;
  return nullptr;
}

// Reports a fault in the game's own logic or data: logged always; a test
// build turns it into a failure.
void reportFault(std::string_view message);

// ---- waiting routines ----

// The wait a suspended routine is in.
struct RoutineWait {
  enum class Kind { None, Seconds, NextFrame, EndOfFrame, Until } kind = Kind::None;
  double until = 0;                 // Seconds: game time to resume at
  std::uint64_t afterFrame = 0;     // NextFrame and Until: resume in a later frame
  std::function<bool()> ready;      // Until: resume once this holds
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

// co_await WaitSeconds{1.5f};  co_await WaitNextFrame{};  co_await WaitEndOfFrame{};
// co_await WaitUntil{[&]{ return done; }};
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Seconds, timeNow() + seconds, 0, {}};
  }
  void await_resume() const noexcept {}
};
struct WaitNextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::NextFrame, 0, frameCount(), {}};
  }
  void await_resume() const noexcept {}
};
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { h.promise().wait = {RoutineWait::Kind::EndOfFrame, 0, 0, {}}; }
  void await_resume() const noexcept {}
};
// Always yields, then checks once per frame from the next frame on.
struct WaitUntil {
  std::function<bool()> ready;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().wait = {RoutineWait::Kind::Until, 0, frameCount(), ready};
  }
  void await_resume() const noexcept {}
};

}  // namespace sino
