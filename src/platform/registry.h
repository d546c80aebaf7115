// The registry of classes, fields and operations by name. Every behaviour and
// widget class describes itself once, in a plain describe() function, by
// passing member pointers:
//
//   reg.component<IniciandoApp>("IniciandoApp")
//       .field<&IniciandoApp::tiempoLogo>("tiempoLogo")
//       .op<&IniciandoApp::ActivaPantalla>("ActivaPantalla");
//
// The layout sets fields and binds presses through it; delayed calls and the
// headless driver reach operations through it. A lookup that fails returns
// null, never throws.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/audio.h"
#include "platform/resources.h"
#include "platform/scene.h"

namespace sino {

// ---- operation arguments ----

enum class ArgKind { None, Bool, Int, Float, Text, Object };
const char* argKindName(ArgKind kind);

using Arg = std::variant<std::monostate, bool, std::int32_t, float, std::string, Ref<SceneObject>>;

// ---- reading field values from the layout ----

// The loader's view of one value of the layout. Readers report a type
// mismatch with `fail`, which names the file, the JSON path and `expected`;
// after a failure the load stops.
class ValueReader {
 public:
  virtual ~ValueReader() = default;
  virtual bool isNull() const = 0;
  virtual bool isBool() const = 0;
  virtual bool isNumber() const = 0;
  virtual bool isText() const = 0;
  virtual bool isArray() const = 0;
  virtual bool isObject() const = 0;
  virtual bool asBool() const = 0;
  virtual double asNumber() const = 0;
  virtual std::string asText() const = 0;
  virtual std::size_t size() const = 0;
  // Element `index` of an array; member `key` of an object (null reader when absent).
  virtual std::unique_ptr<ValueReader> at(std::size_t index) const = 0;
  virtual std::unique_ptr<ValueReader> member(std::string_view key) const = 0;
  virtual std::vector<std::string> keys() const = 0;

  // Resolves a path to an object, and with a class name to its first
  // component of that class: "/A/B" from the scene root, "." (the object
  // being loaded), "./B" or "../C" from it, "#name" for a template. Paths
  // resolve once every object exists, so the result is delivered through
  // `assign`; a path that leads nowhere fails the load.
  virtual void resolvePath(std::string path, std::string className,
                           std::function<void(SceneObject*, Component*)> assign) = 0;
  void resolveObject(std::function<void(SceneObject*)> assign) {
    resolvePath(asText(), "", [assign](SceneObject* o, Component*) { assign(o); });
  }
  void resolveComponent(std::string className, std::function<void(Component*)> assign) {
    resolvePath(asText(), std::move(className), [assign](SceneObject*, Component* c) { assign(c); });
  }
  virtual Picture picture() = 0;  // a picture resource by path
  virtual SoundClip clip() = 0;   // a sound clip resource by path
  virtual void fail(std::string_view expected) = 0;
  virtual bool failed() const = 0;
};

// Remaps references after a copy: given an original object, the object of
// the copy that took its place (or the original when outside the copy).
using RemapObject = std::function<SceneObject*(SceneObject*)>;

struct ClassInfo;

// A view of one element or member for the headless driver: either a record
// or component (with its class description), or a plain value (its text).
struct ValueView {
  const void* record = nullptr;  // a record, or the Component* of a component
  const ClassInfo* info = nullptr;
  std::string text;
  SceneObject* object = nullptr;  // set when the value is an object reference
};

struct FieldInfo {
  std::string name;
  std::function<void(void* self, ValueReader&)> read;
  std::function<std::string(const void* self)> text;
  std::function<void(void* self, const RemapObject&)> remap;
  // Lists and arrays: element count and element view. Records and behaviour
  // references: the view of the value itself.
  std::function<std::size_t(const void* self)> count;
  std::function<ValueView(const void* self, std::size_t index)> element;
  std::function<ValueView(const void* self)> view;
};

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(void* self, const Arg&)> call;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  bool isRecord = false;
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::function<std::shared_ptr<Component>()> create;                   // components only
  std::function<std::shared_ptr<Component>(const Component&)> clone;    // components only

  const FieldInfo* field(std::string_view fieldName) const;
  const OpInfo* op(std::string_view opName) const;
};

// ---- bound calls: a press list, an unlock list, an animation event ----

// One operation bound to a component (or to the object itself, for the
// generic object operations), with its argument.
struct BoundCall {
  Ref<SceneObject> target;
  Ref<Component> component;  // empty for operations of the object itself
  const ClassInfo* info = nullptr;
  const OpInfo* op = nullptr;
  Arg arg;
  void invoke() const;
};

// A list of bound calls from the layout plus listeners added by code.
class ActionList {
 public:
  std::vector<BoundCall> calls;
  void add(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
  void clear() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }
  void run() const;

  ActionList() = default;
  // Listeners added by code belong to one object: copies keep only the bound calls.
  ActionList(const ActionList& o) : calls(o.calls) {}
  ActionList& operator=(const ActionList& o) {
    calls = o.calls;
    listeners_.clear();
    return *this;
  }

 private:
  std::vector<std::function<void()>> listeners_;
};

// ---- the registry ----

class Registry {
 public:
  template <class C>
  class Builder;

  template <class C>
  Builder<C> component(std::string name);
  template <class R>
  Builder<R> record(std::string name);
  template <class E>
  void enumeration(std::vector<std::pair<std::string, int>> values);

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  const std::vector<std::unique_ptr<ClassInfo>>& classes() const { return classes_; }
  void clear();

  // Operations that every component class offers (enable or disable it).
  void addGenericOps(ClassInfo& info);

 private:
  ClassInfo& add(std::string name, std::type_index type, bool isRecord);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
};

// The registry the running game uses (filled once at start, reset by tests).
Registry& registry();

// Names of an enumeration's values, filled by Registry::enumeration.
template <class E>
inline std::vector<std::pair<std::string, int>> enumNames;

template <class E>
std::string enumName(E value) {
  for (auto& [n, v] : enumNames<E>)
    if (v == static_cast<int>(value)) return n;
  return std::to_string(static_cast<int>(value));
}

// ---- how each field type reads, prints and remaps ----

std::string formatNumber(double value);  // plain decimal, no exponent, no trailing zeros
std::string colorText(const Color& c);   // "#RRGGBBAA"
std::optional<Color> parseColor(std::string_view text);

template <class T, class = void>
struct FieldTraits;  // undefined: a field of an unsupported type fails to compile

template <>
struct FieldTraits<bool> {
  static void read(ValueReader& r, bool& v) { r.isBool() ? void(v = r.asBool()) : r.fail("true or false"); }
  static std::string text(const bool& v) { return v ? "true" : "false"; }
};
template <>
struct FieldTraits<std::int32_t> {
  static void read(ValueReader& r, std::int32_t& v) {
    if (!r.isNumber()) return r.fail("an integer");
    double d = r.asNumber();
    // The range first: converting a number out of range is undefined.
    if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::trunc(d)) return r.fail("an integer");
    v = static_cast<std::int32_t>(d);
  }
  static std::string text(const std::int32_t& v) { return std::to_string(v); }
};
template <>
struct FieldTraits<float> {
  static void read(ValueReader& r, float& v) {
    r.isNumber() ? void(v = static_cast<float>(r.asNumber())) : r.fail("a number");
  }
  static std::string text(const float& v) { return formatNumber(v); }
};
template <>
struct FieldTraits<std::string> {
  static void read(ValueReader& r, std::string& v) { r.isText() ? void(v = r.asText()) : r.fail("a text"); }
  static std::string text(const std::string& v) { return v; }
};
template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(ValueReader& r, E& v) {
    if (r.isText()) {
      for (auto& [n, val] : enumNames<E>)
        if (n == r.asText()) return void(v = static_cast<E>(val));
    } else if (r.isNumber()) {
      for (auto& [n, val] : enumNames<E>)
        if (val == r.asNumber()) return void(v = static_cast<E>(val));
    }
    std::string names;
    for (auto& [n, val] : enumNames<E>) names += (names.empty() ? "" : ", ") + n;
    r.fail("one of " + names);
  }
  static std::string text(const E& v) { return enumName(v); }
};
template <>
struct FieldTraits<Color> {
  static void read(ValueReader& r, Color& v) {
    if (r.isText())
      if (auto c = parseColor(r.asText())) return void(v = *c);
    r.fail("a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
  static std::string text(const Color& v) { return colorText(v); }
};
template <>
struct FieldTraits<Vec2> {
  static void read(ValueReader& r, Vec2& v) {
    if (!r.isArray() || r.size() != 2 || !r.at(0)->isNumber() || !r.at(1)->isNumber())
      return r.fail("[x, y]");
    v = {float(r.at(0)->asNumber()), float(r.at(1)->asNumber())};
  }
  static std::string text(const Vec2& v) { return formatNumber(v.x) + " " + formatNumber(v.y); }
};
template <>
struct FieldTraits<Vec3> {
  static void read(ValueReader& r, Vec3& v) {
    if (!r.isArray() || r.size() != 3) return r.fail("[x, y, z]");
    for (std::size_t i = 0; i < 3; ++i)
      if (!r.at(i)->isNumber()) return r.fail("[x, y, z]");
    v = {float(r.at(0)->asNumber()), float(r.at(1)->asNumber()), float(r.at(2)->asNumber())};
  }
  static std::string text(const Vec3& v) {
    return formatNumber(v.x) + " " + formatNumber(v.y) + " " + formatNumber(v.z);
  }
};
template <>
struct FieldTraits<Picture> {
  static void read(ValueReader& r, Picture& v) {
    if (r.isNull()) return void(v = Picture{});
    if (!r.isText()) return r.fail("a picture path such as \"FOTOS/FOTO_001\"");
    v = r.picture();
  }
  static std::string text(const Picture& v) { return v.name(); }
};
template <>
struct FieldTraits<SoundClip> {
  static void read(ValueReader& r, SoundClip& v) {
    if (r.isNull()) return void(v = SoundClip{});
    if (!r.isText()) return r.fail("a sound clip path such as \"audio/click\"");
    v = r.clip();
  }
  static std::string text(const SoundClip& v) { return v.name; }
};
template <>
struct FieldTraits<Ref<SceneObject>> {
  static void read(ValueReader& r, Ref<SceneObject>& v) {
    if (r.isNull()) return void(v = nullptr);
    if (!r.isText()) return r.fail("an object path such as \"/Canvas/Menu\"");
    r.resolveObject([&v](SceneObject* o) { v = o; });
  }
  static std::string text(const Ref<SceneObject>& v) { return v ? v->name() : ""; }
  static void remap(Ref<SceneObject>& v, const RemapObject& m) {
    if (v) v = m(v.get());
  }
  static ValueView view(const Ref<SceneObject>& v) { return {nullptr, nullptr, text(v), v.get()}; }
};

const ClassInfo* classInfoOf(std::type_index type);  // registry lookup by C++ type

template <class T>
struct FieldTraits<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
  static void read(ValueReader& r, Ref<T>& v) {
    if (r.isNull()) return void(v = nullptr);
    const ClassInfo* info = classInfoOf(typeid(T));
    if (!r.isText() || !info) return r.fail("a path to an object carrying a component");
    r.resolveComponent(info->name, [&v](Component* c) { v = dynamic_cast<T*>(c); });
  }
  static std::string text(const Ref<T>& v) { return v ? v->object()->name() : ""; }
  static void remap(Ref<T>& v, const RemapObject& m) {
    if (!v) return;
    SceneObject* mapped = m(v->object());
    if (mapped == v->object()) return;
    // The copy's component at the same index as the original's.
    auto& from = v->object()->components();
    for (std::size_t i = 0; i < from.size(); ++i)
      if (from[i].get() == v.get() && i < mapped->components().size()) {
        v = dynamic_cast<T*>(mapped->components()[i].get());
        return;
      }
  }
  static ValueView view(const Ref<T>& v) {
    if (!v) return {nullptr, nullptr, "", nullptr};
    const ClassInfo* info = v->classInfo();
    return {static_cast<const Component*>(v.get()), info, text(v), v->object()};
  }
};

template <>
struct FieldTraits<ActionList> {
  static void read(ValueReader& r, ActionList& v);  // the engine's loader
  static std::string text(const ActionList& v) { return std::to_string(v.calls.size()) + " calls"; }
  static void remap(ActionList& v, const RemapObject& m);
};

// Records (plain structs described with Registry::record) read as JSON objects.
template <class T>
concept DescribedRecord = std::is_class_v<T> && !std::is_base_of_v<Component, T> && requires { T::isRecord; };

void readRecord(const ClassInfo& info, void* self, ValueReader& r);
std::string recordText(const ClassInfo& info, const void* self);

template <DescribedRecord T>
struct FieldTraits<T> {
  static void read(ValueReader& r, T& v) {
    if (auto* info = classInfoOf(typeid(T))) readRecord(*info, &v, r);
  }
  static std::string text(const T& v) {
    auto* info = classInfoOf(typeid(T));
    return info ? recordText(*info, &v) : "";
  }
  static ValueView view(const T& v) { return {&v, classInfoOf(typeid(T)), text(v), nullptr}; }
};

template <class T>
concept HasRemap = requires(T& v, const RemapObject& m) { FieldTraits<T>::remap(v, m); };
template <class T>
concept HasView = requires(const T& v) { FieldTraits<T>::view(v); };

template <class T>
ValueView viewOf(const T& v) {
  if constexpr (HasView<T>) return FieldTraits<T>::view(v);
  else return {nullptr, nullptr, FieldTraits<T>::text(v), nullptr};
}

template <class T>
struct FieldTraits<std::vector<T>> {
  static void read(ValueReader& r, std::vector<T>& v) {
    if (!r.isArray()) return r.fail("a list");
    v.assign(r.size(), T{});
    for (std::size_t i = 0; i < v.size() && !r.failed(); ++i) {
      auto e = r.at(i);
      FieldTraits<T>::read(*e, v[i]);
    }
  }
  static std::string text(const std::vector<T>& v) { return std::to_string(v.size()) + " elements"; }
  static void remap(std::vector<T>& v, const RemapObject& m) {
    if constexpr (HasRemap<T>)
      for (auto& e : v) FieldTraits<T>::remap(e, m);
  }
};
template <class T, std::size_t N>
struct FieldTraits<std::array<T, N>> {
  static void read(ValueReader& r, std::array<T, N>& v) {
    if (!r.isArray() || r.size() > N) return r.fail("a list of at most " + std::to_string(N) + " elements");
    for (std::size_t i = 0; i < r.size() && !r.failed(); ++i) {
      auto e = r.at(i);
      FieldTraits<T>::read(*e, v[i]);
    }
  }
  static std::string text(const std::array<T, N>&) { return std::to_string(N) + " elements"; }
  static void remap(std::array<T, N>& v, const RemapObject& m) {
    if constexpr (HasRemap<T>)
      for (auto& e : v) FieldTraits<T>::remap(e, m);
  }
};

template <class T>
struct IsListField : std::false_type {};
template <class T>
struct IsListField<std::vector<T>> : std::true_type {};
template <class T, std::size_t N>
struct IsListField<std::array<T, N>> : std::true_type {};

// ---- member pointer introspection ----

template <auto M>
struct MemberOf;
template <class C, class T, T C::*M>
struct MemberOf<M> {
  using Class = C;
  using Type = T;
};

template <class T>
ArgKind argKindOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<U, std::int32_t>) return ArgKind::Int;
  else if constexpr (std::is_same_v<U, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>) return ArgKind::Text;
  else if constexpr (std::is_same_v<U, SceneObject*> || std::is_same_v<U, Ref<SceneObject>>) return ArgKind::Object;
  else static_assert(sizeof(U) == 0, "an operation takes no argument or one bool, int32, float, text or object");
}

template <class T>
T argAs(const Arg& a) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>) return std::get<bool>(a);
  else if constexpr (std::is_same_v<U, std::int32_t>) return std::get<std::int32_t>(a);
  else if constexpr (std::is_same_v<U, float>) return std::get<float>(a);
  else if constexpr (std::is_same_v<U, std::string>) return std::get<std::string>(a);
  else if constexpr (std::is_same_v<U, std::string_view>) return std::get<std::string>(a);
  else if constexpr (std::is_same_v<U, SceneObject*>) return std::get<Ref<SceneObject>>(a).get();
  else return std::get<Ref<SceneObject>>(a);
}

template <auto F>
struct OpOf;
template <class C, class R, R (C::*F)()>
struct OpOf<F> {
  using Class = C;
  static constexpr bool hasArg = false;
  static void call(void* self, const Arg&) { (static_cast<C*>(self)->*F)(); }
};
template <class C, class R, R (C::*F)() const>
struct OpOf<F> {
  using Class = C;
  static constexpr bool hasArg = false;
  static void call(void* self, const Arg&) { (static_cast<C*>(self)->*F)(); }
};
template <class C, class R, class A, R (C::*F)(A)>
struct OpOf<F> {
  using Class = C;
  static constexpr bool hasArg = true;
  using ArgType = A;
  static void call(void* self, const Arg& a) { (static_cast<C*>(self)->*F)(argAs<A>(a)); }
};

// Fields and operations of a component receive the Component*; those of a
// record or of SceneObject receive the object itself.
template <class C>
C* selfAs(void* p) {
  if constexpr (std::is_base_of_v<Component, C>) return static_cast<C*>(static_cast<Component*>(p));
  else return static_cast<C*>(p);
}
template <class C>
const C* selfAs(const void* p) {
  if constexpr (std::is_base_of_v<Component, C>) return static_cast<const C*>(static_cast<const Component*>(p));
  else return static_cast<const C*>(p);
}

template <class C>
class Registry::Builder {
 public:
  explicit Builder(ClassInfo& info) : info_(info) {}

  template <auto M>
  Builder& field(std::string name) {
    using Owner = typename MemberOf<M>::Class;
    using T = typename MemberOf<M>::Type;
    static_assert(std::is_base_of_v<Owner, C>);
    FieldInfo f;
    f.name = std::move(name);
    f.read = [](void* self, ValueReader& r) { FieldTraits<T>::read(r, selfAs<C>(self)->*M); };
    f.text = [](const void* self) { return FieldTraits<T>::text(selfAs<C>(self)->*M); };
    if constexpr (HasRemap<T>)
      f.remap = [](void* self, const RemapObject& m) { FieldTraits<T>::remap(selfAs<C>(self)->*M, m); };
    if constexpr (IsListField<T>::value) {
      f.count = [](const void* self) { return (selfAs<C>(self)->*M).size(); };
      f.element = [](const void* self, std::size_t i) { return viewOf((selfAs<C>(self)->*M)[i]); };
    } else {
      f.view = [](const void* self) { return viewOf(selfAs<C>(self)->*M); };
    }
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <auto F>
  Builder& op(std::string name) {
    using Info = OpOf<F>;
    static_assert(std::is_base_of_v<typename Info::Class, C>);
    OpInfo o;
    o.name = std::move(name);
    if constexpr (Info::hasArg) o.arg = argKindOf<typename Info::ArgType>();
    o.call = [](void* self, const Arg& a) { Info::call(static_cast<typename Info::Class*>(selfAs<C>(self)), a); };
    info_.ops.push_back(std::move(o));
    return *this;
  }

 private:
  ClassInfo& info_;
};

template <class C>
Registry::Builder<C> Registry::component(std::string name) {
  static_assert(std::is_base_of_v<Component, C>);
  ClassInfo& info = add(std::move(name), typeid(C), false);
  info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<C>()); };
  if constexpr (std::is_copy_constructible_v<C>)
    info.clone = [](const Component& c) {
      return std::static_pointer_cast<Component>(std::make_shared<C>(static_cast<const C&>(c)));
    };
  addGenericOps(info);
  return Builder<C>(info);
}

template <class R>
Registry::Builder<R> Registry::record(std::string name) {
  ClassInfo& info = add(std::move(name), typeid(R), true);
  return Builder<R>(info);
}

template <class E>
void Registry::enumeration(std::vector<std::pair<std::string, int>> values) {
  enumNames<E> = std::move(values);
}

}  // namespace sino
