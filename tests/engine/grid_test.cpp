// The grid places its shown children in cells again when they or the grid
// change, and leaves them alone in the frames between.
#include <gtest/gtest.h>

#include <functional>

#include "api/ui.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

class GridTest : public testing_support::SceneFixture {
 protected:
  GridTest() {
    box = scene().createObject("Box", nullptr);
    grid = box->add<Grid>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 10};
    grid->columns = 2;
    for (const char* n : {"A", "B", "C", "D"}) scene().createObject(n, box);
  }
  SceneObject* cell(const char* name) { return box->child(name); }
  // Where each named cell stands, as "name@x,y", in sibling order of the shown ones.
  std::string places() {
    std::string out;
    for (auto& c : box->children()) {
      if (!c->shown()) continue;
      if (!out.empty()) out += ' ';
      out += c->name() + "@" + std::to_string(static_cast<int>(c->rect.x)) + "," +
             std::to_string(static_cast<int>(c->rect.y));
    }
    return out;
  }
  SceneObject* box = nullptr;
  Grid* grid = nullptr;
};

TEST_F(GridTest, CellsArePlacedAgainWhenTheChildrenOrTheGridChange) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* places;
  };
  const Case cases[] = {
      {"a child added", [this] { scene().createObject("E", box); }, "A@0,0 B@110,0 C@0,60 D@110,60 E@0,120"},
      {"a child hidden", [this] { cell("B")->hide(); }, "A@0,0 C@110,0 D@0,60"},
      {"a child put first", [this] { cell("D")->toBack(); }, "D@0,0 A@110,0 B@0,60 C@110,60"},
      {"a child destroyed", [this] { scene().destroyNow(cell("A")); }, "B@0,0 C@110,0 D@0,60"},
      {"a child moved elsewhere", [this] { cell("A")->moveUnder(nullptr); }, "B@0,0 C@110,0 D@0,60"},
      {"a copy of a child added", [this] { scene().copyOf(*cell("A"), box)->setName("A2"); },
       "A@0,0 B@110,0 C@0,60 D@110,60 A2@0,120"},
      {"another number of columns", [this] { grid->columns = 3; }, "A@0,0 B@110,0 C@220,0 D@0,60"},
      {"another cell size",
       [this] {
         grid->cellSize = {50, 20};
       },
       "A@0,0 B@60,0 C@0,30 D@60,30"},
      {"padding", [this] { grid->padding = 5; }, "A@5,5 B@115,5 C@5,65 D@115,65"},
  };
  frames(1);
  ASSERT_EQ(places(), "A@0,0 B@110,0 C@0,60 D@110,60");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    frames(1);
    EXPECT_EQ(places(), c.places);
    // Back to the first arrangement for the next case.
    for (auto& k : std::vector<std::shared_ptr<SceneObject>>(box->children())) scene().destroyNow(k.get());
    for (const char* n : {"A", "B", "C", "D"}) scene().createObject(n, box);
    grid->cellSize = {100, 50};
    grid->columns = 2;
    grid->padding = 0;
    frames(1);
    ASSERT_EQ(places(), "A@0,0 B@110,0 C@0,60 D@110,60");
  }
}

TEST_F(GridTest, TheGridKeepsItsHeightAndLeavesCellsAloneWhileNothingChanges) {
  frames(1);
  EXPECT_EQ(box->rect.h, 110);
  cell("A")->rect.x = 42;  // written by someone else between changes
  frames(3);
  EXPECT_EQ(cell("A")->rect.x, 42);
  box->rect.h = 10;  // the grid's own rectangle made too small
  frames(1);
  EXPECT_EQ(box->rect.h, 110);
  EXPECT_EQ(cell("A")->rect.x, 0);
}

}  // namespace
}  // namespace sino
