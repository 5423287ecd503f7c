#pragma once

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/scene/Math.h"
#include "engine/scene/Scene.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/DrawListBuilder.h"

namespace engine {

class GameObject;

// The canvas: the root object "UIRoot" with the layers "UIRoot/Common" and "UIRoot/Pop".
// Layouts are made for a 1920x1080 reference screen; the root scales them to fit the window
// (uniformly, the whole reference area visible) and centres them. World space is window pixels.
// Once per frame (end of frame, headless too) it lays out and builds the DrawList, keeping
// what did not change since the last frame.
class UiRoot : public AppService {
 public:
  static constexpr float kReferenceWidth = 1920;
  static constexpr float kReferenceHeight = 1080;

  explicit UiRoot(App& app);
  ~UiRoot() override;

  // The window's size in pixels; the renderer calls this at start and on every resize.
  void SetScreenSize(Vec2 pixels);
  Vec2 screenSize() const { return screen_; }
  float scaleFactor() const { return scale_; }

  GameObject* root() const;
  GameObject* common() const;
  GameObject* pop() const;

  // Draws a one-line label on top of everything for this frame only (debug readouts); call it
  // every frame it should show. rect is in canvas pixels, origin bottom-left.
  void OverlayLabel(Rect rect, const std::string& text, int fontSize, Color color = {1, 1, 1, 1});

  // The last frame's draw list; the renderer draws it in the render phase.
  const DrawList& drawList() const { return builder_.list(); }
  // Meshes the last rebuild made (kept ones are not counted).
  size_t meshesBuilt() const { return builder_.meshesBuilt(); }
  // Applies layouts and rebuilds the draw list now (the frame loop does it at the end of frame).
  void Rebuild();

 private:
  struct Overlay {
    Rect rect;
    std::string text;
    int fontSize;
    Color color;
  };
  App& app_;
  Vec2 screen_{kReferenceWidth, kReferenceHeight};
  float scale_ = 1;
  int systemId_ = 0;
  DrawListBuilder builder_;
  std::vector<Overlay> overlays_;
  Scene overlayScene_;  // labels of the overlay, outside the game's scene
  std::vector<GameObject*> overlayObjects_;

  GameObject* EnsureRoot();
  void ApplyScale();
  void PlaceOverlays();
};

}  // namespace engine
