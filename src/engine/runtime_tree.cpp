// The runtime's tree operations: making objects, copies of templates,
// destruction, lookups, and the objects that survive scene loads.
#include <algorithm>

#include "engine/field_traits.h"
#include "engine/runtime.h"

namespace sino {

// The object comes back without a parent. The caller links it into a tree and then refreshes its
// shown state, which depends on that parent.
std::shared_ptr<SceneObject> Runtime::makeObject(std::string name) {
  auto object = std::make_shared<SceneObject>(std::move(name));
  object->scene_ = this;
  return object;
}

// A null parent means the scene root. The parent's child list owns the object; the returned
// pointer is only a view of it.
SceneObject* Runtime::createObject(std::string name, SceneObject* parent) {
  auto object = makeObject(std::move(name));
  SceneObject* host = parent ? parent : root_.get();
  object->parent_ = host;
  host->children_.push_back(object);
  ++host->childrenChanges_;
  // Runs after parent_ is set, because the shown state is worked out from the parent's.
  object->refreshShownInTree();
  return object.get();
}

void Runtime::registerComponent(Component& c) {
  // Numbers start at 1, so 0 marks a component not yet registered. updateRunning ignores order 0,
  // so the number must be given before the call below.
  c.order_ = nextOrder_++;
  all_.push_back({std::static_pointer_cast<Component>(c.shared_from_this()), &c});
  ++componentsVersion_;
  updateRunning(c);
  // While loading, no hook runs here; finishLoading later walks all_ and runs them.
  if (!loading_) refreshComponent(c);
}

// The components of a subtree, held and in creation order, so that their
// hooks run in the order the objects were made whatever the tree's shape.
std::vector<std::shared_ptr<Component>> Runtime::componentsIn(SceneObject& subtree) {
  std::vector<std::shared_ptr<Component>> list;
  std::vector<SceneObject*> stack{&subtree};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) list.push_back(c);
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
  // The stack walk above yields tree order only, so the sort is what gives creation order.
  std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a->order_ < b->order_; });
  return list;
}

// Builds a copy that is neither linked to a parent nor registered, recursing through the children.
// Each original is recorded in the map beside its copy, so that copyOf can redirect references
// once the whole tree exists.
std::shared_ptr<SceneObject> Runtime::cloneTree(const SceneObject& original, CopyMap& map) {
  auto copy = makeObject(original.name_);
  copy->tag = original.tag;
  copy->shown_ = original.shown_;
  copy->transform = original.transform;
  copy->rect = original.rect;
  map.emplace(&original, copy.get());
  for (auto& c : original.components_) {
    if (c->destroyed()) continue;
    const ClassInfo* info = c->classInfo();
    // A component that cannot be cloned is reported and left out; the rest of the object is still
    // copied.
    if (!info || !info->clone) {
      reportFault("copyOf: component " + (info ? info->name : std::string("?")) + " of " + original.path() +
                  " cannot be copied");
      continue;
    }
    // The clone's order is expected to be 0 until copyOf registers it. Its object references are
    // redirected there too.
    auto cc = info->clone(*c);
    cc->owner_ = copy.get();
    cc->scene_ = copy->scene_;
    cc->class_ = info;
    copy->kinds_ |= SceneObject::kindBit(cc->kind());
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

// Works in a fixed order: clone, redirect references, link to the parent, register, then run
// hooks. A hook therefore never sees a half-built copy.
SceneObject* Runtime::copyOf(const SceneObject& original, SceneObject* parent) {
  CopyMap map;
  auto copy = cloneTree(original, map);
  // References inside the copied tree move to the copies, and those pointing outside stay. If A
  // has child B and a field of A names B, the copy's field names the new B; a field naming an
  // outside C still names C.
  RemapObject remap = [&map](SceneObject* o) -> SceneObject* {
    auto it = map.find(o);
    return it == map.end() ? o : it->second;
  };
  // Needs the finished map, since a field may name an object cloned later. The map's arbitrary
  // order does not matter, as each component is handled on its own.
  for (auto& [from, to] : map) {
    (void)from;
    for (auto& c : to->components_)
      if (const ClassInfo* info = c->classInfo()) remapFields(*info, c.get(), remap);
  }
  // A template's root is hidden only because it sits among the templates;
  // its copy takes the shown flag the template was given.
  SceneObject* host = parent ? parent : root_.get();
  copy->parent_ = host;
  host->children_.push_back(copy);
  ++host->childrenChanges_;
  copy->refreshShownInTree();
  std::vector<SceneObject*> stack{copy.get()};
  std::vector<Component*> added;
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    for (auto& c : o->components_) added.push_back(c.get());
    // Children are pushed in reverse so the first is popped first. For R with children A and B,
    // and C under A, components are registered in the order R, A, C, B.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  // Raising the flag holds hooks back until every copied component is registered. The earlier
  // value is restored, so a copy made during a load still leaves its hooks to finishLoading.
  bool wasLoading = loading_;
  loading_ = true;
  for (auto* c : added) registerComponent(*c);
  loading_ = wasLoading;
  refreshActivation(*copy);
  return copy.get();
}

// Ownership passes from the parent's list to graveyard_, so the object stays in memory until
// collectGarbage.
void Runtime::detach(SceneObject& object) {
  SceneObject* p = object.parent_;
  if (!p) return;
  auto& kids = p->children_;
  auto it = std::find_if(kids.begin(), kids.end(), [&](auto& k) { return k.get() == &object; });
  if (it != kids.end()) {
    graveyard_.push_back(*it);
    kids.erase(it);
    ++p->childrenChanges_;
  }
  object.parent_ = nullptr;
}

void Runtime::runDestroyHooks(Component& c) {
  if (c.enabledCalled_) {
    // Cleared before the call, so that a nested runHooks does not call onDisabled a second time.
    c.enabledCalled_ = false;
    c.onDisabled();
  }
  // A component whose onCreated never ran, such as one on an object never shown, does not hear
  // onDestroyed.
  if (c.awoken_) c.onDestroyed();
  c.destroyed_ = true;
  // Must follow the destroyed flag: runsEachFrame is then false, which takes the component off the
  // per-frame list.
  updateRunning(c);
}

void Runtime::destroySubtree(SceneObject& object) {
  for (auto& c : componentsIn(object)) {
    // An earlier component's hook may have destroyed this one already.
    if (c->destroyed()) continue;
    runDestroyHooks(*c);
    graveyard_.push_back(c);
  }
  // Objects are marked only after the component hooks above, so those hooks still find the
  // subtree's objects live.
  std::vector<SceneObject*> stack{&object};
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    o->destroyed_ = true;
    o->shownInTree_ = false;
    for (auto& ch : o->children_) stack.push_back(ch.get());
  }
}

// Null, already destroyed objects and the two tree roots are ignored. Detaching comes last, so
// hooks can still reach the parent and read the full path.
void Runtime::destroyNow(SceneObject* object) {
  if (!object || object->destroyed() || object == root_.get() || object == templates_.get()) return;
  auto keep = std::static_pointer_cast<SceneObject>(object->shared_from_this());
  graveyard_.push_back(keep);
  destroySubtree(*object);
  detach(*object);
}

void Runtime::destroyNow(Component* component) {
  if (!component || component->destroyed()) return;
  // Held from here on, because removing it from the owner's list below may drop the owning
  // reference.
  auto keep = std::static_pointer_cast<Component>(component->shared_from_this());
  runDestroyHooks(*component);
  graveyard_.push_back(keep);
  if (SceneObject* o = component->object()) {
    auto& list = o->components_;
    list.erase(std::remove(list.begin(), list.end(), keep), list.end());
  }
}

// Queuing twice is harmless: endFrame skips references that are gone, and destroyNow ignores a
// destroyed object. One queued by a hook during endFrame's destruction waits for the next
// endFrame.
void Runtime::destroyAtFrameEnd(SceneObject* object) {
  if (object) destroyQueue_.push_back(object);
}
void Runtime::destroyAtFrameEnd(Component* component) {
  if (component) destroyComponentQueue_.push_back(component);
}

void Runtime::keepAcrossScenes(SceneObject* object) {
  if (!object) return;
  // Only whole trees survive: the object's top ancestor is kept.
  SceneObject* top = object;
  while (top->parent_ && top->parent_ != root_.get()) top = top->parent_;
  // loadPendingScene checks this flag only on the root's direct children, so setting it deeper
  // would have no effect.
  top->persistent_ = true;
}

// Accepts "/a/b" from the scene root and "#t/a/b" from the templates. For "#menu/title", "menu" is
// looked up among the templates and the remaining "/title" goes through the loop below.
SceneObject* Runtime::findByPath(std::string_view path) const {
  SceneObject* at = root_.get();
  if (!path.empty() && path[0] == '#') {
    at = templates_.get();
    path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    at = at->child(first);
    if (!at || slash == std::string_view::npos) return at;
    path.remove_prefix(slash);
  }
  if (path.empty() || path[0] != '/') return nullptr;
  std::size_t pos = 1;
  while (at && pos <= path.size()) {
    std::size_t next = path.find('/', pos);
    std::string_view part =
        path.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
    // An empty part ends the walk at the object reached so far: "/a/" finds a, while "/" stays at
    // the root and gives null.
    if (part.empty()) break;
    at = at->child(part);
    if (next == std::string_view::npos) break;
    pos = next + 1;
  }
  return at == root_.get() ? nullptr : at;
}

// With several matches, the first in depth-first display order wins.
SceneObject* Runtime::findTagged(std::string_view tag) const {
  auto all = findAllTagged(tag);
  return all.empty() ? nullptr : all.front();
}

// Hidden objects are included, but templates are not, as the walk starts from the scene root's
// children.
std::vector<SceneObject*> Runtime::findAllTagged(std::string_view tag) const {
  std::vector<SceneObject*> out;
  std::vector<SceneObject*> stack;
  for (auto it = root_->children_.rbegin(); it != root_->children_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    SceneObject* o = stack.back();
    stack.pop_back();
    // Skips the whole subtree, since its children are not pushed.
    if (o->destroyed()) continue;
    if (o->tag == tag) out.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return out;
}

std::vector<Component*> Runtime::liveComponents() const {
  std::vector<Component*> out;
  out.reserve(all_.size());
  // alive() has to be tested first: the raw pointer may be read only while the weak handle has not
  // expired.
  for (auto& r : all_)
    if (r.alive() && !r.raw->destroyed() && !r.raw->object()->isTemplate()) out.push_back(r.raw);
  return out;
}

}  // namespace sino
