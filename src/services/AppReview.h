// The store review prompt: counts the game's starts in the settings store
// and, from the sixth start on, asks the store review service for its
// in-app rating prompt, until one launch succeeds; then never again. Only on
// the phone platform: elsewhere it counts and asks nothing. A failed request
// or launch is logged by its error's name and leaves the keys as they were,
// so the next start asks again. The single instance lives for the whole run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "api/review.h"
#include "api/scene.h"

namespace sino {

class AppReview : public Behaviour {
 public:
  static void describe(Describe<AppReview>& d);
  static AppReview* instance;

 private:
  std::unique_ptr<ReviewPrompt> m_ReviewManager;
  std::optional<ReviewTicket> m_ReviewInfo;

 public:
  std::int32_t launchCount = 0;

  void onCreated() override;
  void beforeFirstFrame() override;
  void onDestroyed() override;

  void MostrarReview();

 private:
  Routine PideValoracion();
};

}  // namespace sino
