#include "services/AdScript.h"

namespace sino {

AdScript* AdScript::instance = nullptr;

void AdScript::VerPublicidad(std::int32_t) {}
void AdScript::ShowInterstitial() {}
void AdScript::ShowInterstitialDirect() {}
void AdScript::RemoveBanner() { HideBanner(); }

void AdScript::HideBanner() {
  if (banner_) banner_->Hide();
}

void AdScript::OnDestroy() {
  if (instance == this) instance = nullptr;
}

}  // namespace sino
