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

#include "api/scene.h"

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
  // Written without its argument in a list that hands a value: the
  // operation (one that takes a number) receives the value the list is run with.
  bool takesValue = false;
  // Dropped when its target was destroyed.
  void invoke() const;
  void invoke(float value) const;
};

// Marks a list that hands a value to its calls (a slider's onChange).
struct HandsValue {};

// A list of bound calls from the layout plus listeners added by code.
// A list made with `HandsValue` is run with a value (a control's new
// value): a call in it written without its argument, of an operation that
// takes a number, receives that value ("./Readout SetText.SetMyText").
class ActionList {
 public:
  std::vector<BoundCall> calls;
  void add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void clear() { listeners_.clear(); }
  // Runs every call; calls that take the value are left out, as there is none.
  void run() const;
  // Runs every call, handing `value` to those that take it.
  void run(float value) const;
  bool handsValue() const { return handsValue_; }
  bool empty() const { return calls.empty() && listeners_.empty(); }

  ActionList() = default;
  explicit ActionList(HandsValue) : handsValue_(true) {}
  // Listeners added by code belong to one object: copies keep only the bound calls.
  ActionList(const ActionList& o) : calls(o.calls), handsValue_(o.handsValue_) {}
  ActionList& operator=(const ActionList& o) {
    calls = o.calls;
    handsValue_ = o.handsValue_;
    listeners_.clear();
    return *this;
  }

 private:
  void runCalls(const float* value) const;
  std::vector<std::function<void()>> listeners_;
  bool handsValue_ = false;
};

}  // namespace sino
