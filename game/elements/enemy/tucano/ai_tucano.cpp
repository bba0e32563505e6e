/*
 * Builds both toucan scenes and drives the flight of the ordinary one. Each physics step either
 * places the toucan further along its path or, with no path left, lets `fly` turn it, move it with
 * collision and drop smoke by distance flown. The step then charges time off screen against a
 * budget for its whole life. Death and a spent budget both end in `vanish`, but only death makes
 * the effect.
 */
#include "game/elements/enemy/tucano/ai_tucano.h"

#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/attack_previews/out_of_screen_warning_origin.h"
#include "game/elements/enemy/tucano/ai_tucano_challenge.h"
#include "game/elements/enemy/tucano/graphic_tucano.h"
#include "game/elements/enemy/tucano/tucano_smoke_puff.h"
#include "game/elements/vfx/vfx_explosion/vfx_explosion.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/pooling/instantiate_utils.h"

namespace {

// At the default speed of 12 the toucan covers 6 units of path per second.
constexpr float PATH_SPEED_SHARE = 0.5f;  // of its speed, while it follows a path

// The parts both toucans share: the body, the model, the health and the aiming point.
template <class Toucan>
std::unique_ptr<Toucan> toucan_root(const char* name, float health_points) {
    // The node names given here are the ones that `_connect_scene` and `build_challenge` look up,
    // so they must change together.
    auto toucan = std::make_unique<Toucan>();
    toucan->set_name(name);
    toucan->vfx = eng::load<eng::PackedScene>(vfx_explosion::SCENE_PATH);
    toucan->template add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(0.6f));
    auto* model = toucan->add_child(eng::load<eng::PackedScene>(Graphic_Tucano::SCENE_PATH)->instantiate());
    auto* health = toucan->template add_new<Health>("Health");
    health->max_amount = health_points;
    health->feedback = {dynamic_cast<eng::Node3D*>(model)};
    health->add_to_group("enemy_healths");
    toucan->template add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");
    auto* notifier = toucan->template add_new<eng::VisibleOnScreenNotifier3D>("VisibleOnScreenNotifier3D");
    // The box starts at its corner and has a size of (2, 1, 2), so it is centred on the toucan.
    notifier->set_aabb(eng::AABB(eng::Vector3(-1, -0.5f, -1), eng::Vector3(2, 1, 2)));
    return toucan;
}

std::unique_ptr<eng::Node> build_toucan() {
    auto toucan = toucan_root<AI_Tucano>("enemy_tucano", 2.0f);
    toucan->smoke = eng::load<eng::PackedScene>(TucanoSmokePuff::SCENE_PATH);
    // The toucan flies along its +Z, so this point lies behind it and the puffs trail.
    toucan->add_new<eng::Node3D>("InstantiatePlace")->set_position(eng::Vector3(0, 0.1f, -0.9f));
    toucan->add_new<OutOfScreenWarningOrigin>("OutOfScreenWarningOrigin");
    return toucan;
}

std::unique_ptr<eng::Node> build_challenge() {
    auto toucan = toucan_root<AI_Tucano_Challenge>("enemy_tucano_challenge", 12.0f);
    // Its floor keeps it alive until the challenge starts.
    dynamic_cast<Health*>(toucan->get_node_or_null("Health"))->min_amount = 1.0f;
    return toucan;
}

}  // namespace

void AI_Tucano::_connect_scene() {
    if (auto* notifier =
            dynamic_cast<eng::VisibleOnScreenNotifier3D*>(get_node_or_null("VisibleOnScreenNotifier3D"))) {
        notifier->screen_entered.connect(this, &AI_Tucano::on_screen_entered);
        notifier->screen_exited.connect(this, &AI_Tucano::on_screen_exited);
    }
    if (Health* health = Health::FindHealth(this, true, true))
        health->dead.connect(this, &AI_Tucano::on_health_dead);
}

void AI_Tucano::_ready() {
    eng::start(rise());
}

eng::Coro<> AI_Tucano::rise() {
    // The height is added to whatever position the toucan has a frame later, so a position set
    // right after it becomes ready is raised too, not lost.
    co_await eng::next_frame();
    set_position(get_position() + eng::Vector3(0.0f, height, 0.0f));
}

// The length is measured once here, so changing the curve later does not move the point where the
// toucan leaves it. Null drops the path, and the toucan flies freely from where it is.
void AI_Tucano::set_path3d(eng::Path3D* path) {
    _path = path;
    _path_flown = 0.0f;
    _path_length = path ? path->get_curve()->get_baked_length() : 0.0f;
    if (path) set_global_position(path->get_global_transform().xform(path->get_curve()->sample_baked(0.0f)));
}

Health::DamagePtr AI_Tucano::damage() {
    return std::make_shared<Health::DamageData>(1.0f, this, false, false);
}

void AI_Tucano::move_and_damage(eng::Vector3 movement) {
    const std::optional<eng::KinematicCollision3D> collision = move_and_collide(movement);
    if (!collision) return;
    // Every collider in the contact gets its own new damage object, so no two hits share one.
    for (int i = 0; i < collision->get_collision_count(); ++i)
        if (eng::CollisionObject3D* collider = collision->get_collider(i)) Health::Damage(collider, damage());
}

void AI_Tucano::destroy() {
    if (vfx) InstantiateUtils::InstantiateInTree(vfx, this);
}

void AI_Tucano::on_health_dead() {
    destroy();
    vanish();
}

void AI_Tucano::_physics_process(double delta) {
    const eng::Path3D* path = _path.get();
    // The path is held weakly: if it is freed midway, `get` gives null and free flight takes over.
    // On the path the transform is set directly, so the toucan hits nothing through
    // `move_and_damage` and drops no smoke.
    if (path && _path_flown <= _path_length) {
        _path_flown += get_current_speed() * PATH_SPEED_SHARE * float(delta);
        eng::Transform3D at =
            path->get_global_transform() * path->get_curve()->sample_baked_with_rotation(_path_flown);
        // The path faces its -Z along the way; the toucan flies along its +Z.
        at.basis = at.basis * eng::Basis(eng::Vector3::UP, eng::PI);
        set_global_transform(at);
    } else {
        fly(delta);
    }
    // The toucan counts as off screen until its notifier first reports it, so the approach uses up
    // the budget too. Coming back on screen pauses the count but does not refill it.
    if (_on_screen) return;
    out_of_screen_count -= delta;
    if (out_of_screen_count < 0.0) {
        // Emitted before the toucan is queued for freeing, so listeners can still use it.
        left_screen.emit();
        vanish();
    }
}

void AI_Tucano::fly(double delta) {
    if (!curve_direction.is_zero_approx() && curve_angle_multiplier != 0.0f) {
        const eng::Vector3 z = get_global_basis().get_column(2);
        // Turns by a share of the angle still left, so the curve flattens as it nears the
        // direction. With 90 degrees left, a multiplier of 0.5 and a step of 1/60 s, it turns 0.75
        // degrees.
        const float angle = z.signed_angle_to(curve_direction, eng::Vector3::UP);
        rotate_y(angle * float(delta) * curve_angle_multiplier);
    }
    const float flown = get_current_speed() * float(delta);
    // Normalized so that a scaled toucan still flies at its set speed.
    move_and_damage(get_global_basis().get_column(2).normalized() * flown);
    if (smoke && (_on_screen || !needs_screen_to_spawn)) drop_smoke(flown);
}

// `_smoke_left` is the distance to go until the next puff. It starts at 0, so the first movement
// drops one. At 0.2 units a step it falls to -0.2, and a spacing of 0.75 lifts it to 0.55; the
// overshoot is carried over, which keeps the mean spacing right at any step length.
void AI_Tucano::drop_smoke(float flown) {
    _smoke_left -= flown;
    LevelObjectsController* objs = LevelObjectsController::instance.get();
    const auto* place = dynamic_cast<eng::Node3D*>(get_node_or_null("InstantiatePlace"));
    while (_smoke_left < 0.0f) {
        // Without a level controller no puff is made, but the distance is still counted.
        if (objs)
            objs->create_object(smoke, "", place ? place->get_global_position() : get_global_position());
        // With the defaults the spacing falls between 0.625 and 0.875.
        const float spacing = smoke_spawn_distance + (eng::randf() - 0.5f) * smoke_spawn_distance_variance;
        // A spacing of nothing would drop puffs without end.
        if (spacing <= 0.0f) {
            _smoke_left = 0.0f;
            break;
        }
        _smoke_left += spacing;
    }
}

namespace {
// Both scenes are registered here because they share `toucan_root`.
const eng::SceneRegistration registration{AI_Tucano::SCENE_PATH, build_toucan};
const eng::SceneRegistration challenge_registration{AI_Tucano_Challenge::SCENE_PATH, build_challenge};
}  // namespace
