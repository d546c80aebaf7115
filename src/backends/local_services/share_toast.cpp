/*
 * Watches the local share sheet's list of requests and shows a timed notice when it grows. seen_
 * holds the length already dealt with, so the list itself is never changed.
 */
#include "backends/local_services/share_toast.h"

#include "api/describe.h"
#include "backends/local_services/local_share.h"

namespace sino {

namespace {

LocalShare* localSheet(const Scene& scene) {
  return dynamic_cast<LocalShare*>(&scene.services().share());
}

}  // namespace

void ShareToast::onCreated() {
  // Shares made before this scene are not announced again.
  if (LocalShare* sheet = localSheet(scene())) seen_ = sheet->requests().size();
  if (SceneObject* t = toast.get()) t->hide();
}

void ShareToast::eachFrame(float) {
  LocalShare* sheet = localSheet(scene());
  SceneObject* t = toast.get();
  if (!sheet || !t) return;
  const auto& requests = sheet->requests();
  // Several shares between two frames give one notice, for the last. A share made while the notice
  // is up replaces its text and restarts the time: with 3 seconds, one at 10 hides at 13.
  if (requests.size() > seen_) {
    seen_ = requests.size();
    const ShareRequest& last = requests.back();
    if (Text* l = label.get())
      l->text = "Picture saved: " + (last.files.empty() ? std::string() : last.files.front());
    hideAt_ = scene().time() + seconds;
    t->show();
  } else if (t->shown() && scene().time() >= hideAt_) {
    t->hide();
  }
}

void ShareToast::describe(Describe<ShareToast>& d) {
  d.field<&ShareToast::toast>("toast").field<&ShareToast::label>("label").field<&ShareToast::seconds>(
      "seconds");
}

}  // namespace sino
