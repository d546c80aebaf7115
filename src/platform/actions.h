// Operations bound by name: the argument an operation takes, one operation
// bound to its target with its argument, and the lists of such calls that
// buttons, sliders, toggles and unlock events raise. The layout fills the
// bound calls; code adds listeners of its own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/scene.h"

namespace sino {

struct ClassInfo;
struct OpInfo;

// ---- operation arguments ----

enum class ArgKind { None, Bool, Int, Float, Text, Object };
const char* argKindName(ArgKind kind);

using Arg = std::variant<std::monostate, bool, std::int32_t, float, std::string, Ref<SceneObject>>;

// ---- bound calls: a press list, an unlock list, an animation event ----

// One operation bound to a component (or to the object itself, for the
// object's own operations), with its argument.
struct BoundCall {
  Ref<SceneObject> target;
  Ref<Component> component;  // empty for operations of the object itself
  const ClassInfo* info = nullptr;
  const OpInfo* op = nullptr;
  Arg arg;
  // Dropped when its target was destroyed.
  void invoke() const;
};

// A list of bound calls from the layout plus listeners added by code.
class ActionList {
 public:
  std::vector<BoundCall> calls;
  void add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void clear() { listeners_.clear(); }
  void run() const;

  ActionList() = default;
  // Listeners added by code belong to one object: copies keep only the bound calls.
  ActionList(const ActionList& o) : calls(o.calls) {}
  ActionList& operator=(const ActionList& o) {
    calls = o.calls;
    listeners_.clear();
    return *this;
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

}  // namespace sino
