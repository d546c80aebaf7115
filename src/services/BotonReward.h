// A reward button: its action (the unlock list bound in the layout) is
// unlocked by watching a rewarded video. A once-only button stays unlocked
// for good after its first reward (1 under its settings-store key); a
// many-times button needs a new video for every use.
#pragma once

#include <cstdint>
#include <string>

#include "api/actions.h"
#include "api/scene.h"

namespace sino {

enum class REWARD : std::int32_t { UNA_VEZ = 0, MUCHAS = 1 };

class BotonReward : public Behaviour {
 public:
  static void describe(Describe<BotonReward>& d);
  REWARD tipoReward = REWARD::UNA_VEZ;
  bool haRecompensado = false;
  std::string keyRewardBoton;
  Ref<SceneObject> iconoReward;
  bool quitarIconoReward = false;
  ActionList AccionBotonDesbloqueado;

  void beforeFirstFrame() override;
  void eachFrame(float dt) override;

  // The press: without a connection the no-connection popup; locked, a
  // rewarded video; unlocked, the unlock list at once.
  void CompruebaBoton();

  // The key in force: `keyRewardBoton`, or the object's name before its first frame has set it.
  std::string claveEfectiva() const;

 private:
  void quitaIcono();
};

}  // namespace sino
