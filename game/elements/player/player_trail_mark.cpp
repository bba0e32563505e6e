/*
 * Builds the three trail marks in code and registers each under its scene path. A mark's life is
 * one tween: it grows, holds, shrinks and then hands the mark to the pool. Both entry hooks lead
 * to the same play step, which needs the mesh that becoming ready looks up.
 */
#include "game/elements/player/player_trail_mark.h"

#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/pooling/poolable.h"

namespace {

// A mark at its smallest, where it starts and ends.
constexpr float HIDDEN_SCALE = 0.001f;
constexpr float MARK_RADIUS = 0.12f;
constexpr float MARK_HEIGHT = 0.01f;

// The child name "Mesh" must match the one looked up in _ready: without that child, play returns
// early and the mark never gives itself back.
std::unique_ptr<eng::Node> build_mark(const char* name, eng::Color color) {
    auto mark = std::make_unique<PlayerTrailMark>();
    mark->set_name(name);
    mark->add_new<Poolable>();
    auto mesh = std::make_shared<eng::CylinderMesh>();
    mesh->set_top_radius(MARK_RADIUS);
    mesh->set_bottom_radius(MARK_RADIUS);
    mesh->set_height(MARK_HEIGHT);
    auto* shown = mark->add_new<eng::MeshInstance3D>("Mesh", mesh);
    shown->set_material_override(std::make_shared<eng::StandardMaterial3D>(color));
    return mark;
}

}  // namespace

void PlayerTrailMark::_ready() {
    _mesh = dynamic_cast<eng::Node3D*>(find_child("Mesh", false));
    play();
}

void PlayerTrailMark::_enter_tree() {
    // The first entry plays once the mark is ready and has found its mesh.
    if (is_node_ready()) play();
}

void PlayerTrailMark::play() {
    eng::Node3D* mesh = _mesh.get();
    if (!mesh) return;
    // A tween left from an earlier entry would go on scaling the mesh and could repool the mark in
    // the middle of its new life.
    if (_tween) _tween->kill();
    mesh->set_scale(eng::Vector3(HIDDEN_SCALE, HIDDEN_SCALE, HIDDEN_SCALE));
    _tween = create_tween();
    _tween->tween_property(mesh, eng::prop::scale, eng::Vector3(1, 1, 1), scale_in)
        .set_trans(eng::Trans::Circ)
        .set_ease(eng::Ease::Out);
    _tween->tween_interval(interval);
    _tween
        ->tween_property(mesh, eng::prop::scale, eng::Vector3(HIDDEN_SCALE, HIDDEN_SCALE, HIDDEN_SCALE),
                         scale_out)
        .set_trans(eng::Trans::Circ)
        .set_ease(eng::Ease::In);
    // The steps run one after another, so this comes last: with the default times, 0.1 + 0.25 +
    // 0.25 = 0.6 seconds after the start.
    _tween->tween_callback(eng::Callable<void()>::bind(
        this, [this] { ObjectPool::repool_or_free(this); }, "repool"));
}

// The three marks share shape and timing and differ only in name and colour.
const eng::SceneRegistration ground_registration{
    PlayerTrailMark::GROUND_SCENE_PATH,
    [] { return build_mark("TrailGround", eng::Color(0.45f, 0.4f, 0.35f)); }};
const eng::SceneRegistration water_registration{
    PlayerTrailMark::WATER_SCENE_PATH,
    [] { return build_mark("TrailWater", eng::Color(0.75f, 0.9f, 1.0f)); }};
const eng::SceneRegistration cloud_registration{
    PlayerTrailMark::CLOUD_SCENE_PATH, [] { return build_mark("TrailCloud", eng::Color(1.0f, 1.0f, 1.0f)); }};
