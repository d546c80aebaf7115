/*
 * Counts starts in the settings store and, once there are enough, runs the store's review prompt
 * as a routine spread over several frames. onCreated makes sure both keys exist, beforeFirstFrame
 * counts the start and decides, and MostrarReview creates the prompt that PideValoracion then
 * drives: request a ticket, wait, launch it, wait. The keys change only after a completed launch.
 */
#include "services/AppReview.h"

#include "api/describe.h"
#include "api/saturating.h"
#include "api/settings.h"
#include "api/single_instance.h"
#include "api/system.h"

namespace sino {

AppReview* AppReview::instance = nullptr;

namespace {

const char* const kYaValorado = "YaValorado";
const char* const kTimesLaunched = "TimesLaunched";

}  // namespace

void AppReview::onCreated() {
  // A duplicate that loses the claim leaves before it touches the store.
  if (!claimSingleInstance(*this, instance)) return;
  SettingsStore& store = scene().services().settings();
  if (!store.has(kYaValorado)) store.setInt(kYaValorado, 0);
  if (!store.has(kTimesLaunched)) store.setInt(kTimesLaunched, 0);
}

void AppReview::beforeFirstFrame() {
  // Without this test a duplicate could count the same start twice.
  if (instance != this) return;
  SettingsStore& store = scene().services().settings();
  launchCount = sumaSaturada(store.getInt(kTimesLaunched), 1);
  store.setInt(kTimesLaunched, launchCount);
  // With 4 stored, this start makes 5 and nothing is asked; with 5 stored it makes 6 and the
  // prompt runs.
  if (launchCount > 5 && store.getInt(kYaValorado) == 0) MostrarReview();
}

void AppReview::onDestroyed() {
  releaseSingleInstance(*this, instance);
}

// Does not look at kYaValorado itself; the automatic path tests it before calling.
void AppReview::MostrarReview() {
  if (scene().services().system().platform() != Platform::Android) return;
  m_ReviewManager = scene().services().review().makePrompt();
  if (!m_ReviewManager) return;
  startRoutine(PideValoracion());
}

Routine AppReview::PideValoracion() {
  co_await afterSeconds{1};
  if (!m_ReviewManager) co_return;
  auto request = m_ReviewManager->requestReview();
  // The waits are named: this compiler destroys a temporary awaitable that
  // holds a capturing lambda twice.
  until requested{[request] { return request->done(); }};
  co_await requested;
  if (!request->completed()) {
    logError(reviewErrorName(m_ReviewManager ? m_ReviewManager->lastError() : ReviewError::Request));
    co_return;
  }
  m_ReviewInfo = request->value;
  auto launch = m_ReviewManager->launchReview(*m_ReviewInfo);
  until launched{[launch] { return launch->done(); }};
  co_await launched;
  // The ticket is dropped whether or not the launch worked, so another attempt has to request a
  // new one.
  m_ReviewInfo.reset();
  if (!launch->completed()) {
    logError(reviewErrorName(m_ReviewManager ? m_ReviewManager->lastError() : ReviewError::Launch));
    co_return;
  }
  SettingsStore& store = scene().services().settings();
  // The flag and the zeroed count belong together: the flag stops later automatic prompts, while
  // the count starts again from 0.
  SettingsBatch together(store);
  store.setInt(kYaValorado, 1);
  launchCount = 0;
  store.setInt(kTimesLaunched, 0);
}

void AppReview::describe(Describe<AppReview>& d) {
  d.field<&AppReview::launchCount>("launchCount").op<&AppReview::MostrarReview>("MostrarReview");
}

}  // namespace sino
