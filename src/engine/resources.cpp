/*
 * Answers a picture's name, the path after its last slash, and its pixels, with static empty
 * values behind references that have no data.
 */
#include "api/resources.h"

namespace sino {

std::string Picture::name() const {
  const std::string& p = path();
  auto slash = p.rfind('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

const std::string& Picture::empty() {
  static const std::string nothing;
  return nothing;
}

const std::shared_ptr<const PixelData>& Picture::pixels() const {
  static const std::shared_ptr<const PixelData> none;
  return data_ ? data_->pixels : none;
}

}  // namespace sino
