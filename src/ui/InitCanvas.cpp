/*
 * Animates a popup's objects in two layers: eachFrame counts frames and starts a routine for one
 * object at a time, and each routine then drives its object's scale until done. onEnabled has to
 * come first, as it fills finalArray and finalScales_, which eachFrame walks with the shared
 * `index`: upwards while isOpening, downwards after Salida, so the last object to enter is the
 * first to leave. OpenWindow just stores a window, which an exit routine shows late in the
 * countdown.
 */
#include "ui/InitCanvas.h"

#include <algorithm>
#include <cmath>

#include "api/describe.h"
#include "api/system.h"

namespace sino {

namespace {

constexpr Vec3 kUnit{1, 1, 1};

Vec3 operator*(Vec3 v, float k) {
  return {v.x * k, v.y * k, v.z * k};
}
Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
float length(Vec3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
// Equal for the purpose of an animation: closer than 0.00001.
bool near(Vec3 a, Vec3 b) {
  return length(a - b) < 0.00001f;
}

// Moves `from` in a straight line towards `to` by at most `step`, landing
// exactly on it when it is within reach.
Vec3 moveTowards(Vec3 from, Vec3 to, float step) {
  Vec3 d = to - from;
  float dist = length(d);
  // With a negative step the first test misses a distance of 0, and the division below would be by
  // zero.
  if (dist <= step || dist == 0) return to;
  return from + d * (step / dist);
}

}  // namespace

// Moves `previous` up to now, so each call returns just the time since the routine's last step.
// Each routine keeps its own `previous`.
float InitCanvas::stepTime(double& previous) const {
  double now = scene().time();
  float dt = static_cast<float>(now - previous);
  previous = now;
  return dt;
}

// The first call for an object records its current scale, so it must come before onEnabled sets
// that scale to zero. Later calls return the record, whatever the scale is by then.
Vec3 InitCanvas::restingScale(SceneObject* o) {
  for (auto& [known, scale] : resting_)
    if (known == o) return scale;
  resting_.emplace_back(o, o->transform.scale);
  return o->transform.scale;
}

void InitCanvas::onEnabled() {
  // A showing may interrupt the last one's entrance or exit: its routines
  // stop, and everything it left shrunk gets its resting scale back, so
  // that a button hidden this time is not left invisible for later.
  stopRoutines();
  // Entries whose object is gone are dropped first, because the next loop dereferences the rest.
  std::erase_if(resting_, [](auto& r) { return !r.first; });
  for (auto& [o, scale] : resting_) o->transform.scale = scale;

  ButtonToEnter.clear();
  ImageToEnter.clear();
  objetos.clear();
  initScales.clear();
  index = 0;
  timeIndex = 0;
  isOpening = true;

  std::vector<SceneObject*> found;
  if (useImage) {
    for (Image* img : object()->allBelow<Image>()) {
      ImageToEnter.emplace_back(img);
      found.push_back(img->object());
    }
  } else {
    for (Button* b : object()->allBelow<Button>()) {
      ButtonToEnter.emplace_back(b);
      found.push_back(b->object());
    }
  }
  for (SceneObject* o : found) {
    if (std::find(objetos.begin(), objetos.end(), o) != objetos.end()) continue;  // two images on one object
    objetos.emplace_back(o);
    initScales.push_back(restingScale(o));
    o->transform.scale = {0, 0, 0};
  }

  finalArray = objetos;
  finalScales_ = initScales;
  // Shuffles from the back, swapping place k with a place r from 0 to k. Both arrays get the same
  // swaps, so each object keeps its own resting scale.
  if (ramdom)
    for (int k = static_cast<int>(finalArray.size()) - 1; k >= 0; --k) {
      int r = scene().services().system().randomInt(0, k + 1);
      std::swap(finalArray[k], finalArray[r]);
      std::swap(finalScales_[k], finalScales_[r]);
    }
}

void InitCanvas::eachFrame(float dt) {
  // Stored before any routine starts: a routine sets its clock back by this much, so its first
  // step covers a frame instead of no time.
  lastDt_ = dt;
  const auto count = static_cast<std::int32_t>(finalArray.size());
  if (isOpening) {
    if (index < count) {
      timeIndex += 1;
      // The count goes up by 1 before the test, so any spacing up to 1, such as 0.2, starts an
      // object each frame.
      if (timeIndex >= timeBetweenObject) {
        startRoutine(SetUpScale(finalArray[index], finalScales_[index]));
        timeIndex = 0;
        ++index;
      }
    }
  } else if (index >= 0) {
    timeIndex += 1;
    // With a spacing of 10 and three objects, index 2 starts on the tenth counted frame, then 1
    // and 0 ten frames apart; index then rests at -1.
    if (timeIndex >= timeBetweenObjectOnExit) {
      // An index past the objects (the layout set it) starts nothing but still counts down.
      if (index < count) startRoutine(Dissapear(finalArray[index], finalScales_[index]));
      timeIndex = 0;
      --index;
    }
  }
  if (test) {
    test = false;
    Salida();
  }
}

// Speed applies to the length of the x, y, z scale together: from 0 to 1.1 on three axes is about
// 1.91 units, so 0.95 seconds at speed 2. The dip and the settling run at half speed.
Routine InitCanvas::SetUpScale(Ref<SceneObject> o, Vec3 s) {
  double previous = scene().time() - lastDt_;
  const struct {
    Vec3 target;
    float speed;
  } stages[] = {{s * 1.1f, 1.0f}, {s * 0.9f, 0.5f}, {s, 0.5f}};
  for (const auto& stage : stages) {
    while (o && !near(o->transform.scale, stage.target)) {
      float dt = stepTime(previous);
      o->transform.scale = moveTowards(o->transform.scale, stage.target, dt * scaleVelocity * stage.speed);
      co_await nextFrame{};
    }
  }
}

Routine InitCanvas::Dissapear(Ref<SceneObject> o, Vec3 s) {
  double previous = scene().time() - lastDt_;
  for (Vec3 target : {s * 1.1f, Vec3{0, 0, 0}}) {
    while (o && !near(o->transform.scale, target)) {
      float dt = stepTime(previous);
      o->transform.scale = moveTowards(o->transform.scale, target, dt * scaleVelocityOnExit);
      co_await nextFrame{};
    }
  }
  if (!o) co_return;
  if (SceneObject* w = windowToOpen.get(); w && index <= 0) {
    // Several exits can end with index at 0 or below; emptying the reference lets just the first
    // of them show the window.
    windowToOpen.reset();
    w->show();
  }
}

Routine InitCanvas::Bounce(Ref<SceneObject> g) {
  double previous = scene().time() - lastDt_;
  const float unit = length(kUnit);
  // The target of 0.85 lies below the limit of 0.9, so the easing crosses it and the loop ends
  // instead of creeping towards it.
  while (g && length(g->transform.scale) >= 0.9f * unit) {
    // The cap keeps a frame longer than 0.1 seconds from overshooting the target.
    float t = std::min(1.0f, stepTime(previous) * 10);
    Vec3& s = g->transform.scale;
    s = s + (kUnit * 0.85f - s) * t;
    co_await nextFrame{};
  }
  if (!g) co_return;
  Salida();
  // The target of 1.1 is likewise past the limit, so this loop ends once the object is larger than
  // scale 1.
  while (g && length(g->transform.scale) <= unit) {
    g->transform.scale = moveTowards(g->transform.scale, kUnit * 1.1f, stepTime(previous) * 10);
    log("here");
    co_await nextFrame{};
  }
}

void InitCanvas::ResetScene() {
  for (auto& o : finalArray)
    if (o) o->transform.scale = {0, 0, 0};
  index = 0;
  timeIndex = 0;
}

void InitCanvas::Salida() {
  isOpening = false;
  index = static_cast<std::int32_t>(finalArray.size()) - 1;
}

void InitCanvas::OpenWindow(SceneObject* window) {
  windowToOpen = window;
}

void InitCanvas::StartAnimation(SceneObject* pressed) {
  if (pressed) startRoutine(Bounce(pressed));
}

void InitCanvas::describe(Describe<InitCanvas>& d) {
  d.field<&InitCanvas::useImage>("useImage")
      .field<&InitCanvas::ramdom>("ramdom")
      .field<&InitCanvas::ButtonToEnter>("ButtonToEnter")
      .field<&InitCanvas::ImageToEnter>("ImageToEnter")
      .field<&InitCanvas::timeBetweenObject>("timeBetweenObject")
      .field<&InitCanvas::timeIndex>("timeIndex")
      .field<&InitCanvas::scaleVelocity>("scaleVelocity")
      .field<&InitCanvas::objetos>("objetos")
      .field<&InitCanvas::finalArray>("finalArray")
      .field<&InitCanvas::scaleVelocityOnExit>("scaleVelocityOnExit")
      .field<&InitCanvas::timeBetweenObjectOnExit>("timeBetweenObjectOnExit")
      .field<&InitCanvas::initScales>("initScales")
      .field<&InitCanvas::index>("index")
      .field<&InitCanvas::isOpening>("isOpening")
      .field<&InitCanvas::test>("test")
      .field<&InitCanvas::windowToOpen>("windowToOpen")
      .op<&InitCanvas::ResetScene>("ResetScene")
      .op<&InitCanvas::Salida>("Salida")
      .op<&InitCanvas::OpenWindow>("OpenWindow")
      .op<&InitCanvas::StartAnimation>("StartAnimation");
}

}  // namespace sino
