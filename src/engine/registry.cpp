/*
 * Describes classes by their fields and operations, and uses those descriptions to read records,
 * print them and call operations by way of untyped pointers. The registry owns the descriptions
 * and finds them by name or by type. A BoundCall pairs an operation with its target and argument,
 * and an ActionList runs such calls followed by its listeners. The number and colour helpers turn
 * values into text, and colours back again.
 */
#include "platform/registry.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "platform/system.h"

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

const FieldInfo* ClassInfo::field(std::string_view fieldName) const {
  for (auto& f : fields)
    if (f.name == fieldName) return &f;
  return nullptr;
}

const OpInfo* ClassInfo::op(std::string_view opName) const {
  for (auto& o : ops)
    if (o.name == opName) return &o;
  return nullptr;
}

// Built on first use, so code that runs before main can already add classes.
Registry& registry() {
  static Registry r;
  return r;
}

const ClassInfo* classInfoOf(std::type_index type) { return registry().find(type); }

ClassInfo& Registry::add(std::string name, std::type_index type, bool isRecord) {
  // A clash of either name or type counts as a duplicate. The earlier entry is returned, so
  // whatever the caller adds next lands on it.
  for (auto& c : classes_)
    if (c->name == name || c->type == type) {
      reportFault("Registry: class \"" + name + "\" is described twice");
      return *c;
    }
  auto info = std::make_unique<ClassInfo>();
  info->name = std::move(name);
  info->type = type;
  info->isRecord = isRecord;
  classes_.push_back(std::move(info));
  return *classes_.back();
}

const ClassInfo* Registry::find(std::string_view name) const {
  for (auto& c : classes_)
    if (c->name == name) return c.get();
  return nullptr;
}

const ClassInfo* Registry::find(std::type_index type) const {
  for (auto& c : classes_)
    if (c->type == type) return c.get();
  return nullptr;
}

// Pointers handed out by find dangle after this.
void Registry::clear() { classes_.clear(); }

void Registry::addGenericOps(ClassInfo& info) {
  OpInfo enable;
  enable.name = "setEnabled";
  enable.arg = ArgKind::Bool;
  // `self` must have been a Component* when it became void*, as invoke passes it; std::get throws
  // if the argument holds anything but a bool.
  enable.call = [](void* self, const Arg& a) { static_cast<Component*>(self)->setEnabled(std::get<bool>(a)); };
  info.ops.push_back(std::move(enable));
}

void BoundCall::invoke() const {
  if (!op) return;
  // A scene object is the target itself, not one of its components, so the operation gets a
  // SceneObject* and must cast back to that.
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
  // Calls go first, then listeners; one added during the run waits for the next run.
  for (auto& c : callsCopy) c.invoke();
  for (auto& l : listenersCopy) l();
}

std::string formatNumber(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Whole numbers print without a point: 3.0 gives "3", while 0.25 becomes "0.250000" and is
  // trimmed to "0.25".
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return std::string(buf) == "-0" ? "0" : buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", value);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

std::string colorText(const Color& c) {
  // Clamping first keeps each channel within two hex digits; 0.5 becomes 127.5, rounds to 128 and
  // prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

std::optional<Color> parseColor(std::string_view t) {
  if (t.empty() || t[0] != '#' || (t.size() != 7 && t.size() != 9)) return std::nullopt;
  // Alpha stays opaque when only six digits are given: "#FF8000" gives 1, 128/255, 0 and alpha 1.
  unsigned v[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
    unsigned byte = 0;
    for (std::size_t k = 1; k <= 2; ++k) {
      char ch = t[i + k];
      byte <<= 4;
      if (ch >= '0' && ch <= '9') byte |= ch - '0';
      else if (ch >= 'a' && ch <= 'f') byte |= ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F') byte |= ch - 'A' + 10;
      else return std::nullopt;
    }
    v[i / 2] = byte;
  }
  return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

// Stops at the first unknown key or failed value. Fields read before that keep their new values,
// and fields without a key are left untouched.
void readRecord(const ClassInfo& info, void* self, ValueReader& r) {
  if (!r.isObject()) return r.fail("an object with the fields of " + info.name);
  for (auto& key : r.keys()) {
    const FieldInfo* f = info.field(key);
    if (!f) return r.member(key)->fail("a field of " + info.name);
    auto m = r.member(key);
    f->read(self, *m);
    if (m->failed() || r.failed()) return;
  }
}

std::string recordText(const ClassInfo& info, const void* self) {
  std::string out = "{";
  for (auto& f : info.fields) {
    // Longer than the opening brace means a field is already written, so a comma is due.
    if (out.size() > 1) out += ", ";
    out += f.name + ": " + f.text(self);
  }
  return out + "}";
}

}  // namespace sino
