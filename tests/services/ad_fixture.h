// A scene with the local ad network installed and updated once per frame,
// as the game wires it, and a small layout of the advertising object, two
// reward buttons whose unlock lists raise a counter, and optionally the
// remote configuration object.
#pragma once

#include <functional>
#include <string>

#include "api/ads.h"
#include "backends/local_services/local_ads.h"
#include "services/AdScript.h"
#include "support/scene_fixture.h"

namespace sino::testing_support {

class AdFixture : public SceneFixture {
 protected:
  AdFixture()
      : ads_([this](std::function<void()> work) { runtime_->post(std::move(work)); },
             [this] { return runtime_->time(); }, system_, store_) {
    services_.withAds(ads_);
    useServices();
    runtime_->addFrameSystem([this](double) { ads_.update(); });
    ads_.config().loadLatency = 0.5;
  }
  ~AdFixture() override { runtime_.reset(); }

  // A new, empty scene on the same device and ad network: what a restart
  // of the game keeps is the settings store; what was posted is lost.
  void newScene() {
    runtime_ = std::make_unique<Runtime>(registry_);
    useServices();
    addStandardSystems(*runtime_);
    runtime_->addFrameSystem([this](double) { ads_.update(); });
  }

  // `adFields` and `extraObjects` are spliced into the layout as written.
  void loadAds(const std::string& adFields = "", const std::string& extraObjects = "") {
    writeLayout("main.json", R"({ "objects": [
      { "name": "Counter", "components": [ { "class": "Text" },
        { "class": "ContadorReward", "keyRewardCount": "CUENTA", "textCount": "/Counter" } ] },
      { "name": "Once", "components": [ { "class": "BotonReward", "tipoReward": "UNA_VEZ", "keyRewardBoton": "BOTON_UNA",
        "iconoReward": "/Once/Icon",
        "AccionBotonDesbloqueado": [ { "target": "/Counter", "class": "ContadorReward", "op": "SumaReward" } ] } ],
        "children": [ { "name": "Icon" } ] },
      { "name": "Many", "components": [ { "class": "BotonReward", "tipoReward": "MUCHAS",
        "AccionBotonDesbloqueado": [ { "target": "/Counter", "class": "ContadorReward", "op": "SumaReward" } ] } ] },
      { "name": "Ads", "components": [ { "class": "AdScript")" +
                                 adFields + R"( } ] })" + extraObjects + R"( ] })");
    load();
    ad = AdScript::instance;
    ASSERT_NE(ad, nullptr);
  }
  // The first frame, the initialisation one second later, and the first loads.
  void startAds() {
    frames(1);
    seconds(1.1);
    seconds(ads_.config().loadLatency + 0.1);
  }
  // The button is pressed and its video watched to the end; the
  // notifications arrive in the next frame.
  void earnWith(const std::string& path) {
    call(path, "CompruebaBoton");
    ASSERT_EQ(ads_.screen().showing, AdScreenState::FullScreen::Rewarded);
    ASSERT_TRUE(ads_.watchToEnd());
    frames(1);
    seconds(ads_.config().loadLatency + 0.1);  // the next video loads
  }
  void call(const std::string& path, const std::string& op) {
    SceneObject* o = at(path);
    ASSERT_NE(o, nullptr) << path;
    Component* c = o->componentNamed("BotonReward");
    ASSERT_NE(c, nullptr) << path;
    c->classInfo()->op(op)->call(c, {});
  }
  bool interstitialOnScreen() const {
    return ads_.screen().showing == AdScreenState::FullScreen::Interstitial;
  }
  // Closes the interstitial on screen and lets the next one load.
  void closeAndReload() {
    ads_.closeFullScreen();
    frames(1);
    seconds(ads_.config().loadLatency + 0.1);
  }

  LocalAds ads_;
  AdScript* ad = nullptr;
};

}  // namespace sino::testing_support
