// The level list's window on the shipped game: its tiles sit at their
// levels' cells as the Grid component gives them, also after the cells
// change size or the columns change while the list is shown, and every
// level in view has its tile wherever the list is scrolled.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "common/NumberFormat.h"
#include "quiz/LevelConfig.h"
#include "shell/IniciandoApp.h"
#include "support/game_session.h"

namespace sino {
namespace {

using testing_support::Session;

TEST(LevelListWindow, TilesFollowTheGridsCells) {
  Session s(std::filesystem::path(::testing::TempDir()) / "level_list_window", true);
  ASSERT_TRUE(s.error().empty()) << s.error();
  s.seconds(5.5);
  IniciandoApp* shell = IniciandoApp::instance;
  shell->ActivaPantalla(shell->pantallaNiveles.get());
  s.seconds(0.1);
  SceneObject* gridObject = s.at("/Canvas/Levels/View/Grid");
  ASSERT_TRUE(gridObject);
  Grid* grid = gridObject->get<Grid>();
  ASSERT_TRUE(grid);
  struct Case {
    Vec2 cell, spacing;
    int columns;
    float scrolled;  // the view's scroll fraction: 1 at the top
  } cases[] = {{{200, 220}, {32, 32}, 4, 1},
               {{200, 220}, {32, 32}, 4, 0.37f},
               {{100, 110}, {10, 12}, 6, 0.6f},
               {{300, 300}, {0, 0}, 1, 0}};
  ScrollView* view = s.at("/Canvas/Levels/View")->get<ScrollView>();
  ASSERT_TRUE(view);
  std::size_t levels = MotorJuego::instance->questionsList.size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    grid->cellSize = c.cell;
    grid->spacing = c.spacing;
    grid->columns = c.columns;
    view->scrollFraction = c.scrolled;
    s.seconds(0.1);
    auto& tiles = MotorJuego::instance->botonesNiveles;
    ASSERT_FALSE(tiles.empty());
    EXPECT_LT(tiles.size(), levels) << "a window, not the whole bank";
    std::int32_t previous = 0;
    std::set<std::int32_t> bound;
    for (auto& t : tiles) {
      std::int32_t level = t->get<LevelConfig>()->levelNumero;
      EXPECT_GT(level, previous) << "in level order";
      previous = level;
      bound.insert(level);
      std::int32_t i = level - 1;
      EXPECT_EQ(t->name(), "Nivel_" + formatD3(level));
      EXPECT_FLOAT_EQ(t->rect.x,
                      grid->padding + static_cast<float>(i % c.columns) * (c.cell.x + c.spacing.x));
      EXPECT_FLOAT_EQ(t->rect.y,
                      grid->padding + static_cast<float>(i / c.columns) * (c.cell.y + c.spacing.y));
      EXPECT_FLOAT_EQ(t->rect.w, c.cell.x);
      EXPECT_FLOAT_EQ(t->rect.h, c.cell.y);
    }
    // Every level whose cell is in the view has its tile.
    float top = -gridObject->rect.y, bottom = top + s.at("/Canvas/Levels/View")->rect.h;
    for (std::size_t i = 0; i < levels; ++i) {
      float y = grid->padding +
                static_cast<float>(i / static_cast<std::size_t>(c.columns)) * (c.cell.y + c.spacing.y);
      if (y + c.cell.y > top && y < bottom) {
        EXPECT_TRUE(bound.count(static_cast<std::int32_t>(i + 1))) << i + 1;
      }
    }
    auto rowsOfBank = static_cast<float>((levels + static_cast<std::size_t>(c.columns) - 1) /
                                         static_cast<std::size_t>(c.columns));
    EXPECT_FLOAT_EQ(gridObject->rect.h,
                    2 * grid->padding + rowsOfBank * c.cell.y + (rowsOfBank - 1) * c.spacing.y);
  }
}

}  // namespace
}  // namespace sino
