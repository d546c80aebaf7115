// The list of remote keys the service keeps (RemoteConfigMain::keysRead)
// against what RemoteConfigMain asks the service for: a key it reads or
// gives a default that is missing from the list would be dropped from
// every fetched document, silently leaving its fallback in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "api/remote_config.h"
#include "services/RemoteConfigMain.h"
#include "support/scene_fixture.h"

namespace sino {
namespace {

// A service whose every operation is done at once; it notes every key asked for.
class RecordingRemoteConfig : public RemoteConfigService {
 public:
  std::shared_ptr<AsyncResult<ServiceCheck>> checkDependencies() override {
    auto op = std::make_shared<AsyncResult<ServiceCheck>>();
    op->value = ServiceCheck::Available;
    op->state = AsyncOp::State::Completed;
    return op;
  }
  std::shared_ptr<AsyncOp> setDefaults(const std::vector<std::pair<std::string, RemoteDefault>>& d) override {
    for (auto& [key, value] : d) keys.insert(key);
    return done();
  }
  std::shared_ptr<AsyncOp> fetch(double) override { return done(); }
  std::shared_ptr<AsyncOp> activate() override { return done(); }
  std::string value(const std::string& key) const override {
    keys.insert(key);
    return "";
  }
  LastFetch lastFetch() const override { return {LastFetch::Status::Success}; }

  mutable std::set<std::string> keys;

 private:
  static std::shared_ptr<AsyncOp> done() {
    auto op = std::make_shared<AsyncOp>();
    op->state = AsyncOp::State::Completed;
    return op;
  }
};

class RemoteKeysReadTest : public testing_support::SceneFixture {
 protected:
  RemoteKeysReadTest() {
    services_.withRemoteConfig(remote_);
    useServices();
  }
  // The scene goes before the service it was handed.
  ~RemoteKeysReadTest() override { runtime_.reset(); }
  RecordingRemoteConfig remote_;
};

TEST_F(RemoteKeysReadTest, EveryKeyRemoteConfigMainAsksForIsKept) {
  writeLayout(
      "main.json",
      R"({ "objects": [ { "name": "Remote", "components": [ { "class": "RemoteConfigMain" } ] } ] })");
  load();
  frames(10);
  ASSERT_TRUE(RemoteConfigMain::instance);
  EXPECT_TRUE(RemoteConfigMain::instance->updateValues) << "the start ran to its end";
  RemoteConfigMain::instance->DisplayData();

  const std::vector<std::string>& list = RemoteConfigMain::keysRead();
  std::set<std::string> kept(list.begin(), list.end());
  EXPECT_EQ(kept.size(), list.size()) << "no key twice";
  EXPECT_EQ(remote_.keys, kept);
}

}  // namespace
}  // namespace sino
