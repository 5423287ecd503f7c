#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite, tinted. Without a sprite it draws a flat quad in its colour (also the placeholder
// for a sprite the atlas lacks). Filled images show a share of the sprite.
class Image : public Graphic {
 public:
  enum class Type { Simple, Filled };
  // Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial360 0 bottom, 1 right, 2 top, 3 left.
  enum class FillMethod { Horizontal, Vertical, Radial360 };

  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  // Loads "Atlas/<atlas>" sprite <name> from the asset store; a missing one leaves no sprite.
  void SetSprite(const std::string& atlas, const std::string& name);
  // The rect takes the sprite's pixel size.
  void SetNativeSize();

  std::shared_ptr<Texture> mainTexture() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
  bool MeshSourceChanged() override;

 protected:
  void OnPopulateMesh(std::vector<UIVertex>& quads) override;

 private:
  struct Source {
    const Sprite* sprite;
    Type type;
    FillMethod fillMethod;
    int fillOrigin;
    float fillAmount;
    bool fillClockwise;
    bool operator==(const Source&) const = default;
  };
  std::shared_ptr<Sprite> sprite_;
  MeshSource<Source> source_;
  std::shared_ptr<Sprite> sourceSprite_;  // held, so no other sprite can come at its address
  void AddRadial(std::vector<UIVertex>& quads, Rect pos, Rect uv, Color c) const;
};

// A whole texture (backgrounds, downloaded pictures) with a uv rectangle.
class RawImage : public Graphic {
 public:
  std::shared_ptr<Texture> texture;
  Rect uvRect{0, 0, 1, 1};

  void SetNativeSize();
  std::shared_ptr<Texture> mainTexture() const override { return texture ? texture : Texture::White(); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RawImage>(*this); }
  bool MeshSourceChanged() override;

 protected:
  void OnPopulateMesh(std::vector<UIVertex>& quads) override;

 private:
  struct Source {
    const Texture* texture;
    Rect uvRect;
    bool operator==(const Source&) const = default;
  };
  MeshSource<Source> source_;
  std::shared_ptr<Texture> sourceTexture_;  // held, so no other texture can come at its address
};

}  // namespace engine
