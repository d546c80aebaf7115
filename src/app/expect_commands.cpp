// The driver's expectations on the scene, the settings store and the log:
// what the screen, the focus, fields, texts, children, drawing order,
// centring and scale must be. Each reports a difference as a failed
// expectation and the script goes on.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "api/settings.h"
#include "api/ui.h"
#include "app/parse_number.h"
#include "app/script_command.h"
#include "engine/runtime.h"

namespace sino {

namespace {

// The expectation takes exactly `n` words, `expect KIND` included.
void need(const Script& s, const Args& a, std::size_t n) {
  if (a.size() != n) s.bad("wrong number of arguments for expect " + a[1]);
}

// Whether `upper` is drawn after `lower`: at the first ancestors they do not
// share, the later child is on top (an object is drawn before its children).
bool drawnAbove(SceneObject* upper, SceneObject* lower) {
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

void screen(Script& s, const Args& a) {
  need(s, a, 3);
  Resolved want = s.resolve("IniciandoApp." + a[2]);
  Resolved shown = s.resolve("IniciandoApp.pantallaActivada");
  if (!want.view.object || want.view.object != shown.view.object)
    s.fail("screen " + a[2] + " (" + Script::describe(want.view.object) + ")",
           Script::describe(shown.view.object));
}

void focus(Script& s, const Args& a) {
  need(s, a, 3);
  SceneObject* want = s.target(a[2]);
  Button* has = s.ui.focused();
  if (!want || !has || has->object() != want)
    s.fail("focus on " + a[2], has ? has->object()->path() : "no focus");
}

// `expect shown` and `expect hidden`.
void shownOrHidden(Script& s, const Args& a) {
  need(s, a, 3);
  SceneObject* o = s.target(a[2]);
  bool shown = o && o->shownInTree();
  if (shown != (a[1] == "shown")) s.fail(a[2] + " " + a[1], shown ? "shown" : "hidden");
}

void store(Script& s, const Args& a) {
  need(s, a, 4);
  SettingsStore& st = s.rt.services().settings();
  if (a[3] == "absent") {
    if (st.has(a[2])) s.fail("store " + a[2] + " absent", st.textOf(a[2]));
  } else if (!st.has(a[2]) || st.textOf(a[2]) != a[3]) {
    s.fail("store " + a[2] + " " + a[3], st.has(a[2]) ? st.textOf(a[2]) : "absent");
  }
}

void field(Script& s, const Args& a) {
  need(s, a, 4);
  Resolved r = s.resolve(a[2]);
  std::string got = r.isList ? std::to_string(r.count) + " elements" : r.view.text;
  if (got != a[3]) s.fail("field " + a[2] + " " + a[3], got.empty() ? "\"\"" : got);
}

void children(Script& s, const Args& a) {
  need(s, a, 4);
  SceneObject* o = s.objectAt(a[2]);
  int live = 0;
  for (auto& ch : o->children()) live += ch->destroyed() ? 0 : 1;
  if (std::to_string(live) != a[3]) s.fail("children " + a[2] + " " + a[3], std::to_string(live));
}

void above(Script& s, const Args& a) {
  need(s, a, 4);
  SceneObject* upper = s.objectAt(a[2]);
  SceneObject* lower = s.objectAt(a[3]);
  if (!drawnAbove(upper, lower)) s.fail(a[2] + " drawn above " + a[3], "drawn below it");
}

void centred(Script& s, const Args& a) {
  need(s, a, 3);
  SceneObject* row = s.objectAt(a[2]);
  float left = 1e9f, right = -1e9f;
  for (auto& ch : row->children())
    if (!ch->destroyed() && ch->shown()) {
      left = std::min(left, ch->rect.x);
      right = std::max(right, ch->rect.x + ch->rect.w);
    }
  if (left > right) return s.fail("shown children in " + a[2], "none");
  float margins = left - (row->rect.w - right);
  if (std::abs(margins) > 1)
    s.fail(a[2] + " centred",
           "left margin " + std::to_string(left) + ", right " + std::to_string(row->rect.w - right));
}

// An object's own scale, each part within 0.001 (animations land on their
// targets only up to float rounding).
void scale(Script& s, const Args& a) {
  need(s, a, 6);
  SceneObject* o = s.target(a[2]);
  float want[3];
  for (int i = 0; i < 3; ++i) {
    auto v = parseWhole<float>(a[3 + i]);
    if (!v) s.bad("expect scale needs three numbers, got " + a[3 + i]);
    want[i] = *v;
  }
  if (!o) return s.fail("scale of " + a[2], "an empty field");
  const Vec3& sc = o->transform.scale;
  float got[3] = {sc.x, sc.y, sc.z};
  bool same = true;
  for (int i = 0; i < 3; ++i) same = same && std::abs(got[i] - want[i]) <= 0.001f;
  if (!same) {
    std::ostringstream text;
    text << got[0] << ' ' << got[1] << ' ' << got[2];
    s.fail("scale " + a[3] + " " + a[4] + " " + a[5] + " on " + a[2], text.str());
  }
}

void count(Script& s, const Args& a) {
  need(s, a, 4);
  Resolved r = s.resolve(a[2]);
  if (!r.isList) s.bad(a[2] + " is not a list");
  if (std::to_string(r.count) != a[3]) s.fail("count " + a[2] + " " + a[3], std::to_string(r.count));
}

void text(Script& s, const Args& a) {
  need(s, a, 4);
  SceneObject* o = s.target(a[2]);
  Text* t = o ? o->get<Text>() : nullptr;
  if (!t) return s.fail("a text label on " + a[2], o ? "an object without one" : "nothing");
  if (t->text != a[3]) s.fail("text " + a[3], t->text.empty() ? "\"\"" : t->text);
}

// A log line since the previous `expect log`, which this one reads up to.
void logLine(Script& s, const Args& a) {
  need(s, a, 3);
  if (!s.logWindow.read(a[2])) s.fail("a log line containing \"" + a[2] + "\"", "none");
}

const ScriptCommand kExpectations[] = {
    {"screen", "expect screen FIELD", screen},
    {"shown", "expect shown PATH|CLASS.FIELD", shownOrHidden},
    {"hidden", "expect hidden PATH|CLASS.FIELD", shownOrHidden},
    {"focus", "expect focus PATH|CLASS.FIELD", focus},
    {"store", "expect store KEY VALUE|absent", store},
    {"field", "expect field CLASS.FIELD VALUE", field},
    {"count", "expect count CLASS.FIELD N", count},
    {"children", "expect children PATH N", children},
    {"above", "expect above PATH PATH", above},
    {"centred", "expect centred PATH", centred},
    {"scale", "expect scale PATH|CLASS.FIELD X Y Z", scale},
    {"text", "expect text PATH|CLASS.FIELD TEXT", text},
    {"log", "expect log TEXT", logLine},
};

}  // namespace

CommandFamily sceneExpectations() {
  return {{}, kExpectations};
}

}  // namespace sino
