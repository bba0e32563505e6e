/*
 * Spawns a growing square of explosion parts around itself, one ring per step. Entering the tree
 * starts fill(), which plays the opening effects, calls place_ring() for the centre and then for
 * each further layer, and finally gives the matrix back to the pool. The coroutine remembers the
 * _life it started with and compares it after each wait, so a run cut short by leaving the tree
 * cannot go on into a later entry.
 */
#include "game/elements/enemy/attacks/enemy_square_explosion_matrix.h"

#include "engine/audio/sound_emitter_3d.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/attacks/enemy_square_explosion_part.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/camera_shake_recipes.h"
#include "game/systems/screen/screen_effect_display.h"

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto matrix = std::make_unique<Enemy_SquareExplosionMatrix>();
    matrix->set_name("SquareExplosionMatrix");
    matrix->explosion_part = eng::load<eng::PackedScene>(Enemy_SquareExplosionPart::SCENE_PATH);
    matrix->screen_shake = eng::load<CameraShakeData>(camera_shake_recipes::SMALL);
    matrix->sfx_explosion = robot_parts::sound(matrix.get(), "SFX Explosion", "PLAY_ENEMY_SQUARE_EXPLOSION");
    matrix->sfx_explosion_start =
        robot_parts::sound(matrix.get(), "SFX Explosion Start", "PLAY_ENEMY_SQUARE_EXPLOSION_START");
    return matrix;
}

void post(const eng::Weak<eng::SoundEmitter3D>& sound) {
    if (eng::SoundEmitter3D* emitter = sound.get()) emitter->post_event();
}

}  // namespace

void Enemy_SquareExplosionMatrix::_enter_tree() {
    eng::start(fill(_life));
}

eng::Coro<> Enemy_SquareExplosionMatrix::fill(int life) {
    co_await eng::next_frame();
    if (life != _life || !is_valid()) co_return;
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::ShortFlash);
    if (screen_shake) screen_shake->screen_shake();
    place_ring(0);
    post(sfx_explosion_start);
    post(sfx_explosion);
    co_await eng::seconds(explosion_delay, {.process_always = false});
    // The centre counts as layer 0, so 5 layers mean rings 1 to 4: 9 squares across and 81 parts.
    // With a delay of 0.1 the matrix goes back about 0.5 seconds after the centre appeared.
    for (int layer = 1; layer < explosion_layers; ++layer) {
        if (life != _life || !is_valid()) co_return;
        place_ring(layer);
        post(sfx_explosion);
        co_await eng::seconds(explosion_delay, {.process_always = false});
    }
    if (life == _life && is_valid()) ObjectPool::repool_or_free(this);
}

void Enemy_SquareExplosionMatrix::place_ring(int layer) {
    if (layer == 0) {
        place_part(eng::Vector3());
        return;
    }
    const float s = explosion_size;
    const float edge = float(layer) * s;
    // The two rows run the full width and include the corners. For layer 2 they place 2 × 5 = 10
    // parts and the columns below add 2 × 3 = 6, which makes 16.
    for (int x = -layer; x <= layer; ++x) {
        place_part(eng::Vector3(float(x) * s, 0.0f, -edge));
        place_part(eng::Vector3(float(x) * s, 0.0f, edge));
    }
    // Stops one short at both ends, because the rows have already filled the corners and a second
    // part there would double up.
    for (int z = -(layer - 1); z <= layer - 1; ++z) {
        place_part(eng::Vector3(-edge, 0.0f, float(z) * s));
        place_part(eng::Vector3(edge, 0.0f, float(z) * s));
    }
}

void Enemy_SquareExplosionMatrix::place_part(eng::Vector3 offset) {
    spawn(explosion_part, enemy_places::in_level_or_beside(this, offset));
}

const eng::SceneRegistration registration{Enemy_SquareExplosionMatrix::SCENE_PATH, build_scene};
