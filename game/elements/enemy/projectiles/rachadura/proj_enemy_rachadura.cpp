/*
 * Grows a chain of parts from a coroutine: `grow` calls `create_fissure`, subtracts the length it
 * returns from `total_length` and waits a random time before the next. A part starts at the tip
 * `pos` and takes its heading from `direction_to_go`, which weighs fixed pulls against pushes from
 * the points of other cracks. Those points are reached through the static list `_rachaduras`,
 * which cracks join on entering the tree and leave on exiting. The departure of a part calls
 * `on_part_gone`, which frees the crack when none remain.
 */
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura_part.h"
#include "game/elements/player/player.h"

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
const eng::Vector3 BACK(0.0f, 0.0f, 1.0f);
constexpr float BACK_PULL = 100.0f;
constexpr float FINGER_PULL = 50.0f;
constexpr float AVOID_PUSH = 20.0f;
// Nearer points push as if they were this far.
constexpr float NEAREST = 0.05f;

}  // namespace

std::vector<Boss_Hand_Fissure*> Boss_Hand_Fissure::_rachaduras;

void Boss_Hand_Fissure::_enter_tree() {
    if (std::find(_rachaduras.begin(), _rachaduras.end(), this) == _rachaduras.end())
        _rachaduras.push_back(this);
}

// The list holds plain pointers, so a crack must be erased here before it can be destroyed;
// `create_fissure` in the other cracks follows them.
void Boss_Hand_Fissure::_exit_tree() {
    std::erase(_rachaduras, this);
    points.clear();
}

void Boss_Hand_Fissure::_ready() {
    // Converted once: a change to `angle_max` after this point does not reach the parts.
    _angle_max_rad = eng::deg_to_rad(angle_max);
    eng::start(grow());
}

// With the default settings a part adds between 3.2 and 4.8, so a length of 20 takes five to seven
// parts. The last one is not shortened to fit and may overshoot.
eng::Coro<> Boss_Hand_Fissure::grow() {
    while (total_length > 0.0f) {
        const float added = create_fissure();
        if (added <= 0.0f) {
            // It would never use up the length.
            eng::push_error(
                eng::str("[RACHADURA] A part of length ", added, " adds nothing: the crack stops"));
            co_return;
        }
        total_length -= added;
        co_await eng::seconds(eng::randf_range(float(time_between_min), float(time_between_max)));
    }
}

eng::Vector3 Boss_Hand_Fissure::push_from(eng::Vector3 point, eng::Vector3 start) {
    const eng::Vector3 away = start - point;
    // A point 4 units away pushes with 5, one at 0.05 or nearer with 400, far more than both pulls
    // together. The lower bound also avoids a division by zero.
    const float distance = std::max(NEAREST, away.length());
    return (away.is_zero_approx() ? BACK : away.normalized()) * (AVOID_PUSH / distance);
}

eng::Vector3 Boss_Hand_Fissure::direction_to_go(eng::Vector3 start, eng::Vector3 finger_direction,
                                                const std::vector<eng::Vector3>& others) {
    // The pulls of 100 and 50 limit how far a finger can bend the crack: one directly to the side
    // gives (50, 0, 100), about 27 degrees off straight back.
    const eng::Vector3 back = BACK * BACK_PULL;
    finger_direction.y = 0.0f;
    const eng::Vector3 finger =
        (finger_direction.is_zero_approx() ? BACK : finger_direction.normalized()) * FINGER_PULL;
    eng::Vector3 sum = back + finger;
    eng::print_line(eng::str("[RACHADURA] Dir to go TOWARDS = ", back, " + ", finger, " = ", sum));
    for (const eng::Vector3& point : others) {
        const eng::Vector3 push = push_from(point, start);
        sum += push;
        eng::print_line(eng::str("[RACHADURA] Dir to go AVOID += ", push, " (", point - start, ") = ", sum));
    }
    // Pushes that cancel the pulls leave the crack running straight back.
    const eng::Vector3 final_direction = sum.is_zero_approx() ? BACK : sum.normalized();
    eng::print_line(eng::str("[RACHADURA] dir FINAL ", sum, " -> ", final_direction));
    return final_direction;
}

void Boss_Hand_Fissure::spare(std::vector<eng::Weak<eng::Node3D>> bodies) {
    // The stored list serves the parts still to come, which receive it in `create_fissure`; the
    // loop below updates those already there.
    spared = std::move(bodies);
    for (eng::Node* child : get_children())
        if (auto* part = dynamic_cast<ProjEnemyRachaduraPart*>(child))
            if (DamageArea* area = part->get_area()) area->negate_body = spared;
}

float Boss_Hand_Fissure::create_fissure() {
    if (!part_scene) {
        eng::push_error("[RACHADURA] has no part scene");
        return 0.0f;
    }
    auto* part = add_child(part_scene->instantiate_as<eng::Node3D>());
    if (!part) return 0.0f;
    part->set_position(pos);
    if (auto* hurting = dynamic_cast<ProjEnemyRachaduraPart*>(part))
        if (DamageArea* area = hurting->get_area()) area->negate_body = spared;
    part->tree_exited.connect(this, &Boss_Hand_Fissure::on_part_gone, eng::ConnectFlags::OneShot);
    const eng::Vector3 start = get_global_position() + pos;
    std::vector<eng::Vector3> others;
    for (const Boss_Hand_Fissure* crack : _rachaduras) {
        if (crack == this) continue;
        // Points are stored relative to their own crack and need its position added to be
        // comparable with `start`.
        for (const eng::Vector3& point : crack->points)
            others.push_back(crack->get_global_position() + point);
    }
    eng::Vector3 direction =
        direction_to_go(start, Player::get_closest_direction(start, true, eng::Vector3()), others);
    // The full width is split around the heading: an `angle_max` of 30 turns a part by at most 15
    // degrees to either side.
    if (_angle_max_rad != 0.0f)
        direction = direction.rotated(UP, eng::randf_range(-_angle_max_rad / 2.0f, _angle_max_rad / 2.0f));
    // The default range of 0.4 is halved, giving a factor from 0.8 to 1.2.
    const float stretch = 1.0f + eng::randf_range(-range_random_length, range_random_length) * 0.5f;
    eng::Basis basis(UP.cross(direction).normalized(), UP, direction);
    // Only the z axis carries the stretch, so the part gets longer but not wider. At 1.2 a part 4
    // units long covers 4.8, and `pos` advances by the same amount, so the next part starts where
    // this one ends. This needs `part_length` to match the length built into the part scene.
    basis.set_column(2, direction * stretch);
    part->set_basis(basis);
    pos += direction * stretch * part_length;
    points.push_back(pos);
    return part_length * stretch;
}

void Boss_Hand_Fissure::on_part_gone() {
    // When the crack itself leaves the tree its parts leave too and call this; there is nothing
    // left to decide then.
    if (!is_inside_tree() || is_queued_for_deletion()) return;
    for (eng::Node* child : get_children())
        if (dynamic_cast<ProjEnemyRachaduraPart*>(child) && child->is_inside_tree()) return;
    queue_free();
}

// ---------------------------------------------------------------- the scene

namespace {

std::unique_ptr<eng::Node> build_scene() {
    auto crack = std::make_unique<Boss_Hand_Fissure>();
    crack->set_name("proj_enemy_rachadura");
    crack->part_scene = eng::load<eng::PackedScene>(ProjEnemyRachaduraPart::SCENE_PATH);
    return crack;
}

const eng::SceneRegistration registration{Boss_Hand_Fissure::SCENE_PATH, build_scene};

}  // namespace
