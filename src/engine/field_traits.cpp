// Reading, printing, remapping and viewing a value from its shape, one case
// per kind of value.
#include "engine/field_traits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace sino {

namespace {

// The cast is unchecked: callers pick T from the shape's kind, and the address must really hold a
// T.
template <class T>
T& as(void* value) {
  return *static_cast<T*>(value);
}
template <class T>
const T& as(const void* value) {
  return *static_cast<const T*>(value);
}

// Printing only reads, yet the accessors serve reading and writing alike.
void* addressIn(const FieldInfo& field, const void* self) {
  return field.address(const_cast<void*>(self));
}
void* elementOf(const ValueShape& list, const void* value, std::size_t index) {
  return list.element(const_cast<void*>(value), index);
}

// Plain decimal, no exponent, no trailing zeros.
std::string formatNumber(double value) {
  // Handled before the formatting below, which is meant for finite numbers.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // Whole numbers below 1e15 print without a fraction; larger ones take the path below and lose
  // their zeros there.
  if (value == std::floor(value) && std::fabs(value) < 1e15) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return std::string(buf) == "-0" ? "0" : buf;
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", value);
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // 2.5 prints as "2.500000" and is cut to "2.5"; 3.0000001 prints as "3.000000", is cut to "3."
  // and then loses its point.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// "#RRGGBBAA"
std::string colorText(const Color& c) {
  // Clamped first so that each channel fits two hex digits; 0.5 gives 127.5, which rounds to 128
  // and prints as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

// Gives no value for a wrong length, a missing '#' or a character that is not a hex digit, and
// leaves the error report to the caller.
std::optional<Color> parseColor(std::string_view t) {
  if (t.empty() || t[0] != '#' || (t.size() != 7 && t.size() != 9)) return std::nullopt;
  unsigned v[4] = {0, 0, 0, 255};
  // i stands just before each pair of digits. "#FF8000" has 7 characters, so i takes 0, 2 and 4,
  // giving 255, 128 and 0, and alpha keeps its 255.
  for (std::size_t i = 0; i + 1 < t.size(); i += 2) {
    unsigned byte = 0;
    for (std::size_t k = 1; k <= 2; ++k) {
      char ch = t[i + k];
      byte <<= 4;
      if (ch >= '0' && ch <= '9')
        byte |= ch - '0';
      else if (ch >= 'a' && ch <= 'f')
        byte |= ch - 'a' + 10;
      else if (ch >= 'A' && ch <= 'F')
        byte |= ch - 'A' + 10;
      else
        return std::nullopt;
    }
    v[i / 2] = byte;
  }
  return Color{v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
}

void readInt32(ValueReader& r, std::int32_t& v) {
  if (!r.isNumber()) return r.fail("an integer");
  double d = r.asNumber();
  // The range first: converting a number out of range is undefined.
  if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::trunc(d)) return r.fail("an integer");
  v = static_cast<std::int32_t>(d);
}

// Accepts either a listed name or the number of a listed value; a number outside the description
// is refused even if the underlying type could hold it.
void readEnumeration(const ValueShape& shape, void* value, ValueReader& r) {
  const EnumInfo* e = r.registry().enumeration(shape.type);
  std::string names;
  if (e) {
    for (auto& [name, number] : e->values)
      if ((r.isText() && name == r.asText()) || (r.isNumber() && static_cast<double>(number) == r.asNumber()))
        return shape.setEnumValue(value, number);
    // Reached only when nothing matched, to list the accepted names in the message.
    for (auto& [name, number] : e->values) names += (names.empty() ? "" : ", ") + name;
  }
  r.fail("one of " + names);
}

void readVec3(ValueReader& r, Vec3& v) {
  if (!r.isArray() || r.size() != 3) return r.fail("[x, y, z]");
  // The three elements are checked before v is written, so a bad third number does not leave a
  // half-read vector.
  for (std::size_t i = 0; i < 3; ++i)
    if (!r.at(i)->isNumber() || !fitsFloat(r.at(i)->asNumber())) return r.fail("[x, y, z]");
  v = {float(r.at(0)->asNumber()), float(r.at(1)->asNumber()), float(r.at(2)->asNumber())};
}

// Walks the keys of the document rather than the fields of the class, so a field that is not
// mentioned keeps the value it had.
void readRecord(const ClassInfo& info, void* self, ValueReader& r) {
  if (!r.isObject()) return r.fail("an object with the fields of " + info.name);
  for (auto& key : r.keys()) {
    const FieldInfo* f = info.field(key);
    // Failing through the member's reader makes the error point at the unknown key instead of the
    // record around it.
    if (!f) return r.member(key)->fail("a field of " + info.name);
    auto m = r.member(key);
    readField(*f, self, *m);
    // The member has its own reader, so both are asked before going on to the next key.
    if (m->failed() || r.failed()) return;
  }
}

void readList(const ValueShape& shape, void* value, ValueReader& r) {
  // Such a list takes its texts in one call instead of element by element. They are gathered
  // first, so a wrong element leaves the old list in place.
  if (shape.setTexts) {
    if (!r.isArray()) return r.fail("a list");
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < r.size(); ++i) {
      auto e = r.at(i);
      if (!e->isText()) return e->fail("a text");
      texts.push_back(e->asText());
    }
    return shape.setTexts(value, texts);
  }
  // A shorter array is accepted for a fixed list: given 2 of 4 elements, the last two keep their
  // values. A longer one is refused before anything is written.
  if (shape.fixedSize) {
    if (!r.isArray() || r.size() > shape.fixedSize)
      return r.fail("a list of at most " + std::to_string(shape.fixedSize) + " elements");
  } else {
    if (!r.isArray()) return r.fail("a list");
    // Sized once before the elements are read. Resizing later could move them, and references
    // inside them may still be waiting for their address to be filled in.
    shape.resize(value, r.size());
  }
  for (std::size_t i = 0; i < r.size() && !r.failed(); ++i) {
    auto e = r.at(i);
    readValue(*shape.elementShape, shape.element(value, i), *e);
  }
}

// Declared ahead because recordText and valueText call each other: a record prints its fields, and
// a field may be a record.
std::string valueText(const Registry& registry, const ValueShape& shape, const void* value);

std::string recordText(const Registry& registry, const ClassInfo& info, const void* self) {
  std::string out = "{";
  for (auto& f : info.fields) {
    // Longer than the opening brace means a field has already been written.
    if (out.size() > 1) out += ", ";
    out += f.name + ": " + valueText(registry, *f.shape, addressIn(f, self));
  }
  return out + "}";
}

std::string enumerationText(const Registry& registry, const ValueShape& shape, const void* value) {
  // A number without a name, or an enumeration nobody described, prints as the number itself.
  std::int64_t number = shape.enumValue(value);
  if (const EnumInfo* e = registry.enumeration(shape.type))
    for (auto& [name, n] : e->values)
      if (n == number) return name;
  return std::to_string(number);
}

// Lists and press lists give just their count. An empty reference and a record of an undescribed
// type give an empty text.
std::string valueText(const Registry& registry, const ValueShape& shape, const void* value) {
  switch (shape.kind) {
    case ValueKind::Bool:
      return as<bool>(value) ? "true" : "false";
    case ValueKind::Int32:
      return std::to_string(as<std::int32_t>(value));
    case ValueKind::Float:
      return formatNumber(as<float>(value));
    case ValueKind::Text:
      return as<std::string>(value);
    case ValueKind::Enumeration:
      return enumerationText(registry, shape, value);
    case ValueKind::Colour:
      return colorText(as<Color>(value));
    case ValueKind::Vec2: {
      const Vec2& v = as<Vec2>(value);
      return formatNumber(v.x) + " " + formatNumber(v.y);
    }
    case ValueKind::Vec3: {
      const Vec3& v = as<Vec3>(value);
      return formatNumber(v.x) + " " + formatNumber(v.y) + " " + formatNumber(v.z);
    }
    case ValueKind::Picture:
      return as<Picture>(value).name();
    case ValueKind::SoundClip:
      return as<SoundClip>(value).name;
    case ValueKind::ObjectRef: {
      const Ref<SceneObject>& v = as<Ref<SceneObject>>(value);
      return v ? v->name() : "";
    }
    case ValueKind::ComponentRef: {
      // Goes through the shape because the stored reference has its own component type, which this
      // code does not know.
      Component* c = shape.component(value);
      return c ? c->object()->name() : "";
    }
    case ValueKind::Actions:
      return std::to_string(as<ActionList>(value).calls.size()) + " calls";
    case ValueKind::Record: {
      const ClassInfo* info = registry.find(shape.type);
      return info ? recordText(registry, *info, value) : "";
    }
    case ValueKind::List:
      return std::to_string(shape.size(value)) + " elements";
  }
  return "";
}

// Adds to the text what a caller needs to go further: a record's address and class allow viewField
// on its fields, and a reference also gives the object it leads to.
ValueView viewValue(const Registry& registry, const ValueShape& shape, const void* value) {
  switch (shape.kind) {
    case ValueKind::ObjectRef: {
      SceneObject* o = as<Ref<SceneObject>>(value).get();
      return {nullptr, nullptr, valueText(registry, shape, value), o};
    }
    case ValueKind::ComponentRef: {
      Component* c = shape.component(value);
      // An empty reference gives an empty view, with no class to look into.
      if (!c) return {};
      return {c, c->classInfo(), valueText(registry, shape, value), c->object()};
    }
    case ValueKind::Record:
      return {value, registry.find(shape.type), valueText(registry, shape, value), nullptr};
    default:
      return {nullptr, nullptr, valueText(registry, shape, value), nullptr};
  }
}

// Whether a value of this shape holds references a copy must remap.
bool holdsReferences(const ValueShape& shape) {
  switch (shape.kind) {
    case ValueKind::ObjectRef:
    case ValueKind::ComponentRef:
    case ValueKind::Actions:
      return true;
    case ValueKind::List:
      // Decided from the element's shape alone, so a list of references counts even while it is
      // empty.
      return holdsReferences(*shape.elementShape);
    default:
      return false;
  }
}

void remapValue(const ValueShape& shape, void* value, const RemapObject& m) {
  switch (shape.kind) {
    case ValueKind::ObjectRef: {
      auto& v = as<Ref<SceneObject>>(value);
      // Empty references are skipped, so the mapping is never asked about null.
      if (v) v = m(v.get());
      return;
    }
    case ValueKind::ComponentRef: {
      Component* c = shape.component(value);
      if (!c) return;
      SceneObject* mapped = m(c->object());
      // The mapping returns the same object when it lies outside the copy, and the reference then
      // rightly stays with the original.
      if (mapped == c->object()) return;
      // The copy's component at the same index as the original's.
      auto& from = c->object()->components();
      // Components have no link to their copies, so the position is the link: the third component
      // of the original stands for the third of the copy. This relies on the copy keeping their
      // order.
      for (std::size_t i = 0; i < from.size(); ++i)
        if (from[i].get() == c && i < mapped->components().size()) {
          shape.setComponent(value, mapped->components()[i].get());
          return;
        }
      return;
    }
    case ValueKind::Actions:
      return remapActionList(as<ActionList>(value), m);
    case ValueKind::List:
      // The elements are remapped in place; the list's size does not change, so it is read once.
      for (std::size_t i = 0, n = shape.size(value); i < n; ++i)
        remapValue(*shape.elementShape, shape.element(value, i), m);
      return;
    default:
      return;
  }
}

}  // namespace

// The single entry for reading, chosen by the shape's kind. The simple kinds test the reader's
// type before they write, so a mismatch leaves their old value; lists and records may be partly
// filled when a later element fails.
void readValue(const ValueShape& shape, void* value, ValueReader& r) {
  switch (shape.kind) {
    case ValueKind::Bool:
      if (!r.isBool()) return r.fail("true or false");
      as<bool>(value) = r.asBool();
      return;
    case ValueKind::Int32:
      return readInt32(r, as<std::int32_t>(value));
    case ValueKind::Float:
      // The range test comes before the narrowing, so the cast below stays defined.
      if (!r.isNumber() || !fitsFloat(r.asNumber())) return r.fail("a number");
      as<float>(value) = static_cast<float>(r.asNumber());
      return;
    case ValueKind::Text:
      if (!r.isText()) return r.fail("a text");
      as<std::string>(value) = r.asText();
      return;
    case ValueKind::Enumeration:
      return readEnumeration(shape, value, r);
    case ValueKind::Colour:
      // A value that is not a text and a text that does not parse both fall through to the same
      // message.
      if (r.isText())
        if (auto c = parseColor(r.asText())) return void(as<Color>(value) = *c);
      return r.fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    case ValueKind::Vec2:
      if (!r.isArray() || r.size() != 2 || !r.at(0)->isNumber() || !r.at(1)->isNumber() ||
          !fitsFloat(r.at(0)->asNumber()) || !fitsFloat(r.at(1)->asNumber()))
        return r.fail("[x, y]");
      as<Vec2>(value) = {float(r.at(0)->asNumber()), float(r.at(1)->asNumber())};
      return;
    case ValueKind::Vec3:
      return readVec3(r, as<Vec3>(value));
    case ValueKind::Picture:
      // Null is a valid way to say no picture and replaces whatever was set before.
      if (r.isNull()) return void(as<Picture>(value) = Picture{});
      if (!r.isText()) return r.fail("a picture path such as \"FOTOS/FOTO_001\"");
      as<Picture>(value) = r.picture();
      return;
    case ValueKind::SoundClip:
      if (r.isNull()) return void(as<SoundClip>(value) = SoundClip{});
      if (!r.isText()) return r.fail("a sound clip path such as \"audio/click\"");
      as<SoundClip>(value) = r.clip();
      return;
    case ValueKind::ObjectRef: {
      auto& v = as<Ref<SceneObject>>(value);
      if (r.isNull()) return void(v = nullptr);
      if (!r.isText()) return r.fail("an object path such as \"/Canvas/Menu\"");
      // The assignment may run long after this returns, once every object exists. It writes
      // through v, so the value must stay at its address until then.
      r.resolveObject([&v](SceneObject* o) { v = o; });
      return;
    }
    case ValueKind::ComponentRef: {
      // Clearing needs no path, so it happens at once instead of waiting for the objects.
      if (r.isNull()) return shape.setComponent(value, nullptr);
      const ClassInfo* info = r.registry().find(shape.type);
      if (!r.isText() || !info) return r.fail("a path to an object carrying a component");
      // The class name narrows the search to a component of the referenced type. The callback
      // keeps the shape and the address, so both must outlive the load's path resolution.
      r.resolveComponent(info->name, [&shape, value](Component* c) { shape.setComponent(value, c); });
      return;
    }
    case ValueKind::Actions:
      return readActionList(r, as<ActionList>(value));
    case ValueKind::Record: {
      const ClassInfo* info = r.registry().find(shape.type);
      // A record can be read only by its description, since its field names and addresses come
      // from there.
      if (!info) return r.fail("a value of a described record");
      return readRecord(*info, value, r);
    }
    case ValueKind::List:
      return readList(shape, value, r);
  }
}

void readField(const FieldInfo& field, void* self, ValueReader& r) {
  readValue(*field.shape, field.address(self), r);
}

void remapFields(const ClassInfo& info, void* self, const RemapObject& remap) {
  // Fields without references are passed over before their address is even taken.
  for (auto& f : info.fields)
    if (holdsReferences(*f.shape)) remapValue(*f.shape, f.address(self), remap);
}

bool isList(const FieldInfo& field) {
  return field.shape->kind == ValueKind::List;
}

std::size_t listSize(const FieldInfo& field, const void* self) {
  // Call only for a field that isList accepts, as the size accessor belongs to list shapes.
  return field.shape->size(addressIn(field, self));
}

ValueView viewField(const Registry& registry, const FieldInfo& field, const void* self) {
  return viewValue(registry, *field.shape, addressIn(field, self));
}

// The index must be below listSize; nothing here checks it.
ValueView viewElement(const Registry& registry, const FieldInfo& field, const void* self, std::size_t index) {
  const ValueShape& list = *field.shape;
  // Lists that supply their own element texts are viewed through them, as a plain text with no
  // record, class or object, and the element accessor is not used.
  if (list.elementText) return {nullptr, nullptr, list.elementText(addressIn(field, self), index), nullptr};
  return viewValue(registry, *list.elementShape, elementOf(list, addressIn(field, self), index));
}

}  // namespace sino
