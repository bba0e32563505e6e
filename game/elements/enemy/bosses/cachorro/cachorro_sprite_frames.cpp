/*
 * Makes sprite sheets in memory by having a painter fill a new image for each frame, stands a
 * sprite with such a sheet under a node, and lets a coroutine wait for one cycle of its animation.
 */
#include "game/elements/enemy/bosses/cachorro/cachorro_sprite_frames.h"

#include <utility>

#include "engine/render/image_texture.h"
#include "engine/scene/resource_loader.h"
#include "game/systems/utils/await_utils.h"

namespace cachorro_sprites {

std::shared_ptr<eng::SpriteFrames> make_frames(int width, int height, const std::vector<Anim>& anims,
                                               const Painter& paint) {
    auto sheet = std::make_shared<eng::SpriteFrames>();
    // Taken out so that the sheet holds just the animations of `anims`.
    sheet->remove_animation("default");
    for (const Anim& anim : anims) {
        sheet->add_animation(anim.name);
        sheet->set_animation_speed(anim.name, anim.fps);
        sheet->set_animation_loop(anim.name, anim.loop);
        for (int i = 0; i < anim.frames; ++i) {
            auto image = eng::Image::create(width, height);
            paint(*image, anim.name, i);
            sheet->add_frame(anim.name, eng::ImageTexture::create_from_image(image));
        }
    }
    return sheet;
}

eng::AnimatedSprite3D* add_sprite(eng::Node3D& parent, const char* name, std::string_view frames_path,
                                  float pixel_size) {
    auto frames = eng::load<eng::SpriteFrames>(frames_path);
    auto* sprite = parent.add_new<eng::AnimatedSprite3D>(name);
    sprite->set_sprite_frames(frames);
    sprite->set_pixel_size(pixel_size);
    sprite->set_centered(false);
    if (frames && frames->has_animation("idle")) {
        const auto first = frames->get_frame_texture("idle", 0);
        // With centring off the picture would hang to one side of the node: a 32 pixel wide "idle"
        // frame is moved by -16. A sheet without "idle" keeps the offset as it is.
        if (first) sprite->set_offset(eng::Vector2(-float(first->get_width()) / 2.0f, 0.0f));
    }
    sprite->set_billboard_mode(eng::Material::BillboardMode::FixedY);
    return sprite;
}

eng::Coro<> next_cycle(eng::AnimatedSprite3D& sprite) {
    std::vector<eng::SignalRef> cycle;
    // A looping animation only signals a loop and a non-looping one only its end, so waiting for
    // one of them alone could hang.
    cycle.emplace_back(sprite.animation_looped);
    cycle.emplace_back(sprite.animation_finished);
    co_await AwaitUtils::any(std::move(cycle));
}

}  // namespace cachorro_sprites
