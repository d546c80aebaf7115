// Bound calls and press lists: running them, reading them from the layout
// and remapping them after a copy. In the layout a list reads
//   [ { "target": "/Canvas/Menu", "class": "IniciandoApp", "op": "ActivaPantalla", "arg": "/Canvas/Juego" } ]
// "target" defaults to the object being loaded; "arg" is required exactly
// when the operation takes one, and must be of its kind.
#include <cmath>

#include "engine/field_traits.h"
#include "engine/renamed_names.h"
#include "platform/actions.h"
#include "platform/describe.h"

namespace sino {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "no argument";
    case ArgKind::Bool: return "a bool";
    case ArgKind::Int: return "an int32";
    case ArgKind::Float: return "a float";
    case ArgKind::Text: return "a text";
    case ArgKind::Object: return "an object path";
  }
  return "?";
}

void BoundCall::invoke() const {
  if (!op) return;
  if (info && info->name == "SceneObject") {
    if (SceneObject* t = target.get()) op->call(t, arg);
    return;
  }
  Component* c = component.get();
  if (!c) return;  // the object was destroyed: the call is dropped
  op->call(c, arg);
}

void ActionList::run() const {
  // Copies, so that a call that changes this list does not disturb the loop.
  auto callsCopy = calls;
  auto listenersCopy = listeners_;
  for (auto& c : callsCopy) c.invoke();
  for (auto& l : listenersCopy) l();
}

namespace {

void readArg(ValueReader& r, const OpInfo& op, BoundCall& call) {
  switch (op.arg) {
    case ArgKind::None:
      if (!r.isNull()) r.fail("no \"arg\": " + op.name + " takes no argument");
      return;
    case ArgKind::Bool:
      if (!r.isBool()) return r.fail("an \"arg\" of true or false for " + op.name);
      call.arg = r.asBool();
      return;
    case ArgKind::Int: {
      double d = r.isNumber() ? r.asNumber() : 0.5;  // anything but a number fails below
      if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::floor(d))
        return r.fail("an integer \"arg\" for " + op.name);
      call.arg = static_cast<std::int32_t>(d);
      return;
    }
    case ArgKind::Float:
      if (!r.isNumber()) return r.fail("a number \"arg\" for " + op.name);
      call.arg = static_cast<float>(r.asNumber());
      return;
    case ArgKind::Text:
      if (!r.isText()) return r.fail("a text \"arg\" for " + op.name);
      call.arg = r.asText();
      return;
    case ArgKind::Object:
      if (r.isNull()) {
        call.arg = Ref<SceneObject>();
        return;
      }
      if (!r.isText()) return r.fail("an object path \"arg\" for " + op.name);
      r.resolveObject([&call](SceneObject* o) { call.arg = Ref<SceneObject>(o); });
      return;
  }
}

}  // namespace

void readActionList(ValueReader& r, ActionList& v) {
  if (!r.isArray()) return r.fail("a list of calls {\"target\", \"class\", \"op\", \"arg\"}");
  v.calls.assign(r.size(), BoundCall{});
  for (std::size_t i = 0; i < v.calls.size() && !r.failed(); ++i) {
    auto e = r.at(i);
    if (!e->isObject()) return e->fail("a call {\"target\", \"class\", \"op\", \"arg\"}");
    for (auto& k : e->keys())
      if (k != "target" && k != "class" && k != "op" && k != "arg")
        return e->member(k)->fail("one of target, class, op, arg");
    auto cls = e->member("class");
    const ClassInfo* info = cls->isText() ? r.registry().find(cls->asText()) : nullptr;
    if (!info || (info->isRecord && info->name != "SceneObject"))
      return cls->fail("a registered class" + (cls->isText() ? renamedHint(cls->asText()) : ""));
    auto opName = e->member("op");
    const OpInfo* op = opName->isText() ? info->op(opName->asText()) : nullptr;
    if (!op) return opName->fail("an operation of " + info->name + (opName->isText() ? renamedHint(opName->asText()) : ""));
    BoundCall& call = v.calls[i];
    call.info = info;
    call.op = op;
    auto arg = e->member("arg");
    readArg(*arg, *op, call);
    if (r.failed()) return;
    auto target = e->member("target");
    if (!target->isNull() && !target->isText()) return target->fail("an object path");
    std::string path = target->isText() ? target->asText() : ".";
    std::string className = info->name == "SceneObject" ? "" : info->name;
    target->resolvePath(path, className, [&call](SceneObject* o, Component* c) {
      call.target = o;
      call.component = c;
    });
  }
}

void remapActionList(ActionList& v, const RemapObject& m) {
  for (auto& call : v.calls) {
    // The argument follows the copy whatever the target is: a call on an
    // outside object may name an object inside the copy.
    if (auto* obj = std::get_if<Ref<SceneObject>>(&call.arg); obj && obj->get()) *obj = m(obj->get());
    SceneObject* from = call.target.get();
    if (!from) continue;
    SceneObject* to = m(from);
    if (to == from) continue;
    if (call.component) {
      auto& comps = from->components();
      for (std::size_t i = 0; i < comps.size(); ++i)
        if (comps[i].get() == call.component.get() && i < to->components().size()) call.component = to->components()[i].get();
    }
    call.target = to;
  }
}

}  // namespace sino
