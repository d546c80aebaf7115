// How the engine handles a field of any described class from the shape of
// its value: the layout loader reads it through a ValueReader, a copy of
// objects remaps the references in it, the headless driver prints and views
// it.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "api/describe.h"

namespace sino {

// ---- reading values from the layout ----

// The loader's view of one value of the layout. Readers report a type
// mismatch with `fail`, which names the file, the JSON path and `expected`;
// after a failure the load stops.
class ValueReader {
 public:
  virtual ~ValueReader() = default;
  // The classes the values are read against.
  virtual const Registry& registry() const = 0;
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

// Reads the value at `value`, of shape `shape`.
// Whether a number read from a document can be held by a float: converting
// one beyond its range is undefined, and an infinite size or position would
// reach the drawing's integer conversions.
inline bool fitsFloat(double d) {
  constexpr double largest = std::numeric_limits<float>::max();
  return d >= -largest && d <= largest;
}

void readValue(const ValueShape& shape, void* value, ValueReader& r);
template <class T>
void readValue(ValueReader& r, T& value) {
  readValue(shapeOf<T>(), &value, r);
}
// Reads field `field` of `self` (a Component* for components, the record itself otherwise).
void readField(const FieldInfo& field, void* self, ValueReader& r);

// The press lists, read and remapped by the bound-call code.
void readActionList(ValueReader& r, ActionList& list);

// ---- remapping references after a copy ----

// Given an original object, the object of the copy that took its place (or
// the original when outside the copy).
using RemapObject = std::function<SceneObject*(SceneObject*)>;

// Points the object and component references and the bound calls of every
// field of `self` into the copy.
void remapFields(const ClassInfo& info, void* self, const RemapObject& remap);
void remapActionList(ActionList& list, const RemapObject& remap);

// ---- viewing values for the headless driver ----

// A view of one field or element: a record or component (with its class
// description), or a plain value (its text).
struct ValueView {
  const void* record = nullptr;  // a record, or the Component* of a component
  const ClassInfo* info = nullptr;
  std::string text;
  SceneObject* object = nullptr;  // set when the value is an object reference
};

bool isList(const FieldInfo& field);
std::size_t listSize(const FieldInfo& field, const void* self);
ValueView viewField(const Registry& registry, const FieldInfo& field, const void* self);
ValueView viewElement(const Registry& registry, const FieldInfo& field, const void* self, std::size_t index);

}  // namespace sino
