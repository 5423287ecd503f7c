#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Plays skeleton animations on a UI object: tracks of named animations, once or looping, in
// scaled time times its own time scale while the object is active. Draws the current frame's
// picture over its rect, or a flat quad in its colour when the frame has no picture.
class SkeletonGraphic : public Graphic {
 public:
  using CompleteListener = std::function<void(int track, const std::string& animation)>;

  float timeScale = 1;

  // New data clears every track.
  void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
  const SkeletonData* skeletonData() const { return data_.get(); }
  // Rebuilds the object from its data: every track is cleared.
  void Rebuild() { tracks_.clear(); }

  // Starts `name` on the track, replacing what played there. The mix time is kept for the
  // track: frame sprites change at once. False (nothing changes) for an unknown name.
  bool SetAnimation(int track, const std::string& name, bool loop, float mixDuration = 0);
  void ClearTrack(int track) { tracks_.erase(track); }

  // Empty when the track plays nothing.
  std::string CurrentAnimation(int track = 0) const;
  float TrackTime(int track = 0) const;
  float MixDuration(int track = 0) const;
  // Sprite of the highest track that has frames; empty when none has.
  std::string CurrentFrame() const;

  // Called when a play of an animation ends: once for a single play, at each loop for a looping one.
  int AddCompleteListener(CompleteListener fn);
  void RemoveCompleteListener(int id);

  // Moves every track by dt seconds (already scaled); the frame loop calls it through Update.
  void Advance(float dt);

  std::unique_ptr<Component> Clone() const override;
  // The current frame's picture from the asset store; the white pixel when there is none.
  std::shared_ptr<Texture> mainTexture() const override;

 protected:
  void Update() override;

 private:
  struct Track {
    const SkeletonAnimation* animation = nullptr;
    bool loop = false;
    float mixDuration = 0;
    double time = 0;
    int64_t plays = 0;  // completed plays
    uint64_t serial = 0;  // tells a replaced entry from the one a listener saw
  };
  std::shared_ptr<const SkeletonData> data_;
  std::map<int, Track> tracks_;
  std::vector<std::pair<int, CompleteListener>> listeners_;
  int nextListener_ = 0;
  uint64_t nextSerial_ = 0;

  void Complete(int track, const std::string& animation);
};

}  // namespace engine
