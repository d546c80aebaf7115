/*
 * Builds scene objects and their components from JSON layout files. loadFile works in passes: it
 * creates the object tree and attaches components, then sets the component fields, then resolves
 * the paths those fields hold, because a path may lead to an object written later. A LoadContext
 * carries the first error, the deferred paths and the included documents through the passes. An
 * error ends the load and has the top-level objects it created destroyed. Readers and pending
 * components point into the parsed JSON, which must therefore stay alive and unmoved until the
 * load ends.
 */
#include "engine/layout_loader.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "api/audio.h"
#include "api/resources.h"
#include "engine/field_traits.h"
#include "engine/json_text.h"
#include "engine/read_file.h"

namespace sino {

using json = nlohmann::ordered_json;
namespace fs = std::filesystem;

std::string LayoutError::text() const {
  return "layout error in " + file + (jsonPath.empty() ? "" : " at " + jsonPath) + ": " + message;
}

namespace {

std::string shortDump(const json& j) {
  std::string s = j.is_null() ? "nothing" : j.dump();
  if (s.size() > 60) s = s.substr(0, 57) + "...";
  return s;
}

// Escapes a key for a JSON Pointer: "a/b~c" becomes "a~1b~0c". Going character by character keeps
// the "~" of a freshly written "~1" from being escaped again.
std::string escapePointer(std::string_view key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

// A path read from a field, kept until resolve runs after the fields are set. Relative paths start
// at base, the object whose component held the path; file and pointer say where it was written,
// for an error found that late.
struct Deferred {
  std::string path;
  std::string className;
  SceneObject* base;
  std::function<void(SceneObject*, Component*)> assign;
  std::string file;
  std::string pointer;
};

// Everything one load shares: the first error, the deferred references, the
// object whose components are being read.
struct LoadContext {
  Runtime& runtime;
  const Registry& registry;
  std::string folder;
  const I18nTable* i18n;
  std::optional<LayoutError> error;
  std::vector<Deferred> deferred;
  SceneObject* current = nullptr;
  std::vector<std::string> includeStack;
  // Included documents live until the load ends; a deque, because a nested
  // include adds one while an outer one is still being read.
  std::deque<json> keep;

  void fail(const std::string& file, const std::string& pointer, const std::string& message) {
    // The first error stays, as what fails afterwards may merely follow from it.
    if (!error) error = LayoutError{file, pointer, message};
  }
};

// Stands for a missing value. Readers keep its address, so it has to outlive them.
const json kNull;

// Reads one JSON value together with its place in the file. A missing member or index gives a
// reader on null with the pointer it would have had, so calls can be chained and a later fail
// names the exact place. On a wrong type asBool, asNumber and asText return false, 0 or an empty
// text, so a caller that must tell these from real values tests the type first.
class JsonReader : public ValueReader {
 public:
  JsonReader(LoadContext& ctx, const json* j, std::string file, std::string pointer)
      : ctx_(ctx), j_(j ? j : &kNull), file_(std::move(file)), pointer_(std::move(pointer)) {}

  const Registry& registry() const override { return ctx_.registry; }

  bool isNull() const override { return j_->is_null(); }
  bool isBool() const override { return j_->is_boolean(); }
  bool isNumber() const override { return j_->is_number(); }
  bool isText() const override { return j_->is_string(); }
  bool isArray() const override { return j_->is_array(); }
  bool isObject() const override { return j_->is_object(); }
  bool asBool() const override { return j_->is_boolean() && j_->get<bool>(); }
  double asNumber() const override { return j_->is_number() ? j_->get<double>() : 0; }
  std::string asText() const override { return j_->is_string() ? j_->get<std::string>() : ""; }
  std::size_t size() const override { return j_->is_array() || j_->is_object() ? j_->size() : 0; }
  std::unique_ptr<ValueReader> at(std::size_t i) const override {
    const json* e = j_->is_array() && i < j_->size() ? &(*j_)[i] : nullptr;
    return std::make_unique<JsonReader>(ctx_, e, file_, pointer_ + "/" + std::to_string(i));
  }
  std::unique_ptr<ValueReader> member(std::string_view key) const override {
    const json* e = nullptr;
    if (j_->is_object())
      if (auto it = j_->find(std::string(key)); it != j_->end()) e = &*it;
    return std::make_unique<JsonReader>(ctx_, e, file_, pointer_ + "/" + escapePointer(key));
  }
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    if (j_->is_object())
      for (auto& [k, v] : j_->items()) out.push_back(k);
    return out;
  }
  void resolvePath(std::string path, std::string className,
                   std::function<void(SceneObject*, Component*)> assign) override {
    // The target may not exist yet, so the path is stored with the object now being read, which
    // fields has put in ctx_.current.
    ctx_.deferred.push_back(
        {std::move(path), std::move(className), ctx_.current, std::move(assign), file_, pointer_});
  }
  Picture picture() override {
    std::string p = asText();
    // A value that is not a text is looked up as an empty path, for which FileResources finds
    // nothing, so it is reported like a missing picture.
    Picture pic = ctx_.runtime.services().resources().picture(p);
    if (!pic) fail("a picture that exists under the assets folder");
    return pic;
  }
  SoundClip clip() override {
    std::string p = asText();
    SoundClip c = ctx_.runtime.services().resources().clip(p);
    if (!c) fail("a sound clip that exists under the assets folder");
    return c;
  }
  void fail(std::string_view expected) override {
    ctx_.fail(file_, pointer_, "expected " + std::string(expected) + ", got " + shortDump(*j_));
  }
  bool failed() const override { return ctx_.error.has_value(); }

 private:
  LoadContext& ctx_;
  const json* j_;
  std::string file_;
  std::string pointer_;
};

std::optional<json> readFile(LoadContext& ctx, const std::string& file, const std::string& fromFile,
                             const std::string& fromPointer) {
  fs::path full = fs::path(ctx.folder) / file;
  std::string why;
  std::optional<std::string> read = readWholeFile(full, &why);
  if (!read) {
    // A missing file is blamed on the include that named it, or on the file itself when the load
    // started there. The comparison depends on the exact wording that readWholeFile gives.
    ctx.fail(fromFile.empty() ? file : fromFile, fromPointer,
             why == "no such file" ? "expected a layout file, got no file \"" + file + "\""
                                   : "expected a layout file, got \"" + file + "\" which " + why);
    return std::nullopt;
  }
  JsonTextError bad;
  std::optional<json> doc = parseJsonText<json>(*read, JsonComments::Allowed, &bad);
  if (!doc) ctx.fail(file, "", "expected valid JSON, got an error at " + bad.text());
  return doc;
}

// Whether a layout-relative name stays inside the layout folder.
bool insideFolder(const std::string& file) {
  // Works on the text of the name without touching the disk: "a/../b.json" becomes "b.json" and
  // passes, "a/../../b.json" becomes "../b.json" and is refused. An empty name is refused too.
  std::string normal = fs::path(file).lexically_normal().generic_string();
  return !normal.empty() && normal.rfind("..", 0) != 0 && !fs::path(normal).is_absolute();
}

// The directory part of a layout-relative file, for resolving includes.
std::string dirOf(const std::string& file) {
  // The slash is kept so that a file name can be appended directly: "ui/menu.json" gives "ui/",
  // and its include of "button.json" becomes "ui/button.json".
  auto slash = file.rfind('/');
  return slash == std::string::npos ? "" : file.substr(0, slash + 1);
}

// Members written in one place of the layout: an object, a component, or
// the overrides an include carries.
struct Source {
  const json* j;
  std::string file;
  std::string pointer;
};

// A component that is attached but has no fields set yet. Waiting lets the includes around it add
// their overrides first, so a field is read once, from its final place.
struct PendingComponent {
  Component* component;
  const ClassInfo* info;
  const json* j;
  std::string file;
  std::string pointer;
  SceneObject* object;
  std::vector<Source> overrides;  // members set by includes, innermost first
};

// These two texts repeat, for the error messages, the sets in objectOrInclude and overrideMembers,
// so text and set have to change together.
const char* const kIncludeMembers = "include, name, tag, shown, rect, position, rotation, scale, with";
const char* const kOverridableMembers = "tag, shown, rect, position, rotation, scale";

// Makes the objects of one load in document order and collects the work for the later passes:
// pending for fields, the deferred paths in the context for resolve. A null result does not by
// itself mean failure, since the include of a list and an already loaded template give null as
// well; ctx_.error tells them apart.
class Builder {
 public:
  explicit Builder(LoadContext& ctx) : ctx_(ctx) {}
  std::vector<PendingComponent> pending;
  std::vector<SceneObject*> created;  // top-level objects created, for undo

  void objectList(const json& list, const std::string& file, const std::string& pointer, SceneObject* parent,
                  bool topLevel) {
    if (!list.is_array())
      return ctx_.fail(file, pointer, "expected a list of objects, got " + shortDump(list));
    for (std::size_t i = 0; i < list.size() && !ctx_.error; ++i)
      objectOrInclude(list[i], file, pointer + "/" + std::to_string(i), parent, topLevel);
  }

  // Builds an object, or the objects of an included file. An include of one
  // object may override its members (`layers`, outermost first) and, with
  // "with", members of its descendants and fields of their components.
  // Returns the object built, if one.
  SceneObject* objectOrInclude(const json& j, const std::string& file, const std::string& pointer,
                               SceneObject* parent, bool topLevel, std::vector<Source> layers = {}) {
    if (!(j.is_object() && j.contains("include"))) return object(j, file, pointer, parent, topLevel, layers);
    static const std::set<std::string> known{"include",  "name",     "tag",   "shown", "rect",
                                             "position", "rotation", "scale", "with"};
    for (auto& [k, v] : j.items())
      if (!known.count(k)) {
        ctx_.fail(
            file, pointer + "/" + escapePointer(k),
            std::string("expected one of ") + kIncludeMembers + " beside \"include\", got \"" + k + "\"");
        return nullptr;
      }
    if (!j["include"].is_string()) {
      ctx_.fail(file, pointer + "/include", "expected a file name, got " + shortDump(j["include"]));
      return nullptr;
    }
    std::string target = dirOf(file) + j["include"].get<std::string>();
    std::string normal = fs::path(target).lexically_normal().generic_string();
    if (normal.rfind("..", 0) == 0 || fs::path(normal).is_absolute()) {
      ctx_.fail(file, pointer + "/include",
                "expected a file inside the layout folder, got \"" + target + "\"");
      return nullptr;
    }
    for (auto& f : ctx_.includeStack)
      if (f == normal) {
        ctx_.fail(file, pointer + "/include", "expected no include cycle, got \"" + normal + "\" again");
        return nullptr;
      }
    auto doc = readFile(ctx_, normal, file, pointer + "/include");
    if (!doc) return nullptr;
    // Stored before pointers into it are taken; components built from it keep such pointers until
    // fields has run.
    ctx_.keep.push_back(std::move(*doc));
    const json& included = ctx_.keep.back();
    const bool overrides = j.size() > 1;
    if (included.is_array()) {
      if (overrides)
        ctx_.fail(file, pointer,
                  "expected overrides only on the include of one object, got a list in \"" + normal + "\"");
      else
        objectList(included, normal, "", parent, topLevel);
      return nullptr;
    }
    // Outer includes are in layers already, so the outermost stays first and wins in member. The
    // vector is this call's own copy, so siblings do not see the entry.
    layers.push_back({&j, file, pointer});
    // Components from this place on belong to the included object, which keeps applyWith from
    // reaching into the rest of the scene.
    std::size_t firstPending = pending.size();
    ctx_.includeStack.push_back(normal);
    SceneObject* built = objectOrInclude(included, normal, "", parent, topLevel, layers);
    // Taken off once the object is built, so siblings may include the same file without it
    // counting as a cycle.
    ctx_.includeStack.pop_back();
    // Nested includes have applied their own "with" by now, so the outer one has the last word. A
    // template that was already loaded gives no object here, and its overrides are skipped.
    if (built && j.contains("with"))
      applyWith(j["with"], file, pointer + "/with", normal, built, firstPending);
    return ctx_.error ? nullptr : built;
  }

  // The "with" overrides of an include: "Class" sets fields of the included
  // object's component of that class, "./Path" members of a descendant,
  // "./Path Class" fields of a descendant's component.
  void applyWith(const json& w, const std::string& file, const std::string& pointer,
                 const std::string& included, SceneObject* root, std::size_t firstPending) {
    if (!w.is_object())
      return ctx_.fail(
          file, pointer,
          "expected {\"Class\" or \"./Path\" or \"./Path Class\": {...}, ...}, got " + shortDump(w));
    for (auto& [key, value] : w.items()) {
      if (ctx_.error) return;
      const std::string at = pointer + "/" + escapePointer(key);
      std::string path, className = key;
      bool shaped = !key.empty();
      // "./Panel/Title Label" gives the path "./Panel/Title" and the class "Label"; "./Panel"
      // leaves the class empty, and "Label" alone leaves the path empty. The first space ends the
      // path, so a descendant with a space in its name cannot be addressed. A bare "./", or a
      // space with no class after it, is refused.
      if (key.rfind("./", 0) == 0) {
        auto space = key.find(' ');
        path = key.substr(0, space);
        className = space == std::string::npos ? "" : key.substr(space + 1);
        shaped = path.size() > 2 && (space == std::string::npos || !className.empty());
      }
      if (!shaped || className.find_first_of(" /.") != std::string::npos)
        return ctx_.fail(file, at, "expected \"Class\", \"./Path\" or \"./Path Class\", got \"" + key + "\"");
      SceneObject* target = root;
      std::string_view rest = path.size() > 2 ? std::string_view(path).substr(2) : "";
      while (target && !rest.empty()) {
        auto slash = rest.find('/');
        target = target->child(rest.substr(0, slash));
        rest = slash == std::string_view::npos ? "" : rest.substr(slash + 1);
      }
      if (!target)
        return ctx_.fail(file, at, "expected an object \"" + path + "\" inside " + included + ", got none");
      if (!value.is_object())
        return ctx_.fail(file, at, "expected the members to set {...}, got " + shortDump(value));
      if (className.empty()) {
        overrideMembers(*target, value, file, at);
        continue;
      }
      PendingComponent* p = nullptr;
      // If the object carries several components of this class, the first one attached is taken.
      for (std::size_t i = firstPending; i < pending.size() && !p; ++i)
        if (pending[i].object == target && pending[i].info->name == className) p = &pending[i];
      if (!p)
        return ctx_.fail(file, at,
                         "expected a component " + className + " on " +
                             (path.empty() ? "the object" : "\"" + path + "\"") + " of " + included +
                             ", got none");
      if (value.contains("class"))
        return ctx_.fail(file, at + "/class", "expected the fields of " + className + ", got \"class\"");
      if (value.contains("enabled")) {
        if (!value["enabled"].is_boolean()) return ctx_.fail(file, at + "/enabled", "expected true or false");
        // Applied at once because fields skips "enabled"; it replaces what component set from the
        // included file.
        p->component->setEnabled(value["enabled"].get<bool>());
      }
      // Nested includes ran first, so the list goes from the innermost to the outermost, and
      // fields lets the later entry win.
      p->overrides.push_back({&value, file, at});
    }
  }

  // Object members a "with" override sets on a descendant.
  void overrideMembers(SceneObject& o, const json& value, const std::string& file, const std::string& at) {
    static const std::set<std::string> allowed{"tag", "shown", "rect", "position", "rotation", "scale"};
    for (auto& [k, v] : value.items())
      if (!allowed.count(k))
        return ctx_.fail(file, at + "/" + escapePointer(k),
                         std::string("expected one of ") + kOverridableMembers + ", got \"" + k + "\"");
    std::vector<Source> layer{{&value, file, at}};
    // With null as the object itself, the override is the one source, so members not written in it
    // keep their present values.
    members(o, kNull, file, at, layer);
  }

  SceneObject* object(const json& j, const std::string& file, const std::string& pointer, SceneObject* parent,
                      bool topLevel, const std::vector<Source>& layers = {}) {
    if (!j.is_object()) {
      ctx_.fail(file, pointer, "expected an object {\"name\": ...}, got " + shortDump(j));
      return nullptr;
    }
    static const std::set<std::string> known{"name",     "tag",   "shown",      "rect",    "position",
                                             "rotation", "scale", "components", "children"};
    for (auto& [k, v] : j.items())
      if (!known.count(k)) {
        ctx_.fail(file, pointer + "/" + escapePointer(k),
                  "expected one of name, tag, shown, rect, position, rotation, scale, components, children, "
                  "got \"" +
                      k + "\"");
        return nullptr;
      }
    auto nameMember = member("name", j, file, pointer, layers);
    // A name written nowhere still needs a reader, so that the error points at "/name" of this
    // object.
    if (!nameMember) nameMember = JsonReader(ctx_, &j, file, pointer).member("name");
    if (!nameMember->isText() || nameMember->asText().empty() ||
        nameMember->asText().find('/') != std::string::npos) {
      nameMember->fail("a name without \"/\"");
      return nullptr;
    }
    const std::string name = nameMember->asText();
    // A template loaded by an earlier load of a scene stays the one: objects
    // that outlive scene loads may point at it, and a reload must not pile
    // up copies.
    if (topLevel && parent == &ctx_.runtime.templates() && parent->child(name)) return nullptr;
    SceneObject* o = ctx_.runtime.createObject(name, parent);
    // Listed before its members are read, so that after a fault in them loadFile can still destroy
    // it.
    if (topLevel) created.push_back(o);
    members(*o, j, file, pointer, layers);
    if (ctx_.error) return nullptr;
    if (j.contains("components")) {
      const json& list = j["components"];
      if (!list.is_array()) {
        ctx_.fail(file, pointer + "/components", "expected a list of components");
        return nullptr;
      }
      for (std::size_t i = 0; i < list.size() && !ctx_.error; ++i)
        component(list[i], file, pointer + "/components/" + std::to_string(i), o);
    }
    if (ctx_.error) return nullptr;
    if (j.contains("children")) objectList(j["children"], file, pointer + "/children", o, false);
    return ctx_.error ? nullptr : o;
  }

  // Member `key` of an object: from the outermost include that overrides it,
  // else from the object itself; nothing when written nowhere.
  std::unique_ptr<ValueReader> member(const std::string& key, const json& j, const std::string& file,
                                      const std::string& pointer, const std::vector<Source>& layers) {
    // Layers go from the outermost include inwards, so the first match wins: a "tag" on the outer
    // include hides one on an inner include and one in the object itself. The reader takes the
    // layer's file and pointer, so an error names the place that was used.
    for (auto& layer : layers)
      if (layer.j->contains(key)) return JsonReader(ctx_, layer.j, layer.file, layer.pointer).member(key);
    if (j.is_object() && j.contains(key)) return JsonReader(ctx_, &j, file, pointer).member(key);
    return nullptr;
  }

  // The members of an object other than its name, components and children.
  void members(SceneObject& o, const json& j, const std::string& file, const std::string& pointer,
               const std::vector<Source>& layers) {
    auto at = [&](const char* key) { return member(key, j, file, pointer, layers); };
    if (auto tag = at("tag")) readValue(*tag, o.tag);
    if (auto shown = at("shown")) {
      bool on = true;
      readValue(*shown, on);
      o.setShown(on);
    }
    if (auto r = at("rect")) {
      // The four numbers are checked before rect is assigned, so a faulty list leaves it
      // untouched. The fitsFloat test sees the double, before it is narrowed to float below.
      if (!r->isArray() || r->size() != 4) return r->fail("[x, y, width, height]");
      for (std::size_t i = 0; i < 4; ++i)
        if (!r->at(i)->isNumber() || !fitsFloat(r->at(i)->asNumber()))
          return r->fail("[x, y, width, height]");
      o.rect = {float(r->at(0)->asNumber()), float(r->at(1)->asNumber()), float(r->at(2)->asNumber()),
                float(r->at(3)->asNumber())};
    }
    if (auto position = at("position")) readValue(*position, o.transform.position);
    if (auto rotation = at("rotation")) readValue(*rotation, o.transform.rotation);
    if (auto scale = at("scale")) readValue(*scale, o.transform.scale);
  }

  void component(const json& j, const std::string& file, const std::string& pointer, SceneObject* o) {
    if (!j.is_object() || !j.contains("class") || !j["class"].is_string())
      return ctx_.fail(file, pointer, "expected a component {\"class\": ...}, got " + shortDump(j));
    std::string name = j["class"].get<std::string>();
    const ClassInfo* info = ctx_.registry.find(name);
    if (!info || !info->create)
      return ctx_.fail(file, pointer + "/class",
                       "expected a registered component class, got \"" + name + "\"");
    auto c = info->create();
    Component* raw = o->attach(c);
    if (j.contains("enabled")) {
      if (!j["enabled"].is_boolean()) return ctx_.fail(file, pointer + "/enabled", "expected true or false");
      raw->setEnabled(j["enabled"].get<bool>());
    }
    pending.push_back({raw, info, &j, file, pointer, o, {}});
  }

  void fields(const PendingComponent& p) {
    ctx_.current = p.object;
    // Each field from where it is last written: the component, or an include
    // that overrides it (in the component's order, new ones after).
    struct Member {
      std::string key;
      const json* value;
      const std::string* file;
      std::string pointer;
    };
    // With {"a": 1, "b": 2} in the component and {"b": 3, "c": 4} in an override, the list becomes
    // a 1, b 3, c 4. A replaced value is not read at all, and an error names the file the winning
    // one came from.
    std::vector<Member> members;
    auto add = [&members](const json& j, const std::string& file, const std::string& pointer) {
      for (auto& [key, value] : j.items()) {
        if (key == "class" || key == "enabled") continue;
        Member m{key, &value, &file, pointer + "/" + escapePointer(key)};
        auto same =
            std::find_if(members.begin(), members.end(), [&m](const Member& e) { return e.key == m.key; });
        if (same != members.end())
          *same = std::move(m);
        else
          members.push_back(std::move(m));
      }
    };
    add(*p.j, p.file, p.pointer);
    for (auto& o : p.overrides) add(*o.j, o.file, o.pointer);
    for (auto& m : members) {
      if (ctx_.error) return;
      // Not a field itself but a text key that fills the slot fields. It takes effect at its place
      // in the order, so a slot field listed after it is set again.
      if (m.key == "i18n") {
        i18n(p, *m.value, *m.file, m.pointer);
        continue;
      }
      const FieldInfo* f = p.info->field(m.key);
      if (!f)
        return ctx_.fail(*m.file, m.pointer,
                         "expected a field of " + p.info->name + ", got \"" + m.key + "\"");
      JsonReader r(ctx_, m.value, *m.file, m.pointer);
      readField(*f, p.component, r);
    }
  }

  void i18n(const PendingComponent& p, const json& value, const std::string& file, const std::string& at) {
    if (!value.is_string()) return ctx_.fail(file, at, "expected a text key of the language files");
    std::string key = value.get<std::string>();
    if (!ctx_.i18n || !ctx_.i18n->has(key))
      return ctx_.fail(file, at, "expected a key of the language files, got \"" + key + "\"");
    for (auto& [slot, text] : ctx_.i18n->slotsOf(key)) {
      const FieldInfo* f = p.info->field(slot);
      if (!f) {
        // The slot is named in the slots file: the fault is there.
        std::string language;
        for (auto& [name, field] : ctx_.i18n->languages())
          if (field == slot) language = name;
        return ctx_.fail(ctx_.i18n->slotsFile(), "/" + escapePointer(language),
                         "expected a language slot that " + p.info->name + " has, got \"" + slot +
                             "\" (the key \"" + key + "\" of " + file + " at " + at + ")");
      }
      // Wrapped as JSON so that the text passes through the same readField as a value written in
      // the layout. Errors point at the "i18n" member that named the key.
      json t = text;
      JsonReader r(ctx_, &t, file, at);
      readField(*f, p.component, r);
    }
  }

  // An absolute path from the root starts at the newest root object of its
  // first name: objects kept from an earlier scene come before the scene
  // being loaded, and a scene's own paths mean its own objects (an app
  // shell it brings takes over from the one kept).
  SceneObject* latestByPath(std::string_view path) const {
    if (path.size() < 2 || path[0] != '/') return ctx_.runtime.findByPath(path);
    std::size_t slash = path.find('/', 1);
    std::string_view first =
        path.substr(1, slash == std::string_view::npos ? std::string_view::npos : slash - 1);
    const auto& roots = ctx_.runtime.root().children();
    // Goes from the newest root to the oldest. For "/Shell/Menu", slash is 6 and first is "Shell";
    // the inner loop then looks for its child "Menu".
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
      if ((*it)->destroyed() || (*it)->name() != first) continue;
      SceneObject* at = it->get();
      while (at && slash != std::string_view::npos) {
        std::size_t next = path.find('/', slash + 1);
        std::string_view part = path.substr(
            slash + 1, next == std::string_view::npos ? std::string_view::npos : next - slash - 1);
        // An empty part, as after the last slash of "/Shell/", ends at the object reached so far.
        if (part.empty()) break;
        at = at->child(part);
        slash = next;
      }
      // The first matching root settles it: if the rest of the path is missing there, older roots
      // of that name are not tried.
      return at;
    }
    return nullptr;
  }

  // Turns the stored paths into objects once the whole tree exists and hands them to the fields
  // waiting for them. It stops at the first path that leads nowhere or to an object without the
  // wanted class.
  void resolve() {
    for (auto& d : ctx_.deferred) {
      if (ctx_.error) return;
      SceneObject* target = nullptr;
      const std::string& path = d.path;
      if (path == ".") {
        target = d.base;
      } else if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0) {
        target = d.base;
        std::string_view rest = path;
        // "../Panel/Title" goes to the parent, then to its child "Panel", then to "Title". Parts
        // that are "." or empty stay where they are, and a null target ends the walk and is
        // reported below.
        while (target && !rest.empty()) {
          auto slash = rest.find('/');
          std::string_view part = rest.substr(0, slash);
          if (part == "..")
            target = target->parent();
          else if (part != "." && !part.empty())
            target = target->child(part);
          if (slash == std::string_view::npos) break;
          rest.remove_prefix(slash + 1);
        }
      } else {
        target = latestByPath(path);
      }
      if (!target) {
        ctx_.fail(d.file, d.pointer,
                  "expected a path to an object, got \"" + path + "\" which leads nowhere");
        return;
      }
      Component* c = nullptr;
      if (!d.className.empty()) {
        c = target->componentNamed(d.className);
        if (!c) {
          ctx_.fail(d.file, d.pointer,
                    "expected an object carrying " + d.className + ", got \"" + path + "\" without it");
          return;
        }
      }
      d.assign(target, c);
    }
  }

 private:
  LoadContext& ctx_;
};

}  // namespace

LayoutLoader::LayoutLoader(Runtime& runtime, const Registry& registry, std::string layoutFolder,
                           const I18nTable* i18n)
    : runtime_(runtime), registry_(registry), folder_(std::move(layoutFolder)), i18n_(i18n) {}

// Lists the scene names to load. Without a manifest that is the single name "main"; otherwise
// names are taken in the order written and checked to stay inside the layout folder, but whether
// their files exist is not looked at here. On failure, order may already hold the names before the
// faulty one.
Result<LayoutError> LayoutLoader::buildOrder(std::vector<std::string>& order) const {
  order.clear();
  fs::path manifest = fs::path(folder_) / "scenes.json";
  std::error_code ec;
  if (!fs::exists(manifest, ec)) {
    order.push_back("main");
    return {};
  }
  LoadContext ctx{runtime_, registry_, folder_, i18n_, {}, {}, nullptr, {}, {}};
  auto doc = readFile(ctx, "scenes.json", "", "");
  // On this non-const object, [] adds a missing "scenes" as null, which fails is_array and so ends
  // in the error below.
  if (doc && doc->is_object() && (*doc)["scenes"].is_array()) {
    const json& scenes = (*doc)["scenes"];
    for (std::size_t i = 0; i < scenes.size() && !ctx.error; ++i) {
      const json& s = scenes[i];
      if (s.is_string() && !s.get<std::string>().empty() && insideFolder(s.get<std::string>() + ".json"))
        order.push_back(s.get<std::string>());
      else
        ctx.fail("scenes.json", "/scenes/" + std::to_string(i),
                 "expected the name of a scene file inside the layout folder, got " + shortDump(s));
    }
  } else if (doc) {
    ctx.fail("scenes.json", "/scenes", "expected a list of scene names");
  }
  if (ctx.error) return Result<LayoutError>::failure(*ctx.error);
  return {};
}

Result<LayoutError> LayoutLoader::loadScene(const std::string& name) {
  return loadFile(name + ".json");
}

Result<LayoutError> LayoutLoader::loadFile(const std::string& file) {
  using Loaded = Result<LayoutError>;
  if (!insideFolder(file))
    return Loaded::failure({file, "", "expected a scene file inside the layout folder"});
  // The include stack starts with the scene file, so an include that leads back to it is reported
  // as a cycle.
  LoadContext ctx{runtime_, registry_, folder_, i18n_, {}, {}, nullptr, {file}, {}};
  auto doc = readFile(ctx, file, "", "");
  if (!doc) return Loaded::failure(*ctx.error);
  if (!doc->is_object())
    return Loaded::failure({file, "", "expected {\"objects\": [...], \"templates\": [...]}"});
  // Checked before anything is created, so a return from here has nothing to undo.
  for (auto& [k, v] : doc->items())
    if (k != "objects" && k != "templates")
      return Loaded::failure({file, "/" + escapePointer(k), "expected \"objects\" or \"templates\""});

  // When a load is already under way, whoever began it ends it; finishing here would cut it short.
  bool wasLoading = runtime_.loading();
  runtime_.beginLoading();
  Builder b(ctx);
  if (doc->contains("templates"))
    b.objectList((*doc)["templates"], file, "/templates", &runtime_.templates(), true);
  if (!ctx.error && doc->contains("objects"))
    b.objectList((*doc)["objects"], file, "/objects", nullptr, true);
  for (auto& p : b.pending) {
    if (ctx.error) break;
    b.fields(p);
  }
  if (!ctx.error) b.resolve();
  if (ctx.error) {
    // Templates kept from an earlier load are not in created, so they survive. The objects go
    // before finishLoading, which then runs without the half-built ones.
    for (SceneObject* o : b.created) runtime_.destroyNow(o);
    if (!wasLoading) runtime_.finishLoading();
    return Loaded::failure(*ctx.error);
  }
  if (!wasLoading) runtime_.finishLoading();
  return {};
}

}  // namespace sino
