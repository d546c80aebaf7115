#include "engine/runtime.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/system.h"

namespace sino {

namespace {
Runtime* g_current = nullptr;
// Half a microsecond of slack, so that a delay of exactly N frames is not
// pushed to the next frame by rounding.
constexpr double kTimeSlack = 5e-7;
}  // namespace

Runtime::Runtime() {
  root_ = std::make_shared<GameObject>("");
  templates_ = std::make_shared<GameObject>("#templates");
  templates_->active_ = false;
  if (!g_current) g_current = this;
}

Runtime::~Runtime() {
  // Every behaviour hears OnDestroy, so singletons let go of themselves.
  Runtime* previous = g_current;
  g_current = this;
  auto roots = root_->children_;
  for (auto& r : roots) destroyNow(r.get());
  auto templates = templates_->children_;
  for (auto& t : templates) destroyNow(t.get());
  // Routine frames go before the behaviours they belong to.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  graveyard_.clear();
  g_current = previous == this ? nullptr : previous;
}

Runtime* Runtime::current() { return g_current; }
void Runtime::makeCurrent() { g_current = this; }

// ---------------------------------------------------------------- the tree

GameObject* Runtime::createObject(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(std::move(name));
  GameObject* host = parent ? parent : root_.get();
  object->parent_ = host;
  host->children_.push_back(object);
  return object.get();
}

void Runtime::registerComponent(Component& c) {
  c.order_ = nextOrder_++;
  all_.push_back({std::static_pointer_cast<Component>(c.shared_from_this()), &c});
  ++componentsVersion_;
  if (!loading_) refreshComponent(c);
}

void Runtime::runHooks(Component& c) {
  if (c.destroyed()) return;
  GameObject* o = c.gameObject();
  if (!o || !o->activeInHierarchy()) {
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.OnDisable();
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    if (c.destroyed() || !o->activeInHierarchy()) return;
  }
  bool shouldRun = c.enabled_;
  if (shouldRun && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.OnEnable();
  } else if (!shouldRun && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.OnDisable();
  }
}

void Runtime::refreshComponent(Component& c) {
  if (loading_) return;
  runHooks(c);
}

// The components of a subtree, held and in creation order, so that their
// hooks run in the order the objects were made whatever the tree's shape.
std::vector<std::shared_ptr<Component>> Runtime::componentsIn(GameObject& subtree) {
  std::vector<std::shared_ptr<Component>> list;
  std::vector<GameObject*> stack{&subtree};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) list.push_back(c);
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->order_ < b->order_; });
  return list;
}

void Runtime::refreshActivation(GameObject& subtree) {
  if (loading_) return;
  for (auto& c : componentsIn(subtree)) runHooks(*c);
}

void Runtime::finishLoading() {
  loading_ = false;
  // Hooks run in creation order for everything that is active.
  for (std::size_t i = 0; i < all_.size(); ++i)
    if (auto c = all_[i].handle.lock()) runHooks(*c);
}

std::vector<Component*> Runtime::liveComponents() const {
  std::vector<Component*> out;
  out.reserve(all_.size());
  for (auto& r : all_)
    if (r.alive() && !r.raw->destroyed() && !r.raw->gameObject()->isTemplate()) out.push_back(r.raw);
  return out;
}

std::shared_ptr<GameObject> Runtime::cloneTree(const GameObject& original,
                                               std::vector<std::pair<GameObject*, GameObject*>>& map) {
  auto copy = std::make_shared<GameObject>(original.name_);
  copy->tag = original.tag;
  copy->active_ = original.active_;
  copy->transform = original.transform;
  copy->rect = original.rect;
  map.emplace_back(const_cast<GameObject*>(&original), copy.get());
  for (auto& c : original.components_) {
    if (c->destroyed()) continue;
    const ClassInfo* info = c->classInfo();
    if (!info || !info->clone) {
      reportFault("Instantiate: component " + (info ? info->name : std::string("?")) + " of " + original.path() +
                  " cannot be copied");
      continue;
    }
    auto cc = info->clone(*c);
    cc->owner_ = copy.get();
    cc->class_ = info;
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : original.children_) {
    if (ch->destroyed()) continue;
    auto cch = cloneTree(*ch, map);
    cch->parent_ = copy.get();
    copy->children_.push_back(std::move(cch));
  }
  return copy;
}

GameObject* Runtime::instantiate(const GameObject& original, GameObject* parent) {
  std::vector<std::pair<GameObject*, GameObject*>> map;
  auto copy = cloneTree(original, map);
  // A template's root is inactive only because it sits among the templates;
  // its copy takes the active flag the template was given.
  RemapObject remap = [&map](GameObject* o) -> GameObject* {
    for (auto& [from, to] : map)
      if (from == o) return to;
    return o;
  };
  for (auto& [from, to] : map) {
    (void)from;
    for (auto& c : to->components_) {
      const ClassInfo* info = c->classInfo();
      if (!info) continue;
      for (auto& f : info->fields)
        if (f.remap) f.remap(c.get(), remap);
    }
  }
  GameObject* host = parent ? parent : root_.get();
  copy->parent_ = host;
  host->children_.push_back(copy);
  std::vector<GameObject*> stack{copy.get()};
  std::vector<Component*> added;
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) added.push_back(c.get());
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  bool wasLoading = loading_;
  loading_ = true;
  for (auto* c : added) registerComponent(*c);
  loading_ = wasLoading;
  refreshActivation(*copy);
  return copy.get();
}

void Runtime::detach(GameObject& object) {
  GameObject* p = object.parent_;
  if (!p) return;
  auto& kids = p->children_;
  auto it = std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == &object; });
  if (it != kids.end()) {
    graveyard_.push_back(*it);
    kids.erase(it);
  }
  object.parent_ = nullptr;
}

void Runtime::destroySubtree(GameObject& object) {
  for (auto& c : componentsIn(object)) {
    if (c->destroyed()) continue;
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
    if (c->awoken_) c->OnDestroy();
    c->destroyed_ = true;
    graveyard_.push_back(c);
  }
  std::vector<GameObject*> stack{&object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
}

void Runtime::destroyNow(GameObject* object) {
  if (!object || object->destroyed() || object == root_.get() || object == templates_.get()) return;
  auto keep = std::static_pointer_cast<GameObject>(object->shared_from_this());
  graveyard_.push_back(keep);
  destroySubtree(*object);
  detach(*object);
}

void Runtime::destroyNow(Component* component) {
  if (!component || component->destroyed()) return;
  auto keep = std::static_pointer_cast<Component>(component->shared_from_this());
  if (component->enabledCalled_) {
    component->enabledCalled_ = false;
    component->OnDisable();
  }
  if (component->awoken_) component->OnDestroy();
  component->destroyed_ = true;
  graveyard_.push_back(keep);
  if (GameObject* o = component->gameObject()) {
    auto& list = o->components_;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
  }
}

void Runtime::destroyAtEndOfFrame(GameObject* object) {
  if (object) destroyQueue_.push_back(object);
}
void Runtime::destroyAtEndOfFrame(Component* component) {
  if (component) destroyComponentQueue_.push_back(component);
}

void Runtime::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  // Only whole trees survive: the object's top ancestor is kept.
  GameObject* top = object;
  while (top->parent_ && top->parent_ != root_.get()) top = top->parent_;
  top->persistent_ = true;
}

GameObject* Runtime::findByPath(std::string_view path) const {
  GameObject* at = root_.get();
  if (!path.empty() && path[0] == '#') {
    at = templates_.get();
    path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    at = at->FindChild(first);
    if (!at || slash == std::string_view::npos) return at;
    path.remove_prefix(slash);
  }
  if (path.empty() || path[0] != '/') return nullptr;
  std::size_t pos = 1;
  while (at && pos <= path.size()) {
    std::size_t next = path.find('/', pos);
    std::string_view part = path.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
    if (part.empty()) break;
    at = at->FindChild(part);
    if (next == std::string_view::npos) break;
    pos = next + 1;
  }
  return at == root_.get() ? nullptr : at;
}

GameObject* Runtime::findWithTag(std::string_view tag) const {
  auto all = findAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Runtime::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  std::vector<GameObject*> stack;
  for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed()) continue;
    if (o->tag == tag) out.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

// ---------------------------------------------------------------- scenes

void Runtime::setSceneLoader(SceneLoader loader, std::vector<std::string> buildOrder) {
  sceneLoader_ = std::move(loader);
  buildOrder_ = std::move(buildOrder);
}

void Runtime::requestScene(std::string name) {
  pendingScene_ = std::move(name);
  scenePending_ = true;
}

void Runtime::requestScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildOrder_.size())) {
    reportFault("LoadScene: no scene at build position " + std::to_string(buildIndex));
    return;
  }
  requestScene(buildOrder_[buildIndex]);
}

void Runtime::loadPendingScene() {
  if (!scenePending_) return;
  scenePending_ = false;
  if (!sceneLoader_) {
    reportFault("LoadScene: no scene loader");
    return;
  }
  auto roots = root_->children_;
  for (auto& r : roots)
    if (!r->persistent_) destroyNow(r.get());
  std::string name = pendingScene_;
  if (!sceneLoader_(name)) reportFault("LoadScene: scene \"" + name + "\" could not be loaded");
}

// ---------------------------------------------------------------- the frame

void Runtime::post(std::function<void()> work) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back(std::move(work));
}

void Runtime::drainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  for (auto& w : work) w();
}

void Runtime::step(double dt) {
  dt_ = dt;
  time_ += dt;
  ++frame_;
  drainPosted();

  // The cheap tests run on the raw pointer; only a component that is called
  // is held for the call, since the call may destroy it.
  std::size_t count = all_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Registered& r = all_[i];
    if (!r.alive() || r.raw->started_ || !r.raw->isActiveAndEnabled() || r.raw->gameObject()->isTemplate()) continue;
    if (auto c = r.handle.lock()) {
      c->started_ = true;
      c->Start();
    }
  }
  count = all_.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Registered& r = all_[i];
    if (!r.alive() || !r.raw->started_ || !r.raw->isActiveAndEnabled()) continue;
    if (auto c = r.handle.lock()) c->Update();
  }
  runDelayed();
  resumeRoutines(false);
  for (auto& s : systems_) s(dt);
}

void Runtime::endFrame() {
  resumeRoutines(true);
  auto queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& r : queue)
    if (r) destroyNow(r.get());
  auto cqueue = std::move(destroyComponentQueue_);
  destroyComponentQueue_.clear();
  for (auto& r : cqueue)
    if (r) destroyNow(r.get());
  loadPendingScene();
  collectGarbage();
}

void Runtime::collectGarbage() {
  // Routines of destroyed behaviours go first, while what their frames may
  // still refer to lives.
  for (auto& r : routines_)
    if (!r.owner && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(routines_, [](auto& r) { return !r.handle; });
  std::erase_if(delayed_, [](auto& d) { return !d.target; });
  if (graveyard_.empty()) return;  // nothing was destroyed
  graveyard_.clear();
  std::size_t before = all_.size();
  std::erase_if(all_, [](const Registered& r) { return !r.alive() || r.raw->destroyed(); });
  if (all_.size() != before) ++componentsVersion_;
}

// ---------------------------------------------------------------- scheduling

void Runtime::invoke(Component& target, std::string_view operation, float seconds) {
  const ClassInfo* info = target.classInfo();
  const OpInfo* op = info ? info->op(operation) : nullptr;
  if (!op || op->arg != ArgKind::None) {
    reportFault("Invoke: " + (info ? info->name : std::string("an unregistered class")) +
                " has no operation without arguments named \"" + std::string(operation) + "\"");
    return;
  }
  delayed_.push_back({&target, op, time_ + std::max(0.0f, seconds), delayedSeq_++, frame_});
}

void Runtime::runDelayed() {
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (!it->target) {
      it = delayed_.erase(it);
    } else if (it->scheduledFrame < frame_ && it->due <= time_ + kTimeSlack) {
      due.push_back(*it);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(), [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& d : due) {
    Component* c = d.target.get();
    if (!c) continue;
    d.op->call(c, Arg{});
  }
}

void Runtime::startRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  routines_.push_back({&owner, h});
  resumeRoutine(h);
}

void Runtime::resumeRoutine(Routine::Handle h) {
  runningRoutines_.push_back(h);
  h.resume();
  runningRoutines_.pop_back();
  // routines_ may have grown while it ran; find it again by handle.
  for (auto& r : routines_)
    if (r.handle == h && (r.stopped || h.done())) {
      h.destroy();
      r.handle = {};
    }
}

void Runtime::stopRoutines(Component& owner) {
  for (auto& r : routines_)
    if (r.owner.get() == &owner && r.handle) {
      // A routine that stops itself (or the one that called into this code)
      // is still running: its frame goes once it yields.
      if (r.stopped || std::find(runningRoutines_.begin(), runningRoutines_.end(), r.handle) != runningRoutines_.end()) {
        r.stopped = true;
        continue;
      }
      r.handle.destroy();
      r.handle = {};
    }
}

void Runtime::resumeRoutines(bool endOfFrame) {
  std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Routine::Handle h = routines_[i].handle;
    if (!h) continue;
    if (!routines_[i].owner) {
      h.destroy();
      routines_[i].handle = {};
      continue;
    }
    auto& w = h.promise().wait;
    bool ready = false;
    switch (w.kind) {
      case RoutineWait::Kind::None: ready = !endOfFrame; break;
      case RoutineWait::Kind::Seconds: ready = !endOfFrame && w.until <= time_ + kTimeSlack; break;
      case RoutineWait::Kind::NextFrame: ready = !endOfFrame && frame_ > w.afterFrame; break;
      case RoutineWait::Kind::EndOfFrame: ready = endOfFrame; break;
      case RoutineWait::Kind::Until: ready = !endOfFrame && frame_ > w.afterFrame && w.ready && w.ready(); break;
    }
    if (!ready) continue;
    w = {};
    resumeRoutine(h);
  }
  std::erase_if(routines_, [](auto& r) { return !r.handle; });
}

// ---------------------------------------------------------------- objects

GameObject::GameObject(std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  const GameObject* o = this;
  while (o) {
    if (!o->active_ || o->destroyed()) return false;
    if (!o->parent_) {
      Runtime* rt = Runtime::current();
      return rt && o == &rt->root();
    }
    o = o->parent_;
  }
  return false;
}

bool GameObject::isTemplate() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  Runtime* rt = Runtime::current();
  return rt && o == &rt->templates();
}

void GameObject::SetActive(bool on) {
  if (active_ == on || destroyed()) return;
  active_ = on;
  if (Runtime* rt = Runtime::current()) rt->refreshActivation(*this);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

GameObject* GameObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (!c->destroyed() && c->name_ == name) return c.get();
  return nullptr;
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& kids = parent_->children_;
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& kids = parent_->children_;
  int from = siblingIndex();
  auto self = kids[from];
  kids.erase(kids.begin() + from);
  index = std::clamp(index, 0, static_cast<int>(kids.size()));
  kids.insert(kids.begin() + index, self);
}

void GameObject::SetParent(GameObject* newParent) {
  Runtime* rt = Runtime::current();
  if (!rt || destroyed()) return;
  GameObject* host = newParent ? newParent : &rt->root();
  if (host == parent_) return;
  for (GameObject* a = host; a; a = a->parent_)
    if (a == this) return reportFault("SetParent: " + path() + " cannot become its own descendant");
  auto self = std::static_pointer_cast<GameObject>(shared_from_this());
  if (parent_) {
    auto& kids = parent_->children_;
    kids.erase(std::remove(kids.begin(), kids.end(), self), kids.end());
  }
  parent_ = host;
  host->children_.push_back(self);
  rt->refreshActivation(*this);
}

std::string GameObject::path() const {
  std::string out;
  for (const GameObject* o = this; o && o->parent_; o = o->parent_) out = "/" + o->name_ + out;
  if (isTemplate() && !out.empty()) out = "#" + out.substr(1);
  return out;
}

Component* GameObject::GetComponentByClass(std::string_view className) const {
  for (auto& c : components_)
    if (!c->destroyed() && c->classInfo() && c->classInfo()->name == className) return c.get();
  return nullptr;
}

Component* GameObject::attach(std::shared_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  if (!raw->class_) raw->class_ = classInfoOf(typeid(*raw));
  components_.push_back(std::move(component));
  if (Runtime* rt = Runtime::current()) rt->registerComponent(*raw);
  return raw;
}

// ---------------------------------------------------------------- components

const std::string& Component::className() const {
  static const std::string unknown = "?";
  return class_ ? class_->name : unknown;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (Runtime* rt = Runtime::current()) rt->refreshComponent(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed() && owner_ && owner_->activeInHierarchy();
}

void Component::Invoke(std::string_view operation, float seconds) {
  if (Runtime* rt = Runtime::current()) rt->invoke(*this, operation, seconds);
}

void Behaviour::StartCoroutine(Routine routine) {
  if (Runtime* rt = Runtime::current()) rt->startRoutine(*this, std::move(routine));
}

void Behaviour::StopAllCoroutines() {
  if (Runtime* rt = Runtime::current()) rt->stopRoutines(*this);
}

// ---------------------------------------------------------------- free functions

double timeNow() { return g_current ? g_current->time() : 0; }
float deltaTime() { return g_current ? g_current->deltaTime() : 0; }
std::uint64_t frameCount() { return g_current ? g_current->frameCount() : 0; }
GameObject* FindWithTag(std::string_view tag) { return g_current ? g_current->findWithTag(tag) : nullptr; }
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
  return g_current ? g_current->findAllWithTag(tag) : std::vector<GameObject*>{};
}
GameObject* FindByPath(std::string_view path) { return g_current ? g_current->findByPath(path) : nullptr; }
GameObject* Instantiate(const GameObject& original, GameObject* parent) {
  return g_current ? g_current->instantiate(original, parent) : nullptr;
}
void Destroy(GameObject* object) {
  if (g_current) g_current->destroyAtEndOfFrame(object);
}
void Destroy(Component* component) {
  if (g_current) g_current->destroyAtEndOfFrame(component);
}
void DestroyImmediate(GameObject* object) {
  if (g_current) g_current->destroyNow(object);
}
void DontDestroyOnLoad(GameObject* object) {
  if (g_current) g_current->dontDestroyOnLoad(object);
}
void LoadScene(std::string_view name) {
  if (g_current) g_current->requestScene(std::string(name));
}
void LoadScene(int buildIndex) {
  if (g_current) g_current->requestScene(buildIndex);
}
std::string activeSceneName() { return g_current ? g_current->sceneName() : ""; }
Vec2 screenSize() { return {1080, 1920}; }
std::vector<Component*> allComponents() { return g_current ? g_current->liveComponents() : std::vector<Component*>{}; }

}  // namespace sino
