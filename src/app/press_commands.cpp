// The driver's presses and calls: press, press-field and press-bound tap a
// button as a player would; call and call-on run a registered operation
// directly.
#include <optional>

#include "api/ui.h"
#include "app/script_command.h"
#include "engine/runtime.h"

namespace sino {

namespace {

// A failed expectation, not a script error, when the object cannot be
// pressed: the script goes on.
void pressObject(Script& s, SceneObject* o, const std::string& what) {
  if (!o) return s.fail(what + " to be a shown button", "an empty field");
  Button* b = o->get<Button>();
  if (!o->shownInTree() || !b)
    return s.fail(what + " to be a shown button", !b ? "an object without a button" : "a hidden object");
  if (!b->usable) return s.fail(what + " to be an usable button", "a disabled button");
  b->press();
}

void press(Script& s, const Args& a) {
  if (a.size() != 2) s.badUsage();
  pressObject(s, s.objectAt(a[1]), a[1]);
}

void pressField(Script& s, const Args& a) {
  if (a.size() != 2) s.badUsage();
  pressObject(s, s.resolve(a[1]).view.object, a[1]);
}

bool argEquals(const Arg& bound, const Arg& given) {
  if (bound.index() != given.index()) return false;
  if (auto* o = std::get_if<Ref<SceneObject>>(&bound))
    return o->get() == std::get<Ref<SceneObject>>(given).get();
  return bound == given;
}

// press-bound CLASS.OP [ARG]: the one shown button whose press list calls
// that operation (with that argument).
void pressBound(Script& s, const Args& a) {
  if (a.size() < 2 || a.size() > 3) s.badUsage();
  auto [cls, info, op, opName] = s.resolveOp(a[1]);
  std::optional<Arg> want;
  if (a.size() == 3) want = s.parseArg(op->arg, a, 2, opName);
  std::vector<Button*> found;
  for (Component* c : s.rt.liveComponents()) {
    auto* b = dynamic_cast<Button*>(c);
    if (!b || !b->runsEachFrame()) continue;
    for (auto& call : b->onPress.calls)
      if (call.info == info && call.op == op && (!want || argEquals(call.arg, *want))) {
        found.push_back(b);
        break;
      }
  }
  if (found.size() != 1) {
    std::string got = std::to_string(found.size()) + " such buttons";
    for (auto* b : found) {
      got += ' ';
      got += b->object()->path();
    }
    std::string wanted = "one shown button bound to " + a[1];
    if (a.size() == 3) {
      wanted += ' ';
      wanted += a[2];
    }
    return s.fail(wanted, got);
  }
  pressObject(s, found[0]->object(), found[0]->object()->path());
}

void call(Script& s, const Args& a) {
  if (a.size() < 2 || a.size() > 3) s.badUsage();
  auto [cls, info, op, opName] = s.resolveOp(a[1]);
  Arg arg = s.parseArg(op->arg, a, 2, opName);
  Component* inst = s.instanceOf(cls);
  if (!inst) s.bad("no live instance of " + cls);
  op->call(inst, arg);
}

// call-on WHAT CLASS.OP [ARG]: the operation of the component of CLASS on
// the object WHAT names (a PATH or CLASS.FIELD), for one of many instances.
void callOn(Script& s, const Args& a) {
  if (a.size() < 3 || a.size() > 4) s.badUsage();
  auto [cls, info, op, opName] = s.resolveOp(a[2]);
  Arg arg = s.parseArg(op->arg, a, 3, opName);
  SceneObject* o = s.target(a[1]);
  Component* inst = o ? o->componentNamed(cls) : nullptr;
  if (!inst) s.bad("no " + cls + " on " + a[1]);
  op->call(inst, arg);
}

const ScriptCommand kCommands[] = {
    {"press", "press PATH", press},
    {"press-field", "press-field CLASS.FIELD", pressField},
    {"press-bound", "press-bound CLASS.OP [ARG]", pressBound},
    {"call", "call CLASS.OP [ARG]", call},
    {"call-on", "call-on PATH|CLASS.FIELD CLASS.OP [ARG]", callOn},
};

}  // namespace

CommandFamily pressCommands() {
  return {kCommands, {}};
}

}  // namespace sino
