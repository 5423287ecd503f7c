#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace Veltric {

// Frame-by-frame sprite animation on the image of its object.
class UGUISpriteAnimation : public engine::Component {
 public:
  float fps = 5;
  std::vector<std::shared_ptr<engine::Sprite>> spriteFrames;
  bool isPlaying = false;
  bool foward = true;  // frames run upwards
  bool autoPlay = false;
  bool loop = false;

  int FrameCount() const { return static_cast<int>(spriteFrames.size()); }
  int currentFrame() const { return _mCurFrame; }

  void Play();
  void PlayReverse();
  void Pause() { isPlaying = false; }
  void Resume() { isPlaying = true; }
  void Stop();
  void Rewind();

  std::unique_ptr<engine::Component> Clone() const override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Ref<engine::Image> _imageSource;  // the image can be removed while this plays on
  int _mCurFrame = 0;
  float _mDelta = 0;

  void SetSprite(int index);
};

}  // namespace Veltric
