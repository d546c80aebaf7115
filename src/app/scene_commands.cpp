// The driver's commands of the clock, the settings store and fields, and
// its views of the scene: advance, frames, set-store, set-field, print,
// screenshot.
#include <cmath>
#include <ostream>

#include "api/settings.h"
#include "api/ui.h"
#include "app/parse_number.h"
#include "app/script_command.h"
#include "engine/runtime.h"

namespace sino {

namespace {

// Half a year of game time at 60 frames a second: a script that means to
// wait until it is killed asks for less; a number beyond it is mistyped.
constexpr long long kMaxFramesPerCommand = 1'000'000'000;

// Rounds the time up to whole frames: 0.51 seconds at 60 frames a second is 30.6, so 31 run.
// Taking off 1e-9 first keeps a rounding error from costing a frame: 0.07 * 100 comes out just
// above 7 in doubles, and ceil alone would make it 8. Zero seconds runs no frame.
void advance(Script& s, const Args& a) {
  if (a.size() != 2) s.badUsage();
  auto seconds = parseNonNegative(a[1]);
  if (!seconds) s.bad("expected a number of seconds, got " + a[1]);
  // The range before the conversion: a number of frames too large for
  // an integer is undefined, and one that fits would run for days.
  const double frames = std::ceil(*seconds * s.hooks.fps - 1e-9);
  // The parsed number is finite, but its product with the frame rate can overflow to infinity, as
  // 1e308 at 60 does. That fails this comparison too, so the cast below only sees values that fit.
  if (!(frames <= double(kMaxFramesPerCommand)))
    s.bad("expected at most " + std::to_string(kMaxFramesPerCommand / s.hooks.fps) + " seconds, got " + a[1]);
  s.runFrames(static_cast<long long>(frames));
}

// A wrong number of words leaves n empty, so it ends in the same message as text that is no whole
// number. Zero is accepted and runs nothing.
void frames(Script& s, const Args& a) {
  auto n = a.size() == 2 ? parseWhole<long long>(a[1]) : std::nullopt;
  if (!n || *n < 0 || *n > kMaxFramesPerCommand)
    s.bad("expected frames N with N from 0 to " + std::to_string(kMaxFramesPerCommand));
  s.runFrames(*n);
}

// The type word picks the setter, not the look of the value: `text 12` is stored as text. An int
// is parsed before the store is touched, so 2147483648, one past the range, stops the script with
// nothing written.
void setStore(Script& s, const Args& a) {
  if (a.size() != 4 || (a[2] != "int" && a[2] != "text")) s.badUsage();
  if (a[2] == "int") {
    auto v = parseInt32(a[3]);
    if (!v) s.bad("set-store int needs an int32, got " + a[3]);
    s.rt.services().settings().setInt(a[1], *v);
  } else {
    s.rt.services().settings().setText(a[1], a[3]);
  }
}

// set-field CLASS.FIELD VALUE: a text, number, flag or enumeration field of
// the live instance, as the layout would have set it.
void setField(Script& s, const Args& a) {
  if (a.size() != 3) s.badUsage();
  // Only the first dot splits. What follows is looked up as one field name, so this reaches the
  // instance's own fields and not the members or list elements that Script::resolve can walk to.
  std::size_t dot = a[1].find('.');
  if (dot == std::string::npos || dot == 0) s.bad("expected CLASS.FIELD, got " + a[1]);
  std::string className = a[1].substr(0, dot), name = a[1].substr(dot + 1);
  const ClassInfo* info = s.registry.find(className);
  if (!info) s.bad("unknown class " + className);
  const FieldInfo* f = info->field(name);
  if (!f) s.bad(className + " has no field " + name);
  // With several live instances of the class, the first one in the runtime's order is the one
  // written.
  Component* inst = s.instanceOf(className);
  if (!inst) s.bad("no live instance of " + className);
  void* at = f->address(inst);
  const std::string& v = a[2];
  // The address is untyped, and the kind is all that says what lies there, so the cast in each
  // case must match its kind. Values are checked before the write: a refused one leaves the field
  // as it was.
  switch (f->shape->kind) {
    case ValueKind::Text:
      *static_cast<std::string*>(at) = v;
      break;
    case ValueKind::Bool:
      if (v != "true" && v != "false") s.bad("set-field " + name + " needs true or false, got " + v);
      *static_cast<bool*>(at) = v == "true";
      break;
    case ValueKind::Int32:
      if (auto n = parseInt32(v))
        *static_cast<std::int32_t*>(at) = *n;
      else
        s.bad("set-field " + name + " needs an int32, got " + v);
      break;
    case ValueKind::Float:
      if (auto n = parseWhole<float>(v))
        *static_cast<float*>(at) = *n;
      else
        s.bad("set-field " + name + " needs a number, got " + v);
      break;
    case ValueKind::Enumeration: {
      const EnumInfo* e = s.registry.enumeration(f->shape->type);
      std::string names;
      // The first matching name is written and ends the command. The names gathered on the way
      // serve the error message alone. A type the registry does not know gives an empty list and
      // so ends in that error.
      for (auto& [valueName, number] : e ? e->values : std::vector<std::pair<std::string, std::int64_t>>{}) {
        if (valueName == v) return f->shape->setEnumValue(at, number);
        names += (names.empty() ? "" : ", ") + valueName;
      }
      // This throws, so control does not run on into the default case.
      s.bad("set-field " + name + " needs one of " + names + ", got " + v);
    }
    default:
      s.bad("set-field sets text, number, true/false and enumeration fields; " + name + " is none of these");
  }
}

// Depth first, two spaces a level. The object passed in is not printed itself, so the root's
// children stand at the margin. A destroyed object is left out with everything below it, while a
// hidden one is marked and still descended into.
void printTree(std::ostream& out, SceneObject& o, int depth) {
  for (auto& c : o.children()) {
    if (c->destroyed()) continue;
    out << std::string(depth * 2, ' ') << c->name() << (c->shown() ? "" : " (hidden)");
    for (auto& comp : c->components())
      out << " [" << comp->className() << (comp->enabled() ? "" : " off") << "]";
    out << '\n';
    printTree(out, *c, depth + 1);
  }
}

void print(Script& s, const Args& a) {
  if (a.size() < 2) s.bad("print needs what to print");
  const std::string& what = a[1];
  if (what == "screen") {
    // Goes through the ordinary field path, so the script stops when that class has no live
    // instance; a field that holds no object prints "nothing".
    Resolved shown = s.resolve("IniciandoApp.pantallaActivada");
    s.out << Script::describe(shown.view.object) << std::endl;
  } else if (what == "store" && a.size() == 3) {
    s.out << (s.rt.services().settings().has(a[2]) ? s.rt.services().settings().textOf(a[2]) : "absent")
          << std::endl;
  } else if (what == "field" && a.size() == 3) {
    Resolved r = s.resolve(a[2]);
    // A path that ends at a whole list prints its length, as in "3 elements"; with an index,
    // resolve clears isList and the element's own text is printed.
    s.out << (r.isList ? std::to_string(r.count) + " elements" : r.view.text) << std::endl;
  } else if (what == "text" && a.size() == 3) {
    SceneObject* o = s.target(a[2]);
    Text* t = o ? o->get<Text>() : nullptr;
    s.out << (t ? t->text : "(no text label)") << std::endl;
  } else if (what == "tree" && a.size() == 2) {
    printTree(s.out, s.rt.root(), 0);
    s.out.flush();
  } else {
    s.badUsage();
  }
}

void screenshot(Script& s, const Args& a) {
  if (a.size() != 2) s.badUsage();
  if (!s.hooks.screenshot) s.bad("screenshots need the drawing backend, which this build lacks");
  // A picture that could not be saved stops the script; it is not counted as a failed expectation.
  if (auto saved = s.hooks.screenshot(a[1]); !saved) s.bad("screenshot: " + saved.error());
}

const ScriptCommand kCommands[] = {
    {"advance", "advance SECONDS", advance},
    {"frames", "frames N", frames},
    {"set-store", "set-store KEY int|text VALUE", setStore},
    {"set-field", "set-field CLASS.FIELD VALUE", setField},
    {"print", "print screen | store KEY | field CLASS.FIELD | text PATH | tree", print},
    {"screenshot", "screenshot FILE", screenshot},
};

}  // namespace

CommandFamily sceneCommands() {
  // The family holds a span over kCommands, which stays valid because the table is static. The
  // empty second part means no expectations.
  return {kCommands, {}};
}

}  // namespace sino
