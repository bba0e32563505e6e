#pragma once

#include <memory>

#include "engine/render/sprite_base_3d.h"

namespace eng {

/// A sprite showing one texture.
class Sprite3D : public Clones<Sprite3D, SpriteBase3D> {
public:
    Sprite3D() = default;
    /// A sprite of `texture`.
    explicit Sprite3D(std::shared_ptr<Texture2D> texture) : _texture(std::move(texture)) {}
    Sprite3D(const Sprite3D& other) : Clones(other), _texture(other._texture) {}

    /// The `texture` setting.
    const std::shared_ptr<Texture2D>& get_texture() const { return _texture; }
    /// Sets `texture`.
    void set_texture(std::shared_ptr<Texture2D> texture) { _texture = std::move(texture); }

    // See SpriteBase3D::get_current_texture
    std::shared_ptr<Texture2D> get_current_texture() const override { return _texture; }

private:
    std::shared_ptr<Texture2D> _texture;
};

}  // namespace eng
