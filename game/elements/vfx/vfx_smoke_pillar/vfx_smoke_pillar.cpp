/*
 * Moves two smoke sprites between "off" and "on" by way of "oning" and "offing", and draws the
 * frames for them. start() and end() check the background's current animation, change the
 * foreground at once and the background after a delay; play_layer() keeps one running change per
 * layer, and play() carries it out. The scene builder supplies the node names that _ready() looks
 * up.
 */
#include "game/elements/vfx/vfx_smoke_pillar/vfx_smoke_pillar.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/utils/look_at_camera_parent_y.h"

namespace {

// The background follows the foreground by this much.
constexpr double BACKGROUND_DELAY = 0.25;

// Sprite layout: each frame is a column of smoke puffs, drawn in code.
constexpr int FRAME_WIDTH = 32;
constexpr int FRAME_HEIGHT = 96;
constexpr double FRAMES_PER_SECOND = 12.0;
// At 12 frames per second the 6 frames of a change last 0.5 s, and the 4 frames of "on" repeat
// every third of a second.
constexpr int CHANGE_FRAMES = 6;
constexpr int ON_FRAMES = 4;
constexpr float PIXEL_SIZE = 0.04f;

bool is_one_of(const std::string& anim, const char* a, const char* b) {
    return anim == a || anim == b;
}

}  // namespace

void VFX_Smoke_Pillar::_ready() {
    _foreground = dynamic_cast<eng::AnimatedSprite3D*>(get_node_or_null("LookAtCameraParentY/Foreground"));
    _background = dynamic_cast<eng::AnimatedSprite3D*>(get_node_or_null("LookAtCameraParentY/Background"));
    // The tints are read only here, so colours must be set before the node becomes ready. Both
    // layers begin in "off", the state from which start() is taken.
    for (auto [sprite, tint] :
         {std::pair{_foreground.get(), color_fg}, std::pair{_background.get(), color_bg}}) {
        if (!sprite) continue;
        sprite->set_modulate(tint);
        sprite->play("off");
    }
}

eng::Coro<> VFX_Smoke_Pillar::play(eng::AnimatedSprite3D* sprite, std::string pre, std::string loop,
                                   std::function<void()> on_finished) {
    // The sprite may be freed during the wait, so it is reached through a weak reference
    // afterwards. The strings and the callback are taken by value because the coroutine outlives
    // the call that started it.
    eng::Weak<eng::AnimatedSprite3D> layer(sprite);
    sprite->play(pre);
    co_await sprite->animation_looped;
    if (eng::AnimatedSprite3D* still = layer.get()) still->play(loop);
    if (on_finished) on_finished();
}

void VFX_Smoke_Pillar::play_layer(eng::AnimatedSprite3D* sprite, eng::CoroRef& running, std::string pre,
                                  std::string loop, std::function<void()> on_finished) {
    if (!sprite) return;
    // Without this, a sinking layer told to rise would still switch to "off" when its old wait
    // ended. The callback of the cancelled change is not called.
    running.cancel();
    running = eng::start(play(sprite, std::move(pre), std::move(loop), std::move(on_finished)));
}

eng::Coro<> VFX_Smoke_Pillar::start() {
    eng::AnimatedSprite3D* background = _background.get();
    // The background keeps its old animation during the delay, so an end() called within 0.25 s of
    // a start from "off" is not taken.
    if (!background || !is_one_of(background->get_animation(), "offing", "off")) co_return;
    started.emit();
    play_layer(_foreground.get(), _foreground_play, "oning", "on", [this] { start_loop.emit(); });
    co_await eng::seconds(BACKGROUND_DELAY);
    // Fetched again, since the sprite may have gone during the delay; play_layer() ignores null.
    play_layer(_background.get(), _background_play, "oning", "on", {});
}

eng::Coro<> VFX_Smoke_Pillar::end() {
    eng::AnimatedSprite3D* background = _background.get();
    if (!background || !is_one_of(background->get_animation(), "oning", "on")) co_return;
    began_ending.emit();
    play_layer(_foreground.get(), _foreground_play, "offing", "off", [this] { start_loop.emit(); });
    co_await eng::seconds(BACKGROUND_DELAY);
    // The background sinks from 0.25 s to about 0.75 s, and finished is emitted then. If a new
    // start replaces this change earlier, it is not emitted.
    play_layer(_background.get(), _background_play, "offing", "off", [this] { finished.emit(); });
}

namespace {

// A column of soft puffs filling `fill` (0..1) of the frame's height from the bottom, swaying by `sway`.
std::shared_ptr<eng::Texture2D> smoke_frame(float fill, float sway) {
    auto image = eng::Image::create(FRAME_WIDTH, FRAME_HEIGHT);
    // Rows count from the top, so a fill of 0.5 draws rows 48 to 95. A fill of 0 puts the limit at
    // 96 and draws nothing.
    const float top = FRAME_HEIGHT * (1.0f - fill);
    for (int y = 0; y < FRAME_HEIGHT; ++y) {
        if (float(y) < top) continue;
        const float rise = 1.0f - float(y) / FRAME_HEIGHT;
        // The column bends at most 3 pixels to either side and is at most 10.88 pixels wide on
        // each side of its centre, so it stays within the 32 pixels of the frame.
        const float centre = FRAME_WIDTH * 0.5f + sway * std::sin(rise * 9.0f) * 3.0f;
        const float half = FRAME_WIDTH * (0.22f + 0.12f * std::abs(std::sin(rise * 14.0f + sway)));
        for (int x = 0; x < FRAME_WIDTH; ++x) {
            // Runs from 1 on the centre line to 0 at the rim; the half pixel measures from the
            // middle of each pixel.
            const float edge = 1.0f - std::abs(float(x) + 0.5f - centre) / half;
            if (edge <= 0.0f) continue;
            // The top 8 rows fade in, which softens the upper edge: with the top at row 48, row 52
            // gets half strength and row 56 full.
            const float fade = std::min(1.0f, (float(y) - top) / 8.0f);
            image->set_pixel(x, y, eng::Color(1.0f, 1.0f, 1.0f, std::min(1.0f, edge * 1.6f) * fade * 0.85f));
        }
    }
    return eng::ImageTexture::create_from_image(image);
}

std::shared_ptr<eng::SpriteFrames> smoke_frames() {
    auto frames = std::make_shared<eng::SpriteFrames>();
    for (const char* name : {"off", "oning", "on", "offing"}) {
        frames->add_animation(name);
        frames->set_animation_speed(name, FRAMES_PER_SECOND);
    }
    frames->add_frame("off", smoke_frame(0.0f, 0.0f));
    for (int i = 1; i <= CHANGE_FRAMES; ++i) {
        // "oning" fills from 1/6 to 1 and "offing" from 5/6 to 0, so each change ends at the fill
        // of the state that follows it.
        const float fill = float(i) / CHANGE_FRAMES;
        frames->add_frame("oning", smoke_frame(fill, 0.0f));
        frames->add_frame("offing", smoke_frame(1.0f - fill, 0.0f));
    }
    // The sway takes the values -1, -0.5, 0 and 0.5 and then starts again.
    for (int i = 0; i < ON_FRAMES; ++i)
        frames->add_frame("on", smoke_frame(1.0f, float(i) / ON_FRAMES * 2.0f - 1.0f));
    frames->set_animation_loop("on", true);
    frames->set_animation_loop("off", true);
    // A change moves on when it first starts over: it must loop.
    frames->set_animation_loop("oning", true);
    frames->set_animation_loop("offing", true);
    return frames;
}

std::unique_ptr<eng::Node> build_scene() {
    // Drawn once, on the first call, and shared by both layers of every pillar.
    static const std::shared_ptr<eng::SpriteFrames> frames = smoke_frames();
    auto pillar = std::make_unique<VFX_Smoke_Pillar>();
    pillar->set_name("VFX_Smoke_Pillar");
    auto* billboard = pillar->add_new<LookAtCameraParentY>("LookAtCameraParentY");
    for (const char* name : {"Background", "Foreground"}) {
        auto* sprite = billboard->add_new<eng::AnimatedSprite3D>(name);
        sprite->set_sprite_frames(frames);
        sprite->set_pixel_size(PIXEL_SIZE);
        // A frame is 96 * 0.04 = 3.84 units tall, so raising its centre by 1.92 puts the lower
        // edge at the parent's height.
        sprite->set_position(eng::Vector3(0.0f, FRAME_HEIGHT * PIXEL_SIZE * 0.5f, 0.0f));
        if (sprite->get_name() != "Background") continue;
        // The background stands a little behind and wider.
        sprite->set_scale(eng::Vector3(1.4f, 1.1f, 1.0f));
        sprite->translate(eng::Vector3(0.0f, 0.0f, -0.05f));
    }
    return pillar;
}

const eng::SceneRegistration registration{VFX_Smoke_Pillar::SCENE_PATH, build_scene};

}  // namespace
