/*
 * Builds the train's model out of simple meshes and turns progress values into what it shows.
 * build_scene() names the nodes, _ready() finds them again by those names and keeps them, and the
 * other methods drive them, so a renamed node has to change in both places. Cannon progress sets
 * tilt, particles, glow and lights afresh on each call, while smoke progress works on the
 * difference from the last value, kept in old_smoke_progress. The strike starts from full cannon
 * progress and animates the light ball from there.
 */
#include "game/elements/enemy/bosses/trem/boss_train_graphic.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animation.h"
#include "engine/core/str.h"
#include "engine/math/math_funcs.h"
#include "engine/render/box_mesh.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/sphere_mesh.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/trem/element_boss_train_face.h"
#include "game/elements/vfx/vfx_smoke_pillar/vfx_smoke_pillar.h"

namespace {

// A light shows once its share of the progress passes this.
constexpr float LIGHT_ON_SHARE = 0.75f;
// The particles' speed at full progress, as a multiple of normal; at half progress they run at
// 2.5.
constexpr float PARTICLES_FAST = 4.0f;
// The blast.
const eng::Vector3 BLAST_SCALE(20.0f, 20.0f, 2.0f);
const eng::Vector3 BLAST_TRAVEL(0.0f, 0.0f, 5.0f);
constexpr float BLAST_ENERGY = 20.0f;

}  // namespace

// The cast gives null for a missing node or one of another type, so a model without some parts
// still works: the methods below test each part before using it.
void Boss_Trem_Graphic::_ready() {
    face_center = dynamic_cast<Boss_Trem_Face*>(find_child("faceTrain", true));
    face_right = dynamic_cast<Boss_Trem_Face*>(find_child("faceTrain2", true));
    face_left = dynamic_cast<Boss_Trem_Face*>(find_child("faceTrain3", true));
    animation = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    _cannon = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("canhao"));
    // The node names count from 1 and the indices from 0: light 0 is "light01".
    for (int k = 0; k < 4; ++k)
        _lights[std::size_t(k)] =
            dynamic_cast<eng::Node3D*>(get_node_or_null(eng::str("canhao/light0", k + 1)));
    _particles = dynamic_cast<eng::CPUParticles3D*>(get_node_or_null("canhao/EnergyParticles"));
    _ball = dynamic_cast<eng::MeshInstance3D*>(get_node_or_null("canhao/LightBall"));
    for (int k = 0; k < SMOKE_PAIRS; ++k) {
        // The first pair has no number in its name, the second ends in 2, matching the names given
        // in build_scene().
        const std::string suffix = k == 0 ? "" : eng::str(k + 1);
        _right[std::size_t(k)] =
            dynamic_cast<VFX_Smoke_Pillar*>(get_node_or_null("trem/VfxSmokePillarR" + suffix));
        _left[std::size_t(k)] =
            dynamic_cast<VFX_Smoke_Pillar*>(get_node_or_null("trem/VfxSmokePillarL" + suffix));
    }
    if (eng::AnimationPlayer* player = animation.get(); player && player->has_animation(RUN_ANIMATION))
        player->play(RUN_ANIMATION);
}

// An index outside 0 to 3 gives null, just like a light that was not found.
eng::Node3D* Boss_Trem_Graphic::get_light(int k) const {
    return k >= 0 && k < 4 ? _lights[std::size_t(k)].get() : nullptr;
}

// Null without a ball, or when its override is another kind of material. add_mesh() gives the ball
// a material of its own, so changing the glow leaves other meshes as they are.
std::shared_ptr<eng::StandardMaterial3D> Boss_Trem_Graphic::get_light_ball_material() const {
    const eng::MeshInstance3D* ball = _ball.get();
    return ball ? std::dynamic_pointer_cast<eng::StandardMaterial3D>(ball->get_material_override()) : nullptr;
}

VFX_Smoke_Pillar* Boss_Trem_Graphic::get_pillar(int k, bool right) const {
    if (k < 0 || k >= SMOKE_PAIRS) return nullptr;
    return (right ? _right : _left)[std::size_t(k)].get();
}

// Tilt, particle amount and glow follow the curved value e, whereas particle speed and lights
// follow the plain ratio. Nothing is remembered between calls, so progress may jump or go
// backwards.
void Boss_Trem_Graphic::set_cannon_progress(float ratio01) {
    const float e = std::pow(std::clamp(ratio01, 0.0f, 1.0f), CANNON_CURVE);
    if (eng::MeshInstance3D* cannon = _cannon.get())
        cannon->set_rotation(eng::Vector3(eng::deg_to_rad(CANNON_TILT_DEGREES * e), 0.0f, 0.0f));
    if (eng::CPUParticles3D* particles = _particles.get()) {
        particles->set_amount_ratio(e);
        particles->set_speed_scale(eng::lerp(1.0f, PARTICLES_FAST, ratio01));
    }
    if (const auto material = get_light_ball_material()) material->set_emission_energy(e);
    // Each light covers a quarter of the progress and shows past three quarters of its share:
    // light 0 above 0.1875, light 3 above 0.9375. At 0.5 the first two are lit.
    for (int k = 0; k < 4; ++k)
        if (eng::Node3D* light = get_light(k))
            light->set_visible(std::clamp(4.0f * ratio01 - float(k), 0.0f, 1.0f) > LIGHT_ON_SHARE);
}

// Full progress comes first, so the glow rises from energy 1 and all four lights are on. Without a
// ball the cannon still goes to full progress, but there is no blast.
void Boss_Trem_Graphic::cannon_strike(double duration, double delay_secondary) {
    set_cannon_progress(1.0f);
    eng::MeshInstance3D* ball = _ball.get();
    if (!ball) return;
    auto blast = create_tween();
    // All tracks start together rather than one after another, so the delay on the scale is what
    // holds the growth back.
    blast->set_parallel(true);
    // The ball grows far more across than in depth: its radius of 0.35 becomes 7 across and 0.7
    // deep.
    blast->tween_property(ball, eng::prop::scale, BLAST_SCALE, duration)
        .set_delay(delay_secondary)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
    // Lasts as long as the growth including its delay, so both end together: with a duration of
    // 0.5 and a delay of 0.2 that is at 0.7, while the glow is done at 0.5. The ball is a child of
    // the cannon, so it travels along the tilted barrel.
    blast
        ->tween_property(ball, eng::prop::position, ball->get_position() + BLAST_TRAVEL,
                         duration + delay_secondary)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
    if (const auto material = get_light_ball_material()) {
        blast->tween_property(material, eng::prop::material::emission_energy, BLAST_ENERGY, duration)
            .set_trans(eng::Trans::Cubic)
            .set_ease(eng::Ease::In);
        blast->tween_property(material, eng::prop::material::emission, eng::Color::WHITE, duration)
            .set_trans(eng::Trans::Cubic)
            .set_ease(eng::Ease::Out);
    }
}

// Pair k switches on halfway through its quarter: pair 0 above 0.125, pair 1 above 0.375.
void Boss_Trem_Graphic::set_smoke_progress(float ratio01) {
    if (ratio01 == old_smoke_progress) return;
    const int now = int(std::floor(4.0f * ratio01));
    const int before = int(std::floor(4.0f * old_smoke_progress));
    // At a ratio of 1 the quarter's number is 4, so the range is cut at the last pair.
    const int high = std::min(std::max(now, before), SMOKE_PAIRS - 1);
    // Visits the quarters from the old value to the new one, in either direction. From 0.3 to 0.7
    // these are pairs 1 and 2, and both start; from 0.7 to 0.2 pairs 2 and 1 end and pair 0 is
    // told to start again. A negative ratio gives k = -1, for which get_pillar() returns null.
    for (int k = std::min(now, before); k <= high; ++k) {
        const bool on = std::clamp(4.0f * ratio01 - float(k), 0.0f, 1.0f) > 0.5f;
        for (const bool right : {true, false})
            if (VFX_Smoke_Pillar* pillar = get_pillar(k, right))
                eng::start(on ? pillar->start() : pillar->end());
    }
    old_smoke_progress = ratio01;
}

// ---------------------------------------------------------------- the scene

namespace {

// The engine, in world units: the train runs along +z, its front (with the faces) toward the camera.
const eng::Vector3 BODY_SIZE(6.0f, 3.2f, 10.0f);
constexpr float BODY_Y = 2.0f;
constexpr float FRONT_Z = 5.0f;
const eng::Vector3 FACE_CENTER_AT(0.0f, 2.6f, FRONT_Z + 0.15f);
// The right face; the left one mirrors its x in build_scene().
const eng::Vector3 FACE_SIDE_AT(2.0f, 1.3f, FRONT_Z + 0.15f);
// The body's top is at 3.6 and the cannon's underside at 3.45, so it sits slightly sunk into the
// roof.
const eng::Vector3 CANNON_AT(0.0f, 3.9f, 2.5f);
const eng::Vector3 CANNON_SIZE(0.9f, 0.9f, 3.2f);
constexpr float LIGHT_RADIUS = 0.12f;
constexpr float BALL_RADIUS = 0.35f;
constexpr float WHEEL_RADIUS = 0.7f;
constexpr double RUN_SECONDS = 0.8;
// The pillars stand along both sides, from the front to the back, pair k at the k-th place.
constexpr float PILLAR_X = 3.3f;
constexpr float PILLAR_Y = 3.6f;
constexpr float PILLAR_FRONT_Z = 3.0f;
// Negative, since the pairs go from front to back: z is 3.0, then 0.8, then -1.4.
constexpr float PILLAR_STEP_Z = -2.2f;
const eng::Color BODY = KV7Colors::GREY_DARK;
const eng::Color TRIM = KV7Colors::RED;
const eng::Color METAL(0.3f, 0.3f, 0.34f);
const eng::Color LIGHT = KV7Colors::RED_LIGHT;

// Makes a new material on each call, so meshes that share a shape can still be coloured and lit
// separately. The parent owns the returned instance.
eng::MeshInstance3D* add_mesh(eng::Node3D& parent, const char* name, std::shared_ptr<eng::Mesh> mesh,
                              eng::Vector3 at, eng::Color color) {
    auto* instance = parent.add_new<eng::MeshInstance3D>(name, std::move(mesh));
    instance->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    instance->set_position(at);
    return instance;
}

std::shared_ptr<eng::Mesh> box(eng::Vector3 size) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    return mesh;
}

std::shared_ptr<eng::Mesh> sphere(float radius) {
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(radius);
    // The mesh takes its height apart from its radius; twice the radius keeps it round.
    mesh->set_height(radius * 2.0f);
    return mesh;
}

void add_face(eng::Node3D& graphic, const char* name, eng::Vector3 at, float scale, float sad_to_angry) {
    auto face = eng::load<eng::PackedScene>(Boss_Trem_Face::SCENE_PATH)->instantiate_as<Boss_Trem_Face>();
    face->set_name(name);
    face->set_position(at);
    face->set_scale(eng::Vector3(scale, scale, 1.0f));
    face->sad_to_angry_initial_value = sad_to_angry;
    // Has to come last, as it hands the face over and leaves the local pointer empty.
    graphic.add_child(std::move(face));
}

// Lights, particles and ball are children of the cannon and placed relative to its centre, so they
// tilt along with it.
void add_cannon(eng::Node3D& graphic) {
    auto* cannon = add_mesh(graphic, "canhao", box(CANNON_SIZE), CANNON_AT, METAL);
    for (int k = 0; k < 4; ++k) {
        // The lights run toward the muzzle, at z = -1.0, -0.4, 0.2 and 0.8, so they come on from
        // back to front. At x = 0.5 their centres lie just outside the cannon's side at 0.45.
        auto* light = add_mesh(*cannon, eng::str("light0", k + 1).c_str(), sphere(LIGHT_RADIUS),
                               eng::Vector3(0.5f, 0.0f, -1.0f + 0.6f * float(k)), LIGHT);
        light->set_visible(false);
    }
    const eng::Vector3 muzzle(0.0f, 0.0f, CANNON_SIZE.z / 2.0f);
    auto* particles = cannon->add_new<eng::CPUParticles3D>("EnergyParticles");
    particles->set_position(muzzle);
    particles->set_mesh(sphere(0.06f));
    particles->set_amount(24);
    particles->set_lifetime(0.6);
    particles->set_emission_sphere_radius(0.8f);
    particles->set_direction(eng::Vector3(0.0f, 0.0f, -1.0f));
    particles->set_initial_velocity_min(0.5f);
    particles->set_initial_velocity_max(1.2f);
    particles->set_gravity(eng::Vector3());
    particles->set_color(KV7Colors::MAGENTA_VERY_BRIGHT);
    // The emitter is switched on but has no share of its particles to emit until
    // set_cannon_progress() raises this.
    particles->set_amount_ratio(0.0f);
    particles->set_emitting(true);
    auto* ball = add_mesh(*cannon, "LightBall", sphere(BALL_RADIUS), muzzle, KV7Colors::MAGENTA);
    // The cast relies on add_mesh() having set a StandardMaterial3D.
    auto glow = std::static_pointer_cast<eng::StandardMaterial3D>(ball->get_material_override());
    glow->set_emission_enabled(true);
    glow->set_emission(KV7Colors::MAGENTA_VERY_BRIGHT);
    glow->set_emission_energy(0.0f);
}

void add_running(eng::Node3D& graphic, eng::Node3D& body) {
    auto wheel = std::make_shared<eng::CylinderMesh>();
    wheel->set_top_radius(WHEEL_RADIUS);
    wheel->set_bottom_radius(WHEEL_RADIUS);
    wheel->set_height(0.3f);
    auto* wheels = body.add_new<eng::Node3D>("Wheels");
    for (int i = 0; i < 3; ++i)
        for (const float side : {-1.0f, 1.0f}) {
            auto* w = add_mesh(
                *wheels, eng::str("Wheel", i, side < 0 ? "L" : "R").c_str(), wheel,
                eng::Vector3(side * (BODY_SIZE.x / 2.0f + 0.1f), WHEEL_RADIUS, 3.0f - 3.0f * float(i)),
                METAL);
            // A cylinder stands along y, so a quarter turn about z lays its axis across the train.
            w->set_rotation(eng::Vector3(0.0f, 0.0f, eng::PI / 2.0f));
        }
    auto run = std::make_shared<eng::Animation>(RUN_SECONDS);
    run->set_loop(true);
    // The path starts at the graphic, not at the body. The last key is a full turn, the same angle
    // as the first, so the loop shows no jump.
    run->add_value_track("trem/Wheels", eng::prop::rotation_x)
        .insert_key(0.0, 0.0f)
        .insert_key(RUN_SECONDS, 2.0f * eng::PI);
    graphic.add_new<eng::AnimationPlayer>("AnimationPlayer")
        ->add_animation(std::string(Boss_Trem_Graphic::RUN_ANIMATION), run);
}

std::unique_ptr<eng::Node> build_scene() {
    auto graphic = std::make_unique<Boss_Trem_Graphic>();
    graphic->set_name("boss_train_graphic");
    auto* body = graphic->add_new<eng::Node3D>("trem");
    add_mesh(*body, "Engine", box(BODY_SIZE), eng::Vector3(0.0f, BODY_Y, 0.0f), BODY);
    // Slightly larger than the body in width and length, so their sides do not lie in the same
    // plane and flicker.
    add_mesh(*body, "Trim", box(eng::Vector3(BODY_SIZE.x + 0.1f, 0.3f, BODY_SIZE.z + 0.1f)),
             eng::Vector3(0.0f, BODY_Y - 1.2f, 0.0f), TRIM);
    add_mesh(*body, "Cowcatcher", box(eng::Vector3(BODY_SIZE.x, 0.6f, 0.8f)),
             eng::Vector3(0.0f, 0.4f, FRONT_Z + 0.3f), METAL);
    add_running(*graphic, *body);
    const auto pillar_scene = eng::load<eng::PackedScene>(VFX_Smoke_Pillar::SCENE_PATH);
    for (int k = 0; k < Boss_Trem_Graphic::SMOKE_PAIRS; ++k)
        for (const float side : {1.0f, -1.0f}) {
            auto pillar = pillar_scene->instantiate_as<VFX_Smoke_Pillar>();
            // R is the +x side. These names have to match the ones _ready() puts together, or the
            // pillar stays unknown to set_smoke_progress().
            pillar->set_name(
                eng::str("VfxSmokePillar", side > 0 ? "R" : "L", k == 0 ? std::string() : eng::str(k + 1)));
            pillar->set_position(
                eng::Vector3(side * PILLAR_X, PILLAR_Y, PILLAR_FRONT_Z + PILLAR_STEP_Z * float(k)));
            body->add_child(std::move(pillar));
        }
    add_face(*graphic, "faceTrain", FACE_CENTER_AT, 1.0f, 1.0f);
    add_face(*graphic, "faceTrain2", FACE_SIDE_AT, 0.8f, 0.5f);
    add_face(*graphic, "faceTrain3", eng::Vector3(-FACE_SIDE_AT.x, FACE_SIDE_AT.y, FACE_SIDE_AT.z), 0.8f,
             0.5f);
    add_cannon(*graphic);
    return graphic;
}

const eng::SceneRegistration registration{Boss_Trem_Graphic::SCENE_PATH, build_scene};

}  // namespace
