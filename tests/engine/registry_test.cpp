// The registry: a value of its own per owner, refusing a class or an
// enumeration described twice, and every shape of field read from the
// layout and printed back.
#include <gtest/gtest.h>

#include <array>

#include "api/ui.h"
#include "engine/faults.h"
#include "engine/field_traits.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// The values start above zero and leave a gap, so a position in the list of names cannot pass for
// a value: Cross is second but has the value 5.
enum class Mood { Calm = 2, Cross = 5 };

// A plain struct, not a component, used as a field by itself and as the element of a vector.
struct Pair {
  std::int32_t n = 0;
  std::string label;
};

// A field of every shape the registry reads.
class Sample : public Behaviour {
 public:
  bool flag = false;
  std::int32_t count = 0;
  float ratio = 0;
  std::string name;
  Mood mood = Mood::Calm;
  Color tint;
  Vec2 size;
  Vec3 where;
  Picture photo;
  SoundClip sound;
  Ref<SceneObject> buddy;
  Ref<Text> label;
  ActionList onPoke;
  Pair pair;
  std::vector<Pair> pairs;
  // The length is fixed by the type, so a layout list of two numbers still leaves three elements.
  std::array<std::int32_t, 3> three{};
  TextList words;
  void Poke() {}
};

void describePair(Describe<Pair>& d) {
  d.field<&Pair::n>("n").field<&Pair::label>("label");
}

// The strings given to field() are the keys a layout uses and the names printed() looks up. Mood
// gets its names here, in the same chain as the field that uses it.
void describeSample(Describe<Sample>& d) {
  d.enumeration<Mood>({{"Calm", Mood::Calm}, {"Cross", Mood::Cross}})
      .field<&Sample::flag>("flag")
      .field<&Sample::count>("count")
      .field<&Sample::ratio>("ratio")
      .field<&Sample::name>("name")
      .field<&Sample::mood>("mood")
      .field<&Sample::tint>("tint")
      .field<&Sample::size>("size")
      .field<&Sample::where>("where")
      .field<&Sample::photo>("photo")
      .field<&Sample::sound>("sound")
      .field<&Sample::buddy>("buddy")
      .field<&Sample::label>("label")
      .field<&Sample::onPoke>("onPoke")
      .field<&Sample::pair>("pair")
      .field<&Sample::pairs>("pairs")
      .field<&Sample::three>("three")
      .field<&Sample::words>("words")
      .op<&Sample::Poke>("Poke");
}

// Another class with an enumeration field, to describe Mood a second time.
class Other : public Behaviour {
 public:
  Mood mood = Mood::Calm;
};

void describeOther(Describe<Other>& d) {
  d.enumeration<Mood>({{"Calm", Mood::Calm}}).field<&Other::mood>("mood");
}
// Leaves Mood undescribed, so a registry holding only this class knows no names for it. It also
// lets the repeated class name be the one fault in its case.
void describeOtherPlain(Describe<Other>& d) {
  d.field<&Other::mood>("mood");
}

// Collects the faults reported while it lives.
struct CollectFaults {
  // Each message is copied into a string, since the handler is handed only a view of it.
  std::vector<std::string> faults;
  // The handler keeps a pointer to this object, so the collector must stay where it is until its
  // destructor replaces the handler.
  CollectFaults() {
    setFaultHandler([this](std::string_view m) { faults.emplace_back(m); });
  }
  // Runs before the list of faults is destroyed, so no handler is left pointing at it. The earlier
  // handler is not restored: from here on, a fault fails the test that is running.
  ~CollectFaults() {
    setFaultHandler([](std::string_view m) { ADD_FAILURE() << "fault: " << m; });
  }
};

TEST(Registry, ADescriptionTwiceIsRefusedWithAFaultNamingTheClass) {
  struct Case {
    const char* what;
    void (*second)(Registry&);
    const char* named;
  } cases[] = {
      {"the same name", [](Registry& r) { r.add("Sample", describeOtherPlain); },
       "\"Sample\" is described twice"},
      {"the same class", [](Registry& r) { r.add("Again", describeSample); }, "\"Again\" is described twice"},
      {"the same enumeration", [](Registry& r) { r.add("Other", describeOther); },
       "\"Other\" describes an enumeration"},
  };
  // A fresh registry per case keeps one refusal from affecting the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Registry reg;
    reg.add("Sample", describeSample);
    // Set up after the first description, so the single fault counted below can only come from the
    // second.
    CollectFaults collect;
    c.second(reg);
    ASSERT_EQ(collect.faults.size(), 1u);
    EXPECT_NE(collect.faults[0].find(c.named), std::string::npos) << collect.faults[0];
    EXPECT_EQ(reg.find("Sample")->type, std::type_index(typeid(Sample))) << "the first description stays";
    // A refused description leaves no entry behind. For the repeated enumeration this means that
    // the whole class Other is turned away, not just its names for Mood.
    EXPECT_EQ(reg.find("Again"), nullptr);
    EXPECT_EQ(reg.find("Other"), nullptr);
  }
}

// Both registries use the name Thing for different classes, so anything shared between them would
// show as a wrong type or as a described Mood.
TEST(Registry, TwoRegistriesSideBySideDoNotSeeEachOther) {
  Registry one, two;
  one.add("Thing", describeSample);
  two.add("Thing", describeOtherPlain);
  EXPECT_EQ(one.find("Thing")->type, std::type_index(typeid(Sample)));
  EXPECT_EQ(two.find("Thing")->type, std::type_index(typeid(Other)));
  EXPECT_EQ(two.find(typeid(Sample)), nullptr);
  EXPECT_NE(one.enumeration(typeid(Mood)), nullptr);
  EXPECT_EQ(two.enumeration(typeid(Mood)), nullptr);

  // A component takes its class from the registry of the runtime it is attached in.
  Runtime first(one), second(two);
  Component* known = first.createObject("A", nullptr)->add<Sample>();
  // The component is created even though this registry has no description of Sample; it just has
  // no class information.
  Component* unknown = second.createObject("A", nullptr)->add<Sample>();
  EXPECT_EQ(known->classInfo(), one.find("Thing"));
  EXPECT_EQ(unknown->classInfo(), nullptr);
}

class RegistryFieldsTest : public testing_support::SceneFixture {
 protected:
  // Pair is registered beside Sample so that the fields holding it can be read and printed member
  // by member.
  RegistryFieldsTest() {
    registry_.add("Pair", describePair);
    registry_.add("Sample", describeSample);
  }
  // Loads a Sample with `fields` spliced in; its fields as the driver prints them.
  Sample* loadSample(const std::string& fields) {
    // The given text follows the class entry directly, so it must begin with a comma, as in ,
    // "mood": 5. The Label object is there for references such as "/Label" to find, both as an
    // object and as its Text component.
    writeLayout("main.json", R"({ "objects": [ { "name": "Label", "components": [ { "class": "Text" } ] },
      { "name": "S", "components": [ { "class": "Sample")" +
                                 fields + R"( } ] } ] })");
    load();
    return at("/S")->get<Sample>();
  }
  std::string printed(const Sample* s, const std::string& field) {
    // The result is used unchecked, so the name must be one that describeSample gives.
    const FieldInfo* f = registry_.find("Sample")->field(field);
    return viewField(registry_, *f, static_cast<const Component*>(s)).text;
  }
};

// Lists print as a count, a nested struct as its members, and pictures and sounds as the last part
// of their path. Mood appears twice because a layout may give either its name or its number:
// "Cross" and 5 both print as Cross.
TEST_F(RegistryFieldsTest, AFieldOfEachShapeIsReadFromTheLayoutAndPrinted) {
  struct Case {
    const char* field;
    const char* json;
    const char* text;
  } cases[] = {
      {"flag", "true", "true"},
      {"count", "-7", "-7"},
      {"ratio", "0.25", "0.25"},
      {"name", "\"Ana\"", "Ana"},
      {"mood", "\"Cross\"", "Cross"},
      {"mood", "5", "Cross"},
      {"tint", "\"#FF000080\"", "#FF000080"},
      {"size", "[3, 4.5]", "3 4.5"},
      {"where", "[1, 2, 3]", "1 2 3"},
      {"photo", "\"FOTOS/FOTO_001\"", "FOTO_001"},
      {"sound", "\"audio/click\"", "click"},
      {"buddy", "\"/Label\"", "Label"},
      {"label", "\"/Label\"", "Label"},
      {"onPoke", R"([ { "class": "Sample", "op": "Poke" } ])", "1 calls"},
      {"pair", R"({ "n": 3, "label": "x" })", "{n: 3, label: x}"},
      {"pairs", R"([ { "n": 1 }, { "n": 2 } ])", "2 elements"},
      {"three", "[4, 5]", "3 elements"},
      {"words", R"(["a", "", "bc"])", "3 elements"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Sample* s = loadSample(std::string(", \"") + c.field + "\": " + c.json);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(printed(s, c.field), c.text);
    // Every case loads objects of the same names, so the old ones are destroyed before the next
    // load. The list is copied first, so that destroying a root cannot alter the list being
    // walked.
    auto roots = runtime_->root().children();
    for (auto& root : roots) runtime_->destroyNow(root.get());
  }
}

// A list that packs its texts has no element to point at: each element is
// viewed as a copy of its text, and a layout list of anything but texts is
// refused.
TEST_F(RegistryFieldsTest, APackedTextListIsReadWholeAndViewedByElement) {
  Sample* s = loadSample(R"(, "words": ["017", "", "x y"])");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->words, (TextList{"017", "", "x y"}));
  const FieldInfo* f = registry_.find("Sample")->field("words");
  ASSERT_TRUE(isList(*f));
  EXPECT_EQ(listSize(*f, static_cast<const Component*>(s)), 3u);
  // Elements count from zero, so 2 is the last of the three. The empty text at 1 keeps its place
  // instead of being dropped or joined to a neighbour.
  EXPECT_EQ(viewElement(registry_, *f, static_cast<const Component*>(s), 2).text, "x y");
  EXPECT_EQ(viewElement(registry_, *f, static_cast<const Component*>(s), 1).text, "");
  for (auto& root : runtime_->root().children()) runtime_->destroyNow(root.get());
  // The first element is a valid text and the second a number, so one wrong element is enough to
  // refuse the layout.
  writeLayout(
      "main.json",
      R"({ "objects": [ { "name": "S", "components": [ { "class": "Sample", "words": ["a", 7] } ] } ] })");
  auto error = tryLoad();
  ASSERT_TRUE(error);
  EXPECT_NE(error->message.find("a text"), std::string::npos) << error->text();
}

TEST_F(RegistryFieldsTest, AnEnumerationIsReadAndPrintedByTheNamesItsClassGave) {
  Sample* s = loadSample(R"(, "mood": "Cross")");
  EXPECT_EQ(s->mood, Mood::Cross);
  s->mood = Mood::Calm;
  EXPECT_EQ(printed(s, "mood"), "Calm");
  // An enum class has int beneath it unless told otherwise, so holding 9 is well defined though no
  // enumerator has that value.
  s->mood = static_cast<Mood>(9);
  EXPECT_EQ(printed(s, "mood"), "9") << "a value without a name prints as its number";

  writeLayout(
      "main.json",
      R"({ "objects": [ { "name": "T", "components": [ { "class": "Sample", "mood": "Glad" } ] } ] })");
  auto error = tryLoad();
  ASSERT_TRUE(error);
  // The refusal lists the accepted names in the order they were described, which tells whoever
  // wrote "Glad" what would have worked.
  EXPECT_NE(error->message.find("one of Calm, Cross"), std::string::npos) << error->text();
}

}  // namespace
}  // namespace sino
