/*
 * Builds two cannon scenes and runs a gun that works through a repeating schedule. Each physics
 * step lowers a countdown while the cannon is on screen; when it drops below zero, schedule
 * entries are taken one after another, each firing, pausing or sending a signal, until the
 * countdown is no longer negative. After that the cannon turns toward the player if it is set to.
 */
#include "game/elements/enemy/attacks/ai_cannon.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/player/player.h"
#include "game/systems/health/health.h"
#include "game/systems/math/math.h"
#include "game/systems/pooling/current_level_provider.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/projectile/proj_enemy_basic.h"

namespace {

constexpr float BARREL_RADIUS = 0.16f;
constexpr float BARREL_LENGTH = 0.7f;
constexpr float MOUNT_RADIUS = 0.28f;
const eng::Vector3 SCREEN_BOX(1.0f, 0.8f, 1.0f);

// A squat mount with a barrel along +Z, the muzzle at its end.
std::unique_ptr<eng::Node> build_cannon(std::string_view shot_path, eng::Color barrel) {
    auto cannon = std::make_unique<AI_Cannon>();
    cannon->set_name("Cannon");
    cannon->projectile = eng::load<eng::PackedScene>(shot_path);
    robot_parts::sphere(cannon.get(), "Mount", MOUNT_RADIUS, KV7Colors::GREY_DARK);
    auto* tube = robot_parts::cylinder(cannon.get(), "Barrel", BARREL_RADIUS, BARREL_LENGTH, barrel,
                                       eng::Vector3(0, 0, BARREL_LENGTH / 2));
    // The cylinder stands along Y, so a quarter turn about X lays it along Z. Centred at 0.35 with
    // length 0.7, it ends at the muzzle node placed at 0.7.
    tube->set_rotation(eng::Vector3(eng::PI / 2, 0, 0));
    cannon->add_new<eng::Node3D>("InstantiatePlace")->set_position(eng::Vector3(0, 0, BARREL_LENGTH));
    robot_parts::notifier(cannon.get(), SCREEN_BOX)->set_position(eng::Vector3(0, -0.4f, 0));
    return cannon;
}

}  // namespace

void AI_Cannon::_connect_scene() {
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>(false)) {
        notifier->screen_entered.connect(this, &AI_Cannon::on_screen_entered);
        notifier->screen_exited.connect(this, &AI_Cannon::on_screen_exited);
    }
    if (Health* health = Health::FindHealth(this, true, true))
        health->dead.connect(this, [this] { on_dead(); });
}

void AI_Cannon::_ready() {
    QOR3D::_ready();
    _muzzle = dynamic_cast<eng::Node3D*>(find_child("InstantiatePlace", false));
    _countdown = firstDelay;
    _shoot_count = 0;
    // Converted once here, so the limit used by aim stays at the angle set before _ready.
    _cone_rad = eng::deg_to_rad(max_angle_from_front);
    // Drops any rotation and scale inherited from the placement, keeping only the position.
    if (lookAtPlayer) set_global_transform(eng::Transform3D(eng::Basis(), get_global_position()));
}

void AI_Cannon::set_delay(float delay) {
    firstDelay = delay;
    _countdown = delay;
}

eng::Node3D* AI_Cannon::get_instantiate_place() {
    eng::Node3D* muzzle = _muzzle.get();
    return muzzle ? muzzle : this;
}

bool AI_Cannon::is_interval_beginning(int count) const {
    return !shoot_delay_interval.empty() && count % int(shoot_delay_interval.size()) == 0;
}

// The count runs on without end and wraps by the schedule's length: with three entries, count 4
// reads entry 1, and counts 0, 3 and 6 begin a round.
int AI_Cannon::get_delay_or_shoot(int count) const {
    if (shoot_delay_interval.empty()) return 0;
    return shoot_delay_interval[std::size_t(count % int(shoot_delay_interval.size()))];
}

// Negative entries add no time, so they cannot make a schedule valid. For example, {0, 2} passes
// with no delay after shooting if delayBetweenProjectiles is 0.5, since each round then lasts 1 s.
bool AI_Cannon::schedule_lets_time_pass() const {
    if (shoot_delay_interval.empty()) return false;
    bool shoots = false;
    bool pauses = false;
    for (int entry : shoot_delay_interval) {
        shoots = shoots || entry == 0;
        pauses = pauses || entry > 0;
    }
    return (pauses && delayBetweenProjectiles > 0.0f) || (shoots && delay_after_shooting > 0.0f);
}

void AI_Cannon::_physics_process(double delta) {
    if (_on_screen) _countdown -= float(delta);
    if (disabled) return;
    if (_countdown < 0.0f && !_refused && !schedule_lets_time_pass()) {
        // The catch-up loop would never end on such a schedule.
        _refused = true;
        eng::push_error("[AI_CANNON] the schedule of '" + get_name() + "' is empty or lets no time pass");
    }
    // Delays are added to the negative rest instead of replacing it, so -0.02 plus 0.5 leaves 0.48
    // and the rhythm does not drift with the frame rate. A refused schedule stops the shooting but
    // not the aiming.
    if (!_refused)
        while (_countdown < 0.0f) take_entry();
    if (lookAtPlayer) aim(delta);
}

void AI_Cannon::take_entry() {
    // Freezes the muzzle for a whole round, so its shots share one origin and direction even if
    // the cannon turns between them.
    if (save_position_in_interval_beginning && is_interval_beginning(_shoot_count)) {
        _saved_muzzle = get_instantiate_place()->get_global_transform();
        interval_begin.emit();
    }
    const int entry = get_delay_or_shoot(_shoot_count);
    ++_shoot_count;
    // Adds no time, so the following entry is taken in the same step. With {0, -1, 3}, 0.1 s after
    // a shot and 0.2 s per pause unit, a round lasts 0.1 + 0.6 = 0.7 s.
    if (entry < 0) {
        interval_emmiter.emit();
    } else if (entry == 0) {
        shoot();
        _countdown += delay_after_shooting;
    } else {
        _countdown += float(entry) * delayBetweenProjectiles;
    }
}

void AI_Cannon::shoot() {
    const eng::Transform3D from =
        save_position_in_interval_beginning ? _saved_muzzle : get_instantiate_place()->get_global_transform();
    eng::Node* level = nullptr;
    if (CurrentLevelProvider* provider = CurrentLevelProvider::current.get())
        level = provider->get_current_level();
    auto* made = spawn(projectile, {.transform = from, .parent = level});
    // A failed spawn sends no signals, yet take_entry still adds the delay, so the schedule keeps
    // its pace.
    if (!made) return;
    if (auto* straight = dynamic_cast<ProjEnemyBasic*>(made))
        straight->speedMultiplier = projectile_speed_multiplier;
    shot.emit();
    shot_projectile.emit(made);
}

void AI_Cannon::aim(double delta) {
    const eng::Vector3 at = get_global_position();
    // Negated because looking_at points -Z along the given direction while the barrel lies on +Z.
    eng::Vector3 wanted = -Player::get_closest_direction(at).normalized();
    eng::Vector3 result = wanted;
    // A zero lerpAngle means turning at once; otherwise the step is scaled by the frame time.
    if (lerpAngle != 0.0f) {
        const eng::Vector3 front = -get_global_basis().get_column(2).normalized();
        result = Math::vector3_rotate_to(front, wanted, lerpAngle * float(delta));
    }
    if (result.is_zero_approx()) return;
    if (max_angle_from_front < 180.0f) {
        const float angle = absolute_forward.signed_angle_to(result, eng::Vector3::UP);
        // Outside the cone the heading is replaced by its edge on the same side: with a limit of
        // 30 degrees, -50 becomes -30.
        if (std::abs(angle) > _cone_rad)
            result = absolute_forward.rotated(eng::Vector3::UP, std::copysign(_cone_rad, angle));
    }
    set_global_transform(eng::Transform3D(eng::Basis::looking_at(result, eng::Vector3::UP), at));
}

void AI_Cannon::on_dead() {
    if (vfxOnDie) InstantiateUtils::InstantiateInTree(vfxOnDie, this);
    queue_free();
}

const eng::SceneRegistration cannon_scene{
    AI_Cannon::SCENE_PATH, [] { return build_cannon(enemy_shot_scenes::BASIC, KV7Colors::GREY); }};
// Shares the builder with the basic cannon and differs only in projectile and barrel colour.
const eng::SceneRegistration super_cannon_scene{
    AI_Cannon::SUPER_SCENE_PATH, [] { return build_cannon(enemy_shot_scenes::SUPER, KV7Colors::PINK_DARK); }};
