#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/image.h"
#include "engine/render/sprite_frames.h"

/// The little pictures of the dog fight's characters (Vevivu, the intro dog), drawn in code.
namespace cachorro_sprites {

/// One animation of a sheet.
struct Anim {
    const char* name;
    int frames;
    double fps;
    bool loop;
};

/// Draws frame `frame` of `anim` on a cleared image.
using Painter = std::function<void(eng::Image& image, std::string_view anim, int frame)>;

/// A sheet of `width` × `height` pictures with `anims`, each frame drawn by `paint`.
std::shared_ptr<eng::SpriteFrames> make_frames(int width, int height, const std::vector<Anim>& anims,
                                               const Painter& paint);
/// A standing sprite of `frames` under `parent`, its feet at the node, turned to the camera about y.
eng::AnimatedSprite3D* add_sprite(eng::Node3D& parent, const char* name, std::string_view frames_path,
                                  float pixel_size);

/// Returns when `sprite`'s animation completes its cycle: it starts over or, not looping, ends.
eng::Coro<> next_cycle(eng::AnimatedSprite3D& sprite);

}  // namespace cachorro_sprites
