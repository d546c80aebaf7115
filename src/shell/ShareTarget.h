// What the app shell hands to the share object bound as its `buttonShare`:
// the store link, the fixed picture and the localised invitation label. The
// share object (a service above the shell) implements this, so the shell
// finds it on the bound object without knowing its class.
#pragma once

#include <string>

#include "api/resources.h"
#include "api/scene.h"
#include "api/ui.h"

namespace sino {

class ShareTarget {
 public:
  virtual ~ShareTarget() = default;
  virtual void takeShareData(const std::string& urlGame, const Picture& imagen,
                             const Ref<Text>& textoIdioma) = 0;
};

}  // namespace sino
