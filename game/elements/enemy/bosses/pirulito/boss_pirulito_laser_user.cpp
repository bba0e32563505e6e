/*
 * Runs the laser through coroutines that wait, then check the shared run state before they touch
 * the laser area again. A timed laser is recognised by its token, a constant one by the flag that
 * says the laser is in use. The turning rule reads the area's own state, so the turn slows as soon
 * as the area reports itself active.
 */
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_laser_user.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/math/math_funcs.h"
#include "game/elements/enemy/attacks/enemy_laser_area.h"

namespace {

// Tokens come from the microsecond clock, but each is above the last: two lasers in one microsecond (or
// under a stopped clock) still tell apart.
std::int64_t next_token() {
    static std::int64_t last = 0;
    // If the last token was 500 and the clock still reads 500, the next is 501. The smallest
    // possible token is 1, which leaves 0 free to mean no timed laser.
    last = std::max(last + 1, std::int64_t(eng::Time::ticks_usec()));
    return last;
}

}  // namespace

bool Boss_Pirulito_Laser_User::has_laser() const {
    if (laser.get()) return true;
    if (!_run->reported) eng::push_error(eng::str("[boss] ", get_name(), " has no laser"));
    _run->reported = true;
    return false;
}

bool Boss_Pirulito_Laser_User::is_laser_active() const {
    const Enemy_LaserArea* area = laser.get();
    return area && area->is_active();
}

bool Boss_Pirulito_Laser_User::still_current(std::int64_t token) const {
    return is_inside_tree() && _run->laser_token == token;
}

void Boss_Pirulito_Laser_User::use_laser(double pre_time, double active_time, double post_time) {
    const std::int64_t token = next_token();
    _run->using_laser = true;
    _run->laser_token = token;
    // Without a laser area the routine still runs, so the in-use flag lasts for the same time.
    if (Enemy_LaserArea* area = has_laser() ? laser.get() : nullptr) area->pre_laser();
    eng::start(timed_laser(pre_time, active_time, post_time, token));
}

eng::Coro<> Boss_Pirulito_Laser_User::timed_laser(double pre_time, double active_time, double post_time,
                                                  std::int64_t token) {
    co_await eng::seconds(pre_time);
    // Checked after every wait. If a second laser starts 1 s into a 2 s warning, the first routine
    // wakes at 2 s, finds a newer token and leaves without firing or clearing the flag.
    if (!still_current(token)) co_return;
    if (Enemy_LaserArea* area = laser.get()) area->start_laser();
    co_await eng::seconds(active_time);
    if (!still_current(token)) co_return;
    if (Enemy_LaserArea* area = laser.get()) area->stop_laser();
    co_await eng::seconds(post_time);
    if (!still_current(token)) co_return;
    _run->using_laser = false;
}

void Boss_Pirulito_Laser_User::start_laser_constant(double pre_time) {
    _run->using_laser = true;
    if (Enemy_LaserArea* area = has_laser() ? laser.get() : nullptr) area->pre_laser();
    eng::start(constant_laser(pre_time));
}

eng::Coro<> Boss_Pirulito_Laser_User::constant_laser(double pre_time) {
    co_await eng::seconds(pre_time);
    // This routine carries no token: a cleared in-use flag is what keeps the beam from starting
    // after the warning.
    if (!is_inside_tree() || !_run->using_laser) co_return;
    if (Enemy_LaserArea* area = laser.get()) area->start_laser();
}

void Boss_Pirulito_Laser_User::stop_laser_constant() {
    if (Enemy_LaserArea* area = laser.get()) area->stop_laser();
    _run->using_laser = false;
}

void Boss_Pirulito_Laser_User::interrupt_laser() {
    stop_laser_constant();
    // No routine holds token 0, so a waiting timed laser ends at its next check.
    _run->laser_token = 0;
}

float Boss_Pirulito_Laser_User::turn_toward(eng::Vector3 forward, eng::Vector3 target_direction,
                                            double delta) const {
    forward.y = 0.0f;
    target_direction.y = 0.0f;
    if (forward.is_zero_approx() || target_direction.is_zero_approx()) return 0.0f;
    const float angle = forward.signed_angle_to(target_direction, eng::Vector3(0.0f, 1.0f, 0.0f));
    const float largest =
        eng::deg_to_rad(is_laser_active() ? rotation_velocity_active : rotation_velocity_inactive);
    // The clamp limits a speed, and delta turns it into a step. At 20 degrees a second and a delta
    // of 0.1, a target 90 degrees off gives a 2 degree step, and one 10 degrees off gives 1
    // degree. The turn thus eases in and does not overshoot while delta is below 1.
    return std::clamp(angle, -largest, largest) * float(delta);
}
