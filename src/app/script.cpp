/*
 * Leads the commands of a script from typed names to live things. A class name is looked up in the
 * registry and matched to a live component; from there a field path is walked step by step, or an
 * operation is found and its argument parsed to the kind it declares. A name that leads nowhere
 * throws ScriptError, while a failed expectation is printed and counted and control returns to the
 * command. Frames run through the hooks, with the script's own pointer and keyboard state updated
 * after each.
 */
#include "app/script.h"

#include <optional>
#include <ostream>

#include "api/audio.h"
#include "api/system.h"
#include "app/command_table.h"
#include "app/parse_number.h"
#ifdef SINO_HAVE_SDL
#include "backends/sdl/sdl_gamepad.h"
#endif
#include "engine/runtime.h"

namespace sino {

namespace {

// The index type is unsigned, so "-1" is refused, as is the empty text of "[]". On failure `out`
// keeps its value.
bool parseIndex(std::string_view s, std::size_t& out) {
  auto v = parseWhole<std::size_t>(s);
  if (v) out = *v;
  return v.has_value();
}

}  // namespace

Script::Script(Runtime& r, const Registry& reg, DriverHooks h, std::ostream& o)
    : rt(r), registry(reg), hooks(std::move(h)), out(o), ui(r) {
#ifdef SINO_HAVE_SDL
  gamepad = std::make_unique<SdlGamepad>();
#endif
  // The observer holds `this`, so the script must stay at one address and the destructor must
  // remove the observer before logWindow is destroyed.
  logObserver_ = addLogObserver([this](LogLevel, std::string_view l) { logWindow.add(l); });
}

Script::~Script() {
  removeLogObserver(logObserver_);
}

// Callers rely on this not returning: after `if (!info) bad(...)` they use info without another
// check.
void Script::bad(const std::string& message) const {
  throw ScriptError{message};
}

void Script::badUsage() const {
  bad("expected " + std::string(current ? current->usage : "a command"));
}

// Returns normally, so a command that cannot go on after a failure has to return by itself, as
// pressObject does.
void Script::fail(const std::string& expected, const std::string& got) {
  ++failures;
  out << "line " << line << ": expected " << expected << ", got " << got << std::endl;
}

void Script::runFrames(long long n) {
  for (long long i = 0; i < n; ++i) {
    // Asked before each frame: when the third of 100 frames requests a quit, the other 97 are
    // dropped.
    if (hooks.quitRequested()) return;
    hooks.frame();
    ui.update();
  }
}

Component* Script::instanceOf(const std::string& className) {
  if (!registry.find(className)) bad("unknown class " + className);
  // The first live component of exactly this class wins. An unknown class stops the script, but a
  // known one without an instance gives null, which the caller must handle.
  for (Component* c : rt.liveComponents())
    if (c->classInfo() && c->classInfo()->name == className) return c;
  return nullptr;
}

// r.view is the current position: the record and class in which the next name is looked up, and
// the object and text of the value reached. `A.list[2].x` goes from the live A to element 2 of its
// list, then to field x of that element.
Resolved Script::resolve(const std::string& fieldPath) {
  std::size_t dot = fieldPath.find('.');
  if (dot == std::string::npos || dot == 0) bad("expected CLASS.FIELD, got " + fieldPath);
  std::string className = fieldPath.substr(0, dot);
  const ClassInfo* info = registry.find(className);
  if (!info) bad("unknown class " + className);
  Component* inst = instanceOf(className);
  if (!inst) bad("no live instance of " + className);
  Resolved r;
  r.view = {inst, info, "", inst->object()};
  std::string rest = fieldPath.substr(dot + 1);
  if (rest.empty()) bad("expected CLASS.FIELD, got " + fieldPath);
  while (!rest.empty()) {
    std::size_t next = rest.find('.');
    std::string seg = rest.substr(0, next);
    rest = next == std::string::npos ? "" : rest.substr(next + 1);
    std::string name = seg;
    std::optional<std::size_t> index;
    if (auto br = seg.find('['); br != std::string::npos) {
      if (seg.back() != ']') bad("expected FIELD[N], got " + seg);
      std::size_t n = 0;
      // For `list[12]` the bracket is at 4 and the length is 8, so two characters from 5 are
      // taken: "12". The check for the closing bracket keeps this length from going below zero.
      if (!parseIndex(std::string_view(seg).substr(br + 1, seg.size() - br - 2), n))
        bad("bad index in " + seg);
      name = seg.substr(0, br);
      index = n;
    }
    // A member of an object reference: a behaviour on that object with such a field.
    if (!r.view.info && r.view.object) {
      // The first component with such a field is taken, so their order on the object matters.
      // `playing` is let through for AudioChannel because it is answered below by a call, without
      // a field.
      for (auto& c : r.view.object->components())
        if (c->classInfo() &&
            (c->classInfo()->field(name) || (name == "playing" && c->classInfo()->name == "AudioChannel"))) {
          r.view.record = c.get();
          r.view.info = c->classInfo();
          break;
        }
    }
    // A path that goes on past a plain value, such as a number, ends here.
    if (!r.view.info || !r.view.record) bad("nothing with a field " + name + " in " + fieldPath);
    // Every component can be asked whether it is enabled.
    if (name == "enabled" && !index && !r.view.info->isRecord && rest.empty()) {
      // The record is an untyped pointer; isRecord being false is what tells that it points to a
      // component.
      const Component* c = static_cast<const Component*>(r.view.record);
      r.view = {nullptr, nullptr, c->enabled() ? "true" : "false", nullptr};
      r.isList = false;
      continue;
    }
    // Every audio channel can be asked whether it plays.
    if (name == "playing" && !index && r.view.info->name == "AudioChannel" && rest.empty()) {
      // The pointer went in as a Component, so it has to come back as one before the step down to
      // AudioChannel.
      const auto* c = static_cast<const AudioChannel*>(static_cast<const Component*>(r.view.record));
      r.view = {nullptr, nullptr, c->isPlaying() ? "true" : "false", nullptr};
      r.isList = false;
      continue;
    }
    const FieldInfo* f = r.view.info->field(name);
    if (!f) bad(r.view.info->name + " has no field " + name);
    const void* owner = r.view.record;
    r.isList = isList(*f);
    r.count = r.isList ? listSize(*f, owner) : 0;
    if (index) {
      if (!r.isList) bad(name + " is not a list");
      if (*index >= r.count)
        bad(name + "[" + std::to_string(*index) + "] is past the end (" + std::to_string(r.count) +
            " elements)");
      r.view = viewElement(registry, *f, owner, *index);
      // The view is now one element, so it no longer counts as a list, even though count keeps the
      // length of the list it came from.
      r.isList = false;
    } else {
      r.view = viewField(registry, *f, owner);
    }
  }
  return r;
}

SceneObject* Script::objectAt(const std::string& path) {
  SceneObject* o = rt.findByPath(path);
  if (!o) bad("no object at " + path);
  return o;
}

SceneObject* Script::target(const std::string& what) {
  // The first character decides: `/` or `#` starts a path, anything else is read as CLASS.FIELD. A
  // path without an object stops the script, while an empty field gives null.
  if (isPath(what)) return objectAt(what);
  Resolved r = resolve(what);
  return r.view.object;
}

std::string Script::describe(SceneObject* o) {
  return o ? o->path() : "nothing";
}

ResolvedOp Script::resolveOp(const std::string& name) {
  auto dot = name.find('.');
  if (dot == std::string::npos) bad("expected CLASS.OP, got " + name);
  std::string cls = name.substr(0, dot), opName = name.substr(dot + 1);
  const ClassInfo* info = registry.find(cls);
  if (!info) bad("unknown class " + cls);
  const OpInfo* op = info->op(opName);
  if (!op) bad(cls + " has no operation " + opName);
  return {cls, info, op, opName};
}

// Takes the whole line and a position so that a missing word can be told from a wrong one: `call
// A.b` has two words, and position 2 is past its end. The type returned picks the alternative of
// Arg, which argEquals compares before the value, so each case must return the type of its kind.
Arg Script::parseArg(ArgKind kind, const Args& a, std::size_t at, const std::string& opName) {
  if (kind == ArgKind::None) {
    // An extra word is refused, not ignored.
    if (a.size() > at) bad(opName + " takes no argument");
    return {};
  }
  if (a.size() <= at) bad(opName + " needs " + std::string(argKindName(kind)));
  const std::string& s = a[at];
  switch (kind) {
    case ArgKind::Bool:
      if (s == "true") return true;
      if (s == "false") return false;
      bad(opName + " needs true or false, got " + s);
    case ArgKind::Int:
      if (auto v = parseInt32(s)) return *v;
      bad(opName + " needs an int32, got " + s);
    case ArgKind::Float:
      if (auto v = parseWhole<float>(s)) return *v;
      bad(opName + " needs a number, got " + s);
    case ArgKind::Text:
      return s;
    case ArgKind::Object:
      return Ref<SceneObject>(objectAt(s));
    case ArgKind::None:
      break;
  }
  return {};
}

namespace {

// A stand-in the wiring did not hand over: the commands that need it cannot run.
template <class T>
T& standIn(const Script& s, T* service, const char* what) {
  if (!service) s.bad(std::string("this run has no ") + what);
  return *service;
}

}  // namespace

// These getters check at the moment of use, so a script that does not touch a service runs without
// it, and commands get a reference they need not test.
LocalAds& Script::ads() const {
  return standIn(*this, hooks.ads, "ad network");
}
LocalAnalytics& Script::analytics() const {
  return standIn(*this, hooks.analytics, "analytics service");
}
LocalReview& Script::review() const {
  return standIn(*this, hooks.review, "review service");
}
LocalShare& Script::share() const {
  return standIn(*this, hooks.share, "share sheet");
}

}  // namespace sino
