// A link button: opens its address with the system.
#pragma once

#include <string>

#include "platform/scene.h"

namespace sino {

class OpenUrl : public Behaviour {
 public:
  static void describe(Describe<OpenUrl>& d);
  std::string urlLink;
  void AbrirUrl();
};

}  // namespace sino
