// Scene objects and components: the tree's own bookkeeping (shown state,
// display order, parents) and the calls a component makes on its scene.
#include <algorithm>

#include "api/describe.h"
#include "engine/runtime.h"

namespace sino {

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {}
SceneObject::~SceneObject() = default;

void SceneObject::describe(Describe<SceneObject>& d) {
  d.op<&SceneObject::setShown>("setShown");
}

// Without a parent, only the scene root counts as shown, so nothing under the hidden templates
// root is shown. This updates flags and the per-frame list but runs no hooks; callers use
// refreshActivation for those.
void SceneObject::refreshShownInTree() {
  bool parentShown = parent_ ? parent_->shownInTree_ : isSceneRoot_;
  bool now = shown_ && !destroyed() && parentShown;
  // Children follow their parent; an unchanged object leaves its subtree as it is.
  if (now == shownInTree_) return;
  // Set before the recursion, because the children read it through parent_.
  shownInTree_ = now;
  if (scene_)
    for (auto& c : components_) runtime().updateRunning(*c);
  for (auto& c : children_) c->refreshShownInTree();
}

// Judged by the topmost ancestor, so an object already detached by destruction no longer counts as
// a template.
bool SceneObject::isTemplate() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->isTemplatesRoot_;
}

void SceneObject::setShown(bool on) {
  if (shown_ == on || destroyed()) return;
  shown_ = on;
  if (parent_) ++parent_->childrenChanges_;
  // The whole subtree gets its new state before any hook runs, so hooks see a consistent tree.
  refreshShownInTree();
  runtime().refreshActivation(*this);
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

// Looks at direct children only; among equal names the first in display order wins.
SceneObject* SceneObject::child(std::string_view name) const {
  for (auto& c : children_)
    if (!c->destroyed() && c->name_ == name) return c.get();
  return nullptr;
}

int SceneObject::displayIndex() const {
  if (!parent_) return 0;
  auto& kids = parent_->children_;
  for (std::size_t i = 0; i < kids.size(); ++i)
    if (kids[i].get() == this) return static_cast<int>(i);
  return 0;
}

// The index is the position after removal. Moving A to 2 in A, B, C, D leaves B, C, D and gives B,
// C, A, D; an index of 9 is clamped to 3, the end.
void SceneObject::setDisplayIndex(int index) {
  if (!parent_) return;
  auto& kids = parent_->children_;
  int from = displayIndex();
  auto self = kids[from];
  kids.erase(kids.begin() + from);
  index = std::clamp(index, 0, static_cast<int>(kids.size()));
  kids.insert(kids.begin() + index, self);
  ++parent_->childrenChanges_;
}

void SceneObject::moveUnder(SceneObject* newParent) {
  if (destroyed()) return;
  Runtime& rt = runtime();
  SceneObject* host = newParent ? newParent : &rt.root();
  if (host == parent_) return;
  // The walk starts at the new parent itself, so moving an object under itself is refused too. A
  // cycle would make the upward walks endless.
  for (SceneObject* a = host; a; a = a->parent_)
    if (a == this) return reportFault("moveUnder: " + path() + " cannot become its own descendant");
  // Keeps the object alive between leaving the old list and joining the new one.
  auto self = std::static_pointer_cast<SceneObject>(shared_from_this());
  if (parent_) {
    auto& kids = parent_->children_;
    kids.erase(std::remove(kids.begin(), kids.end(), self), kids.end());
    ++parent_->childrenChanges_;
  }
  parent_ = host;
  host->children_.push_back(self);
  ++host->childrenChanges_;
  refreshShownInTree();
  rt.refreshActivation(*this);
}

// The root's name is left out, as it has no parent. A template's "/menu/title" becomes
// "#menu/title", the form findByPath reads.
std::string SceneObject::path() const {
  std::string out;
  for (const SceneObject* o = this; o && o->parent_; o = o->parent_) out = "/" + o->name_ + out;
  if (isTemplate() && !out.empty()) out = "#" + out.substr(1);
  return out;
}

Component* SceneObject::componentNamed(std::string_view className) const {
  for (auto& c : components_)
    if (!c->destroyed() && c->classInfo() && c->classInfo()->name == className) return c.get();
  return nullptr;
}

// Owner, scene and class are set before registering, because registerComponent may run onCreated
// at once.
Component* SceneObject::attach(std::shared_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  raw->scene_ = scene_;
  if (!raw->class_) raw->class_ = runtime().registry().find(typeid(*raw));
  kinds_ |= kindBit(raw->kind());
  components_.push_back(std::move(component));
  runtime().registerComponent(*raw);
  return raw;
}

Runtime& SceneObject::runtime() const {
  // Holds because makeObject sets scene_ to the Runtime that made the object.
  return static_cast<Runtime&>(*scene_);
}

// ---------------------------------------------------------------- components

const std::string& Component::className() const {
  static const std::string unknown = "?";
  return class_ ? class_->name : unknown;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Without an owner only the flag changes; registration reads it later.
  if (!owner_) return;
  auto& rt = static_cast<Runtime&>(owner_->scene());
  rt.updateRunning(*this);
  rt.refreshComponent(*this);
}

// updateRunning compares this with listed_, so a change to any of these conditions must be
// followed by a call to it.
bool Component::runsEachFrame() const {
  return enabled_ && !destroyed() && owner_ && owner_->shownInTree();
}

// The call comes in a later frame at the earliest, even for zero or negative seconds.
void Component::callLater(std::string_view operation, float seconds) {
  scene().callLater(*this, operation, seconds);
}

// The routine runs up to its first wait before this returns.
void Behaviour::startRoutine(Routine routine) {
  scene().startRoutine(*this, std::move(routine));
}

// A routine that calls this on itself carries on to its next wait and is destroyed then.
void Behaviour::stopRoutines() {
  scene().stopRoutines(*this);
}

}  // namespace sino
