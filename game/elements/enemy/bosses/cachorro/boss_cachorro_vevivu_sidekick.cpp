/*
 * Plays the sidekick's poses and the timed sequences made of them. Each pose goes through play(),
 * which counts it in _pose; the coroutines compare that count after a wait to learn whether
 * another pose has cut in, and if so they stop without emitting or playing more. The latest call
 * therefore wins, with no need to cancel anything. The second part paints the frames and builds
 * the scene under the animation names used here.
 */
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_vevivu_sidekick.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/tween.h"
#include "engine/coro/await_signal.h"
#include "engine/math/rect2.h"
#include "engine/scene/resource_registration.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/cachorro/cachorro_sprite_frames.h"

namespace {

constexpr float DEFEAT_RISE = 1.5f;
constexpr double DEFEAT_RISE_SECONDS = 2.0;
constexpr double DEFEAT_PAUSE = 1.0;
constexpr float DEFEAT_SLIDE = 20.0f;
constexpr double DEFEAT_SLIDE_SECONDS = 5.0;

}  // namespace

void Boss_Cachorro_Vevivu_Sidekick::_ready() {
    play("idle");
}

std::string Boss_Cachorro_Vevivu_Sidekick::current_animation() const {
    const eng::AnimatedSprite3D* s = sprite.get();
    return s ? s->get_animation() : std::string();
}

// The count rises even without a sprite and even when the same animation is played again, so each
// call interrupts a sequence that is waiting.
void Boss_Cachorro_Vevivu_Sidekick::play(std::string_view animation) {
    ++_pose;
    if (eng::AnimatedSprite3D* s = sprite.get()) s->play(animation);
}

// Without a sprite there is nothing to wait for and it ends at once, so start_pull() and eat()
// still reach their signals.
eng::Coro<> Boss_Cachorro_Vevivu_Sidekick::play_once(std::string animation) {
    play(animation);
    if (eng::AnimatedSprite3D* s = sprite.get()) co_await cachorro_sprites::next_cycle(*s);
}

eng::Coro<> Boss_Cachorro_Vevivu_Sidekick::start_pull() {
    // The number its own play() is about to produce. With _pose at 4 this is 5; if idle() comes
    // during the wait, _pose is 6 and the pull is dropped before `pulled` is emitted.
    const int pose = _pose + 1;
    co_await play_once("pre_pull");
    if (pose != _pose) co_return;
    pulled.emit();
    play("pull");
}

eng::Coro<> Boss_Cachorro_Vevivu_Sidekick::eat() {
    const int pose = _pose + 1;
    co_await play_once("pre_vulnerable");
    if (pose != _pose) co_return;
    co_await play_once("vulnerable_loop");
    // The second play_once() has raised the count by one more, hence pose + 1. The loop is left
    // playing after `ate`, until the next pose is asked for.
    if (pose + 1 != _pose) co_return;
    ate.emit();
}

void Boss_Cachorro_Vevivu_Sidekick::idle() {
    play("idle");
}

void Boss_Cachorro_Vevivu_Sidekick::run_forward() {
    play("run4");
}

void Boss_Cachorro_Vevivu_Sidekick::run_up() {
    play("run_");
}

void Boss_Cachorro_Vevivu_Sidekick::start_attack() {
    play("attack");
}

// Reparenting comes first because the drift works on the local position, which must be read under
// the new parent. Pose and drift then run side by side; the drift takes 2 + 1 + 5 = 8 seconds.
void Boss_Cachorro_Vevivu_Sidekick::death(eng::Node* new_parent) {
    if (new_parent) reparent(new_parent);
    eng::start(defeat());
    auto drift = create_tween();
    drift
        ->tween_property(this, eng::prop::position, get_position() + eng::Vector3(0.0f, DEFEAT_RISE, 0.0f),
                         DEFEAT_RISE_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Circ);
    drift->tween_interval(DEFEAT_PAUSE);
    // Relative, so the slide starts where the rise ended: from (3, 0, 0) she rises to (3, 1.5, 0)
    // and slides to (23, 1.5, 0). An absolute target would pull her to x 20 and back down.
    drift
        ->tween_property(this, eng::prop::position, eng::Vector3(DEFEAT_SLIDE, 0.0f, 0.0f),
                         DEFEAT_SLIDE_SECONDS)
        .as_relative();
}

eng::Coro<> Boss_Cachorro_Vevivu_Sidekick::defeat() {
    const int pose = _pose + 1;
    co_await play_once("defeat");
    // Holds the final pose, unless another one was started while "defeat" played.
    if (pose == _pose) play("defeat_frame");
}

// ---------------------------------------------------------------- the scene

namespace {

constexpr int WIDTH = 24;
constexpr int HEIGHT = 32;
constexpr float PIXEL_SIZE = 0.05f;

// Vevivu: a small rider with a green cap; her arms tell the pose, red cheeks when she is hurt.
void paint_vevivu(eng::Image& image, std::string_view anim, int frame) {
    const eng::Color skin = KV7Colors::MAGENTA_VERY_BRIGHT;
    const eng::Color cap = KV7Colors::GREENISH_BLUE;
    const eng::Color coat = KV7Colors::PINK_BRIGHT;
    const eng::Color dark = KV7Colors::GREY_DARK;
    // The "defeat" prefix takes in "defeat_frame" too, so the red cheeks stay on in the final
    // pose.
    const bool hurt =
        anim.starts_with("pre_vulnerable") || anim.starts_with("vulnerable") || anim.starts_with("defeat");
    const int bob = frame % 2;
    const auto rect = [&image](int x, int y, int w, int h, eng::Color c) {
        image.fill_rect(eng::Rect2i(x, y, w, h), c);
    };
    rect(7, 1 + bob, 10, 3, cap);
    rect(7, 4 + bob, 10, 8, skin);
    rect(9, 7 + bob, 2, 2, dark);
    rect(13, 7 + bob, 2, 2, dark);
    if (hurt) {
        rect(8, 9 + bob, 2, 1, KV7Colors::RED_LIGHT);
        rect(14, 9 + bob, 2, 1, KV7Colors::RED_LIGHT);
    }
    rect(6, 12 + bob, 12, 11, anim == "attack" ? KV7Colors::RED_LIGHT : coat);
    int arm_top = 13;
    // Arms rise by 2 pixels a frame: rows 12, 10 and 8 in "pre_pull", then 12 and 10 in "pull".
    if (anim.starts_with("pre_pull") || anim == "pull") arm_top = 12 - 2 * frame;
    if (anim == "attack" || anim == "defeat_frame") arm_top = 4;
    // This comes last and overrides the lines above, so "defeat_frame" must be excluded to keep
    // its arms raised at row 4.
    if (hurt && anim != "defeat_frame") arm_top = 15;
    rect(2, std::max(0, arm_top), 3, 9, skin);
    rect(19, std::max(0, arm_top), 3, 9, skin);
    const int stride = anim.starts_with("run") ? 2 * bob : 0;
    // Legs take no bob, so the feet stay on the bottom row, 23 + 9 = 32, while the upper body
    // moves.
    rect(7 + stride, 23, 4, 9, dark);
    rect(13 - stride, 23, 4, 9, dark);
}

std::shared_ptr<eng::Resource> make_vevivu_frames() {
    return cachorro_sprites::make_frames(WIDTH, HEIGHT,
                                         {{"idle", 2, 3.0, true},
                                          {"pre_pull", 3, 8.0, false},
                                          {"pull", 2, 8.0, true},
                                          {"pre_vulnerable", 3, 8.0, false},
                                          {"vulnerable_loop", 2, 4.0, true},
                                          {"run4", 2, 8.0, true},
                                          {"run_", 2, 8.0, true},
                                          {"attack", 2, 6.0, true},
                                          {"defeat", 3, 6.0, false},
                                          {"defeat_frame", 1, 1.0, true},
                                          {"speech", 2, 6.0, true}},
                                         paint_vevivu);
}

std::unique_ptr<eng::Node> build_scene() {
    auto vevivu = std::make_unique<Boss_Cachorro_Vevivu_Sidekick>();
    vevivu->set_name("Boss_Cachorro_Vevivu_Sidekick");
    // play() reaches the sprite only through this reference; left unset, poses would be counted
    // but not shown.
    vevivu->sprite = cachorro_sprites::add_sprite(*vevivu, "Cachorro Sprite",
                                                  Boss_Cachorro_Vevivu_Sidekick::FRAMES_PATH, PIXEL_SIZE);
    return vevivu;
}

const eng::ResourceRegistration frames{Boss_Cachorro_Vevivu_Sidekick::FRAMES_PATH, make_vevivu_frames};
const eng::SceneRegistration registration{Boss_Cachorro_Vevivu_Sidekick::SCENE_PATH, build_scene};

}  // namespace
