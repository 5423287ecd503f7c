/*
 * Steps through spriteFrames in Update, forwards or backwards, and puts the current frame on the
 * object's Image. Play and PlayReverse only set the direction and isPlaying and keep the current
 * frame, so a one-shot that has run to its last frame needs Rewind to play again.
 */
#include "core/ui/UGUISpriteAnimation.h"

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

std::unique_ptr<engine::Component> UGUISpriteAnimation::Clone() const {
  auto copy = std::make_unique<UGUISpriteAnimation>(*this);
  copy->_imageSource = nullptr;  // found again on the copy's object
  return copy;
}

void UGUISpriteAnimation::Awake() { _imageSource = gameObject()->GetComponent<engine::Image>(); }

void UGUISpriteAnimation::Start() {
  if (autoPlay) Play();
  else isPlaying = false;
}

void UGUISpriteAnimation::Play() {
  isPlaying = true;
  foward = true;
}

void UGUISpriteAnimation::PlayReverse() {
  isPlaying = true;
  foward = false;
}

void UGUISpriteAnimation::Stop() {
  _mCurFrame = 0;
  SetSprite(0);
  isPlaying = false;
}

void UGUISpriteAnimation::Rewind() {
  _mCurFrame = 0;
  SetSprite(0);
  Play();
}

void UGUISpriteAnimation::SetSprite(int index) {
  // A bad index or a null frame leaves the picture already shown.
  if (!_imageSource || index < 0 || index >= FrameCount() || !spriteFrames[index]) return;
  _imageSource->SetSprite(spriteFrames[index]);
}

void UGUISpriteAnimation::Update() {
  if (!isPlaying || spriteFrames.empty()) return;
  _mDelta += engine::Time::deltaTime();
  // At most one frame is stepped per Update and surplus time is dropped; fps 5 needs more than 0.2
  // s per step.
  if (_mDelta <= 1 / fps) return;
  _mDelta = 0;
  _mCurFrame += foward ? 1 : -1;
  if (_mCurFrame >= FrameCount()) {
    if (loop) {
      _mCurFrame = 0;
    } else {
      // Undoes the step past the end, so the last frame stays current and nothing is redrawn.
      _mCurFrame = FrameCount() - 1;
      isPlaying = false;
      return;
    }
  } else if (_mCurFrame < 0) {
    if (loop) {
      _mCurFrame = FrameCount() - 1;
    } else {
      _mCurFrame = 0;
      isPlaying = false;
      return;
    }
  }
  SetSprite(_mCurFrame);
}

}  // namespace Veltric
