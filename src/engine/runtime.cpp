#include "engine/runtime.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "api/system.h"

namespace sino {

namespace {
// Half a microsecond of slack, so that a delay of exactly N frames is not
// pushed to the next frame by rounding.
constexpr double kTimeSlack = 5e-7;
}  // namespace

Runtime::Runtime(const Registry& registry) : registry_(registry) {
  services_ = &ownServices_;
  root_ = makeObject("");
  root_->isSceneRoot_ = true;
  root_->refreshShownInTree();
  templates_ = makeObject("#templates");
  templates_->shown_ = false;
  templates_->isTemplatesRoot_ = true;
}

Runtime::~Runtime() {
  // Every behaviour hears onDestroyed, so singletons let go of themselves.
  auto roots = root_->children_;
  for (auto& r : roots) destroyNow(r.get());
  auto templates = templates_->children_;
  for (auto& t : templates) destroyNow(t.get());
  // Routine frames go before the behaviours they belong to.
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  graveyard_.clear();
}

// ---------------------------------------------------------------- hooks

void Runtime::runHooks(Component& c) {
  if (c.destroyed()) return;
  SceneObject* o = c.object();
  if (!o || !o->shownInTree()) {
    if (c.enabledCalled_) {
      c.enabledCalled_ = false;
      c.onDisabled();
    }
    return;
  }
  if (!c.awoken_) {
    c.awoken_ = true;
    c.onCreated();
    if (c.destroyed() || !o->shownInTree()) return;
  }
  bool shouldRun = c.enabled_;
  if (shouldRun && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.onEnabled();
  } else if (!shouldRun && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisabled();
  }
}

void Runtime::refreshComponent(Component& c) {
  if (loading_) return;
  runHooks(c);
}

void Runtime::refreshActivation(SceneObject& subtree) {
  if (loading_) return;
  for (auto& c : componentsIn(subtree)) runHooks(*c);
}

void Runtime::finishLoading() {
  loading_ = false;
  // Hooks run in creation order for everything that is active.
  for (std::size_t i = 0; i < all_.size(); ++i)
    if (auto c = all_[i].handle.lock()) runHooks(*c);
}

// ---------------------------------------------------------------- scenes

void Runtime::setSceneLoader(SceneLoader loader, std::vector<std::string> buildOrder) {
  sceneLoader_ = std::move(loader);
  buildOrder_ = std::move(buildOrder);
}

void Runtime::loadScene(std::string name) {
  // A name the build does not list would leave an empty scene behind: it is
  // reported and the current scene stays.
  if (!buildOrder_.empty() && std::find(buildOrder_.begin(), buildOrder_.end(), name) == buildOrder_.end()) {
    logError("loadScene: the build has no scene \"" + name + "\"; the current scene stays");
    return;
  }
  pendingScene_ = std::move(name);
  scenePending_ = true;
}

void Runtime::loadSceneAt(int position) {
  if (position < 0 || position >= static_cast<int>(buildOrder_.size())) {
    reportFault("loadSceneAt: no scene at position " + std::to_string(position));
    return;
  }
  loadScene(buildOrder_[position]);
}

void Runtime::loadPendingScene() {
  if (!scenePending_) return;
  scenePending_ = false;
  if (!sceneLoader_) {
    reportFault("loadScene: no scene loader");
    return;
  }
  auto roots = root_->children_;
  for (auto& r : roots)
    if (!r->persistent_) destroyNow(r.get());
  std::string name = pendingScene_;
  if (!sceneLoader_(name)) reportFault("loadScene: scene \"" + name + "\" could not be loaded");
}

// ---------------------------------------------------------------- the frame

void Runtime::post(std::function<void()> work) {
  std::function<void()> wake;
  {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(work));
    wake = wakeOnPost_;
  }
  if (wake) wake();
}

void Runtime::setWakeOnPost(std::function<void()> wake) {
  std::lock_guard lock(postedMutex_);
  wakeOnPost_ = std::move(wake);
}

double Runtime::secondsUntilDue() {
  {
    std::lock_guard lock(postedMutex_);
    if (!posted_.empty()) return 0;
  }
  if (!destroyQueue_.empty() || !destroyComponentQueue_.empty() || scenePending_) return 0;
  for (const FrameSystem& s : systems_)
    if (!s.busy || s.busy()) return 0;
  if (!joining_.empty() || leftRunning_ > 0) settleRunning();
  for (Component* c : running_)
    if (c->listed_) return 0;
  double due = std::numeric_limits<double>::infinity();
  for (const Delayed& d : delayed_)
    if (d.target) due = std::min(due, d.due - time_);
  for (const RoutineEntry& r : routines_) {
    if (!r.handle || !r.owner) continue;
    const RoutineWait& w = r.handle.promise().wait;
    if (w.kind != RoutineWait::Kind::Seconds || !w.stamped) return 0;
    due = std::min(due, w.resumeAt - time_);
  }
  return std::max(0.0, due);
}

void Runtime::drainPosted() {
  std::vector<std::function<void()>> work;
  {
    std::lock_guard lock(postedMutex_);
    work.swap(posted_);
  }
  for (auto& w : work) w();
}

void Runtime::step(double dt) {
  time_ += dt;
  ++frame_;
  drainPosted();

  // Only the listed components are visited; those made during this step
  // wait for the next frame.
  std::uint64_t limit = nextOrder_;
  if (startsPending_ > 0) {
    startsPending_ = 0;
    visitRunning(limit, [this](Component& c) {
      if (c.started_) return;
      c.started_ = true;
      c.beforeFirstFrame();
      updateRunning(c);  // one with no per-frame hook leaves the list
    });
  }
  float seconds = static_cast<float>(dt);
  visitRunning(limit, [seconds](Component& c) {
    if (c.started_) c.eachFrame(seconds);
  });
  runDelayed();
  resumeRoutines(false);
  for (auto& s : systems_) s.run(dt);
}

void Runtime::updateRunning(Component& c) {
  if (c.order_ == 0) return;  // not registered yet: a copy being made
  // Listed while it runs and has work in a frame: its own per-frame hook,
  // or a first-frame hook not yet called.
  const ClassInfo* info = c.class_;
  bool work = !info || info->hasEachFrame || (info->hasBeforeFirstFrame && !c.started_);
  bool runs = work && c.runsEachFrame();
  if (runs == c.listed_) return;
  c.listed_ = runs;
  if (!runs) {
    ++leftRunning_;
    return;
  }
  if (!c.started_) ++startsPending_;
  if (!c.queued_) {
    c.queued_ = true;
    joining_.push_back(&c);
  }
}

void Runtime::settleRunning() {
  auto byOrder = [](const Component* a, const Component* b) { return a->order_ < b->order_; };
  std::sort(joining_.begin(), joining_.end(), byOrder);
  mergeBuffer_.clear();
  mergeBuffer_.reserve(running_.size() + joining_.size());
  auto keep = [this](Component* c) {
    if (c->listed_)
      mergeBuffer_.push_back(c);
    else
      c->queued_ = false;
  };
  std::size_t i = 0, j = 0;
  while (i < running_.size() || j < joining_.size()) {
    if (j == joining_.size() || (i < running_.size() && byOrder(running_[i], joining_[j])))
      keep(running_[i++]);
    else
      keep(joining_[j++]);
  }
  running_.swap(mergeBuffer_);
  joining_.clear();
  leftRunning_ = 0;
  ++runningVersion_;
}

template <class Call>
void Runtime::visitRunning(std::uint64_t limit, Call call) {
  if (!joining_.empty() || leftRunning_ > 0) settleRunning();
  std::uint64_t version = runningVersion_;
  std::uint64_t last = 0;  // the order of the last component visited
  std::size_t i = 0;
  for (;;) {
    // A call may have listed others: merge them, and go on after the last
    // one visited.
    if (!joining_.empty()) settleRunning();
    if (version != runningVersion_) {
      version = runningVersion_;
      i = static_cast<std::size_t>(
          std::upper_bound(running_.begin(), running_.end(), last,
                           [](std::uint64_t order, const Component* c) { return order < c->order_; }) -
          running_.begin());
    }
    if (i >= running_.size()) break;
    Component* c = running_[i++];
    if (c->order_ >= limit) break;
    last = c->order_;
    if (c->listed_) call(*c);
  }
}

std::vector<Component*> Runtime::runningComponents() {
  settleRunning();
  return running_;
}

void Runtime::endFrame() {
  resumeRoutines(true);
  auto queue = std::move(destroyQueue_);
  destroyQueue_.clear();
  for (auto& r : queue)
    if (r) destroyNow(r.get());
  auto cqueue = std::move(destroyComponentQueue_);
  destroyComponentQueue_.clear();
  for (auto& r : cqueue)
    if (r) destroyNow(r.get());
  loadPendingScene();
  collectGarbage();
}

void Runtime::collectGarbage() {
  // Routines of destroyed behaviours go first, while what their frames may
  // still refer to lives.
  for (auto& r : routines_)
    if (!r.owner && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(routines_, [](auto& r) { return !r.handle; });
  std::erase_if(delayed_, [](auto& d) { return !d.target; });
  if (graveyard_.empty()) return;  // nothing was destroyed
  // The list lets go of destroyed components before they are released.
  settleRunning();
  graveyard_.clear();
  std::size_t before = all_.size();
  std::erase_if(all_, [](const Registered& r) { return !r.alive() || r.raw->destroyed(); });
  if (all_.size() != before) ++componentsVersion_;
}

// ---------------------------------------------------------------- scheduling

void Runtime::callLater(Component& target, std::string_view operation, float seconds) {
  const ClassInfo* info = target.classInfo();
  const OpInfo* op = info ? info->op(operation) : nullptr;
  if (!op || op->arg != ArgKind::None) {
    reportFault("callLater: " + (info ? info->name : std::string("an unregistered class")) +
                " has no operation without arguments named \"" + std::string(operation) + "\"");
    return;
  }
  delayed_.push_back({&target, op, time_ + std::max(0.0f, seconds), delayedSeq_++, frame_});
}

void Runtime::runDelayed() {
  std::vector<Delayed> due;
  for (auto it = delayed_.begin(); it != delayed_.end();) {
    if (!it->target) {
      it = delayed_.erase(it);
    } else if (it->scheduledFrame < frame_ && it->due <= time_ + kTimeSlack) {
      due.push_back(*it);
      it = delayed_.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(due.begin(), due.end(),
            [](auto& a, auto& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
  for (auto& d : due) {
    Component* c = d.target.get();
    if (!c) continue;
    d.op->call(c, Arg{});
  }
}

void Runtime::startRoutine(Component& owner, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  routines_.push_back({&owner, h});
  resumeRoutine(h);
}

void Runtime::resumeRoutine(Routine::Handle h) {
  runningRoutines_.push_back(h);
  h.resume();
  runningRoutines_.pop_back();
  // The wait it yielded on counts from now, on this scene's clock.
  if (!h.done()) {
    RoutineWait& w = h.promise().wait;
    if (!w.stamped) {
      w.stamped = true;
      w.resumeAt = time_ + w.seconds;
      w.afterFrame = frame_;
    }
  }
  // routines_ may have grown while it ran; find it again by handle.
  for (auto& r : routines_)
    if (r.handle == h && (r.stopped || h.done())) {
      h.destroy();
      r.handle = {};
    }
}

void Runtime::stopRoutines(Component& owner) {
  for (auto& r : routines_)
    if (r.owner.get() == &owner && r.handle) {
      // A routine that stops itself (or the one that called into this code)
      // is still running: its frame goes once it yields.
      if (r.stopped ||
          std::find(runningRoutines_.begin(), runningRoutines_.end(), r.handle) != runningRoutines_.end()) {
        r.stopped = true;
        continue;
      }
      r.handle.destroy();
      r.handle = {};
    }
}

bool Runtime::ready(RoutineWait& w, bool afterDrawing) const {
  switch (w.kind) {
    case RoutineWait::Kind::None:
      return !afterDrawing;
    case RoutineWait::Kind::Seconds:
      return !afterDrawing && w.resumeAt <= time_ + kTimeSlack;
    case RoutineWait::Kind::NextFrame:
      return !afterDrawing && frame_ > w.afterFrame;
    case RoutineWait::Kind::AfterDrawing:
      return afterDrawing;
    case RoutineWait::Kind::Until:
      return !afterDrawing && frame_ > w.afterFrame && w.ready && w.ready();
  }
  return false;
}

void Runtime::resumeRoutines(bool endOfFrame) {
  std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Routine::Handle h = routines_[i].handle;
    if (!h) continue;
    if (!routines_[i].owner) {
      h.destroy();
      routines_[i].handle = {};
      continue;
    }
    auto& w = h.promise().wait;
    if (!ready(w, endOfFrame)) continue;
    w = {};
    resumeRoutine(h);
  }
  std::erase_if(routines_, [](auto& r) { return !r.handle; });
}

}  // namespace sino
