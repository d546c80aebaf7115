// The local share sheet: only installed apps receive shares; on the desktop
// each share opens its picture and puts its text on the clipboard.
#include "backends/local_services/local_share.h"

#include <gtest/gtest.h>

namespace sino {
namespace {

TEST(LocalShare, TheDesktopOpensThePictureAndTakesTheText) {
  std::vector<std::string> opened, clipboard;
  LocalShare sheet;
  EXPECT_FALSE(sheet.hasApp("com.whatsapp", "com.whatsapp.Main"));
  sheet.setInstalled("com.whatsapp", true);
  EXPECT_TRUE(sheet.hasApp("com.whatsapp", "com.whatsapp.Main"));
  sheet.open({{"/cache/shared img.png"}, "subject", "headless", ""});
  EXPECT_TRUE(opened.empty()) << "without a desktop the request is only recorded";
  sheet.setDesktop({[&](const std::string& p) {
                      opened.push_back(p);
                      return true;
                    },
                    [&](const std::string& t) { clipboard.push_back(t); }});
  sheet.open(
      {{"/cache/shared img.png"}, "subject", "Play!\nFree download:\nhttps://x.example", "com.whatsapp"});
  EXPECT_EQ(opened, std::vector<std::string>{"/cache/shared img.png"});
  EXPECT_EQ(clipboard, std::vector<std::string>{"Play!\nFree download:\nhttps://x.example"});
  ASSERT_EQ(sheet.requests().size(), 2u);
  EXPECT_EQ(sheet.requests()[1].target, "com.whatsapp");
}

}  // namespace
}  // namespace sino
