/*
 * Paints a small pixel figure from filled rectangles, one texture for each pose, and gathers the
 * poses into named animations. make_frames() is registered under FRAMES_PATH and dress() loads
 * that path, so a sprite gets these animations by going through dress(). play() checks that the
 * name exists before it touches the sprite, and play_one_cycle() builds on it to let a coroutine
 * wait for the animation's end.
 */
#include "game/elements/enemy/bosses/trem/adao/adao_sprite.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/math/rect2.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

// The sprites, in pixels and world units; the feet stand on the sprite's origin.
constexpr int WIDTH = 32;
constexpr int HEIGHT = 44;
constexpr float PIXEL_SIZE = 0.035f;

// One pose: the phone at his ear, an open mouth, a lean (pixels to the right), legs apart (running), hands
// up (hurt), and lying down (dead).
struct Pose {
    bool phone = false;
    bool mouth = false;
    int lean = 0;
    int stride = 0;
    bool hands_up = false;
    bool down = false;
};

// Later rectangles paint over earlier ones, so the order of the calls matters: eyes and mouth come
// after the face, the magenta strip after the coat, the phone after the sleeve that holds it.
std::shared_ptr<eng::Texture2D> draw(const Pose& pose) {
    auto image = eng::Image::create(WIDTH, HEIGHT);
    const eng::Color skin(0.93f, 0.75f, 0.6f);
    const eng::Color coat = KV7Colors::BLUE;
    const eng::Color cap = KV7Colors::GREY_DARK;
    const eng::Color trousers = KV7Colors::GREY_DARK;
    const auto rect = [&](int x, int y, int w, int h, eng::Color c) {
        if (pose.down) {
            // Lying: the standing figure turned onto its side along the bottom rows.
            const int top = HEIGHT - 12 + x / 4;
            // x and y swap roles: the height on the standing figure becomes the place along the
            // row, and the lean is ignored. The face at (11, 6), 10 by 10, lands at column 2, row
            // 34, 10 wide and 3 high. The 2 pixel wide eyes would get 2 / 3 = 0 rows, hence the
            // minimum of 1.
            image->fill_rect(eng::Rect2i(std::clamp(y - 4, 0, WIDTH - 1), std::min(top, HEIGHT - 1),
                                         std::max(1, std::min(h, WIDTH - y)), std::max(1, w / 3)),
                             c);
            return;
        }
        // The width is cut at the right edge, so a leaning figure cannot reach past the image.
        const int left = std::clamp(x + pose.lean, 0, WIDTH - 1);
        image->fill_rect(eng::Rect2i(left, y, std::min(w, WIDTH - left), h), c);
    };
    rect(10, 0, 12, 4, cap);
    rect(8, 4, 16, 2, cap);
    rect(11, 6, 10, 10, skin);
    rect(13, 9, 2, 2, cap);
    rect(18, 9, 2, 2, cap);
    if (pose.mouth) rect(14, 13, 4, 2, KV7Colors::RED_LIGHT);
    rect(9, 16, 14, 14, coat);
    rect(15, 17, 2, 12, KV7Colors::MAGENTA_VERY_BRIGHT);
    if (pose.hands_up) {
        rect(5, 6, 3, 12, skin);
        rect(24, 6, 3, 12, skin);
    } else {
        rect(6, 17, 3, 11, coat);
        rect(23, 17, 3, 11, coat);
    }
    if (pose.phone) {
        rect(21, 6, 3, 12, coat);
        rect(21, 6, 4, 6, KV7Colors::GREY_DARK);
    }
    // In "run", with a lean of 4, stride 3 puts the legs at columns 11 and 24 and stride -2 at 16
    // and 19: spread, then overlapping.
    rect(10 - pose.stride, 30, 5, 14, trousers);
    rect(17 + pose.stride, 30, 5, 14, trousers);
    return eng::ImageTexture::create_from_image(image);
}

struct Anim {
    const char* name;
    std::vector<Pose> poses;
    // Poses per second, which also sets how long play_one_cycle() waits: two poses at 2.0 take one
    // second, two at 6.0 a third of one.
    double fps;
    bool loop;
};

std::shared_ptr<eng::Resource> make_frames() {
    const std::vector<Anim> anims{
        {"idle", {{}, {.lean = 1}}, 2.0, true},
        {"idle_phone", {{.phone = true}, {.phone = true, .lean = 1}}, 2.0, true},
        {"speech_phone", {{.phone = true, .mouth = true}, {.phone = true}}, 6.0, true},
        {"speech", {{.mouth = true}, {}}, 6.0, true},
        {"pre_run", {{.lean = 2}, {.lean = 3, .stride = 1}}, 6.0, false},
        {"run", {{.lean = 4, .stride = 3}, {.lean = 4, .stride = -2}}, 10.0, true},
        {"vulnerable", {{.mouth = true, .hands_up = true}, {.lean = 1, .hands_up = true}}, 8.0, true},
        {"death", {{.mouth = true, .hands_up = true}, {.down = true}}, 3.0, false},
    };
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const Anim& anim : anims) {
        frames->add_animation(anim.name);
        frames->set_animation_speed(anim.name, anim.fps);
        frames->set_animation_loop(anim.name, anim.loop);
        for (const Pose& pose : anim.poses) frames->add_frame(anim.name, draw(pose));
    }
    return frames;
}

// A sprite with no frames set counts as lacking the animation.
bool has(const eng::AnimatedSprite3D& sprite, std::string_view animation) {
    const std::shared_ptr<eng::SpriteFrames>& frames = sprite.get_sprite_frames();
    return frames && frames->has_animation(animation);
}

const eng::ResourceRegistration frames{adao_sprite::FRAMES_PATH, make_frames};

}  // namespace

namespace adao_sprite {

void dress(eng::AnimatedSprite3D& sprite) {
    sprite.set_sprite_frames(eng::load<eng::SpriteFrames>(FRAMES_PATH));
    sprite.set_pixel_size(PIXEL_SIZE);
    sprite.set_centered(false);
    // With centring off, moving the image left by 16 of its 32 pixels puts the origin midway
    // between the feet.
    sprite.set_offset(eng::Vector2(-float(WIDTH) / 2.0f, 0.0f));
    sprite.set_billboard_mode(eng::Material::BillboardMode::FixedY);
}

bool play(eng::AnimatedSprite3D& sprite, std::string_view animation) {
    if (!has(sprite, animation)) {
        eng::push_warning(eng::str("[BOSS] ", sprite.get_name(), " has no animation \"", animation, "\""));
        return false;
    }
    sprite.play(animation);
    return true;
}

// The sprite is used again after the wait, so it has to live until the coroutine ends.
eng::Coro<> play_one_cycle(eng::AnimatedSprite3D& sprite, std::string_view animation) {
    if (!play(sprite, animation)) co_return;
    // Shared, since the sprite may outlive this wait with a connection still on it.
    auto done = std::make_shared<bool>(false);
    const auto end = [done] { *done = true; };
    // Both signals are needed: a looping animation reports a new round, one that plays once
    // reports its end.
    const std::uint64_t finished =
        sprite.animation_finished.connect(&sprite, end, eng::ConnectFlags::OneShot);
    const std::uint64_t looped = sprite.animation_looped.connect(&sprite, end, eng::ConnectFlags::OneShot);
    while (!*done) co_await eng::next_frame();
    // Just one of the two has to fire, so the other connection may still be there and would
    // otherwise pile up with each call.
    sprite.animation_finished.disconnect(finished);
    sprite.animation_looped.disconnect(looped);
}

}  // namespace adao_sprite
