// The attacks of the lollipop boss: the column shotguns, the middle machine gun, the lamps' lasers and the
// bullet curtain of its second phase.
#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/area_3d.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_lamp.h"
#include "game/elements/enemy/bosses/pirulito/graphic_boss_pirulito.h"
#include "game/elements/player/player.h"
#include "game/elements/player/player_token.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/projectile/proj_enemy_basic_global.h"

// Each row has nine cells, and repeats act as weights: five shots from the first cell has four
// chances in ten, six shots two, the middle three two, and the last two patterns one each.
const std::vector<std::vector<int>> Boss_Pirulito::CURTAIN_PATTERNS{
    {1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 0, 0, 0, 0},
    {1, 1, 1, 1, 1, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 1, 1, 0, 0, 0},
    {0, 0, 0, 1, 1, 1, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 0, 0, 0}, {1, 1, 1, 1, 0, 0, 0, 1, 1},
    {1, 1, 1, 0, 0, 0, 1, 1, 1},
};

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
const eng::Vector3 BACK(0.0f, 0.0f, 1.0f);
// Speed multiplier of the first shot after a pause. Each further shot adds the step below, so the
// eleventh in a run flies at 0.48 + 10 * 0.008 = 0.56.
constexpr float MACHINE_GUN_SPEED = 0.48f;
constexpr float MACHINE_GUN_SPEED_STEP = 0.008f;
constexpr double LASER_WARNING = 2.0;
// The curtain.
constexpr float ROW_DISTANCE = 0.45f;
constexpr int ROWS_KEPT = 5;
// Nine cells make a row 8 * 0.5 = 4 units wide, running along +x from the shot origin.
constexpr float CELL_SPACING = 0.5f;
constexpr float ROW_LIFT = 0.5f;
// Amplitude and rate of speed = 0.5 * cos(0.25 * clock). It falls to zero at clock 6.28 and is
// negative after that, which makes the curtain run backwards.
constexpr float FREE_SPEED = 0.5f;
constexpr float FREE_RATE = 0.25f;
constexpr float TOUCH_SPEED = 0.41f;
constexpr double TOUCH_SLOW_SECONDS = 4.5;
// The same cosine for the late fight: faster at its peak, and it turns round sooner, at clock
// 5.24.
constexpr float LATE_SPEED = 0.6f;
constexpr float LATE_RATE = 0.3f;
constexpr float LIFT_SPEED = 0.4f;
constexpr float AIM_AHEAD = 10.0f;
constexpr float AIM_JITTER = 0.15f;
constexpr float AIM_CIRCLE = 0.75f;

// A null node, or one that is not an emitter, is silently skipped, so callers can pass a weak
// reference's result straight in.
void post_sound(eng::Node3D* sound) {
    if (auto* emitter = dynamic_cast<eng::SoundEmitter3D*>(sound)) emitter->post_event();
}

// Falls back from the laser pivot to the lamp's own position, and to the world origin when the
// lamp is gone.
eng::Vector3 lamp_pivot(Boss_Pirulito_Lamp* lamp) {
    const eng::Node3D* pivot = lamp ? lamp->laser_pivot.get() : nullptr;
    return pivot ? pivot->get_global_position() : (lamp ? lamp->get_global_position() : eng::Vector3());
}

// Shared by the members of one curtain command.
struct Curtain {
    // Curtain travel since the last row, as seconds times the speed multiplier. Its sign and size
    // decide when the next row is due and at which end.
    float counter = 0.0f;
    // Phase for both the speed cosine and the lasers' circling aim. It advances only while a
    // finger is down and goes back to 0 when the fingers lift.
    float clock = 0.0f;
    bool inverted = false;
};

}  // namespace

// ---------------------------------------------------------------- single shots and shotguns

eng::Node3D* Boss_Pirulito::shoot(const std::shared_ptr<eng::PackedScene>& scene, eng::Node3D* origin,
                                  eng::Vector3 direction, eng::Vector3 offset, const EachShot& each) {
    // Callers rely on this null check: the machine gun passes whatever origin it finds at that
    // moment, and a missing one just drops the shot.
    if (!scene || !origin) return nullptr;
    eng::Node3D* shot = InstantiateUtils::InstantiateInTree(scene, origin);
    if (!shot) return nullptr;
    // A zero direction cannot be normalized, so such a shot keeps the orientation it was
    // instantiated with. Otherwise its z axis is turned to the flight direction with UP as y; the
    // axes are perpendicular only if the direction is horizontal.
    if (!direction.is_zero_approx()) {
        const eng::Vector3 z = direction.normalized();
        shot->set_global_basis(eng::Basis(z.cross(UP), UP, z));
    }
    // The offset is added in world axes, so it does not turn with the shot's direction.
    shot->set_global_position(shot->get_global_position() + offset);
    // The boss's shots fly through its own pizzas, its shield and itself: they hurt fingers only.
    if (auto* area = dynamic_cast<eng::Area3D*>(shot))
        area->set_collision_mask(1u << (PlayerToken::FINGER_LAYER - 1));
    // Runs last, once orientation, position and collision mask are set, so the callback can
    // override any of them.
    if (each) each(shot);
    return shot;
}

// The angle is in degrees, turned about the vertical axis from the given direction.
eng::Node3D* Boss_Pirulito::shoot_angle(eng::Node3D* origin, float angle, eng::Vector3 direction,
                                        const EachShot& each) {
    return shoot(shot_scene, origin, direction.rotated(UP, eng::deg_to_rad(angle)), eng::Vector3(), each);
}

// Each non-zero angle is fired as a mirrored pair and 0 as a single shot: {0, 15, 30} gives five
// shots at 0, -15, 15, -30 and 30. Listing both 15 and -15 would fire each of them twice.
void Boss_Pirulito::shoot_multiple_angles(eng::Node3D* origin, const std::vector<float>& angles,
                                          eng::Vector3 direction, const EachShot& each) {
    for (const float angle : angles) {
        if (angle != 0.0f) shoot_angle(origin, -angle, direction, each);
        shoot_angle(origin, angle, direction, each);
    }
}

// The nodes are looked up when the tree is built but used when the step runs, perhaps much later,
// so the step holds weak references and checks the origin again. A missing origin is logged at
// build time and the step stays in the tree, firing nothing and making no sound.
Level::CmdRef Boss_Pirulito::cmd_shotgun(Level*, eng::Node3D* origin, eng::Node3D* sound,
                                         std::vector<float> angles, eng::Vector3 direction) {
    if (!origin) eng::push_error("[BOSS] a shotgun has no origin: it fires nothing");
    eng::Weak<eng::Node3D> weak_origin(origin);
    eng::Weak<eng::Node3D> weak_sound(sound);
    return step(
        [weak_origin, weak_sound, angles, direction](Boss_Pirulito& boss) {
            eng::Node3D* from = weak_origin.get();
            if (!from) return;
            post_sound(weak_sound.get());
            boss.shoot_multiple_angles(from, angles, direction);
        },
        "shotgun");
}

Level::CmdRef Boss_Pirulito::cmd_shotgun_in_player_direction(Level*, eng::Node3D* origin, eng::Node3D* sound,
                                                             std::vector<float> angles) {
    if (!origin) eng::push_error("[BOSS] a shotgun has no origin: it fires nothing");
    eng::Weak<eng::Node3D> weak_origin(origin);
    eng::Weak<eng::Node3D> weak_sound(sound);
    return step(
        [weak_origin, weak_sound, angles](Boss_Pirulito& boss) {
            eng::Node3D* from = weak_origin.get();
            if (!from) return;
            post_sound(weak_sound.get());
            // Asked for when the step runs, so the fan is centred on where the player is at that
            // moment and not when the tree was built.
            eng::Vector3 direction = Player::get_closest_direction(from->get_global_position(), true, BACK);
            // Flattening keeps the shots in the horizontal plane. If nothing is left, as with a
            // target straight above or below, the fan falls back to +z; a zero direction would
            // leave the shots unturned.
            direction.y = 0.0f;
            boss.shoot_multiple_angles(from, angles, direction.is_zero_approx() ? BACK : direction);
        },
        "shotgun at the player");
}

// ---------------------------------------------------------------- the machine gun

Level::CmdRef Boss_Pirulito::cmd_machine_gun(Level*, int shots, float time_between_shots, float angle_opening,
                                             int shots_in_line, int hole_interval, int hole_length) {
    // Zero would divide by zero in both the angle step and the sweep's modulo below.
    if (shots_in_line <= 0) {
        eng::push_error(
            eng::str("[BOSS] a machine gun with ", shots_in_line, " shots in a line fires nothing"));
        return cmd_nop();
    }
    // Start time of the burst in microseconds, written by the first step when it runs and read by
    // every shot step. It has to be shared because the tree is built long before the clock time is
    // known.
    auto mark = std::make_shared<std::uint64_t>(0);
    Level::CmdList steps{step(
        [mark](Boss_Pirulito& boss) {
            if (Graphic_Boss_Pirulito* body = boss.graphic.get()) body->set_open_sound_central(true);
            *mark = eng::Time::ticks_usec();
        },
        "machine gun")};
    const float h = angle_opening * 0.5f;
    const float a = angle_opening / float(shots_in_line);
    // i counts time slots, including those skipped by holes; n counts shots really fired; k counts
    // shots since the last hole.
    int i = 0;
    int n = 0;
    int k = 0;
    // b is tested with >= 0, so 10 shots without holes give 11 steps. Skipped slots use up b too:
    // with 10 shots and a hole of 2 after every 3, shots leave at b = 10, 9, 8, 5, 4, 3 and 0,
    // seven in all.
    for (int b = shots; b >= 0;) {
        // A triangle wave sweeps the gun to and fro without a jump. With 4 shots in a line and an
        // opening of 40 degrees, p runs 0 1 2 3 4 3 2 1 and the angle goes from -20 up to 20 and
        // back in steps of 10.
        const int j = i % (2 * shots_in_line);
        const int p = j <= shots_in_line ? j : 2 * shots_in_line - j;
        const float angle = -h + a * float(p);
        const float speed = MACHINE_GUN_SPEED + MACHINE_GUN_SPEED_STEP * float(k);
        // Due time in microseconds after the mark. Because i includes hole slots, it agrees with
        // the waits: at 0.1 s per shot, with a hole of 2 after 3 shots, the fourth shot has i = 5
        // and is due at 0.5 s.
        const auto planned = std::uint64_t(double(i) * double(time_between_shots) * 1e6);
        steps.push_back(step(
            [mark, angle, speed, planned](Boss_Pirulito& boss) {
                Graphic_Boss_Pirulito* body = boss.graphic.get();
                eng::Node3D* origin = body ? body->get_middle_shot_origin() : nullptr;
                boss.shoot_angle(origin, angle, BACK, [mark, speed, planned](eng::Node3D* shot) {
                    if (auto* basic = dynamic_cast<ProjEnemyBasic*>(shot)) {
                        basic->set_velocity_multiplier(speed);
                        // The shot is given the time it was due, not the time its step happened to
                        // run, so frame timing need not disturb the spacing of the burst.
                        basic->accelerate_to_been_born_in(*mark + planned);
                    }
                });
            },
            "machine gun shot"));
        steps.push_back(cmd_wait_seconds(time_between_shots));
        ++i;
        ++n;
        ++k;
        --b;
        // An interval of 0 turns holes off and also guards the modulo.
        if (hole_interval != 0 && n % hole_interval == 0) {
            steps.push_back(cmd_wait_seconds(double(time_between_shots) * hole_length));
            // The sweep moves on during the hole as if shots had been fired, so the gap appears as
            // missing angles. The speed ramp starts again from its lowest value.
            i += hole_length;
            b -= hole_length;
            k = 0;
        }
    }
    return cmd_sequence(std::move(steps));
}

// ---------------------------------------------------------------- lamp lasers

Level::CmdRef Boss_Pirulito::cmd_laser(Level*, Boss_Pirulito_Lamp* lamp, bool negative_flight) {
    // A missing lamp becomes an empty command, so the sequence around it simply goes on.
    if (!lamp) {
        eng::push_error("[BOSS] a lamp laser has no lamp");
        return cmd_nop();
    }
    eng::Weak<Boss_Pirulito_Lamp> weak(lamp);
    return cmd_sequence({cmd_callable(eng::Callable<void()>(
                             [weak, negative_flight] {
                                 if (Boss_Pirulito_Lamp* l = weak.get()) {
                                     l->set_flight(true, negative_flight);
                                     l->use_laser();
                                 }
                             },
                             "lamp laser")),
                         cmd_process(eng::Callable<bool(double)>(
                             [weak](double) {
                                 // Returning true ends the step: when the lamp is gone or its
                                 // laser has finished. Until then the beam is aimed anew on every
                                 // call, at the player position closest to the lamp.
                                 Boss_Pirulito_Lamp* l = weak.get();
                                 if (!l) return true;
                                 l->point_laser_to(
                                     Player::get_closest_position(l->get_global_position(), true));
                                 return !l->is_using_laser();
                             },
                             "aim lamp laser"))});
}

Level::CmdRef Boss_Pirulito::cmd_laser_constant(Boss_Pirulito_Lamp* lamp,
                                                std::function<eng::Vector3(double)> aim) {
    // Waits forever where cmd_laser does nothing: this command sits in a parallel next to the wait
    // for lifted fingers, and a member that finished at once could be taken for the end of the
    // touch.
    if (!lamp) return cmd_wait_forever();
    eng::Weak<Boss_Pirulito_Lamp> weak(lamp);
    return cmd_sequence(
        {cmd_wait_callable(eng::Callable<eng::Variant()>(
             [weak] { return eng::Variant(!weak.get() || !weak->is_using_laser()); }, "lamp free")),
         cmd_callable(eng::Callable<void()>(
             [weak] {
                 if (Boss_Pirulito_Lamp* l = weak.get()) l->start_laser_constant(LASER_WARNING);
             },
             "constant laser")),
         cmd_process(eng::Callable<bool(double)>(
             [weak, aim](double delta) {
                 Boss_Pirulito_Lamp* l = weak.get();
                 if (!l) return true;
                 l->point_laser_to(aim(delta));
                 return !l->is_using_laser();
             },
             "aim constant laser"))});
}

// A null lamp gives a command that does nothing, so the curtain can call this without checking its
// lamps.
Level::CmdRef Boss_Pirulito::cmd_stop_laser_constant(Boss_Pirulito_Lamp* lamp) {
    eng::Weak<Boss_Pirulito_Lamp> weak(lamp);
    return cmd_callable(eng::Callable<void()>(
        [weak] {
            if (Boss_Pirulito_Lamp* l = weak.get()) l->stop_laser_constant();
        },
        "stop constant laser"));
}

// ---------------------------------------------------------------- the curtain

bool Boss_Pirulito::_has_touches_in_place() {
    const Player* player = Player::instance.get();
    return player && !player->currentTouches.empty();
}

// Rows come in list order, which is by place and not strictly by age: rows made while the curtain
// runs backwards are inserted at the front. Rows already freed are left out.
std::vector<eng::Node3D*> Boss_Pirulito::get_curtain_rows() const {
    std::vector<eng::Node3D*> rows;
    for (const eng::Weak<eng::Node3D>& row : _run->curtain_rows)
        if (row.get()) rows.push_back(row.get());
    return rows;
}

eng::Node3D* Boss_Pirulito::_spawn_shot_line(const std::vector<int>& pattern, bool inverted,
                                             eng::Vector3 offset) {
    Graphic_Boss_Pirulito* body = graphic.get();
    post_sound(body ? body->sfx_shot_middle.get() : nullptr);
    // Created before the origin is checked, so the caller gets a row to keep count of even when it
    // stays empty.
    auto* row = add_new<eng::Node3D>("CurtainRow");
    eng::Node3D* origin = global_shot_origin.get();
    if (!origin) {
        eng::push_error("[BOSS] the lollipop has no \"GlobalShotOrigin\": the curtain's rows are empty");
        return row;
    }
    for (std::size_t cell = 0; cell < pattern.size(); ++cell) {
        // An inverted row fires exactly the cells the pattern leaves out: {1,1,1,0,0,0,1,1,1}
        // inverted fires only the middle three.
        if (inverted ? pattern[cell] == 1 : pattern[cell] == 0) continue;
        eng::Node3D* shot =
            shoot(global_shot_scene, origin, BACK, eng::Vector3(float(cell) * CELL_SPACING, 0.0f, 0.0f),
                  [](eng::Node3D* made) {
                      // The tag ties the shot to the shared data that _cmd_shoot_constant changes,
                      // so one write to the speed multiplier steers the whole curtain.
                      if (auto* global = dynamic_cast<ProjEnemyBasic_Global*>(made))
                          global->set_tag(std::string(CURTAIN_TAG));
                  });
        if (!shot) continue;
        // Reparenting comes first because the position set next is local to the row.
        shot->reparent(row);
        shot->set_position(shot->get_position() + offset);
    }
    return row;
}

namespace {

void remove_row(eng::Node3D* row) {
    if (!row) return;
    // Freeing the row would take its children with it, so the pooled shots are handed back before
    // that.
    for (eng::Node* shot : row->get_children()) ObjectPool::repool(shot);
    row->queue_free();
}

}  // namespace

// Keeps the list ordered along the curtain, the row furthest from the boss in front. A new row
// enters at the end the curtain is moving away from, and surplus rows are dropped at the opposite
// end.
eng::Node3D* Boss_Pirulito::_pick_shot_line(const std::vector<int>& pattern, bool inverted, bool forward,
                                            int rows_to_keep, float row_spacing,
                                            std::vector<eng::Weak<eng::Node3D>>& rows) {
    if (forward) {
        eng::Node3D* row = _spawn_shot_line(pattern, inverted, UP * ROW_LIFT);
        rows.emplace_back(row);
        while (int(rows.size()) > rows_to_keep) {
            remove_row(rows.front().get());
            rows.erase(rows.begin());
        }
        return row;
    }
    // Running backwards, rows must enter from the far side: with 5 rows and a spacing of 0.45 this
    // is 8 * 5 * 0.45 = 18 units along +z, from where the negative speed carries them towards the
    // boss.
    eng::Node3D* row = _spawn_shot_line(pattern, inverted,
                                        UP * ROW_LIFT + BACK * (8.0f * float(rows_to_keep) * row_spacing));
    rows.insert(rows.begin(), eng::Weak<eng::Node3D>(row));
    while (int(rows.size()) > rows_to_keep) {
        remove_row(rows.back().get());
        rows.pop_back();
    }
    return row;
}

// Two members run side by side: one spawns rows from the distance travelled, the other reacts to
// fingers with speed and lasers. They communicate only through the shared Curtain and the tag's
// global data.
Level::CmdRef Boss_Pirulito::_cmd_shoot_constant(Level*, float when_percentage_begins) {
    auto curtain = std::make_shared<Curtain>();
    // The lambdas keep this raw address, so the entry for the tag must stay in place as long as
    // the command tree can run.
    ProjEnemyBasic_Global::GlobalData* data = &ProjEnemyBasic_Global::get_data(std::string(CURTAIN_TAG));
    const auto pick = [](const std::vector<std::vector<int>>& patterns) -> const std::vector<int>& {
        return patterns[std::size_t(eng::randi_range(0, int(patterns.size()) - 1))];
    };
    const Level::CmdRef start = step(
        [data](Boss_Pirulito& boss) {
            data->can_leave_screen = true;
            data->speed_multiplier = FREE_SPEED;
            boss.set_vulnerable(true);
        },
        "curtain");
    eng::Weak<Boss_Pirulito> self(this);
    const Level::CmdRef rows = cmd_process(eng::Callable<bool(double)>(
        [self, curtain, data, pick](double delta) {
            Boss_Pirulito* boss = self.get();
            if (!boss) return true;
            const bool was_negative = curtain->counter < 0.0f;
            curtain->counter += float(delta) * data->speed_multiplier;
            const bool negative = curtain->counter < 0.0f;
            // Moving forwards, a row is due after every 0.45 of travel, which is 0.9 s at a
            // multiplier of 0.5. Subtracting the distance instead of zeroing the counter keeps the
            // overshoot, so spacing does not drift with the frame rate.
            if (curtain->counter > ROW_DISTANCE || (was_negative && !negative)) {
                curtain->counter -= ROW_DISTANCE;
                curtain->inverted = !curtain->inverted;
                boss->_pick_shot_line(pick(CURTAIN_PATTERNS), curtain->inverted, true, ROWS_KEPT,
                                      ROW_DISTANCE, boss->_run->curtain_rows);
            }
            // The mirror case for backward travel: a counter falling from 0.20 to -0.01 spawns a
            // far row and becomes 0.44, so the next one follows after another 0.44 of travel.
            if (curtain->counter < -ROW_DISTANCE || (!was_negative && negative)) {
                curtain->counter += ROW_DISTANCE;
                curtain->inverted = !curtain->inverted;
                boss->_pick_shot_line(pick(CURTAIN_PATTERNS), curtain->inverted, false, ROWS_KEPT,
                                      ROW_DISTANCE, boss->_run->curtain_rows);
            }
            // With no finger down the clock stands at 0 and this gives a steady 0.5. During a
            // touch the speed sequence writes the same multiplier.
            data->speed_multiplier = FREE_SPEED * std::cos(FREE_RATE * curtain->clock);
            return false;
        },
        "curtain rows"));
    // The wrapped action always reports unfinished, so a parallel holding it can move on only
    // through another member, such as the wait beside it.
    const auto every_step = [](std::function<void(double)> action, const char* name) {
        return cmd_process(eng::Callable<bool(double)>(
            [action = std::move(action)](double delta) {
                action(delta);
                return false;
            },
            name));
    };
    const auto hand_over = [curtain, data](float amplitude, float rate) {
        return cmd_callable(eng::Callable<void()>(
            [curtain, data, amplitude, rate] {
                // Solves the cosine for the clock so that the new curve starts at the current
                // speed. From 0.41 to amplitude 0.5 and rate 0.25: acos(0.82) / 0.25 is about
                // 2.44. acos yields 0 to pi, so the curve is entered on its falling half.
                curtain->clock = std::acos(std::fmod(data->speed_multiplier / amplitude, 1.0f)) / rate;
            },
            "curtain hand-over"));
    };
    const auto cosine = [curtain, data, every_step](float amplitude, float rate) {
        return every_step(
            [curtain, data, amplitude, rate](double) {
                data->speed_multiplier = amplitude * std::cos(rate * curtain->clock);
            },
            "curtain cosine");
    };
    // With the default 0.5, the faster curve takes over once the health fraction drops below 0.25.
    const float late = when_percentage_begins * 0.5f;
    // Each touch starts with 4.5 s at a steady slow speed, then follows the free cosine, then the
    // late one. If health is already below the limit, the middle stage ends at once.
    const Level::CmdRef speed = cmd_sequence({
        cmd_parallel({cmd_wait_seconds(TOUCH_SLOW_SECONDS),
                      every_step([data](double) { data->speed_multiplier = TOUCH_SPEED; }, "curtain slow")}),
        hand_over(FREE_SPEED, FREE_RATE),
        cmd_parallel(
            {cmd_wait_callable(eng::Callable<eng::Variant()>(
                 [self, late] { return eng::Variant(!self.get() || self->health_fraction() < late); },
                 "curtain late")),
             cosine(FREE_SPEED, FREE_RATE)}),
        hand_over(LATE_SPEED, LATE_RATE),
        cosine(LATE_SPEED, LATE_RATE),
    });
    // Up to 0.15 on x and z, drawn anew on each call, so the beams tremble. The left lamp
    // subtracts it and the right one adds it.
    const auto jitter = [] { return eng::Vector3(eng::randf(), 0.0f, eng::randf()) * AIM_JITTER; };
    // The lamps are looked up while the tree is built, so they must exist by then.
    Boss_Pirulito_Lamp* left = lamp_left();
    Boss_Pirulito_Lamp* right = lamp_right();
    if (!left || !right)
        eng::push_error("[BOSS] the lollipop lacks a front lamp: its constant laser is left out");
    eng::Weak<Boss_Pirulito_Lamp> weak_left(left);
    eng::Weak<Boss_Pirulito_Lamp> weak_right(right);
    const Level::CmdRef touch_loop = boss_fight::cmd_loop({
        cmd_wait_callable(eng::Callable<eng::Variant()>([] { return eng::Variant(_has_touches_in_place()); },
                                                        "a finger down")),
        cmd_parallel({
            cmd_wait_callable(eng::Callable<eng::Variant()>(
                [] { return eng::Variant(!_has_touches_in_place()); }, "no finger down")),
            cmd_laser_constant(left,
                               [weak_left, curtain, jitter](double) {
                                   // The beam circles a point 10 units ahead of the lamp, one turn
                                   // per 6.28 of clock. The right lamp swaps sine and cosine and
                                   // so turns the other way. A speed hand-over resets this clock,
                                   // which shifts the aim as well.
                                   const float c = curtain->clock;
                                   return lamp_pivot(weak_left.get()) + BACK * AIM_AHEAD - jitter() +
                                          eng::Vector3(std::sin(c), 0.0f, std::cos(c)) * AIM_CIRCLE;
                               }),
            cmd_laser_constant(right,
                               [weak_right, curtain, jitter](double) {
                                   const float c = curtain->clock;
                                   return lamp_pivot(weak_right.get()) + BACK * AIM_AHEAD + jitter() +
                                          eng::Vector3(std::cos(c), 0.0f, std::sin(c)) * AIM_CIRCLE;
                               }),
            every_step([curtain](double delta) { curtain->clock += float(delta); }, "curtain clock"),
            speed,
        }),
        cmd_stop_laser_constant(left),
        cmd_stop_laser_constant(right),
        cmd_callable(eng::Callable<void()>(
            [curtain, data] {
                // Holds only until the rows member next runs: with the clock back at 0 it writes
                // 0.5 again. The reset also ends any backward travel left from the touch.
                data->speed_multiplier = LIFT_SPEED;
                curtain->clock = 0.0f;
            },
            "fingers lifted")),
    });
    // The start step goes first so that the rows find the speed already set. Neither member
    // finishes while the boss lives, so the surrounding tree has to end the curtain.
    return cmd_sequence({start, cmd_parallel({rows, touch_loop})});
}
