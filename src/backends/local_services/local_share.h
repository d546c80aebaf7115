// The share sheet on this machine: each request is recorded (file, subject,
// text, target) for the headless driver and the tests; which target apps
// count as installed is set per run. On the desktop the shared picture is
// opened with the desktop's file opener and the text goes to the clipboard,
// since there is no sheet to hand them to. The game shows a short notice of
// each share through `ShareToast`.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "api/share.h"

namespace sino {

class LocalShare : public ShareService {
 public:
  struct Desktop {
    std::function<bool(const std::string& path)> openFile;
    std::function<void(const std::string& text)> setClipboard;
  };

  // Without desktop hooks the requests are only recorded.
  explicit LocalShare(Desktop desktop = {});

  bool hasApp(const std::string& packageName, const std::string& activityClass) override;
  void open(const ShareRequest& request) override;

  // The desktop side, once there is a window.
  void setDesktop(Desktop desktop) { desktop_ = std::move(desktop); }
  // Apps that can receive shares, by package name.
  void setInstalled(const std::string& packageName, bool installed);
  const std::vector<ShareRequest>& requests() const { return requests_; }

 private:
  Desktop desktop_;
  std::set<std::string> installed_;
  std::vector<ShareRequest> requests_;
};

}  // namespace sino
