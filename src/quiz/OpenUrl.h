// A link button: `AbrirUrl` opens `urlLink` with the system's handler. The
// default address is set in the layout (the store page of another of the
// maker's games); the level start puts the shown person's information link
// on the question views' link buttons.
#pragma once

#include <string>

#include "api/scene.h"

namespace sino {

class OpenUrl : public Behaviour {
 public:
  static void describe(Describe<OpenUrl>& d);
  std::string urlLink;
  void AbrirUrl();
};

}  // namespace sino
