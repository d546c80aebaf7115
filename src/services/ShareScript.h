// The share object: composes the invitation with the store link and hands
// a picture and the text to the share sheet.
#pragma once

#include <string>

#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace sino {

class ShareScript : public Behaviour {
 public:
  std::string texto1;
  Ref<Text> textoIdioma;
  std::string urlGame;
  Picture imageToShare;
};

}  // namespace sino
