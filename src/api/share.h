// The native share sheet: a file, a subject and a text, optionally aimed at one app.
#pragma once

#include <string>
#include <vector>

namespace sino {

struct ShareRequest {
  std::vector<std::string> files;
  std::string subject;
  std::string text;
  std::string target;  // a package name, or empty for every app
};

class ShareService {
 public:
  virtual ~ShareService() = default;
  // Whether the app with that package (and entry class) can receive shares.
  virtual bool hasApp(const std::string& packageName, const std::string& activityClass) = 0;
  // Opens the sheet; returns at once.
  virtual void open(const ShareRequest& request) = 0;
};

}  // namespace sino
