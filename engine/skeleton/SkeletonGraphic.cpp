/*
 * Plays animations on numbered tracks and finds the picture to draw. SetAnimation puts an entry on
 * a track, Update scales the frame time and passes it to Advance, which moves the clocks and
 * reports finished plays to listeners. CurrentFrame derives the sprite from those clocks, and
 * mainTexture loads it. Tracks hold raw pointers into data_, which has to outlive them.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetStore.h"

namespace engine {

namespace {
// Limits listener calls for each track in one Advance. A looping 0.5 second animation moved by 100
// seconds has ended 200 times: listeners hear 100 of these, and the rest are only added to the
// count.
constexpr int kMaxCompletionsPerStep = 100;  // a tiny duration after a long stall
}  // namespace

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  // Tracks point into the data they were started from.
  if (data != data_) tracks_.clear();
  data_ = std::move(data);
}

bool SkeletonGraphic::SetAnimation(int track, const std::string& name, bool loop, float mixDuration) {
  const SkeletonAnimation* anim = data_ ? data_->Find(name) : nullptr;
  if (!anim) {
    Log::Error("skeleton: no animation \"", name, "\"");
    return false;
  }
  Track t;
  t.animation = anim;
  t.loop = loop;
  t.mixDuration = mixDuration > 0 ? mixDuration : 0;
  // A fresh serial even for the same animation, so that an Advance in progress can tell that a
  // listener restarted the track.
  t.serial = ++nextSerial_;
  tracks_[track] = t;
  return true;
}

std::string SkeletonGraphic::CurrentAnimation(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? std::string() : it->second.animation->name;
}

float SkeletonGraphic::TrackTime(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? 0.0f : static_cast<float>(it->second.time);
}

float SkeletonGraphic::MixDuration(int track) const {
  auto it = tracks_.find(track);
  return it == tracks_.end() ? 0.0f : it->second.mixDuration;
}

std::string SkeletonGraphic::CurrentFrame() const {
  // The map is sorted by track number, so going backwards tries the highest track first.
  for (auto it = tracks_.rbegin(); it != tracks_.rend(); ++it) {
    const Track& t = it->second;
    const auto& frames = t.animation->frames;
    if (frames.empty()) continue;
    double d = t.animation->duration;
    if (d <= 0) return frames.back();
    double local = t.loop ? std::fmod(t.time, d) : std::min(t.time, d);
    // With 4 frames over 1 second, time 0.6 gives 2.4 and so frame 2. A finished single play gives
    // 4, which the next line brings down to 3.
    auto i = static_cast<size_t>(local / d * static_cast<double>(frames.size()));
    return frames[std::min(i, frames.size() - 1)];
  }
  return {};
}

int SkeletonGraphic::AddCompleteListener(CompleteListener fn) {
  listeners_.emplace_back(++nextListener_, std::move(fn));
  return nextListener_;
}

void SkeletonGraphic::RemoveCompleteListener(int id) {
  std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void SkeletonGraphic::Complete(int track, const std::string& animation) {
  // Because of the copy, a listener removed during this round is still called in it.
  auto listeners = listeners_;  // a listener may add or remove listeners
  for (auto& [id, fn] : listeners) fn(track, animation);
}

void SkeletonGraphic::Advance(float dt) {
  // The numbers are copied because listeners may change the map; a track number first used by a
  // listener waits for the next call.
  std::vector<int> ids;
  for (auto& [id, t] : tracks_) ids.push_back(id);
  for (int id : ids) {
    auto it = tracks_.find(id);
    if (it == tracks_.end()) continue;
    Track& t = it->second;
    uint64_t serial = t.serial;
    t.time += dt;
    double d = t.animation->duration;
    // Copied, as a listener may set new data and free the animation while its name is still being
    // passed on.
    std::string name = t.animation->name;
    // How many plays have ended by now: a single play ends once, a loop at every multiple.
    int64_t ended = d <= 0 ? (t.loop ? t.plays + 1 : 1)
                           : static_cast<int64_t>(std::floor(t.time / d + 1e-9));
    // At time 2.5 with duration 1, a loop has ended 2 plays and a single play 1. The small term
    // added above counts a play whose time falls just short of a multiple through rounding.
    if (!t.loop) ended = std::min<int64_t>(ended, 1);
    int fired = 0;
    while (fired < kMaxCompletionsPerStep) {
      auto now = tracks_.find(id);
      // A listener may have replaced or cleared the track.
      if (now == tracks_.end() || now->second.serial != serial || now->second.plays >= ended) break;
      // Raised before the listeners run, so an Advance called from one of them does not report the
      // same play again.
      ++now->second.plays;
      ++fired;
      Complete(id, name);
    }
    auto now = tracks_.find(id);
    if (now != tracks_.end() && now->second.serial == serial && now->second.plays < ended) now->second.plays = ended;
  }
}

void SkeletonGraphic::Update() { Advance(Time::deltaTime() * timeScale); }

std::shared_ptr<Texture> SkeletonGraphic::mainTexture() const {
  std::string frame = CurrentFrame();
  if (frame.empty() || !data_ || data_->folder.empty() || !App::HasCurrent()) return Texture::White();
  auto texture = App::Current().Service<AssetStore>().LoadTexture(data_->folder + "/" + frame);
  return texture ? texture : Texture::White();
}

std::unique_ptr<Component> SkeletonGraphic::Clone() const {
  // The copy shares data_, so the animation pointers in its copied tracks stay valid and it plays
  // on from the same times.
  auto copy = std::make_unique<SkeletonGraphic>(*this);
  copy->listeners_.clear();  // listeners belong to the original's owners
  return copy;
}

}  // namespace engine
