// The registry of described classes: lookups by name and by C++ type, and
// the refusal of a class described twice.
#include "api/describe.h"

namespace sino {

// The pointer leads into this class's own list, so it is good only while the ClassInfo lives and
// its fields are not changed.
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

// Both checks finish before anything is stored, so a refused class leaves the registry exactly as
// it was, and the first description stays in force.
void Registry::insert(ClassInfo info) {
  for (auto& c : classes_)
    if (c->name == info.name || c->type == info.type) {
      reportFault("Registry: class \"" + info.name + "\" is described twice" +
                  (c->name == info.name ? "" : " (already as \"" + c->name + "\")"));
      return;
    }
  // enumeration() searches by type across the classes, so one type must lead to a single
  // description. A clash refuses the whole class, not just the enumeration.
  for (auto& e : info.enumerations)
    for (auto& c : classes_)
      for (auto& known : c->enumerations)
        if (known.type == e.type) {
          reportFault("Registry: class \"" + info.name + "\" describes an enumeration that \"" + c->name +
                      "\" describes already");
          return;
        }
  // Held by pointer so that what find() handed out stays valid when the vector grows.
  classes_.push_back(std::make_unique<ClassInfo>(std::move(info)));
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

const EnumInfo* Registry::enumeration(std::type_index type) const {
  for (auto& c : classes_)
    for (auto& e : c->enumerations)
      if (e.type == type) return &e;
  return nullptr;
}

}  // namespace sino
