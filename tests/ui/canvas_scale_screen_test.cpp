// The answer-grid scaling (CanvasScaleScreen) on a small layout: a quiz
// controller tagged "GameManager" and a container with a grid of nine
// buttons on the 1080 x 1920 canvas.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "api/ui.h"
#include "quiz/MotorJuego.h"
#include "support/scene_fixture.h"
#include "ui/CanvasScaleScreen.h"

namespace sino {
namespace {

// Each test calls build first, which writes the layout, loads it, runs one frame and fetches the
// pointers. The test then reads the sizes that frame left on the container and its grid, or
// changes a field and runs another frame.
class CanvasScaleScreenTest : public testing_support::SceneFixture {
 protected:
  // cuadricula and porciento go into the layout as written. Without withGrid the container has its
  // nine buttons but no Grid; without tagged the quiz controller is there but cannot be found by
  // its tag.
  void build(const std::string& cuadricula, float porciento, bool withGrid = true, bool tagged = true) {
    std::string cells;
    // Names run from A0 to A8. The row count in the size test relies on there being nine.
    for (int i = 0; i < 9; ++i)
      cells += std::string(i ? "," : "") + R"({ "name": "A)" + std::to_string(i) +
               R"(", "components": [ { "class": "Image" }, { "class": "Button" } ] })";
    // The grid starts with oblong cells of 100 x 120 and gaps of 16, values no scaled case
    // expects, so a pass that did nothing would show.
    writeLayout(
        "main.json",
        R"({ "objects": [
      { "name": "Shell", "components": [ { "class": "IniciandoApp" } ] },
      { "name": "Quiz", )" +
            std::string(tagged ? R"("tag": "GameManager", )" : "") +
            R"("components": [ { "class": "MotorJuego", "cuadricula": ")" + cuadricula + R"(" } ] },
      { "name": "Canvas", "rect": [0, 0, 1080, 1920],
        "components": [ { "class": "CanvasScaleScreen", "canvasPrincipal": ".", "contenedorBotones": "./Answers",
                          "porciento": )" +
            std::to_string(porciento) + R"( } ],
        "children": [ { "name": "Answers", "rect": [54, 400, 500, 500],
          "components": [ )" +
            std::string(
                withGrid ? R"({ "class": "Grid", "cellSize": [100, 120], "spacing": [16, 16], "columns": 2 })"
                         : "") +
            R"( ], "children": [ )" + cells + R"( ] } ] } ] })");
    load();
    frames(1);
    scaler = the<CanvasScaleScreen>();
    answers = at("/Canvas/Answers");
    ASSERT_TRUE(scaler && answers);
  }
  // Null when the layout was built without a grid.
  Grid* grid() { return answers->get<Grid>(); }

  CanvasScaleScreen* scaler = nullptr;
  SceneObject* answers = nullptr;
};

// One margin and grid size with the result expected. side is 1080 less porciento per cent, and
// cell is side divided by columns: 10 per cent leaves 972, and four columns make cells of 243.
struct GridCase {
  const char* cuadricula;
  float porciento;
  float side, cell;
  int columns;
};

// Joins the layout builder to the table of cases, so that a TEST_P can call build with its
// parameter.
class CanvasScaleScreenSizes : public CanvasScaleScreenTest,
                               public ::testing::WithParamInterface<GridCase> {};

TEST_P(CanvasScaleScreenSizes, TheContainerIsTheScreenLessTheMarginCutIntoSquareCells) {
  const GridCase& c = GetParam();
  build(c.cuadricula, c.porciento);
  // Only the size changes; a grid of more buttons than cells grows downwards.
  int rows = (9 + c.columns - 1) / c.columns;
  // Nine buttons in three columns fill 3 x 324 = 972, exactly the side. In two columns they need
  // five rows, 5 x 405 = 2025, which exceeds 810 and becomes the height. In four columns three
  // rows take 729, so the height stays 972.
  EXPECT_EQ(answers->rect, (Rect{54, 400, c.side, std::max(c.side, rows * c.cell)}));
  EXPECT_EQ(grid()->columns, c.columns);
  EXPECT_EQ(grid()->cellSize, (Vec2{c.cell, c.cell}));
  EXPECT_EQ(grid()->spacing, (Vec2{0, 0}));
  // The grid lays its buttons out in those cells, edge to edge.
  EXPECT_EQ(at("/Canvas/Answers/A1")->rect, (Rect{c.cell, 0, c.cell, c.cell}));
  EXPECT_EQ(scaler->widthScreenInitial, 1080);
  EXPECT_EQ(scaler->heightScreenInitial, 1920);
  // The flag is down again once the pass has run.
  EXPECT_FALSE(scaler->cambiaCanvas);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasScaleScreenSizes,
                         ::testing::Values(GridCase{"CUATRO_X_CUATRO", 10, 972, 243, 4},
                                           GridCase{"TRES_X_TRES", 10, 972, 324, 3},
                                           GridCase{"CUATRO_X_CUATRO", 0, 1080, 270, 4},
                                           GridCase{"DOS_X_DOS", 25, 810, 405, 2},
                                           GridCase{"NUEVE_X_NUEVE", 10, 972, 108, 9}));

TEST_F(CanvasScaleScreenTest, AChangedMarginIsLaidOutOnTheNextFrame) {
  build("CUATRO_X_CUATRO", 10);
  // Writing the field is enough: the component compares it with porcientoInicial, the margin it
  // last laid out, and runs a pass when they differ.
  scaler->porciento = 20;
  frames(1);
  EXPECT_EQ(scaler->porcientoInicial, 20);
  // 1080 less 20 per cent is 864, and a quarter of that is 216.
  EXPECT_EQ(answers->rect.w, 864);
  EXPECT_EQ(grid()->cellSize, (Vec2{216, 216}));
  // A new grid size alone waits for the next pass.
  MotorJuego::instance->cuadricula = TIPO_CUADRICULA::TRES_X_TRES;
  frames(1);
  EXPECT_EQ(grid()->columns, 4);
  // The changed margin brings the pass that also picks up the waiting grid size: 972 / 3 = 324.
  scaler->porciento = 10;
  frames(1);
  EXPECT_EQ(grid()->columns, 3);
  EXPECT_EQ(grid()->cellSize, (Vec2{324, 324}));
}

TEST_F(CanvasScaleScreenTest, WithoutAGridOrAQuizControllerOnlyTheSizeIsSet) {
  build("CUATRO_X_CUATRO", 10, /*withGrid=*/false);
  // Both sides are 972. With no grid there are no rows to make room for, so the nine buttons do
  // not stretch the height.
  EXPECT_EQ(answers->rect.w, 972);
  EXPECT_EQ(answers->rect.h, 972);
  EXPECT_FALSE(scaler->cambiaCanvas);
}

// The grid size comes from the controller found by tag. When that search fails, columns and cell
// size stay as the layout gave them, but the container is still resized and the spacing still set
// to zero.
TEST_F(CanvasScaleScreenTest, WithoutTheTaggedQuizControllerTheGridKeepsItsCells) {
  build("CUATRO_X_CUATRO", 10, /*withGrid=*/true, /*tagged=*/false);
  EXPECT_EQ(answers->rect.w, 972);
  EXPECT_EQ(grid()->columns, 2);
  EXPECT_EQ(grid()->cellSize, (Vec2{100, 120}));
  EXPECT_EQ(grid()->spacing, (Vec2{0, 0}));
  EXPECT_TRUE(system_.logged("GameManager"));
}

}  // namespace
}  // namespace sino
