// The render target's description; the drawing backend captures it.
#include "api/capture.h"

#include "api/describe.h"

namespace sino {

void RenderTarget::describe(Describe<RenderTarget>& d) {
  d.field<&RenderTarget::source>("source").field<&RenderTarget::width>("width").field<&RenderTarget::height>(
      "height");
}

}  // namespace sino
