// The advertising object as the app shell sees it: the shell's screens ask
// for the banner and the interstitials through this, and the advertising
// object (a service above the shell) registers itself as `instance` while it
// holds its own single instance.
#pragma once

#include <cstdint>

namespace sino {

class AdSlots {
 public:
  // The advertising object of the run, or null.
  static inline AdSlots* instance = nullptr;

  virtual ~AdSlots() = default;
  // 1: the banner; 2: a counted interstitial; anything else: nothing.
  virtual void VerPublicidad(std::int32_t tipoPubli) = 0;
  virtual void ShowInterstitialDirect() = 0;
  virtual void RemoveBanner() = 0;
};

}  // namespace sino
