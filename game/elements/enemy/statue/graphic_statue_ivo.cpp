/*
 * Builds the statue model from simple meshes and animates it in code. The shake, wave and tilt
 * calls only store values, some of them through tweens; `_process` reads these once a frame and
 * poses base, body and head, starting from the rest positions that `_ready` records, so it does
 * nothing before then. The parts are nested, so whatever moves the base carries body, head and eye
 * along. Breaking the face takes another route: `set_head_rotation` poses the head directly
 * between two markers under the body.
 */
#include "game/elements/enemy/statue/graphic_statue_ivo.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/math/quaternion.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/systems/math/basis_utils.h"
#include "game/systems/math/vector_utils.h"

namespace {

// Each path runs from the statue root through the nested parts, so renaming a part in
// `build_scene` also means changing every path here that passes through it.
constexpr const char* BASE = "estatua_ivo_base";
constexpr const char* BODY = "estatua_ivo_base/estatua_ivo_corpo";
constexpr const char* HEAD = "estatua_ivo_base/estatua_ivo_corpo/estatua_ivo_cabeca";
constexpr const char* EYE = "estatua_ivo_base/estatua_ivo_corpo/estatua_ivo_cabeca/estatua_ivo_olho";
constexpr const char* HEAD_A = "estatua_ivo_base/estatua_ivo_corpo/PositionHead_A";
constexpr const char* HEAD_B = "estatua_ivo_base/estatua_ivo_corpo/PositionHead_B";
// These numbers index both the paths in `part` and the positions in `_rest`, so all three must
// keep the same order. The loops also rely on the eye coming last.
constexpr int BASE_PART = 0;
constexpr int BODY_PART = 1;
constexpr int HEAD_PART = 2;
constexpr int EYE_PART = 3;
constexpr int WAVE_PARTS = 3;           // base, body and head tremble in the wave
constexpr float WAVE_AMPLITUDE = 0.2f;  // share of the force a part trembles by at full weight
constexpr float TILT_FADE = 4.0f;       // how fast the tilt passed on from base to body fades, per second
constexpr double FACE_SECONDS = 2.0;
const eng::Color STONE(0.72f, 0.7f, 0.66f);
const eng::Color CRACKED(0.4f, 0.38f, 0.36f);

eng::MeshInstance3D* add_part(eng::Node* parent, const char* name, std::shared_ptr<eng::Mesh> mesh,
                              eng::Vector3 at) {
    auto* part = parent->add_new<eng::MeshInstance3D>(name, std::move(mesh));
    part->set_position(at);
    return part;
}

std::shared_ptr<eng::BoxMesh> box(eng::Vector3 size) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    return mesh;
}

// The emitter is one-shot and starts switched off, so it shows nothing until `restart` fires it.
// Particles leave at between half of `speed` and `speed`: 2 to 4 for the big sneeze, 1 to 2 for
// the small one.
eng::CPUParticles3D* add_sneezer(eng::Node* parent, const char* name, int amount, float speed) {
    auto* sneezer = parent->add_new<eng::CPUParticles3D>(name);
    sneezer->set_mesh(std::make_shared<eng::SphereMesh>());
    sneezer->set_material_override(enemy_model::lit(STONE));
    sneezer->set_one_shot(true);
    sneezer->set_emitting(false);
    sneezer->set_amount(amount);
    sneezer->set_lifetime(0.6);
    sneezer->set_explosiveness_ratio(1.0f);
    sneezer->set_direction(eng::Vector3(0, 0.3f, 1));
    sneezer->set_spread(35.0f);
    sneezer->set_initial_velocity_min(speed * 0.5f);
    sneezer->set_initial_velocity_max(speed);
    sneezer->set_scale_amount_min(0.08f);
    sneezer->set_scale_amount_max(0.16f);
    return sneezer;
}

std::unique_ptr<eng::Node> build_scene() {
    auto statue = std::make_unique<Graphic_Statue_Ivo>();
    // `GRAPHIC_PATH` of the fake statue ends in this name, so the two must stay equal.
    statue->set_name("graphic_ivo_estatua");
    statue->material_ok = enemy_model::lit(STONE);
    statue->material_destroyed = enemy_model::lit(CRACKED);
    statue->shake_default_curve = std::make_shared<eng::Curve>();
    statue->shake_default_curve->add_point(eng::Vector2(0, 0));
    statue->shake_default_curve->add_point(eng::Vector2(1, 1));
    // The base is 0.6 high and centred at 0.3, so it stands on the origin. The body's centre sits
    // 1.1 above the base's; less half its height of 1.6, its underside is at 0.3, exactly the top
    // of the base.
    auto* base = add_part(statue.get(), BASE, box(eng::Vector3(1.6f, 0.6f, 1.6f)), eng::Vector3(0, 0.3f, 0));
    auto body_mesh = std::make_shared<eng::CylinderMesh>();
    body_mesh->set_top_radius(0.5f);
    body_mesh->set_bottom_radius(0.7f);
    body_mesh->set_height(1.6f);
    auto* body = add_part(base, "estatua_ivo_corpo", body_mesh, eng::Vector3(0, 1.1f, 0));
    auto head_mesh = std::make_shared<eng::SphereMesh>();
    auto* head = add_part(body, "estatua_ivo_cabeca", head_mesh, eng::Vector3(0, 1.3f, 0));
    head->set_scale(eng::Vector3(1.1f, 1.1f, 1.1f));
    auto eye_mesh = std::make_shared<eng::SphereMesh>();
    eye_mesh->set_radius(0.14f);
    // Twice the radius, which keeps the eye round.
    eye_mesh->set_height(0.28f);
    auto* eye = add_part(head, "estatua_ivo_olho", eye_mesh, eng::Vector3(0, 0.08f, 0.45f));
    eye->set_surface_override_material(0, enemy_model::lit(KV7Colors::PINK_BRIGHT));
    // It hangs from the eye, so the shot origin follows the head through every tremble and break.
    eye->add_new<eng::Node3D>("InstantiatePlace")->set_position(eng::Vector3(0, 0, 0.3f));
    auto* intact = body->add_new<eng::Node3D>("PositionHead_A");
    // Copied only after the head has its place and scale, because this marker defines the pose for
    // value 0 in `set_head_rotation`.
    intact->set_transform(head->get_transform());
    auto* broken = body->add_new<eng::Node3D>("PositionHead_B");
    // The broken pose leans 0.9 radians (about 52 degrees) around Z and lies 0.55 to the side and
    // 0.55 lower than the intact one. It repeats the head's scale.
    broken->set_transform(
        eng::Transform3D(eng::Basis(eng::Vector3(0, 0, 1), 0.9f).scaled_local(head->get_scale()),
                         eng::Vector3(0.55f, 0.75f, 0.1f)));
    statue->sneezers_small = {add_sneezer(head, "SneezeSmall", 6, 2.0f)};
    statue->sneezers_big = {add_sneezer(head, "SneezeBig", 16, 4.0f)};
    return statue;
}

}  // namespace

void Graphic_Statue_Ivo::_ready() {
    _rest.clear();
    // A missing part still gets a zero entry, so that the later indices stay in line.
    for (int i = BASE_PART; i <= EYE_PART; ++i)
        _rest.push_back(part(i) ? part(i)->get_position() : eng::Vector3());
    apply_ok_material();
}

// Looks the part up afresh on each call and gives null when the node is absent or is no mesh
// instance, so callers check the result. `index` must be one of the `_PART` constants.
eng::MeshInstance3D* Graphic_Statue_Ivo::part(int index) const {
    static constexpr const char* PATHS[] = {BASE, BODY, HEAD, EYE};
    return dynamic_cast<eng::MeshInstance3D*>(get_node_or_null(PATHS[index]));
}

void Graphic_Statue_Ivo::_process(double delta) {
    if (_rest.size() < 4) return;
    eng::MeshInstance3D* base = part(BASE_PART);
    eng::MeshInstance3D* body = part(BODY_PART);
    eng::MeshInstance3D* head = part(HEAD_PART);
    if (!base || !body || !head) return;
    // Starting again from rest each frame keeps the random offsets of base and body from adding up
    // into a drift.
    base->set_position(_rest[BASE_PART]);
    body->set_position(_rest[BODY_PART]);
    // A changed value earns one frame of jitter. Once the shake tween has ended the value stands
    // still, and the two parts stay at the rest positions set above.
    if (_shake != _shake_last) {
        for (eng::MeshInstance3D* shaken : {base, body})
            shaken->set_position(shaken->get_position() +
                                 VectorUtils::rand_vector3_range(-0.5f, 0.5f) * _shake);
        _shake_last = _shake;
    }
    // A force shorter than about 0.03 counts as none. The wave places its parts from `_rest`, so
    // for base and body it replaces the jitter rather than adding to it.
    if (_wave_force.length_squared() > 0.001f) {
        eng::MeshInstance3D* parts[WAVE_PARTS] = {base, body, head};
        for (int i = 0; i < WAVE_PARTS; ++i) {
            const float n = float(WAVE_PARTS);
            // Part centres lie at 1/6, 1/2 and 5/6 of the wave's range, and a part trembles more
            // the nearer the wave is. With `_wave` at 1, `near` is 1/6, 1/2 and 5/6, which gives
            // weights of 0 for the base, 0.4 for the body and 0.8 for the head.
            const float near = 1.0f - std::abs(_wave - (float(i) + 0.5f) / n);
            const float weight = eng::remap(near, 0.5f / n, 1.0f, 0.0f, 1.0f);
            parts[i]->set_position(_rest[std::size_t(i)] +
                                   VectorUtils::rand_vector3_range_vector(_wave_force) *
                                       (WAVE_AMPLITUDE * weight));
        }
    }
    // The parts keep their last lean while the value stands still. The tween's closing 0 is still
    // a change, and that is what sets them upright again.
    if (_tilt != _tilt_last) {
        float v = _tilt;
        const eng::Vector3 toward = _tilt_direction.normalized();
        for (eng::MeshInstance3D* tilted : {base, body}) {
            const eng::Vector3 tilt_vector = eng::Vector3::UP.slerp(toward, v);
            // The body gets a little less tilt than the base: at 60 frames per second `v` loses
            // 4/60 of itself, so 1 becomes about 0.93. As a child of the base, the body adds this
            // lean to the one it inherits.
            v = eng::move_toward(v, 0.0f, v * TILT_FADE * float(delta));
            // The new basis holds rotation only, so the scale is read first and put back.
            const eng::Vector3 scale = tilted->get_scale();
            tilted->set_basis(
                BasisUtils::rotate_from_up_to(tilt_vector).orthonormalized().scaled_local(scale));
        }
        _tilt_last = _tilt;
    }
}

void Graphic_Statue_Ivo::set_eyes(bool set_enabled, float force) {
    eng::MeshInstance3D* eye = part(EYE_PART);
    if (!eye) return;
    // The first call gives this eye a copy of its material, so the glow does not spread to other
    // meshes that share the original. The glow takes the material's own colour, and later calls
    // reuse the copy.
    if (!_eye_material) {
        auto original = std::dynamic_pointer_cast<eng::StandardMaterial3D>(eye->get_active_material(0));
        _eye_material = original ? std::dynamic_pointer_cast<eng::StandardMaterial3D>(original->duplicate())
                                 : enemy_model::lit(KV7Colors::PINK_BRIGHT);
        if (!_eye_material) _eye_material = enemy_model::lit(KV7Colors::PINK_BRIGHT);
        _eye_material->set_emission(_eye_material->get_albedo());
        eye->set_surface_override_material(0, _eye_material);
    }
    _eye_material->set_emission_enabled(set_enabled);
    _eye_material->set_emission_energy(force);
}

void Graphic_Statue_Ivo::set_wave_shake(float wave01, eng::Vector3 shake_force) {
    _wave = wave01;
    _wave_force = shake_force;
}

// Holds the wave at the head, which fixes the part weights, and lets `wave01` change only the
// strength. Without a curve, `wave01` itself is the share.
void Graphic_Statue_Ivo::set_wave_shake_default(float wave01, eng::Vector3 shake_force) {
    const float share = shake_default_curve ? shake_default_curve->sample_baked(wave01) : wave01;
    set_wave_shake(1.0f, shake_force * share);
}

void Graphic_Statue_Ivo::shake(double duration, float max_distance) {
    // A shake still running is stopped first, or two tweens would write `_shake` in turn.
    if (_shake_tween) _shake_tween->kill();
    _shake = max_distance;
    _shake_tween = create_tween();
    _shake_tween
        ->tween_method(eng::Callable<void(float)>(this, &Graphic_Statue_Ivo::set_shake), max_distance, 0.0f,
                       duration)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Quart);
}

void Graphic_Statue_Ivo::tilt(eng::Vector3 where, double duration_in, double duration_out) {
    if (_tilt_tween) _tilt_tween->kill();
    _tilt_direction = where;
    const eng::SceneTree* tree = get_tree();
    eng::print_line(eng::str("[GRAPHIC BOSS STATUE tilt direction change ", where, "] [",
                             tree ? tree->get_physics_frames() : 0, "] "));
    // A new tilt begins upright, even when it cuts another one short.
    _tilt = 0.0f;
    _tilt_tween = create_tween();
    const eng::Callable<void(float)> set(this, &Graphic_Statue_Ivo::set_tilt);
    // The two steps run one after the other: up to the full tilt, then back to none.
    _tilt_tween->tween_method(set, 0.0f, 1.0f, duration_in)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Sine);
    _tilt_tween->tween_method(set, 1.0f, 0.0f, duration_out)
        .set_ease(eng::Ease::InOut)
        .set_trans(eng::Trans::Sine);
}

// Emitters that have been freed are skipped. Restarting first lets a new sneeze cut off one still
// in the air.
void Graphic_Statue_Ivo::restart(const std::vector<eng::Weak<eng::CPUParticles3D>>& emitters) {
    for (const eng::Weak<eng::CPUParticles3D>& weak : emitters) {
        if (eng::CPUParticles3D* emitter = weak.get()) {
            emitter->restart();
            emitter->set_emitting(true);
        }
    }
}

void Graphic_Statue_Ivo::sneeze_small() {
    restart(sneezers_small);
}

void Graphic_Statue_Ivo::sneeze_big() {
    restart(sneezers_big);
}

eng::Node3D* Graphic_Statue_Ivo::get_instantiate_place() const {
    return dynamic_cast<eng::Node3D*>(get_node_or_null(eng::str(EYE, "/InstantiatePlace")));
}

// The value is stored even when the head or a marker is missing; the head then stays as it is. At
// 0.5 with the built markers the head sits at (0.275, 1.025, 0.05), turned 0.45 radians.
void Graphic_Statue_Ivo::set_head_rotation(float value) {
    _head_rotation = value;
    eng::MeshInstance3D* head = part(HEAD_PART);
    const auto* intact = dynamic_cast<const eng::Node3D*>(get_node_or_null(HEAD_A));
    const auto* broken = dynamic_cast<const eng::Node3D*>(get_node_or_null(HEAD_B));
    if (!head || !intact || !broken) return;
    const eng::Quaternion from = intact->get_basis().get_rotation_quaternion();
    const eng::Quaternion to = broken->get_basis().get_rotation_quaternion();
    const eng::Vector3 scale = head->get_scale();
    head->set_basis(eng::Basis(from.slerp(to, value)).scaled_local(scale));
    head->set_position(intact->get_position().lerp(broken->get_position(), value));
}

// Starts from the current head pose, so a half-broken face carries on from there; the full time
// passes even if it is already broken.
eng::Coro<> Graphic_Statue_Ivo::destroyed_face() {
    auto tween = create_tween();
    tween
        ->tween_method(eng::Callable<void(float)>(this, &Graphic_Statue_Ivo::set_head_rotation),
                       _head_rotation, 1.0f, FACE_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Bounce);
    co_await tween->finished;
}

void Graphic_Statue_Ivo::apply_material(const std::shared_ptr<eng::Material>& m) {
    // Stops before the eye, which keeps its own glowing material when the statue's look changes.
    for (int i = BASE_PART; i <= HEAD_PART; ++i)
        if (eng::MeshInstance3D* mesh = part(i)) mesh->set_surface_override_material(0, m);
}

namespace {
// Constructing this object ties the scene path to `build_scene`; nothing else here refers to it.
const eng::SceneRegistration registration{Graphic_Statue_Ivo::SCENE_PATH, build_scene};
}  // namespace
