// The save notices: which label the card shows at start for each trouble
// the store met with the file it found, and the cannot-save notice after it.
#include <gtest/gtest.h>

#include "engine/memory_settings.h"
#include "shell/AvisoGuardado.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// A store in memory that reports a trouble at start and can stop saving.
class TroubledStore : public MemorySettings {
 public:
  StoreTrouble trouble = StoreTrouble::None;
  // Can be switched while the scene runs; a change to false has to be noticed within one frame.
  bool saves = true;
  StoreTrouble troubleAtStart() const override { return trouble; }
  bool savesChanges() const override { return saves; }
};

class AvisoGuardadoTest : public testing_support::SceneFixture {
 protected:
  // Puts the troubled store in place of the fixture's before the layout loads. A test sets trouble
  // first, because the notice of the start depends on what the store reports then.
  void loadNotice() {
    services_.withSettings(troubled_);
    useServices();
    writeLayout("main.json", R"({ "objects": [
      { "name": "Notice", "components": [ { "class": "AvisoGuardado", "aviso": "/Notice/Card", "segundos": 2,
        "cannotSaveLabel": "/Notice/Card/CannotSave", "setAsideLabel": "/Notice/Card/SetAside",
        "logSetAsideLabel": "/Notice/Card/LogSetAside", "newerLabel": "/Notice/Card/Newer" } ],
        "children": [ { "name": "Card", "children": [
          { "name": "CannotSave" }, { "name": "SetAside" }, { "name": "LogSetAside" }, { "name": "Newer" } ] } ] } ] })");
    load();
  }
  // The one label shown on the card, or "" when the card is hidden.
  std::string showing() {
    // The labels below are asked only for their own shown flag, so a hidden card has to be ruled
    // out first.
    if (!at("/Notice/Card")->shownInTree()) return "";
    std::string shown;
    // Joins the names of all shown labels with "+", so two at once give "CannotSave+SetAside" and
    // fail a comparison with either name alone.
    for (const char* name : {"CannotSave", "SetAside", "LogSetAside", "Newer"})
      if (at(std::string("/Notice/Card/") + name)->shown())
        shown += (shown.empty() ? "" : "+") + std::string(name);
    return shown;
  }
  TroubledStore troubled_;
};

struct TroubleCase {
  StoreTrouble trouble;
  const char* label;
};

class AvisoGuardadoTroubleTest : public AvisoGuardadoTest,
                                 public ::testing::WithParamInterface<TroubleCase> {};

TEST_P(AvisoGuardadoTroubleTest, EachTroubleAtStartShowsItsOwnNoticeOnceThenItGoes) {
  troubled_.trouble = GetParam().trouble;
  // Only the store of a newer version also refuses to save, which lets this case check that no
  // second notice follows the first.
  troubled_.saves = GetParam().trouble != StoreTrouble::Newer;
  loadNotice();
  frames(1);
  EXPECT_EQ(showing(), GetParam().label);
  // Half a second more than the card's "segundos" of 2.
  seconds(2.5);
  EXPECT_EQ(showing(), "")
      << "gone after its seconds, and a newer version's store adds no cannot-save notice";
  // Longer than a whole further notice of 2 seconds, so one that was merely waiting its turn would
  // have come up by now or within the earlier check.
  seconds(3);
  EXPECT_EQ(showing(), "");
}

INSTANTIATE_TEST_SUITE_P(Troubles, AvisoGuardadoTroubleTest,
                         ::testing::Values(TroubleCase{StoreTrouble::SetAside, "SetAside"},
                                           TroubleCase{StoreTrouble::LogSetAside, "LogSetAside"},
                                           TroubleCase{StoreTrouble::Newer, "Newer"}));

TEST_F(AvisoGuardadoTest, WithoutTroubleOnlyAStoreThatStopsSavingShowsTheCannotSaveNotice) {
  loadNotice();
  frames(2);
  EXPECT_EQ(showing(), "");
  // The store stops saving in mid-run, without a reload.
  troubled_.saves = false;
  frames(1);
  EXPECT_EQ(showing(), "CannotSave");
}

TEST_F(AvisoGuardadoTest, ACannotSaveNoticeWaitsForTheNoticeOfTheStart) {
  troubled_.trouble = StoreTrouble::SetAside;
  // Both reasons for a notice exist before the load, so the order in which they appear is what is
  // tested.
  troubled_.saves = false;
  loadNotice();
  frames(1);
  EXPECT_EQ(showing(), "SetAside");
  // At 2.5 seconds the first notice has had its 2 seconds, and the second is still inside its own.
  seconds(2.5);
  EXPECT_EQ(showing(), "CannotSave");
}

}  // namespace
}  // namespace sino
