// How a class describes itself to the registry: its public fields and
// operations by name, from member pointers, and the names of the values of
// the enumerations its fields use.
//
//   void Text::describe(Describe<Text>& d) {
//     d.enumeration<Align>({{"TopLeft", Align::TopLeft}, ...})
//         .field<&Text::text>("text")
//         .field<&Text::alignment>("alignment");
//   }
//   registry.add("Text", Text::describe);
//
// A field keeps only the shape of its value (what kind of value it is, with
// the few accessors that kind needs) and where the member lies; the engine
// reads, prints and remaps every field from that. The layout sets fields and
// binds presses through the registry; delayed calls and the headless driver
// reach operations through it. A lookup that fails returns null.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "api/actions.h"
#include "api/audio.h"
#include "api/resources.h"
#include "api/scene.h"
#include "api/text_list.h"

namespace sino {

// ---- the shape of a value ----

enum class ValueKind {
  Bool,
  Int32,
  Float,
  Text,
  Enumeration,
  Colour,
  Vec2,
  Vec3,
  Picture,
  SoundClip,
  ObjectRef,     // Ref<SceneObject>
  ComponentRef,  // Ref<T> of a component class T
  Actions,       // ActionList
  Record,        // a plain struct described as a record
  List,          // std::vector or std::array of values of one shape
};

// What the engine needs to handle a value without knowing its C++ type.
// Every accessor takes the address of the value.
struct ValueShape {
  ValueKind kind = ValueKind::Bool;
  // Enumeration: the enumeration; ComponentRef: the component class; Record: the record.
  std::type_index type = typeid(void);

  // Enumeration: the value as a number, and setting it from one.
  std::int64_t (*enumValue)(const void* value) = nullptr;
  void (*setEnumValue)(void* value, std::int64_t number) = nullptr;

  // ComponentRef: the component referred to, and referring to another
  // (the reference reads empty when the component is not of the class).
  Component* (*component)(const void* value) = nullptr;
  void (*setComponent)(void* value, Component* component) = nullptr;

  // List: its size, an element, the elements' shape. An array keeps its
  // size (`fixedSize`); a vector is given `count` fresh elements by `resize`.
  std::size_t fixedSize = 0;
  std::size_t (*size)(const void* list) = nullptr;
  void (*resize)(void* list, std::size_t count) = nullptr;
  void* (*element)(void* list, std::size_t index) = nullptr;
  const ValueShape* elementShape = nullptr;
  // A list that packs its texts (TextList) has no element to point at: an
  // element is read as a copy of its text, and the list is set whole.
  std::string (*elementText)(const void* list, std::size_t index) = nullptr;
  void (*setTexts)(void* list, const std::vector<std::string>& texts) = nullptr;
};

template <class T>
const ValueShape& shapeOf();

template <class T>
struct RefTarget {};
template <class T>
struct RefTarget<Ref<T>> {
  using Type = T;
};

template <class T>
struct ListTraits {
  static constexpr bool isList = false;
};
template <class E>
struct ListTraits<std::vector<E>> {
  static constexpr bool isList = true;
  static constexpr std::size_t fixedSize = 0;
  using Element = E;
};
template <>
struct ListTraits<TextList> {
  static constexpr bool isList = true;
  static constexpr std::size_t fixedSize = 0;
  using Element = std::string;
};
template <class E, std::size_t N>
struct ListTraits<std::array<E, N>> {
  static constexpr bool isList = true;
  static constexpr std::size_t fixedSize = N;
  using Element = E;
};

template <class T>
ValueShape makeShape() {
  ValueShape s;
  if constexpr (std::is_same_v<T, bool>)
    s.kind = ValueKind::Bool;
  else if constexpr (std::is_same_v<T, std::int32_t>)
    s.kind = ValueKind::Int32;
  else if constexpr (std::is_same_v<T, float>)
    s.kind = ValueKind::Float;
  else if constexpr (std::is_same_v<T, std::string>)
    s.kind = ValueKind::Text;
  else if constexpr (std::is_same_v<T, Color>)
    s.kind = ValueKind::Colour;
  else if constexpr (std::is_same_v<T, Vec2>)
    s.kind = ValueKind::Vec2;
  else if constexpr (std::is_same_v<T, Vec3>)
    s.kind = ValueKind::Vec3;
  else if constexpr (std::is_same_v<T, Picture>)
    s.kind = ValueKind::Picture;
  else if constexpr (std::is_same_v<T, SoundClip>)
    s.kind = ValueKind::SoundClip;
  else if constexpr (std::is_same_v<T, Ref<SceneObject>>)
    s.kind = ValueKind::ObjectRef;
  else if constexpr (std::is_same_v<T, ActionList>)
    s.kind = ValueKind::Actions;
  else if constexpr (std::is_enum_v<T>) {
    s.kind = ValueKind::Enumeration;
    s.type = typeid(T);
    s.enumValue = [](const void* v) { return static_cast<std::int64_t>(*static_cast<const T*>(v)); };
    s.setEnumValue = [](void* v, std::int64_t n) { *static_cast<T*>(v) = static_cast<T>(n); };
  } else if constexpr (requires { typename RefTarget<T>::Type; }) {
    using C = typename RefTarget<T>::Type;
    static_assert(std::is_base_of_v<Component, C>, "a reference points at a scene object or a component");
    s.kind = ValueKind::ComponentRef;
    s.type = typeid(C);
    s.component = [](const void* v) -> Component* { return static_cast<const T*>(v)->get(); };
    s.setComponent = [](void* v, Component* c) { *static_cast<T*>(v) = dynamic_cast<C*>(c); };
  } else if constexpr (ListTraits<T>::isList) {
    using E = typename ListTraits<T>::Element;
    s.kind = ValueKind::List;
    s.fixedSize = ListTraits<T>::fixedSize;
    s.size = [](const void* v) { return static_cast<const T*>(v)->size(); };
    s.elementShape = &shapeOf<E>();
    if constexpr (std::is_same_v<T, TextList>) {
      s.elementText = [](const void* v, std::size_t i) {
        return std::string((*static_cast<const T*>(v))[i]);
      };
      s.setTexts = [](void* v, const std::vector<std::string>& texts) {
        T& list = *static_cast<T*>(v);
        list.clear();
        for (const std::string& t : texts) list.push_back(t);
      };
    } else {
      if constexpr (ListTraits<T>::fixedSize == 0)
        s.resize = [](void* v, std::size_t n) { static_cast<T*>(v)->assign(n, E{}); };
      s.element = [](void* v, std::size_t i) -> void* { return std::addressof((*static_cast<T*>(v))[i]); };
    }
  } else if constexpr (std::is_class_v<T> && std::is_aggregate_v<T> && !std::is_base_of_v<Component, T>) {
    s.kind = ValueKind::Record;
    s.type = typeid(T);
  } else {
    static_assert(sizeof(T) == 0, "a field of a type the registry cannot read");
  }
  return s;
}

template <class T>
const ValueShape& shapeOf() {
  static const ValueShape shape = makeShape<T>();
  return shape;
}

// ---- what the registry knows of a class ----

// A field: its name, the shape of its value and where the member lies in
// the object (a Component* for components, the record itself otherwise).
struct FieldInfo {
  std::string name;
  const ValueShape* shape = nullptr;
  void* (*address)(void* self) = nullptr;
};

struct OpInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  void (*call)(void* self, const Arg& arg) = nullptr;
};

// The names of an enumeration's values, with the values as numbers.
struct EnumInfo {
  std::type_index type = typeid(void);
  std::vector<std::pair<std::string, std::int64_t>> values;
};

struct ClassInfo {
  std::string name;
  std::type_index type = typeid(void);
  bool isRecord = false;  // a plain struct, or the object's own operations
  std::vector<FieldInfo> fields;
  std::vector<OpInfo> ops;
  std::vector<EnumInfo> enumerations;                               // described along with this class
  std::shared_ptr<Component> (*create)() = nullptr;                 // components only
  std::shared_ptr<Component> (*clone)(const Component&) = nullptr;  // components that can be copied
  // Components only: the class has per-frame hooks of its own. A frame
  // calls a component only for these (the first-frame hook only once).
  bool hasEachFrame = true;
  bool hasBeforeFirstFrame = true;

  const FieldInfo* field(std::string_view fieldName) const;
  const OpInfo* op(std::string_view opName) const;
};

// ---- member pointer introspection ----

template <auto M>
struct MemberOf;
template <class C, class T, T C::*M>
struct MemberOf<M> {
  using Class = C;
  using Type = T;
};

template <class T>
constexpr ArgKind argKindOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return ArgKind::Bool;
  else if constexpr (std::is_same_v<U, std::int32_t>)
    return ArgKind::Int;
  else if constexpr (std::is_same_v<U, float>)
    return ArgKind::Float;
  else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>)
    return ArgKind::Text;
  else if constexpr (std::is_same_v<U, SceneObject*> || std::is_same_v<U, Ref<SceneObject>>)
    return ArgKind::Object;
  else
    static_assert(sizeof(U) == 0, "an operation takes no argument or one bool, int32, float, text or object");
}

template <class T>
T argAs(const Arg& a) {
  using U = std::remove_cvref_t<T>;
  if constexpr (std::is_same_v<U, bool>)
    return std::get<bool>(a);
  else if constexpr (std::is_same_v<U, std::int32_t>)
    return std::get<std::int32_t>(a);
  else if constexpr (std::is_same_v<U, float>)
    return std::get<float>(a);
  else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, std::string_view>)
    return std::get<std::string>(a);
  else if constexpr (std::is_same_v<U, SceneObject*>)
    return std::get<Ref<SceneObject>>(a).get();
  else
    return std::get<Ref<SceneObject>>(a);
}

template <auto F>
struct OpOf;
template <class C, class R, R (C::*F)()>
struct OpOf<F> {
  using Class = C;
  static constexpr ArgKind arg = ArgKind::None;
  static void call(C* self, const Arg&) { (self->*F)(); }
};
template <class C, class R, R (C::*F)() const>
struct OpOf<F> {
  using Class = C;
  static constexpr ArgKind arg = ArgKind::None;
  static void call(C* self, const Arg&) { (self->*F)(); }
};
template <class C, class R, class A, R (C::*F)(A)>
struct OpOf<F> {
  using Class = C;
  static constexpr ArgKind arg = argKindOf<A>();
  static void call(C* self, const Arg& a) { (self->*F)(argAs<A>(a)); }
};

// Fields and operations of a component receive the Component*; those of a
// record or of SceneObject receive the object itself.
template <class C>
C* selfAs(void* p) {
  if constexpr (std::is_base_of_v<Component, C>)
    return static_cast<C*>(static_cast<Component*>(p));
  else
    return static_cast<C*>(p);
}

// ---- describing a class ----

template <class C>
class Describe {
 public:
  explicit Describe(ClassInfo& info) : info_(info) {}

  template <auto M>
  Describe& field(std::string name) {
    using T = typename MemberOf<M>::Type;
    static_assert(std::is_base_of_v<typename MemberOf<M>::Class, C>);
    auto address = [](void* self) -> void* { return std::addressof(selfAs<C>(self)->*M); };
    info_.fields.push_back({std::move(name), &shapeOf<T>(), address});
    return *this;
  }

  // A field whose storage the class hands out when asked (`At(C&)` returns
  // a reference to it): for a record that keeps a value in a cheaper form
  // until the value is read or set.
  template <auto At>
  Describe& fieldAt(std::string name) {
    using T = std::remove_reference_t<decltype(At(std::declval<C&>()))>;
    auto address = [](void* self) -> void* { return std::addressof(At(*selfAs<C>(self))); };
    info_.fields.push_back({std::move(name), &shapeOf<T>(), address});
    return *this;
  }

  template <auto F>
  Describe& op(std::string name) {
    using Op = OpOf<F>;
    static_assert(std::is_base_of_v<typename Op::Class, C>);
    auto call = [](void* self, const Arg& a) { Op::call(selfAs<C>(self), a); };
    info_.ops.push_back({std::move(name), Op::arg, call});
    return *this;
  }

  // The names of an enumeration's values, for the fields of that type.
  template <class E>
  Describe& enumeration(std::initializer_list<std::pair<std::string_view, E>> values) {
    static_assert(std::is_enum_v<E>);
    EnumInfo e{typeid(E), {}};
    for (auto& [name, value] : values)
      e.values.emplace_back(std::string(name), static_cast<std::int64_t>(value));
    info_.enumerations.push_back(std::move(e));
    return *this;
  }

 private:
  ClassInfo& info_;
};

// ---- the registry ----

// Every described class, by name and by C++ type. The app and each test
// own one and pass it to the runtime, the layout loader and the driver.
class Registry {
 public:
  Registry() = default;
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  // Describes class C under `name`. A class, a name or an enumeration
  // described a second time is refused with a fault naming the class.
  template <class C>
  void add(std::string name, void (*describe)(Describe<C>&));

  const ClassInfo* find(std::string_view name) const;
  const ClassInfo* find(std::type_index type) const;
  const EnumInfo* enumeration(std::type_index type) const;

 private:
  void insert(ClassInfo info);
  std::vector<std::unique_ptr<ClassInfo>> classes_;
};

template <class C>
void Registry::add(std::string name, void (*describe)(Describe<C>&)) {
  ClassInfo info;
  info.name = std::move(name);
  info.type = typeid(C);
  if constexpr (std::is_base_of_v<Component, C>) {
    info.create = [] { return std::static_pointer_cast<Component>(std::make_shared<C>()); };
    if constexpr (std::is_copy_constructible_v<C>)
      info.clone = [](const Component& c) {
        return std::static_pointer_cast<Component>(std::make_shared<C>(static_cast<const C&>(c)));
      };
    info.hasEachFrame = !std::is_same_v<decltype(&C::eachFrame), void (Component::*)(float)>;
    info.hasBeforeFirstFrame = !std::is_same_v<decltype(&C::beforeFirstFrame), void (Component::*)()>;
    // Every component can be enabled or disabled from a bound call.
    info.ops.push_back({"setEnabled", ArgKind::Bool, [](void* self, const Arg& a) {
                          static_cast<Component*>(self)->setEnabled(std::get<bool>(a));
                        }});
  } else {
    info.isRecord = true;
  }
  Describe<C> d(info);
  describe(d);
  insert(std::move(info));
}

}  // namespace sino
