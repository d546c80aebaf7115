/*
 * The panel's own visibility is the only state: each press asks it whether to show the panel or to
 * schedule DesapareceSC. With no panel bound, both operations do nothing.
 */
#include "ui/ApareceScreenControlls.h"

#include "api/describe.h"

namespace sino {

void ApareceScreenControlls::ApareceSC() {
  SceneObject* panel = screenControlls.get();
  if (!panel) return;
  if (panel->shown())
    callLater("DesapareceSC", 3);
  else
    panel->show();
}

void ApareceScreenControlls::DesapareceSC() {
  if (SceneObject* panel = screenControlls.get()) panel->hide();
}

void ApareceScreenControlls::describe(Describe<ApareceScreenControlls>& d) {
  d.field<&ApareceScreenControlls::screenControlls>("screenControlls")
      .op<&ApareceScreenControlls::ApareceSC>("ApareceSC")
      .op<&ApareceScreenControlls::DesapareceSC>("DesapareceSC");
}

}  // namespace sino
