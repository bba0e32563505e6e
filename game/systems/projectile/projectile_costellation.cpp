/*
 * Places shots as children of one node and moves them by scaling and turning that node. The
 * factories only store the circle's parameters; _ready places the shots and starts the growth once
 * the node is in the tree. Each placed shot raises a count and lowers it when it first leaves the
 * tree. When the count runs out, the children still present go back through the pool before the
 * node is queued for deletion.
 */
#include "game/systems/projectile/projectile_costellation.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"

namespace {

// A growing constellation starts this small on every axis.
constexpr float INITIAL_SCALE = 0.001f;

std::unique_ptr<eng::Node> build_scene() {
    auto constellation = std::make_unique<Projectile_Costellation>();
    constellation->set_name("ProjCostellation");
    return constellation;
}

}  // namespace

std::unique_ptr<Projectile_Costellation> Projectile_Costellation::create_costellation_circle(
    int amount, float arc_rad, float range, float rotation_per_second, eng::Vector3 scale_per_second) {
    return create_constellation_circle_custom(
        eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC_COSTELLATION), amount, arc_rad, range, true,
        rotation_per_second, scale_per_second);
}

std::unique_ptr<Projectile_Costellation> Projectile_Costellation::create_constellation_circle_custom(
    std::shared_ptr<eng::PackedScene> proj, int amount, float arc_rad, float range, bool object_pooling,
    float rotation_per_second, eng::Vector3 scale_per_second) {
    // The scene is instantiated without shots, and the parameters wait in _factory_circle because
    // placing them is left to _ready.
    auto constellation = eng::load<eng::PackedScene>(SCENE_PATH)->instantiate_as<Projectile_Costellation>();
    constellation->_factory_circle = Circle{
        std::move(proj), amount, arc_rad, range, object_pooling, rotation_per_second, scale_per_second};
    return constellation;
}

void Projectile_Costellation::_ready() {
    QOR3D::_ready();
    // The field is in degrees while rotation uses radians. Setting it here lets a constellation
    // without shots of its own turn too.
    _turn_per_second = eng::deg_to_rad(rotation_angle_velocity);
    if (projectile_scene) {
        // The scene's own shots spread over a quarter turn, 45 degrees to each side of +Z.
        create_projectiles_circle(projectile_scene, initial_number_of_projectiles, eng::PI * 0.5f,
                                  initial_base_range, object_pooling);
        expand(scale_expand_velocity, _turn_per_second);
    }
    if (!_factory_circle) return;
    const Circle circle = *_factory_circle;
    _factory_circle.reset();
    create_projectiles_circle(circle.scene, circle.amount, circle.arc, circle.range, circle.pooled);
    // The growth vector is split into direction and speed: (3, 0, 4) gives (0.6, 0, 0.8) and a
    // rate of 5. A zero vector gives rate 0, for which expand leaves the scale alone.
    scale_direction = circle.growth.normalized();
    expand(circle.growth.length(), circle.rotation);
}

void Projectile_Costellation::create_projectiles_circle(const std::shared_ptr<eng::PackedScene>& scene,
                                                        int amount, float arc_rad, float range,
                                                        bool use_object_pooling) {
    start_marking_projectiles();
    // Five shots over PI have a step of PI/4 and start at -PI/2, giving -90, -45, 0, 45 and 90
    // degrees. A single shot stands at angle 0, which also avoids dividing by zero. An arc of a
    // full turn puts the first and last shots on the same spot.
    const float step = amount > 1 ? arc_rad / float(amount - 1) : 0.0f;
    const float first = amount > 1 ? -arc_rad * 0.5f : 0.0f;
    for (int i = 0; i < amount; ++i) {
        const float angle = first + step * float(i);
        add_projectile(scene, use_object_pooling,
                       eng::Vector3(std::sin(angle), 0.0f, std::cos(angle)) * range, i);
    }
}

void Projectile_Costellation::create_projectiles_line(const std::shared_ptr<eng::PackedScene>& scene,
                                                      int amount, eng::Vector3 from, eng::Vector3 to) {
    start_marking_projectiles();
    for (int i = 0; i < amount; ++i) {
        // Three shots get 0, 0.5 and 1.
        const float t = amount > 1 ? float(i) / float(amount - 1) : 0.5f;
        add_projectile(scene, true, from.lerp(to, t), i);
    }
}

void Projectile_Costellation::add_projectile(const std::shared_ptr<eng::PackedScene>& scene, bool pooled,
                                             eng::Vector3 at, int index) {
    eng::Node3D* shot = InstantiateUtils::Instantiate(scene, this, pooled);
    // A shot that could not be made is not counted, so the constellation never waits for it to
    // leave.
    if (!shot) return;
    // The position is set before the signal so that listeners find the shot in its place.
    shot->set_position(at);
    projectile_instantiated.emit(shot, index);
    mark_projectile_started();
    // Only this life counts here: a pooled shot that later serves elsewhere is not ours any more.
    const eng::Weak<eng::Node3D> held(shot);
    shot->tree_exiting.connect(
        this,
        [this, held, index] {
            // Listeners are told first, because counting out the last shot hands back the other
            // children and queues this node for deletion.
            projectile_dead.emit(held.get(), index);
            count_out(held.get());
        },
        eng::ConnectFlags::OneShot);
}

void Projectile_Costellation::mark_projectile_ended() {
    // No child is leaving in this case, so none is spared when the last count hands the children
    // back.
    count_out(nullptr);
}

void Projectile_Costellation::count_out(const eng::Node* leaving) {
    // The comparison includes negative counts, so an extra count-out beyond the started shots also
    // ends the constellation.
    if (--_projectiles_left <= 0) free_handing_back(leaving);
}

void Projectile_Costellation::delete_() {
    free_handing_back(nullptr);
}

void Projectile_Costellation::free_handing_back(const eng::Node* leaving) {
    // Once deletion is queued the children have already been handed back, so a later call must not
    // do it again.
    if (is_queued_for_deletion()) return;
    // Effects the shots left under it belong to the pool: freeing them with it would make the pool
    // replace them. The shot that is leaving now is already on its way.
    for (eng::Node* child : get_children())
        if (child != leaving) ObjectPool::repool_or_free(child);
    // Deletion is deferred because this can run inside a child's tree_exiting signal, while the
    // tree is still being changed.
    queue_free();
}

// A shot's distance from the centre is its placed range times the scale, so at range 0.5 a rate of
// 2 carries it outward at 1 unit per second. A rate of 0 skips the growth and keeps the current
// scale.
void Projectile_Costellation::expand(float scale_per_second, float rotation_per_second) {
    if (scale_per_second != 0.0f) {
        // The start is tiny but not zero, since a zero scale would leave the basis without axes
        // for the children to derive their rotation from.
        set_scale(eng::Vector3(INITIAL_SCALE, INITIAL_SCALE, INITIAL_SCALE));
        const std::shared_ptr<eng::Tween> growth = create_tween();
        // Growth advances in physics steps, in time with the turn and the movement applied in
        // _physics_process.
        growth->set_process_mode(eng::Tween::ProcessMode::Physics);
        // Two stages follow each other at the same rate. With rate 2, direction (1, 0, 1) and
        // scale_max 100, the node reaches full size in 0.5 s, then grows to (101, 1, 101) in 50 s;
        // Y stays at 1, which keeps the shots' heights.
        growth->tween_property(this, eng::prop::scale, eng::Vector3::ONE, 1.0 / scale_per_second);
        growth->tween_property(this, eng::prop::scale, eng::Vector3::ONE + scale_direction * scale_max,
                               scale_max / scale_per_second);
    }
    // This replaces the turn set in _ready, so passing 0 stops the rotation.
    _turn_per_second = rotation_per_second;
}

void Projectile_Costellation::_physics_process(double delta) {
    if (_turn_per_second != 0.0f) rotate_y(_turn_per_second * float(delta));
    if (!follow_camera) return;
    // The rig's physics-step movement matches this callback; its per-frame movement would be added
    // at the wrong pace.
    if (const LevelCameraController* rig = LevelCameraController::instance.get())
        set_position(get_position() + rig->last_physics_step_movement());
}

const eng::SceneRegistration registration{Projectile_Costellation::SCENE_PATH, build_scene};
