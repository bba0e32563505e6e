/*
 * Runs the door's end as one coroutine, started by its health's death signal. The order matters to
 * listeners: `dead` comes before the spawn, `really_dead` after it, and the door is queued for
 * freeing last, so that it is still there while its area spawns. `build_scene` makes the child
 * nodes under the names that `_connect_scene` looks up.
 */
#include "game/elements/enemy/lair_door/enemy_lair_door.h"

#include <memory>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/props/prop_models.h"
#include "game/elements/neutral/props/prop_sizes.h"
#include "game/systems/screen/screen_effect_display.h"

void Enemy_Lair_Door::_connect_scene() {
    _health = dynamic_cast<Health*>(get_node_or_null("StaticBody3D/Health"));
    _spawn_area = dynamic_cast<SpawnArea*>(get_node_or_null("SpawnArea"));
    _shaker = dynamic_cast<Node3DShaker*>(get_node_or_null("Node3DShaker"));
    if (Health* health = _health.get())
        health->dead_parameterless.connect(this, [this] { eng::start(die()); });
}

bool Enemy_Lair_Door::is_alive() const {
    // A door without a health counts as not alive.
    const Health* health = _health.get();
    return health && health->is_alive();
}

eng::Coro<> Enemy_Lair_Door::die() {
    dead.emit();
    if (Node3DShaker* shaker = _shaker.get()) shaker->set_shake_amplitude_ratio(1.0f);
    // The coroutine is suspended here until the area has finished spawning; without an area the
    // door goes on to its end at once.
    if (SpawnArea* area = _spawn_area.get()) co_await area->do_spawn_default();
    really_dead.emit();
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::LongFlash);
    queue_free();
}

namespace {

// The noise of the door's shake.
constexpr int SHAKE_NOISE_SEED = 11;
constexpr float SHAKE_NOISE_FREQUENCY = 0.05f;
constexpr float SHAKE_AMPLITUDE = 0.12f;

std::unique_ptr<eng::Node> build_scene() {
    const eng::Vector3 size = prop_sizes::LAIR_DOOR;
    const eng::Vector3 centre(0, size.y / 2, 0);
    auto door = std::make_unique<Enemy_Lair_Door>();
    door->set_name("LairDoor");
    auto* shaker = door->add_new<Node3DShaker>("Node3DShaker");
    // The seed is fixed, so the noise is the same for each door.
    shaker->noise_texture =
        std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(SHAKE_NOISE_SEED, SHAKE_NOISE_FREQUENCY));
    shaker->stop_shake_on_ready = true;
    shaker->shake_amplitude = SHAKE_AMPLITUDE;
    // The model hangs under the shaker while the collision body hangs under the door, so a shake
    // moves what is seen and not what is hit.
    prop_models::add_box(shaker, "lair_door", size, centre, KV7Colors::GREY_DARK);
    auto* body = door->add_new<eng::StaticBody3D>("StaticBody3D");
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size))->set_position(centre);
    body->add_new<Health>("Health")->max_amount = 5.0f;
    auto* spawn = door->add_new<SpawnArea>("SpawnArea");
    // The first vector is the lowest corner. The area is as wide as the door, nearly flat on the
    // ground, and runs from z 0.5 to z 2.0, clear of the door's origin.
    spawn->set_aabb(eng::AABB(eng::Vector3(-size.x / 2, 0, 0.5f), eng::Vector3(size.x, 0.1f, 1.5f)));
    spawn->spawn_multiple_default = 3;
    spawn->spawn_multiple_default_duration = 0.6;
    return door;
}

}  // namespace

const eng::SceneRegistration registration{Enemy_Lair_Door::SCENE_PATH, build_scene};
