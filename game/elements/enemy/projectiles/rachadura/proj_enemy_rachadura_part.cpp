/*
 * Runs a part's life on two clocks: `_physics_process` decides when the area hurts and when the
 * part is freed, while `_process` only shapes what is seen. Both add up their own deltas and
 * compare them with `time_in`, `time_there` and `time_out`, so the phases follow from elapsed time
 * and need no stored state. The stones and the mesh are placed anew from the clock in each frame,
 * with the mesh moving between the z noted in `_ready` and `MESH_OPEN_Z`.
 */
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura_part.h"

#include <algorithm>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"

namespace {

constexpr float MESH_OPEN_Z = 0.15f;
constexpr float STONES_SLIDE = 0.75f;

// Eases in and out between 0 and 1: 0.25 gives about 0.16 and 0.5 stays 0.5. The clamp holds the
// result at 1 once the time has run past the end.
float smoothstep01(double t) {
    const float x = std::clamp(float(t), 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

}  // namespace

void ProjEnemyRachaduraStones::set_progress(float value) {
    _progress = value;
    // The scale stops at 0.01 because a height of zero would flatten the basis so that it has no
    // inverse; `_progress` keeps the value as given.
    const float shown = std::max(0.01f, value);
    set_scale(eng::Vector3(1.0f, shown, 1.0f));
}

DamageArea* ProjEnemyRachaduraPart::get_area() const {
    return dynamic_cast<DamageArea*>(get_node_or_null("Area"));
}

void ProjEnemyRachaduraPart::_connect_scene() {
    if (auto* notifier =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("VisibleOnScreenNotifier3D")))
        notifier->screen_exited.connect(
            this, &ProjEnemyRachaduraPart::_on_visible_on_screen_notifier_3d_screen_exited);
}

void ProjEnemyRachaduraPart::_ready() {
    // Must be noted before `_process` starts moving the mesh, since that position is computed from
    // it.
    if (const eng::MeshInstance3D* m = mesh.get()) _mesh_rest_z = m->get_position().z;
    DamageArea* area = get_area();
    if (area && sound) {
        auto* emitter = area->add_new<eng::SoundEmitter3D>("Sound");
        emitter->event = sound;
        emitter->post_event();
    }
    // `_hurting` starts out true so that this call gets past the equality check and really
    // switches the area off.
    set_hurting(false);
}

void ProjEnemyRachaduraPart::set_hurting(bool on) {
    // Called in every physics step, but the area is touched only when the state changes.
    if (_hurting == on) return;
    _hurting = on;
    if (DamageArea* area = get_area()) {
        area->set_monitoring(on);
        area->set_monitorable(on);
    }
}

void ProjEnemyRachaduraPart::_physics_process(double delta) {
    _physics_clock += delta;
    // With the default times the area hurts from 0.25 s up to, but not including, 0.35 s.
    set_hurting(_physics_clock >= HURTS_FROM && _physics_clock < time_in);
    if (_physics_clock >= time_in + time_there + time_out) queue_free();
}

void ProjEnemyRachaduraPart::_process(double delta) {
    _clock += delta;
    // A `time_in` of zero counts as fully open at once, which also avoids the division.
    const float opening = smoothstep01(time_in > 0.0 ? _clock / time_in : 1.0);
    // Stays 0 until `time_in + time_there`, 3 s by default, then rises evenly: at 3.5 s it is 0.5
    // and the stones have slid 0.375. With no `time_out` it remains 0.
    const float closing =
        std::clamp(float(time_out > 0.0 ? (_clock - time_in - time_there) / time_out : 0.0), 0.0f, 1.0f);
    if (auto* stones = dynamic_cast<ProjEnemyRachaduraStones*>(get_node_or_null("Area/Stones"))) {
        stones->set_progress(opening);
        stones->set_position(eng::Vector3(0.0f, 0.0f, STONES_SLIDE * closing));
    }
    if (eng::MeshInstance3D* m = mesh.get()) {
        // `opening` is already eased and is eased again here, so the mesh trails the stones at
        // first: a quarter of the way in, the stones are at 0.16 and the mesh at about 0.07. While
        // closing, the falling difference takes it back to its rest position.
        const float open = smoothstep01(opening - closing);
        eng::Vector3 at = m->get_position();
        at.z = _mesh_rest_z + (MESH_OPEN_Z - _mesh_rest_z) * open;
        m->set_position(at);
    }
}

void ProjEnemyRachaduraPart::_on_visible_on_screen_notifier_3d_screen_exited() {
    queue_free();
}

// ---------------------------------------------------------------- the scene

namespace {

// A part is a slab of broken ground 4 units along its +z (toward the camera), its stones along it.
constexpr float LENGTH = 4.0f;
const eng::Color CRACK(0.12f, 0.08f, 0.08f);
const eng::Color STONE(0.5f, 0.45f, 0.4f);

std::unique_ptr<eng::Node> build_scene() {
    auto part = std::make_unique<ProjEnemyRachaduraPart>();
    part->set_name("proj_enemy_rachadura_part");
    part->sound = std::make_shared<eng::SoundEvent>("PLAY_MIDBOSS_LV4_HAND_TAP_PROJECTILE_PART_APPEAR");
    auto slab = std::make_shared<eng::BoxMesh>();
    slab->set_size(eng::Vector3(0.7f, 0.06f, LENGTH));
    auto* mesh = part->add_new<eng::MeshInstance3D>("Mesh", slab);
    mesh->set_material_override(std::make_shared<eng::StandardMaterial3D>(CRACK));
    // The rest z is 4 / 2 - 0.15 = 1.85, from which opening moves the slab to 0.15.
    mesh->set_position(eng::Vector3(0.0f, 0.02f, LENGTH / 2.0f - 0.15f));
    part->mesh = mesh;
    auto* area = part->add_new<DamageArea>("Area");
    area->amountDamage = 1.0f;
    area->scores = false;
    area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(1.0f, 1.0f, LENGTH)))
        ->set_position(eng::Vector3(0.0f, 0.5f, LENGTH / 2.0f));
    auto* stones = area->add_new<ProjEnemyRachaduraStones>("Stones");
    auto rock = std::make_shared<eng::BoxMesh>();
    rock->set_size(eng::Vector3(0.35f, 0.5f, 0.35f));
    const auto stone = std::make_shared<eng::StandardMaterial3D>(STONE);
    for (int i = 0; i < 4; ++i) {
        auto* r = stones->add_new<eng::MeshInstance3D>("Stone", rock);
        r->set_material_override(stone);
        // Stones alternate left and right at z 0.6, 1.5, 2.4 and 3.3, within the 4 units of the
        // part. Half their height of 0.5 as y puts their base on the ground, so scaling the parent
        // in y makes them rise from there.
        r->set_position(eng::Vector3(i % 2 ? 0.3f : -0.3f, 0.25f, 0.6f + float(i) * 0.9f));
    }
    auto* notifier = part->add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    notifier->set_aabb(eng::AABB(eng::Vector3(-0.5f, 0.0f, 0.0f), eng::Vector3(1.0f, 0.6f, LENGTH)));
    return part;
}

const eng::SceneRegistration registration{ProjEnemyRachaduraPart::SCENE_PATH, build_scene};

}  // namespace
