#include "app/driver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>

#include "app/parse_number.h"
#ifdef SINO_HAVE_SDL
#include "backends/sdl/sdl_gamepad.h"
#endif
#include "engine/field_traits.h"
#include "engine/runtime.h"
#include "engine/ui_geometry.h"
#include "engine/ui_input.h"
#include "api/audio.h"
#include "api/settings.h"
#include "api/system.h"
#include "api/ui.h"
#include "api/window_state.h"

namespace sino {

bool splitArguments(const std::string& line, std::vector<std::string>& out) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    if (i >= line.size()) break;
    std::string arg;
    if (line[i] == '"') {
      ++i;
      bool closed = false;
      while (i < line.size()) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          arg += line[i + 1];
          i += 2;
        } else if (line[i] == '"') {
          closed = true;
          ++i;
          break;
        } else {
          arg += line[i++];
        }
      }
      if (!closed) return false;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') arg += line[i++];
    }
    out.push_back(std::move(arg));
  }
  return true;
}

namespace {

// Raised when the script cannot go on: exit status 2.
struct ScriptError {
  std::string message;
};

// A value reached through CLASS.FIELD[N].MEMBER...
struct Resolved {
  ValueView view;
  bool isList = false;
  std::size_t count = 0;  // the elements of a list
};

bool parseIndex(std::string_view s, std::size_t& out) {
  auto v = parseWhole<std::size_t>(s);
  if (v) out = *v;
  return v.has_value();
}

}  // namespace

struct Driver::Impl {
  Runtime& rt;
  const Registry& registry;
  DriverHooks hooks;
  std::ostream& out;
  std::ostream& err;
  int failures = 0;
  int line = 0;
  std::vector<std::string> logLines;
  std::size_t logMark = 0;
  int logObserver = 0;
  // Pointer and keyboard as the window feeds them (drag, wheel, navigation
  // keys), at once, between frames.
  UiInput ui;
  // Where the back key and typed keys go when no frame takes them.
  FrameInput nowhere;
#ifdef SINO_HAVE_SDL
  SdlGamepad gamepad;
#endif

  Impl(Runtime& r, const Registry& reg, DriverHooks h, std::ostream& o, std::ostream& e)
      : rt(r), registry(reg), hooks(std::move(h)), out(o), err(e), ui(r) {
    logObserver = addLogObserver([this](LogLevel, std::string_view l) { logLines.emplace_back(l); });
  }
  ~Impl() { removeLogObserver(logObserver); }
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;

  [[noreturn]] void bad(const std::string& message) { throw ScriptError{message}; }

  void fail(const std::string& expected, const std::string& got) {
    ++failures;
    out << "line " << line << ": expected " << expected << ", got " << got << std::endl;
  }

  // ---- names ----

  Component* instanceOf(const std::string& className) {
    if (!registry.find(className)) bad("unknown class " + className);
    for (Component* c : rt.liveComponents())
      if (c->classInfo() && c->classInfo()->name == className) return c;
    return nullptr;
  }

  Resolved resolve(const std::string& fieldPath) {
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
        if (!parseIndex(std::string_view(seg).substr(br + 1, seg.size() - br - 2), n)) bad("bad index in " + seg);
        name = seg.substr(0, br);
        index = n;
      }
      // A member of an object reference: a behaviour on that object with such a field.
      if (!r.view.info && r.view.object) {
        for (auto& c : r.view.object->components())
          if (c->classInfo() && (c->classInfo()->field(name) ||
                                 (name == "playing" && c->classInfo()->name == "AudioChannel"))) {
            r.view.record = c.get();
            r.view.info = c->classInfo();
            break;
          }
      }
      if (!r.view.info || !r.view.record) bad("nothing with a field " + name + " in " + fieldPath);
      // Every component can be asked whether it is enabled.
      if (name == "enabled" && !index && !r.view.info->isRecord && rest.empty()) {
        const Component* c = static_cast<const Component*>(r.view.record);
        r.view = {nullptr, nullptr, c->enabled() ? "true" : "false", nullptr};
        r.isList = false;
        continue;
      }
      // Every audio channel can be asked whether it plays.
      if (name == "playing" && !index && r.view.info->name == "AudioChannel" && rest.empty()) {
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
        r.isList = false;
      } else {
        r.view = viewField(registry, *f, owner);
      }
    }
    return r;
  }

  SceneObject* objectAt(const std::string& path) {
    SceneObject* o = rt.findByPath(path);
    if (!o) bad("no object at " + path);
    return o;
  }

  // Whether `upper` is drawn after `lower`: at the first ancestors they do not
  // share, the later child is on top (an object is drawn before its children).
  static bool drawnAbove(SceneObject* upper, SceneObject* lower) {
    auto chain = [](SceneObject* o) {
      std::vector<SceneObject*> up;
      for (; o; o = o->parent()) up.insert(up.begin(), o);
      return up;
    };
    std::vector<SceneObject*> u = chain(upper), l = chain(lower);
    std::size_t i = 0;
    while (i < u.size() && i < l.size() && u[i] == l[i]) ++i;
    if (i == u.size()) return false;  // upper holds lower, or is it
    if (i == l.size()) return true;   // lower holds upper
    if (i == 0) return false;         // different roots: no order to tell
    return u[i]->displayIndex() > l[i]->displayIndex();
  }

  bool isPath(const std::string& s) const { return !s.empty() && (s[0] == '/' || s[0] == '#'); }

  // The object a PATH or CLASS.FIELD names (null for an empty field).
  SceneObject* target(const std::string& what) {
    if (isPath(what)) return objectAt(what);
    Resolved r = resolve(what);
    return r.view.object;
  }

  static std::string describe(SceneObject* o) { return o ? o->path() : "nothing"; }

  // ---- commands ----

  // Half a year of game time at 60 frames a second: a script that means to
  // wait until it is killed asks for less; a number beyond it is mistyped.
  static constexpr long long kMaxFramesPerCommand = 1'000'000'000;

  void runFrames(long long n) {
    for (long long i = 0; i < n; ++i) {
      if (hooks.quitRequested()) return;
      hooks.frame();
      ui.update();
    }
  }

  void key(const std::vector<std::string>& a) {
    static const std::pair<const char*, UiInput::Nav> named[] = {
        {"tab", UiInput::Nav::Next},      {"up", UiInput::Nav::Up},           {"down", UiInput::Nav::Down},
        {"left", UiInput::Nav::Left},     {"right", UiInput::Nav::Right},     {"enter", UiInput::Nav::Activate},
        {"pageup", UiInput::Nav::PageUp}, {"pagedown", UiInput::Nav::PageDown}};
    bool typed = a.size() == 2 && a[1].size() == 1 && std::isalnum(static_cast<unsigned char>(a[1][0]));
    if (a.size() == 2 && a[1] == "back") return nextInput().navigate(UiInput::Nav::Back);
    if (typed) return nextInput().type(a[1][0]);
    for (auto& [name, nav] : named)
      if (a.size() == 2 && a[1] == name) return ui.navigate(nav);
    bad("expected key back | key LETTER-OR-DIGIT | key tab|up|down|left|right|enter|pageup|pagedown");
  }

  FrameInput& nextInput() { return hooks.nextInput ? hooks.nextInput() : nowhere; }

#ifdef SINO_HAVE_SDL
  // A controller event through the window's mapping: what it asks of the
  // interface is done at once, the back key goes down in the next frame.
  void padEvent(const SDL_Event& e) {
    FrameInput in;
    gamepad.handle(e, in);
    if (in.back) nextInput().back = true;
    ui.take(in);
  }
#endif

  // `pad BUTTON` / `pad stick-x|stick-y VALUE`: a controller event as SDL
  // delivers it, through the window's gamepad mapping.
  void pad(const std::vector<std::string>& a) {
#ifdef SINO_HAVE_SDL
    static const std::pair<const char*, SDL_GameControllerButton> buttons[] = {
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},       {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT},   {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {"a", SDL_CONTROLLER_BUTTON_A},              {"b", SDL_CONTROLLER_BUTTON_B},
        {"start", SDL_CONTROLLER_BUTTON_START}};
    SDL_Event e{};
    if (a.size() == 2)
      for (auto& [name, button] : buttons)
        if (a[1] == name) {
          e.type = SDL_CONTROLLERBUTTONDOWN;
          e.cbutton.button = Uint8(button);
          return padEvent(e);
        }
    auto value = a.size() == 3 ? parseWhole<int>(a[2]) : std::nullopt;
    if (value && *value >= -32768 && *value <= 32767 && (a[1] == "stick-x" || a[1] == "stick-y")) {
      e.type = SDL_CONTROLLERAXISMOTION;
      e.caxis.axis = Uint8(a[1] == "stick-x" ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_LEFTY);
      e.caxis.value = Sint16(*value);
      return padEvent(e);
    }
    bad("expected pad up|down|left|right|a|b|start | pad stick-x|stick-y VALUE");
#else
    (void)a;
    bad("pad needs the windowed build");
#endif
  }

  // `drag PATH DY`: the pointer goes down on the object's centre, moves DY
  // canvas units down in steps and comes up. `drag FROM TO`: the same from
  // one place to another, each a PATH (its centre) or a canvas point `X,Y`.
  // `wheel PATH NOTCHES`: wheel notches at the object's centre (positive
  // towards the top).
  void pointer(const std::vector<std::string>& a) {
    if (a.size() != 3) bad("expected " + a[0] + " PATH " + (a[0] == "drag" ? "DY | drag FROM TO" : "NOTCHES"));
    auto amount = parseWhole<float>(a[2]);
    if (!amount && a[0] == "drag") return dragBetween(a[1], a[2]);
    if (!amount) bad("expected " + a[0] + " PATH " + (a[0] == "drag" ? "DY" : "NOTCHES"));
    if (!onCanvasRange(*amount)) bad("expected " + a[0] + " by at most 1000000 either way, got " + a[2]);
    Vec2 at;
    if (!placeOf(a[1], at)) return;
    ui.pointerMove(at);
    if (a[0] == "wheel") return ui.wheel(at, *amount);
    dragAlong(at, {at.x, at.y + *amount});
  }

  // Far beyond any screen is a mistyped number, and its steps would not be finite.
  static bool onCanvasRange(float v) { return std::fabs(v) <= 1e6f; }

  // A canvas point `X,Y`, or the centre of the object at a PATH; false (and
  // a failed expectation) when that object is hidden.
  bool placeOf(const std::string& what, Vec2& at) {
    if (auto comma = what.find(','); comma != std::string::npos && what[0] != '/' && what[0] != '#') {
      auto x = parseWhole<float>(std::string_view(what).substr(0, comma));
      auto y = parseWhole<float>(std::string_view(what).substr(comma + 1));
      if (!x || !y || !onCanvasRange(*x) || !onCanvasRange(*y)) bad("expected a canvas point X,Y, got " + what);
      at = {*x, *y};
      return true;
    }
    SceneObject* o = objectAt(what);
    if (!o->shownInTree()) {
      fail(what + " shown", "a hidden object");
      return false;
    }
    ScreenRect r = restingFrameOf(*o).rect();
    at = {r.x + r.w / 2, r.y + r.h / 2};
    return true;
  }

  void dragBetween(const std::string& from, const std::string& to) {
    Vec2 a, b;
    if (!placeOf(from, a) || !placeOf(to, b)) return;
    ui.pointerMove(a);
    dragAlong(a, b);
  }

  // Down at `from`, eight steps to `to`, up there, and the pointer leaves.
  void dragAlong(Vec2 from, Vec2 to) {
    ui.pointerDown(from);
    constexpr int kSteps = 8;
    for (int i = 1; i <= kSteps; ++i)
      ui.pointerMove({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps});
    ui.pointerUp(to);
    ui.pointerLeave();
  }

  // `pointer X Y`: the pointer moves to that canvas point, no button down.
  void movePointer(const std::vector<std::string>& a) {
    auto x = a.size() == 3 ? parseWhole<float>(a[1]) : std::nullopt;
    auto y = a.size() == 3 ? parseWhole<float>(a[2]) : std::nullopt;
    if (!x || !y || !onCanvasRange(*x) || !onCanvasRange(*y))
      bad("expected pointer X Y, each from -1000000 to 1000000");
    ui.pointerMove({*x, *y});
  }

  void press(SceneObject* o, const std::string& what) {
    if (!o) return fail(what + " to be a shown button", "an empty field");
    Button* b = o->get<Button>();
    if (!o->shownInTree() || !b)
      return fail(what + " to be a shown button", !b ? "an object without a button" : "a hidden object");
    if (!b->usable) return fail(what + " to be an usable button", "a disabled button");
    b->press();
  }

  Arg parseArg(ArgKind kind, const std::vector<std::string>& a, std::size_t at, const std::string& opName) {
    if (kind == ArgKind::None) {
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
      case ArgKind::Text: return s;
      case ArgKind::Object: return Ref<SceneObject>(objectAt(s));
      case ArgKind::None: break;
    }
    return {};
  }

  static bool argEquals(const Arg& bound, const Arg& given) {
    if (bound.index() != given.index()) return false;
    if (auto* o = std::get_if<Ref<SceneObject>>(&bound)) return o->get() == std::get<Ref<SceneObject>>(given).get();
    return bound == given;
  }

  struct ResolvedOp {
    std::string className;
    const ClassInfo* info;
    const OpInfo* op;
    std::string opName;
  };
  // A registered class's operation named as CLASS.OP; the script cannot
  // run when either is unknown.
  ResolvedOp resolveOp(const std::string& name) {
    auto dot = name.find('.');
    if (dot == std::string::npos) bad("expected CLASS.OP, got " + name);
    std::string cls = name.substr(0, dot), opName = name.substr(dot + 1);
    const ClassInfo* info = registry.find(cls);
    if (!info) bad("unknown class " + cls);
    const OpInfo* op = info->op(opName);
    if (!op) bad(cls + " has no operation " + opName);
    return {cls, info, op, opName};
  }

  void pressBound(const std::vector<std::string>& a) {
    if (a.size() < 2 || a.size() > 3) bad("expected press-bound CLASS.OP [ARG]");
    auto [cls, info, op, opName] = resolveOp(a[1]);
    std::optional<Arg> want;
    if (a.size() == 3) want = parseArg(op->arg, a, 2, opName);
    std::vector<Button*> found;
    for (Component* c : rt.liveComponents()) {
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
      std::string want = "one shown button bound to " + a[1];
      if (a.size() == 3) {
        want += ' ';
        want += a[2];
      }
      return fail(want, got);
    }
    press(found[0]->object(), found[0]->object()->path());
  }

  void call(const std::vector<std::string>& a) {
    if (a.size() < 2 || a.size() > 3) bad("expected call CLASS.OP [ARG]");
    auto [cls, info, op, opName] = resolveOp(a[1]);
    Arg arg = parseArg(op->arg, a, 2, opName);
    Component* inst = instanceOf(cls);
    if (!inst) bad("no live instance of " + cls);
    op->call(inst, arg);
  }

  // call-on WHAT CLASS.OP [ARG]: the operation of the component of CLASS on
  // the object WHAT names (a PATH or CLASS.FIELD), for one of many instances.
  void callOn(const std::vector<std::string>& a) {
    if (a.size() < 3 || a.size() > 4) bad("expected call-on PATH|CLASS.FIELD CLASS.OP [ARG]");
    auto [cls, info, op, opName] = resolveOp(a[2]);
    Arg arg = parseArg(op->arg, a, 3, opName);
    SceneObject* o = target(a[1]);
    Component* inst = o ? o->componentNamed(cls) : nullptr;
    if (!inst) bad("no " + cls + " on " + a[1]);
    op->call(inst, arg);
  }

  void setStore(const std::vector<std::string>& a) {
    if (a.size() != 4 || (a[2] != "int" && a[2] != "text")) bad("expected set-store KEY int|text VALUE");
    if (a[2] == "int") {
      auto v = parseInt32(a[3]);
      if (!v) bad("set-store int needs an int32, got " + a[3]);
      rt.services().settings().setInt(a[1], *v);
    } else {
      rt.services().settings().setText(a[1], a[3]);
    }
  }

  // set-field CLASS.FIELD VALUE: a text, number or flag field of the live
  // instance, as the layout would have set it.
  void setField(const std::vector<std::string>& a) {
    if (a.size() != 3) bad("expected set-field CLASS.FIELD VALUE");
    std::size_t dot = a[1].find('.');
    if (dot == std::string::npos || dot == 0) bad("expected CLASS.FIELD, got " + a[1]);
    std::string className = a[1].substr(0, dot), name = a[1].substr(dot + 1);
    const ClassInfo* info = registry.find(className);
    if (!info) bad("unknown class " + className);
    const FieldInfo* f = info->field(name);
    if (!f) bad(className + " has no field " + name);
    Component* inst = instanceOf(className);
    if (!inst) bad("no live instance of " + className);
    void* at = f->address(inst);
    const std::string& v = a[2];
    switch (f->shape->kind) {
      case ValueKind::Text: *static_cast<std::string*>(at) = v; break;
      case ValueKind::Bool:
        if (v != "true" && v != "false") bad("set-field " + name + " needs true or false, got " + v);
        *static_cast<bool*>(at) = v == "true";
        break;
      case ValueKind::Int32:
        if (auto n = parseInt32(v)) *static_cast<std::int32_t*>(at) = *n;
        else bad("set-field " + name + " needs an int32, got " + v);
        break;
      case ValueKind::Float:
        if (auto n = parseWhole<float>(v)) *static_cast<float*>(at) = *n;
        else bad("set-field " + name + " needs a number, got " + v);
        break;
      case ValueKind::Enumeration: {
        const EnumInfo* e = registry.enumeration(f->shape->type);
        std::string names;
        for (auto& [valueName, number] : e ? e->values : std::vector<std::pair<std::string, std::int64_t>>{}) {
          if (valueName == v) return f->shape->setEnumValue(at, number);
          names += (names.empty() ? "" : ", ") + valueName;
        }
        bad("set-field " + name + " needs one of " + names + ", got " + v);
      }
      default: bad("set-field sets text, number, true/false and enumeration fields; " + name + " is none of these");
    }
  }

  Text* textOf(SceneObject* o) { return o ? o->get<Text>() : nullptr; }

  // Offers the line to the commands of other parts of the game; false when
  // none knows it.
  bool runExtra(const std::vector<std::string>& a) {
    for (auto& extra : hooks.commands) {
      std::string error;
      if (extra(a, [this](const std::string& e, const std::string& g) { fail(e, g); }, error)) {
        if (!error.empty()) bad(error);
        return true;
      }
    }
    return false;
  }

  void expect(const std::vector<std::string>& a) {
    if (a.size() < 2) bad("expect needs a kind");
    const std::string& kind = a[1];
    auto need = [&](std::size_t n) {
      if (a.size() != n) bad("wrong number of arguments for expect " + kind);
    };
    if (kind == "screen") {
      need(3);
      Resolved want = resolve("IniciandoApp." + a[2]);
      Resolved shown = resolve("IniciandoApp.pantallaActivada");
      if (!want.view.object || want.view.object != shown.view.object)
        fail("screen " + a[2] + " (" + describe(want.view.object) + ")", describe(shown.view.object));
    } else if (kind == "focus") {
      need(3);
      SceneObject* want = target(a[2]);
      Button* has = ui.focused();
      if (!want || !has || has->object() != want)
        fail("focus on " + a[2], has ? has->object()->path() : "no focus");
    } else if (kind == "shown" || kind == "hidden") {
      need(3);
      SceneObject* o = target(a[2]);
      bool shown = o && o->shownInTree();
      if (shown != (kind == "shown")) fail(a[2] + " " + kind, shown ? "shown" : "hidden");
    } else if (kind == "store") {
      need(4);
      SettingsStore& s = rt.services().settings();
      if (a[3] == "absent") {
        if (s.has(a[2])) fail("store " + a[2] + " absent", s.textOf(a[2]));
      } else if (!s.has(a[2]) || s.textOf(a[2]) != a[3]) {
        fail("store " + a[2] + " " + a[3], s.has(a[2]) ? s.textOf(a[2]) : "absent");
      }
    } else if (kind == "field") {
      need(4);
      Resolved r = resolve(a[2]);
      std::string got = r.isList ? std::to_string(r.count) + " elements" : r.view.text;
      if (got != a[3]) fail("field " + a[2] + " " + a[3], got.empty() ? "\"\"" : got);
    } else if (kind == "children") {
      need(4);
      SceneObject* o = objectAt(a[2]);
      int live = 0;
      for (auto& ch : o->children()) live += ch->destroyed() ? 0 : 1;
      if (std::to_string(live) != a[3]) fail("children " + a[2] + " " + a[3], std::to_string(live));
    } else if (kind == "above") {
      need(4);
      SceneObject* upper = objectAt(a[2]);
      SceneObject* lower = objectAt(a[3]);
      if (!drawnAbove(upper, lower)) fail(a[2] + " drawn above " + a[3], "drawn below it");
    } else if (kind == "centred") {
      need(3);
      SceneObject* row = objectAt(a[2]);
      float left = 1e9f, right = -1e9f;
      for (auto& ch : row->children())
        if (!ch->destroyed() && ch->shown()) {
          left = std::min(left, ch->rect.x);
          right = std::max(right, ch->rect.x + ch->rect.w);
        }
      if (left > right) return fail("shown children in " + a[2], "none");
      float margins = left - (row->rect.w - right);
      if (std::abs(margins) > 1)
        fail(a[2] + " centred", "left margin " + std::to_string(left) + ", right " + std::to_string(row->rect.w - right));
    } else if (kind == "scale") {
      // An object's own scale, each part within 0.001 (animations land on
      // their targets only up to float rounding).
      need(6);
      SceneObject* o = target(a[2]);
      float want[3];
      for (int i = 0; i < 3; ++i) {
        auto v = parseWhole<float>(a[3 + i]);
        if (!v) bad("expect scale needs three numbers, got " + a[3 + i]);
        want[i] = *v;
      }
      if (!o) return fail("scale of " + a[2], "an empty field");
      const Vec3& s = o->transform.scale;
      float got[3] = {s.x, s.y, s.z};
      bool same = true;
      for (int i = 0; i < 3; ++i) same = same && std::abs(got[i] - want[i]) <= 0.001f;
      if (!same) {
        std::ostringstream text;
        text << got[0] << ' ' << got[1] << ' ' << got[2];
        fail("scale " + a[3] + " " + a[4] + " " + a[5] + " on " + a[2], text.str());
      }
    } else if (kind == "count") {
      need(4);
      Resolved r = resolve(a[2]);
      if (!r.isList) bad(a[2] + " is not a list");
      if (std::to_string(r.count) != a[3]) fail("count " + a[2] + " " + a[3], std::to_string(r.count));
    } else if (kind == "text") {
      need(4);
      SceneObject* o = target(a[2]);
      Text* t = textOf(o);
      if (!t) return fail("a text label on " + a[2], o ? "an object without one" : "nothing");
      if (t->text != a[3]) fail("text " + a[3], t->text.empty() ? "\"\"" : t->text);
    } else if (kind == "log") {
      need(3);
      bool found = false;
      for (std::size_t i = logMark; i < logLines.size() && !found; ++i) found = logLines[i].find(a[2]) != std::string::npos;
      logMark = logLines.size();
      if (!found) fail("a log line containing \"" + a[2] + "\"", "none");
    } else {
      if (!runExtra(a)) bad("unknown expectation " + kind);
    }
  }

  void printTree(SceneObject& o, int depth) {
    for (auto& c : o.children()) {
      if (c->destroyed()) continue;
      out << std::string(depth * 2, ' ') << c->name() << (c->shown() ? "" : " (hidden)");
      for (auto& comp : c->components()) out << " [" << comp->className() << (comp->enabled() ? "" : " off") << "]";
      out << '\n';
      printTree(*c, depth + 1);
    }
  }

  void print(const std::vector<std::string>& a) {
    if (a.size() < 2) bad("print needs what to print");
    const std::string& what = a[1];
    if (what == "screen") {
      Resolved shown = resolve("IniciandoApp.pantallaActivada");
      out << describe(shown.view.object) << std::endl;
    } else if (what == "store" && a.size() == 3) {
      out << (rt.services().settings().has(a[2]) ? rt.services().settings().textOf(a[2]) : "absent") << std::endl;
    } else if (what == "field" && a.size() == 3) {
      Resolved r = resolve(a[2]);
      out << (r.isList ? std::to_string(r.count) + " elements" : r.view.text) << std::endl;
    } else if (what == "text" && a.size() == 3) {
      Text* t = textOf(target(a[2]));
      out << (t ? t->text : "(no text label)") << std::endl;
    } else if (what == "tree" && a.size() == 2) {
      printTree(rt.root(), 0);
      out.flush();
    } else {
      bad("expected print screen | store KEY | field CLASS.FIELD | text PATH | tree");
    }
  }

  void command(const std::vector<std::string>& a) {
    const std::string& c = a[0];
    if (c == "advance") {
      if (a.size() != 2) bad("expected advance SECONDS");
      auto s = parseNonNegative(a[1]);
      if (!s) bad("expected a number of seconds, got " + a[1]);
      // The range before the conversion: a number of frames too large for
      // an integer is undefined, and one that fits would run for days.
      const double frames = std::ceil(*s * hooks.fps - 1e-9);
      if (!(frames <= double(kMaxFramesPerCommand)))
        bad("expected at most " + std::to_string(kMaxFramesPerCommand / hooks.fps) + " seconds, got " + a[1]);
      runFrames(static_cast<long long>(frames));
    } else if (c == "frames") {
      auto n = a.size() == 2 ? parseWhole<long long>(a[1]) : std::nullopt;
      if (!n || *n < 0 || *n > kMaxFramesPerCommand)
        bad("expected frames N with N from 0 to " + std::to_string(kMaxFramesPerCommand));
      runFrames(*n);
    } else if (c == "press") {
      if (a.size() != 2) bad("expected press PATH");
      press(objectAt(a[1]), a[1]);
    } else if (c == "press-field") {
      if (a.size() != 2) bad("expected press-field CLASS.FIELD");
      press(resolve(a[1]).view.object, a[1]);
    } else if (c == "press-bound") {
      pressBound(a);
    } else if (c == "call") {
      call(a);
    } else if (c == "call-on") {
      callOn(a);
    } else if (c == "key") {
      key(a);
    } else if (c == "pad") {
      pad(a);
    } else if (c == "drag" || c == "wheel") {
      pointer(a);
    } else if (c == "pointer") {
      movePointer(a);
    } else if (c == "window") {
      if (a.size() != 2 || (a[1] != "focus-lost" && a[1] != "focus-gained"))
        bad("expected window focus-lost | window focus-gained");
      setWindowInBackground(a[1] == "focus-lost");
    } else if (c == "set-store") {
      setStore(a);
    } else if (c == "set-field") {
      setField(a);
    } else if (c == "expect") {
      expect(a);
    } else if (c == "print") {
      print(a);
    } else if (c == "screenshot") {
      if (a.size() != 2) bad("expected screenshot FILE");
      if (!hooks.screenshot) bad("screenshots need the drawing backend, which this build lacks");
      if (auto saved = hooks.screenshot(a[1]); !saved) bad("screenshot: " + saved.error());
    } else {
      if (!runExtra(a)) bad("unknown command " + c);
    }
  }
};

Driver::Driver(Runtime& runtime, const Registry& registry, DriverHooks hooks, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(runtime, registry, std::move(hooks), out, err)) {}

Driver::~Driver() = default;

int Driver::run(const std::string& script, const std::string& name) {
  std::istringstream in(script);
  std::string text;
  Impl& d = *impl_;
  while (std::getline(in, text)) {
    ++d.line;
    std::vector<std::string> args;
    if (!splitArguments(text, args)) {
      d.err << name << ": line " << d.line << ": unterminated quote" << std::endl;
      return 2;
    }
    if (args.empty() || args[0][0] == '#') continue;
    try {
      d.command(args);
    } catch (const ScriptError& e) {
      d.err << name << ": line " << d.line << ": " << e.message << std::endl;
      return 2;
    }
    if (d.hooks.quitRequested()) break;
  }
  return d.failures > 0 ? 1 : 0;
}

}  // namespace sino
