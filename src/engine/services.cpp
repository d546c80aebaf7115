/*
 * A new Services holds the address of what each null function returns, so none of these pointers
 * starts out null.
 */
#include "api/services.h"

#include "engine/null_services.h"

namespace sino {

Services::Services()
    : settings_(&nullSettings()),
      system_(&nullSystem()),
      resources_(&nullResources()),
      remoteConfig_(&nullRemoteConfig()),
      ads_(&nullAds()),
      analytics_(&nullAnalytics()),
      review_(&nullReview()),
      share_(&nullShare()),
      web_(&nullWeb()),
      capture_(&nullCapture()) {}

}  // namespace sino
