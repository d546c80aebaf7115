// Reading press lists (and every other list of bound calls) from the layout.
// A call is a text (see call_text.h) or an object:
//   [ "/Canvas/Menu IniciandoApp.ActivaPantalla /Canvas/Juego",
//     { "target": "/Canvas/Menu", "class": "IniciandoApp", "op": "ActivaPantalla", "arg": "/Canvas/Juego" } ]
// In the object, "target" defaults to the object being loaded. The argument
// is required exactly when the operation takes one, and must be of its kind.
#include "api/actions.h"

#include <charconv>
#include <cmath>

#include "api/describe.h"
#include "engine/call_text.h"
#include "engine/field_traits.h"

namespace sino {

const char* argKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      return "no argument";
    case ArgKind::Bool:
      return "a bool";
    case ArgKind::Int:
      return "an int32";
    case ArgKind::Float:
      return "a float";
    case ArgKind::Text:
      return "a text";
    case ArgKind::Object:
      return "an object path";
  }
  return "?";
}

namespace {
void invokeWith(const BoundCall& call, const Arg& arg) {
  if (!call.op) return;
  if (call.info && call.info->name == "SceneObject") {
    if (SceneObject* t = call.target.get()) call.op->call(t, arg);
    return;
  }
  Component* c = call.component.get();
  if (!c) return;  // the object was destroyed: the call is dropped
  call.op->call(c, arg);
}
}  // namespace

void BoundCall::invoke() const {
  if (!takesValue) invokeWith(*this, arg);
}

void BoundCall::invoke(float value) const {
  invokeWith(*this, takesValue ? Arg(value) : arg);
}

void ActionList::runCalls(const float* value) const {
  // Copies, so that a call that changes this list does not disturb the loop.
  auto callsCopy = calls;
  auto listenersCopy = listeners_;
  for (auto& c : callsCopy) value ? c.invoke(*value) : c.invoke();
  for (auto& l : listenersCopy) l();
}

void ActionList::run() const {
  runCalls(nullptr);
}

void ActionList::run(float value) const {
  runCalls(&value);
}

namespace {

void readArg(ValueReader& r, const OpInfo& op, BoundCall& call, bool handsValue) {
  switch (op.arg) {
    case ArgKind::None:
      if (!r.isNull()) r.fail("no argument: " + op.name + " takes none");
      return;
    case ArgKind::Bool:
      if (!r.isBool()) return r.fail("an argument of true or false for " + op.name);
      call.arg = r.asBool();
      return;
    case ArgKind::Int: {
      double d = r.isNumber() ? r.asNumber() : 0.5;  // anything but a number fails below
      if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::floor(d))
        return r.fail("an integer argument for " + op.name);
      call.arg = static_cast<std::int32_t>(d);
      return;
    }
    case ArgKind::Float:
      if (r.isNull() && handsValue) {
        call.takesValue = true;  // receives the value the list is run with
        return;
      }
      if (!r.isNumber() || !fitsFloat(r.asNumber())) return r.fail("a number argument for " + op.name);
      call.arg = static_cast<float>(r.asNumber());
      return;
    case ArgKind::Text:
      if (!r.isText()) return r.fail("a text argument for " + op.name);
      call.arg = r.asText();
      return;
    case ArgKind::Object:
      if (r.isNull()) {
        call.arg = Ref<SceneObject>();
        return;
      }
      if (!r.isText()) return r.fail("an object path argument for " + op.name);
      r.resolveObject([&call](SceneObject* o) { call.arg = Ref<SceneObject>(o); });
      return;
  }
}

// The argument of a call written as text, read as the kind the operation
// takes: a bare word is a bool, a number, a text or a path as that kind
// wants; a quoted one is always a text or a path. Faults and paths go to the
// call's own place in the layout.
class CallTextArg : public ValueReader {
 public:
  CallTextArg(ValueReader& call, const CallText& parts) : call_(call), parts_(parts) {}

  bool isNull() const override { return !parts_.arg; }
  bool isBool() const override { return bare() && (*parts_.arg == "true" || *parts_.arg == "false"); }
  bool isNumber() const override { return bare() && number().has_value(); }
  bool isText() const override { return parts_.arg.has_value(); }
  bool isArray() const override { return false; }
  bool isObject() const override { return false; }
  bool asBool() const override { return isBool() && *parts_.arg == "true"; }
  double asNumber() const override { return number().value_or(0); }
  std::string asText() const override { return parts_.arg.value_or(""); }
  std::size_t size() const override { return 0; }
  std::unique_ptr<ValueReader> at(std::size_t) const override { return nothing(); }
  std::unique_ptr<ValueReader> member(std::string_view) const override { return nothing(); }
  std::vector<std::string> keys() const override { return {}; }
  void resolvePath(std::string path, std::string className,
                   std::function<void(SceneObject*, Component*)> assign) override {
    call_.resolvePath(std::move(path), std::move(className), std::move(assign));
  }
  Picture picture() override {
    fail("no picture in a call");
    return {};
  }
  SoundClip clip() override {
    fail("no sound clip in a call");
    return {};
  }
  void fail(std::string_view expected) override { call_.fail(expected); }
  bool failed() const override { return call_.failed(); }
  const Registry& registry() const override { return call_.registry(); }

 private:
  bool bare() const { return parts_.arg && !parts_.quoted; }
  std::optional<double> number() const {
    const std::string& t = *parts_.arg;
    double d = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
    if (ec != std::errc() || end != t.data() + t.size() || !std::isfinite(d)) return std::nullopt;
    return d;
  }
  std::unique_ptr<ValueReader> nothing() const { return std::make_unique<CallTextArg>(call_, CallText{}); }

  ValueReader& call_;
  CallText parts_;
};

// The class a call names: a component class, or SceneObject for the object's own operations.
const ClassInfo* callClass(const Registry& registry, const std::string& name) {
  const ClassInfo* info = registry.find(name);
  return info && (!info->isRecord || info->name == "SceneObject") ? info : nullptr;
}

void bindTarget(ValueReader& at, const std::string& path, BoundCall& call) {
  std::string className = call.info->name == "SceneObject" ? "" : call.info->name;
  at.resolvePath(path, className, [&call](SceneObject* o, Component* c) {
    call.target = o;
    call.component = c;
  });
}

void readCallText(ValueReader& e, BoundCall& call, bool handsValue) {
  auto parsed = parseCallText(e.asText());
  if (auto* expected = std::get_if<std::string>(&parsed)) return e.fail(*expected);
  const CallText& parts = std::get<CallText>(parsed);
  call.info = callClass(e.registry(), parts.className);
  if (!call.info) return e.fail("a call of a registered class");
  call.op = call.info->op(parts.op);
  if (!call.op) return e.fail("a call of an operation of " + call.info->name);
  CallTextArg arg(e, parts);
  readArg(arg, *call.op, call, handsValue);
  if (e.failed()) return;
  bindTarget(e, parts.target, call);
}

void readCallObject(ValueReader& e, BoundCall& call, bool handsValue) {
  for (auto& k : e.keys())
    if (k != "target" && k != "class" && k != "op" && k != "arg")
      return e.member(k)->fail("one of target, class, op, arg");
  auto cls = e.member("class");
  call.info = cls->isText() ? callClass(e.registry(), cls->asText()) : nullptr;
  if (!call.info) return cls->fail("a registered class");
  auto opName = e.member("op");
  call.op = opName->isText() ? call.info->op(opName->asText()) : nullptr;
  if (!call.op) return opName->fail("an operation of " + call.info->name);
  auto arg = e.member("arg");
  readArg(*arg, *call.op, call, handsValue);
  if (e.failed()) return;
  auto target = e.member("target");
  if (!target->isNull() && !target->isText()) return target->fail("an object path");
  bindTarget(*target, target->isText() ? target->asText() : ".", call);
}

}  // namespace

void readActionList(ValueReader& r, ActionList& v) {
  const char* call =
      "a call \"TARGET Class.Operation [ARGUMENT]\" or {\"target\", \"class\", \"op\", \"arg\"}";
  if (!r.isArray()) return r.fail(std::string("a list of calls, each ") + call);
  v.calls.assign(r.size(), BoundCall{});
  for (std::size_t i = 0; i < v.calls.size() && !r.failed(); ++i) {
    auto e = r.at(i);
    if (e->isText())
      readCallText(*e, v.calls[i], v.handsValue());
    else if (e->isObject())
      readCallObject(*e, v.calls[i], v.handsValue());
    else
      e->fail(call);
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
        if (comps[i].get() == call.component.get() && i < to->components().size())
          call.component = to->components()[i].get();
    }
    call.target = to;
  }
}

}  // namespace sino
