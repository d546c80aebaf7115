/*
 * Fills `botonesVideos` from this object's children before the first frame; it does not follow
 * later changes.
 */
#include "ui/GeneraBotonesVideos.h"

#include "api/describe.h"
#include "ui/Barajar.h"

namespace sino {

void GeneraBotonesVideos::beforeFirstFrame() {
  botonesVideos = hijosDe(object());
}

void GeneraBotonesVideos::describe(Describe<GeneraBotonesVideos>& d) {
  d.field<&GeneraBotonesVideos::botonesVideos>("botonesVideos");
}

}  // namespace sino
