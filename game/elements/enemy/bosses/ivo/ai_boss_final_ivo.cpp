/*
 * Runs the final boss fight as one command tree: cmd_boss strings intro, lab, chase, crash and
 * ending together, and the three fighting phases end when the health fraction has fallen to a
 * threshold. The builder methods run while the tree is put together; the lambdas inside them run
 * later and read health and scene parts at that moment. The attacks share boss_health,
 * final_laser, body and zur_car, and the coroutines between the phases hang body and car under new
 * parents, so a phase depends on the transition before it. find_parts has to run before cmd_boss,
 * because dialogue nodes are looked up during building.
 */
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/tween.h"
#include "engine/audio/sound_event.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/input/input.h"
#include "engine/math/math_funcs.h"
#include "engine/render/camera_3d.h"
#include "engine/render/sprite_frames.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo_scenery.h"
#include "game/elements/enemy/bosses/ivo/boss_element_lair_chase_pillar.h"
#include "game/elements/enemy/bosses/ivo/boss_final_ivo_esteira.h"
#include "game/elements/enemy/bosses/ivo/ending_sequence.h"
#include "game/elements/enemy/bosses/ivo/ivo_boss_deactivate_activate_roboto.h"
#include "game/elements/enemy/bosses/ivo/mesh/mesh_caixao_ivo.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/projectiles/final_laser/final_laser.h"
#include "game/elements/enemy/projectiles/ivo_spirit/proj_ivo_spirit.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/modules/text_flow/quick_dialogue.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/math/transform_utils.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/projectile/projectile_costellation.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/screen_effect_display.h"
#include "game/systems/utils/sine_movement.h"
#include "game/systems/utils/spawn_area.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

// The laser's turn: a factor drawn on every call, so the mean speed is the one asked with a strong jitter.
constexpr float TURN_FACTOR_MIN = -0.25f;
// A uniform draw from -0.25 to 2.25 has a mean of 1. The negative part is 0.25 of 2.5, so about
// one call in ten turns the beam away from its target.
constexpr float TURN_FACTOR_MAX = 2.25f;
// Where the laser aims and spirits attack when there was never a touch.
const eng::Vector3 FORWARD(0.0f, 0.0f, 1.0f);
constexpr float NO_TOUCH_DISTANCE = 10.0f;

// A door's bump as a spirit leaves: quickly open, slowly shut.
constexpr float DOOR_BUMP = 0.25f;
constexpr double DOOR_OPEN_SECONDS = 0.15;
constexpr double DOOR_SHUT_SECONDS = 0.6;
// A new spirit's drift into the half circle before it.
constexpr float DRIFT_RADIUS_MIN = 0.75f;
constexpr double DRIFT_SECONDS = 2.0;

// The double ring, from a quarter of health down to none.
constexpr float RING_SHOTS_FULL = 2.0f;
constexpr float RING_SHOTS_EMPTY = 7.0f;
constexpr float RING_SPEED_FULL = 5.0f;
constexpr float RING_SPEED_EMPTY = 2.0f;
constexpr float RING_TURN = 0.025f * eng::PI;
constexpr float RING_HEIGHT = 0.5f;

// The copter line.
constexpr float COPTER_SIDE_X = 8.0f;
constexpr float COPTER_ROW_MIN = 1.0f;
constexpr float COPTER_ROW_MAX = 6.0f;
constexpr float LEGS_MIN = 2.0f;
constexpr float LEGS_MAX = 5.0f;
constexpr float LEG_MIN = 2.0f;
constexpr float LEG_MAX = 6.0f;
constexpr float FIRST_LEG_EXTRA = 5.0f;
constexpr float LAST_LEG_FACTOR = 100.0f;
constexpr float COPTER_SPACING = 2.0f;
const std::vector<int> COPTERS{0, 0, 0, 0, 0};

// The developer key's hit, a share of the maximum health every frame it is held.
constexpr float KEY_DAMAGE_SHARE = 0.01f;
// Zur is shown in the lab, the chase and the crash.
constexpr int PHASES = 3;

// Robot bags: how many of each scene.
struct BagEntry {
    std::string_view scene;
    int count;
};
// The bags hold 4 + 4 + 1 = 9 and 4 + 4 + 4 + 2 = 14 robots. get_next_enemy goes through them in
// this order and shuffles within a bag, so the order of entries inside one bag does not matter,
// while the order of the bags does.
const std::vector<std::vector<BagEntry>> BAGS{
    {{Boss_Final::PIZZA_SHOOTER, 4}, {Boss_Final::LASER_ROBOT, 4}, {Boss_Final::JACARE, 1}},
    {{Boss_Final::LASER_ROBOT, 4},
     {Boss_Final::SUPER_PIZZA_SHOOTER, 4},
     {Boss_Final::JACARE, 4},
     {Boss_Final::BRAWNY, 2}},
};

// Expands the counts into one list entry per robot, {LASER_ROBOT, 4} giving four equal entries, so
// that shuffling a bag and popping from it draws without replacement.
std::vector<std::vector<std::string_view>> fresh_bags() {
    std::vector<std::vector<std::string_view>> bags;
    for (const std::vector<BagEntry>& bag : BAGS) {
        auto& scenes = bags.emplace_back();
        for (const BagEntry& entry : bag) scenes.insert(scenes.end(), std::size_t(entry.count), entry.scene);
    }
    return bags;
}

// Joins the values for the log line of make_copter_line, for example COPTERS as "[0, 0, 0, 0, 0]";
// an empty list gives "[]".
template <class T>
std::string list_text(const std::vector<T>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) text += eng::str(i ? ", " : "", values[i]);
    return text + "]";
}

// Restarts the emitters from the beginning, so a burst still running from the previous call is cut
// off and begins again. Entries whose emitter is gone are skipped.
void fire(const std::vector<eng::Weak<eng::CPUParticles3D>>& emitters) {
    for (const eng::Weak<eng::CPUParticles3D>& emitter : emitters)
        if (eng::CPUParticles3D* e = emitter.get()) e->restart();
}

}  // namespace

Boss_Final::Boss_Final() : enemies(fresh_bags()) {}

// Takes over the settings listed here and leaves parts, scenery and the state of the fight at
// their defaults, so a copy looks up its own parts in _ready instead of steering those of the
// source. The bags are filled afresh because the source may already have drawn from its own. A new
// setting has to be added to this list by hand, or copies lose it without notice.
Boss_Final::Boss_Final(const Boss_Final& other)
    : Clones(other),
      percentage_level_2(other.percentage_level_2),
      percentage_level_3(other.percentage_level_3),
      spirit_scene(other.spirit_scene),
      spirit_scene_shot(other.spirit_scene_shot),
      spirit_radius(other.spirit_radius),
      spirit_height(other.spirit_height),
      key_to_damage_cheat(other.key_to_damage_cheat),
      opening_shake(other.opening_shake),
      end_camera_shake(other.end_camera_shake),
      crash_screen_shake(other.crash_screen_shake),
      end_duration(other.end_duration),
      end_duration_after_jump(other.end_duration_after_jump),
      scene_rock_fall(other.scene_rock_fall),
      enemies(fresh_bags()) {}

void Boss_Final::_ready() {
    find_parts();
    if (int(zur_phases.size()) < PHASES)
        eng::push_error(eng::str("[BOSS] Ivo has ", zur_phases.size(), " of his ", PHASES,
                                 " phase nodes: the missing ones are skipped"));
    // set_phase would also report LAB to the environment, which has to stay at INTRO_BLACK until
    // the intro's appearance_over step, so the node is shown on its own here.
    show_phase(0);
    LevelEnvironment::set_tree_parameter(std::string(Level4_AnimationTree::BOSS_PHASE),
                                         int(LastBossPhase::INTRO_BLACK));
    if (eng::CPUParticles3D* smoke = smoke_particles.get()) smoke->set_emitting(false);
    // Ivo's own laser never burns him.
    if (FinalLaser* laser = final_laser.get(); laser && body)
        for (DamageArea* area : laser->find_children_of_type<DamageArea>(true))
            area->negate_body.push_back(body);
    // Ivo's talk shows on Zur's sprites; the end's lines come with her own animations.
    for (const eng::Weak<QuickDialogue>* talk :
         {&dial_intro, &dial_idle, &dial_chase_idle, &dial_crash, &dial_crash_idle})
        if (QuickDialogue* d = talk->get()) QuickDialogue::assign_animation_parent(d, "idle", "speech");
    // The sway stays stopped until zur_in has finished its tween and starts it again from the
    // tween's callback.
    for (const eng::Weak<SineMovement>& sine : zur_1_sine_movement)
        if (SineMovement* s = sine.get()) s->stopped = true;
    if (eng::AnimatedSprite3D* zur = zur_1.get()) {
        // Recorded before the sprite is moved to its waiting spot, because zur_in tweens back to
        // this value. It is a local position, as that tween needs, while the waiting spot is
        // applied in world space.
        initial_zur1_position = zur->get_position();
        if (const eng::Node3D* waiting = initial_zur_position.get())
            zur->set_global_position(waiting->get_global_position());
    }
}

void Boss_Final::_process(double) {
    // Switched on by end_of_intro. The frame is shifted by the camera's last movement rather than
    // set to the camera's position, so it keeps whatever offset it had, and whatever hangs in it,
    // such as the car during the chase, travels along.
    if (follow_camera) {
        const LevelCameraController* rig = LevelCameraController::instance.get();
        if (eng::Node3D* frame = camera_follow.get(); frame && rig)
            frame->set_global_position(frame->get_global_position() + rig->last_frame_movement());
    }
    // One hundredth of the maximum per frame means roughly 100 frames from full to empty, under
    // two seconds at 60 frames a second. The phases follow as in normal play, since they watch the
    // health and not where the damage came from.
    if (key_to_damage_cheat != eng::Key::None && eng::Input::is_key_pressed(key_to_damage_cheat))
        if (Health* h = boss_health.get())
            h->damage(std::make_shared<Health::DamageData>(h->get_max_amount() * KEY_DAMAGE_SHARE));
    for (const eng::Weak<eng::AnimatedSprite3D>& zur : {zur_1, zur_2})
        if (eng::AnimatedSprite3D* sprite = zur.get())
            sprite->set_flip_h(sprite->get_global_position().x > 0.0f);
}

// Shows the node with this index and hides the others, so an index outside the list hides them
// all.
void Boss_Final::show_phase(int phase) {
    for (int i = 0; i < int(zur_phases.size()); ++i)
        if (eng::Node3D* node = zur_phases[i].get()) node->set_visible(i == phase);
}

// Phase 1, for example, shows the second node and reports LAB + 1. The order of zur_phases and the
// LastBossPhase values from LAB onward therefore have to agree.
void Boss_Final::set_phase(int phase) {
    show_phase(phase);
    // The phase index counts from the lab, the environment's phases from the black of the intro.
    LevelEnvironment::set_tree_parameter(std::string(Level4_AnimationTree::BOSS_PHASE),
                                         int(LastBossPhase::LAB) + phase);
}

// The comparison includes equality because cmd_boss also waits for 0: the fraction stops at 0 for
// a dead boss, and a strict test would leave the last phase running forever.
Level::CmdRef Boss_Final::cmd_wait_for_percentage(float percentage) {
    return cmd_process(eng::Callable<bool(double)>::bind(
        this, [this, percentage](double) { return health_fraction() <= percentage; }, "wait for percentage"));
}

// Plays `anim` once through and then switches to `idle`. With no sprite, no frames or no such
// animation it warns and returns at once without touching the sprite, so a caller waiting on it
// goes straight on.
eng::Coro<> Boss_Final::play_animation(eng::AnimatedSprite3D* where, std::string anim, std::string idle) {
    const eng::Weak<eng::AnimatedSprite3D> sprite(where);
    const std::shared_ptr<eng::SpriteFrames>& frames = where ? where->get_sprite_frames() : nullptr;
    if (!frames || !frames->has_animation(anim)) {
        eng::push_warning(eng::str("[BOSS] ",
                                   where ? std::string(where->get_name()) : std::string("No sprite"),
                                   " has no animation ", anim));
        co_return;
    }
    where->play(anim);
    // A looping animation loops, a one-shot finishes: either ends the wait.
    std::vector<eng::SignalRef> ends;
    ends.emplace_back(where->animation_looped);
    ends.emplace_back(where->animation_finished);
    co_await eng::any_of(std::move(ends));
    // The sprite can be freed or given another animation during the wait, so it is fetched again
    // through the weak reference, and idle is played only if `anim` is still the current one.
    // Otherwise a late return would cut the newer animation short.
    eng::AnimatedSprite3D* still = sprite.get();
    if (still && still->get_animation() == anim) still->play(idle);
}

void Boss_Final::find_parts() {
    // A part that is already set is kept, so an assignment made earlier wins over the lookup by
    // name. A node of the wrong type leaves the part empty just as a missing one does, and the
    // users of the parts test for that.
    auto find = [this]<class T>(eng::Weak<T>& part, std::string_view name) {
        if (!part) part = dynamic_cast<T*>(find_child(name));
    };
    find(boss_health, "BossHealth");
    find(final_laser, "FinalLaser");
    find(camera_follow, "CameraFollow");
    find(body, "IvoBody");
    find(graphic, "caixao_ivo");
    find(esteira, "Esteira");
    find(deactivated_robot, "DeactivatedRobot");
    find(sfx_shoot, "SFX_Shoot");
    find(zur_1, "Zur1");
    find(zur_2, "Zur2");
    find(zur_3, "Zur3");
    find(ivo_target, "Ivo Target");
    find(zur_car, "zur_car");
    find(smoke_particles, "SmokeParticles");
    find(stone_particles, "Stone Particles");
    find(ending_sequence, "Ending");
    find(pillars_of_light, "PillarsOfLight");
    find(sfx_appear, "SFX_Appear");
    find(sfx_cry, "SFX_Cry");
    find(sfx_drag, "SFX_Drag");
    find(sfx_death, "SFX_Death");
    find(dial_intro, "dial_lvl4_final_boss_intro");
    find(dial_idle, "dial_lvl4_final_boss_idle");
    find(dial_chase_idle, "dial_lvl4_final_boss_chase_idle");
    find(dial_crash, "dial_lvl4_final_boss_crash");
    find(dial_crash_idle, "dial_lvl4_final_boss_crash_idle");
    find(dial_end_prepare, "dial_lvl4_final_boss_end_prepare");
    find(dial_end_jump, "dial_lvl4_final_boss_end_jump");
    find(dial_end, "dial_lvl4_final_boss_end");
}

// Without a health node or a positive maximum the result is 0, which satisfies all three threshold
// waits of cmd_boss: the fight then runs through its transitions to the end instead of hanging or
// dividing by zero.
float Boss_Final::health_fraction() const {
    const Health* h = boss_health.get();
    return h && h->get_max_amount() > 0.0f ? h->get_health() / h->get_max_amount() : 0.0f;
}

// ---------------------------------------------------------------- the laser

Level::CmdRef Boss_Final::cmd_laser(double pre_time, double on_time, double off_time,
                                    float laser_angle_velocity, bool direct_to_player) {
    // The laser is looked up when the step runs, not when it is built, so a laser that has gone by
    // then turns the step into a plain no-op while the waits around it keep their length.
    auto mode = [this](FinalLaser::Mode m) {
        return cmd_callable(eng::Callable<void()>::bind(
            this,
            [this, m] {
                if (FinalLaser* laser = final_laser.get()) laser->set_mode(m);
            },
            "laser mode"));
    };
    // The lab's loop passes 1.5, 2.25 and 2.0: 1.5 s in PRE, 2.25 s in ON and, after the final
    // step below, 2 s in NONE, which makes 5.75 s a cycle.
    Level::CmdRef modes = cmd_sequence({mode(FinalLaser::Mode::PRE), cmd_wait_seconds(pre_time),
                                        mode(FinalLaser::Mode::ON), cmd_wait_seconds(on_time)});
    Level::CmdRef cycle = modes;
    // Aiming covers PRE and ON but not the pause after them. At 8.25 degrees a second over 3.75 s
    // the beam turns by about 31 degrees on average, so a finger further round than that is not
    // usually reached in one cycle.
    if (direct_to_player) {
        auto aim = cmd_process(eng::Callable<bool(double)>::bind(
            this,
            [this, laser_angle_velocity](double delta) {
                direct_laser_to_player(delta, laser_angle_velocity);
                return false;
            },
            "aim laser"));
        // The aim never ends, so the pair ends with the modes.
        cycle = cmd_parallel({modes, aim});
    }
    // Switching off lies outside the parallel pair, so the aim has already ended when the mode
    // becomes NONE. If a phase is cut in mid cycle this step is not reached, which is why both
    // transitions switch the laser off themselves.
    return cmd_sequence({cycle, mode(FinalLaser::Mode::NONE), cmd_wait_seconds(off_time)});
}

// Turns the beam about the vertical toward `direction` by a jittered share of `velocity_angle`, in
// degrees a second. At 60 frames a second and 360 degrees a second the mean step is 6 degrees and
// the largest 13.5.
void Boss_Final::direct_laser_to(double delta, eng::Vector3 direction, float velocity_angle) {
    FinalLaser* laser = final_laser.get();
    if (!laser) return;
    // Drawn on every call, also when there is nothing to turn, so every frame takes one draw.
    const float factor = eng::randf_range(TURN_FACTOR_MIN, TURN_FACTOR_MAX);
    eng::Basis basis = laser->get_global_basis();
    const eng::Vector3 beam = basis.get_column(2);
    const float to_target = beam.signed_angle_to(direction, eng::Vector3::UP);
    const float step = float(delta) * eng::deg_to_rad(velocity_angle) * factor;
    // The step is capped by the angle still to go, so a large draw lands on the target instead of
    // swinging past it: with 4 degrees left, a step of 13.5 turns by 4.
    float turn = std::copysign(std::min(std::abs(step), std::abs(to_target)), to_target);
    // A negative step turns away from the target by its full size, without the cap. This keeps the
    // beam trembling even when it already points at the target, where a forward step is capped to
    // nothing.
    if (step < 0.0f) turn = -std::copysign(std::abs(step), to_target);
    // Multiplying from the left turns the beam about the world's vertical, whatever its own tilt
    // is, and keeps that tilt.
    laser->set_global_basis(eng::Basis(eng::Vector3::UP, turn) * basis);
}

void Boss_Final::direct_laser_to_player(double delta, float velocity_angle) {
    FinalLaser* laser = final_laser.get();
    if (!laser) return;
    const eng::Vector3 from = laser->get_global_position();
    const eng::Vector3 fallback = from + FORWARD * NO_TOUCH_DISTANCE;
    eng::Vector3 direction = Player::get_closest_position(from, true, fallback) - from;
    // The height is dropped so that the angle is measured on the ground plane. A target straight
    // above or below leaves no direction, and normalizing it would be meaningless, hence the early
    // return.
    direction.y = 0.0f;
    if (direction.is_zero_approx()) return;
    direct_laser_to(delta, direction.normalized(), velocity_angle);
}

// ---------------------------------------------------------------- spirits

eng::Vector3 Boss_Final::attack_direction_from(const eng::Node3D* from) const {
    return Player::get_closest_direction(from->get_global_position(), true, FORWARD);
}

// Opens one of the coffin's two doors at random, sets a spirit drifting out of it and wires up
// what it does once formed. Without the scene, the coffin or a parent it returns null before any
// door moves or any effect plays.
Projectile_IvoSpirit* Boss_Final::make_spirit() {
    eng::Node3D* ivo = body.get();
    Boss_Ivo_Graphic* coffin = graphic.get();
    // The spirit goes beside the body's holder, not under it, so it does not follow the holder's
    // later movement. In the lab the holder is the scene's own node; after chase_hook it is the
    // car, so the spirit becomes a sibling of the car and takes over the car's rotation.
    eng::Node* holder = ivo ? ivo->get_parent() : nullptr;
    eng::Node* parent = holder ? holder->get_parent() : nullptr;
    if (!spirit_scene || !coffin || !parent) return nullptr;

    const bool up = eng::randf() > 0.5f;
    coffin->bump(up, DOOR_BUMP, eng::Ease::Out, eng::Trans::Sine, DOOR_OPEN_SECONDS, eng::Ease::In,
                 eng::Trans::Circ, DOOR_SHUT_SECONDS);
    fire(up ? spawn_vfx_up : spawn_vfx_down);

    auto spirit_node = spirit_scene->instantiate_as<Projectile_IvoSpirit>();
    if (!spirit_node) return nullptr;
    Projectile_IvoSpirit* spirit = parent->add_child(std::move(spirit_node));
    if (const auto* holder_3d = dynamic_cast<const eng::Node3D*>(holder))
        spirit->set_rotation(holder_3d->get_rotation());
    if (const eng::Node3D* start = (up ? coffin->instantiate_place_sup : coffin->instantiate_place_inf).get())
        spirit->set_global_position(start->get_global_position());

    // With sine on x and cosine on z, angles from -90 to 90 degrees keep z at zero or above: 0
    // drifts straight along +z, 90 along +x. The radius is 0.75 to 1 times spirit_radius, so new
    // spirits do not pile up at the door.
    const float a = eng::deg_to_rad(eng::randf_range(-90.0f, 90.0f));
    const float radius = eng::randf_range(DRIFT_RADIUS_MIN, 1.0f) * spirit_radius;
    const eng::Vector3 drift =
        eng::Vector3(std::sin(a), 0.0f, std::cos(a)) * radius + eng::Vector3(0.0f, spirit_height, 0.0f);
    // The target is relative to the position just taken from the door, so the spirit has to be
    // placed before this tween is made.
    spirit->create_tween()->tween_property(spirit, eng::prop::position, spirit->get_position() + drift,
                                           DRIFT_SECONDS);
    spirit->self_create();

    // Both handlers share this one vector. It starts with the direction at birth, is refreshed at
    // a warning, and is read when the spirit is formed, so the attack goes where the finger was at
    // the last warning and can be dodged by moving after it.
    auto attack_direction = std::make_shared<eng::Vector3>(attack_direction_from(spirit));
    spirit->warned.connect(spirit, [this, spirit, attack_direction] {
        if (is_inside_tree()) *attack_direction = attack_direction_from(spirit);
    });
    spirit->created.connect(
        spirit,
        [this, spirit, attack_direction] {
            if (is_inside_tree()) spirit_created(spirit, attack_direction);
        },
        eng::ConnectFlags::OneShot);
    return spirit;
}

// A formed spirit has one of two fates: with a deactivated robot free it flies there and revives
// it, otherwise it becomes a shot along `attack_direction`. The player is therefore attacked
// directly when there is nothing to revive.
void Boss_Final::spirit_created(Projectile_IvoSpirit* spirit,
                                const std::shared_ptr<eng::Vector3>& attack_direction) {
    Boss_Ivo_DeactivatedRobot* pool = deactivated_robot.get();
    if (eng::Node3D* robot = pool ? pool->get_free_enemy() : nullptr) {
        eng::Weak<eng::Node3D> target(robot);
        // The pool and the robot can disappear while the spirit is on its way, so they are held
        // weakly and looked up again on arrival. The spirit itself needs no such check, as the
        // callable is bound to it.
        spirit->tween_to_something(robot,
                                   eng::Callable<void()>::bind(
                                       spirit,
                                       [pool = eng::Weak<Boss_Ivo_DeactivatedRobot>(pool), target, spirit] {
                                           if (Boss_Ivo_DeactivatedRobot* p = pool.get())
                                               p->activate(target.get());
                                           spirit->heal_feedback();
                                       },
                                       "revive"));
        return;
    }
    const eng::Vector3 towards = spirit->get_global_position() + *attack_direction;
    // The spirit is turned before the shot is made from it, so that it already faces the attack
    // direction at that point. A zero direction gives look_at nothing to face and leaves the
    // rotation as it is.
    if (!attack_direction->is_zero_approx()) spirit->look_at(towards, eng::Vector3::UP, true);
    spirit->attack_feedback(body.get());
    if (spirit_scene_shot) InstantiateUtils::InstantiateInTree(spirit_scene_shot, spirit);
    spirit->queue_free();
}

// ---------------------------------------------------------------- robots

void Boss_Final::make_stone_enemy() {
    Esteira* belt = esteira.get();
    // The robot is drawn from the bag before the belt is checked, so a call without a belt still
    // uses up one entry.
    const std::shared_ptr<eng::PackedScene> scene = get_next_enemy();
    if (!belt || !scene) return;
    if (auto robot = scene->instantiate_as<eng::Node3D>()) belt->add_enemy(std::move(robot));
}

// Takes the next robot from the current bag and moves on to the next bag when that one is empty.
// Once all bags are used up the result is RUSTY_CANNON for the rest of the fight; bags are not
// refilled.
std::shared_ptr<eng::PackedScene> Boss_Final::get_next_enemy() {
    const int bags = int(enemies.size());
    // A negative index stands for no bag opened yet and is tested before the list is read. A bag
    // is shuffled at the moment it is entered, and an empty one is passed over by the next turn of
    // the loop.
    while (current_array < bags && (current_array < 0 || enemies[current_array].empty())) {
        ++current_array;
        if (current_array < bags) eng::shuffle(enemies[current_array]);
    }
    if (current_array >= bags) return eng::load<eng::PackedScene>(RUSTY_CANNON);
    const std::string_view next = enemies[current_array].back();
    enemies[current_array].pop_back();
    return eng::load<eng::PackedScene>(next);
}

// ---------------------------------------------------------------- rings and copters

eng::Node3D* Boss_Final::make_shot_circle(int amount_shots, float angle, float speed, float speed_angle) {
    // The ring is placed in the topmost node rather than under the body, so shots already fired do
    // not move with the car or the boss. It starts over the body's x and z but at the fixed height
    // RING_HEIGHT.
    eng::Node3D* from = body.get();
    eng::Node3D* spawn = InstantiateUtils::get_topmost_instantiate_node();
    if (!from || !spawn) return nullptr;
    std::unique_ptr<Projectile_Costellation> ring =
        Projectile_Costellation::create_costellation_circle(amount_shots, angle, speed, speed_angle);
    Projectile_Costellation* placed = spawn->add_child(std::move(ring));
    eng::Vector3 at = from->get_global_position();
    at.y = RING_HEIGHT;
    placed->set_global_position(at);
    return placed;
}

// Grows from 2 shots at percentage_level_3 to 7 at no health; halfway between, 4.5 rounds up to 5.
// The share is not clamped, so a fraction above percentage_level_3 gives fewer than 2, which is
// why the rings belong to the phase after that threshold.
int Boss_Final::ring_shots(float health_fraction) const {
    if (percentage_level_3 <= 0.0f) {
        eng::push_error("[BOSS] The chase threshold is 0: the rings are as dense as they get");
        return int(RING_SHOTS_EMPTY);
    }
    const float d = 1.0f - health_fraction / percentage_level_3;
    return int(std::round(eng::lerp(RING_SHOTS_FULL, RING_SHOTS_EMPTY, d)));
}

// Falls from 5 to 2 along the same share as the shot count, 3.5 at the halfway point: rings get
// denser and slower together. The zero threshold is not reported again, since ring_shots has
// already done so for the same ring.
float Boss_Final::ring_speed(float health_fraction) const {
    if (percentage_level_3 <= 0.0f) return RING_SPEED_EMPTY;
    const float d = 1.0f - health_fraction / percentage_level_3;
    return eng::lerp(RING_SPEED_FULL, RING_SPEED_EMPTY, d);
}

// Health is read once, so both rings match even if damage arrives in between. The second ring
// turns the other way with half the shots, rounded up: 2 and 1 at the start of the phase, 5 and 3
// halfway, 7 and 4 at the end.
void Boss_Final::shoot_circle() {
    const float h = health_fraction();
    const int n = ring_shots(h);
    const float speed = ring_speed(h);
    if (eng::SoundEmitter3D* sound = sfx_shoot.get()) sound->post_event();
    make_shot_circle(n, eng::PI, speed, RING_TURN);
    make_shot_circle((n + 1) / 2, eng::PI, speed, -RING_TURN);
}

// Sends five copters in single file from the left or right edge along a random zigzag of two to
// five legs. Rounding a uniform draw makes the end values half as likely as the inner ones, so
// rows 1 and 6 come up 10% of the time and rows 2 to 5 20% each.
void Boss_Final::make_copter_line(Level* lvl) {
    LevelCameraController* rig = lvl ? lvl->cam() : nullptr;
    LevelStageController* stage = lvl ? lvl->stage() : nullptr;
    if (!rig || !stage) return;
    const bool right = eng::randf() > 0.5f;
    const float row = std::round(eng::randf_range(COPTER_ROW_MIN, COPTER_ROW_MAX));
    const eng::Vector3 entry = rig->get_stage_grid_pos(*stage, right ? COPTER_SIDE_X : -COPTER_SIDE_X, row);
    const eng::Vector3 direction(right ? -1.0f : 1.0f, 0.0f, 0.0f);
    const int legs = int(std::round(eng::randf_range(LEGS_MIN, LEGS_MAX)));
    std::vector<float> distances;
    for (int i = 0; i < legs; ++i) {
        float leg = std::round(eng::randf_range(LEG_MIN, LEG_MAX));
        // The first leg has to carry the line in from the edge, so it gets 5 extra and the sign
        // that points inward: a draw of 4 from the right becomes -9. Later legs go either way with
        // equal chance.
        if (i == 0) {
            leg += FIRST_LEG_EXTRA;
            if (right) leg = -leg;
        } else if (eng::randf() > 0.5f) {
            leg = -leg;
        }
        distances.push_back(leg);
    }
    // At least two legs are drawn, so the list is not empty and the stretched leg is not the entry
    // leg. Times 100 it is 200 to 600 long, so the copters leave the arena on it instead of
    // stopping inside.
    distances.back() *= LAST_LEG_FACTOR;
    eng::print(eng::str("Making ", list_text(COPTERS), " in ", entry, " to ", direction, " distances ",
                        list_text(distances)));
    AI_Roboto_Copter::make_copters_quick(lvl, {eng::load<eng::PackedScene>(COPTER)}, COPTERS, entry,
                                         direction, distances, std::string(COPTER_GROUP), COPTER_SPACING);
}

// ---------------------------------------------------------------- the fight

namespace {

// The intro.
constexpr double BEFORE_SPEED_SCALE = 4.0;
constexpr double BEFORE_SPEED_SECONDS = 0.75;
constexpr double REVEAL_AT = 1.0;
constexpr double ZUR_IN_SECONDS = 1.2;
// The lab.
constexpr double OPENING_ROBOTS_APART = 2.0;
constexpr double AFTER_OPENING = 2.0;
// The chase transition.
constexpr double ZUR_JUMP_SECONDS = 0.75;
const eng::Vector3 ZUR_JUMP(0.0f, 2.0f, 0.0f);
constexpr double HOOK_SECONDS = 1.5;
constexpr double CAR_AWAY_SECONDS = 5.0;
constexpr float CAR_AWAY_BACK = 2.0f;
constexpr double TREMBLE_SECONDS = 1.0;
constexpr float CHASE_SPEED = -12.5f;
constexpr double CHASE_SPEED_SECONDS = 5.0;
constexpr double AFTER_CHASE_TRANSITION = 2.9;
// The chase: the lab's thresholds mixed, the weave.
constexpr float PILLARS_AT = 0.45f;
constexpr float WEAVE_AT = 0.75f;
constexpr float WEAVE_REACH = 2.25f;
constexpr float WEAVE_LOOK_AHEAD = 10.0f;
constexpr float WEAVE_EASE_IN = 2.0f;
// The crash.
constexpr float CRASH_Z = -37.0f;
constexpr double CRASH_SECONDS = 1.5;
constexpr float CRASH_SPEED = -16.0f;
const eng::Vector3 WRECK_FACING(-0.35f, 0.0f, 1.0f);
constexpr float WRECK_X = 2.75f;
constexpr double STOP_SECONDS = 4.0;
// The desperate phase.
constexpr int BURST_SPIRITS = 7;
constexpr double AFTER_BURST = 2.85;
constexpr double RINGS_EVERY = 4.0;
constexpr int RINGS = 11;
constexpr double RINGS_APART = 1.25;
constexpr float COPTERS_AT = 0.85f;
// The end.
constexpr float END_STONES = 80.0f;
constexpr float FLIGHT_STEP_BACK = 0.5f;
const eng::Vector3 FLIGHT_TARGET(-1.0f, 0.0f, 1.0f);
constexpr double DEFEAT_SPEED = 100.0;
constexpr double DEFEAT_SPEED_END = 0.15;
constexpr double PILLARS_SHARE = 0.8;
constexpr int PILLARS_DURING_FLIGHT = 7;
constexpr int PILLARS_AFTER_FLIGHT = 5;
constexpr float CAMERA_RISE = 2.0f;

}  // namespace

// The clock of the car's weave. `counter` is the phase of the sine, in radians at one per second,
// and `force` drives the fade-in. chase_mode makes one and the weave command holds it, so its life
// is tied to that command and a newly built chase starts from zero.
struct Boss_Final::Chase {
    double counter = 0.0;
    double force = 0.0;
};

Level::CmdRef Boss_Final::call(eng::Callable<void()> callable) {
    return cmd_callable(std::move(callable));
}

Level::CmdRef Boss_Final::laser_mode(int mode) {
    return call(eng::Callable<void()>::bind(
        this,
        [this, mode] {
            if (FinalLaser* laser = final_laser.get()) laser->set_mode(FinalLaser::Mode(mode));
        },
        "laser mode"));
}

// Strictly below, unlike cmd_wait_for_percentage, so a threshold of 0 would not be met by a dead
// boss. It is used for events inside a phase, whose thresholds lie above the one that ends the
// phase.
Level::CmdRef Boss_Final::wait_health_below(float threshold) {
    return cmd_process(eng::Callable<bool(double)>::bind(
        this, [this, threshold](double) { return health_fraction() < threshold; }, "wait for health below"));
}

// The time comes from a callable instead of being drawn here, so the loops that contain this wait
// can get a different pause on each pass.
Level::CmdRef Boss_Final::wait_random(float from, float to) {
    return cmd_wait_seconds_dynamic(eng::Callable<double()>::bind(
        this, [from, to] { return double(eng::randf_range(from, to)); }, "random wait"));
}

// The node is looked up while the command tree is built. A dialogue missing at that moment is a
// no-op for the whole fight, even if the node appears later.
Level::CmdRef Boss_Final::dialogue(const eng::Weak<QuickDialogue>& which, bool wait) {
    if (QuickDialogue* d = which.get()) return d->cmd_dialogue(wait);
    return cmd_nop();
}

Level::CmdRef Boss_Final::stop_dialogue(const eng::Weak<QuickDialogue>& which) {
    if (QuickDialogue* d = which.get()) return d->cmd_stop_dialogue();
    return cmd_nop();
}

Level::CmdRef Boss_Final::cmd_laser_squiggly(bool on, double time) {
    return call(eng::Callable<void()>::bind(
        this,
        [this, on, time] {
            if (FinalLaser* laser = final_laser.get()) laser->set_squiggly(on, time);
        },
        "laser squiggly"));
}

// Unlike cmd_laser_squiggly, which starts its effect and returns, this one also waits for the
// length of the effect, so a following step begins after it.
Level::CmdRef Boss_Final::cmd_laser_squiggly_treat(float intensity01, double time, float percentage_in) {
    return cmd_sequence({call(eng::Callable<void()>::bind(
                             this,
                             [this, intensity01, time, percentage_in] {
                                 if (FinalLaser* laser = final_laser.get())
                                     laser->make_squiggly_treat(intensity01, time, percentage_in);
                             },
                             "laser squiggly treat")),
                         cmd_wait_seconds(time)});
}

// The spreading runs on a tween of the region, so the command ends at once and the pillars go on
// appearing while later commands run. Callers that need the full duration have to wait for it
// themselves.
Level::CmdRef Boss_Final::cmd_make_pillars_of_light(int amount, double duration) {
    return call(eng::Callable<void()>::bind(
        this,
        [this, amount, duration] {
            SpawnArea* region = pillars_of_light.get();
            if (!region) return;
            auto spread = region->create_tween();
            VFX_Utils::make_vfxs_in_region_directional(
                *spread, {eng::load<eng::PackedScene>(VFX_Utils::VFX_PILLAR_OF_LIGHT)}, this, region, amount,
                duration);
        },
        "pillars of light"));
}

void Boss_Final::make_pillar_fall(double duration) {
    Boss_Ivo_Pillar::throw_one_pillar(duration);
}

// Builds the whole fight. The phase commands hold endless loops and are ended from outside by
// their health wait, so percentage_level_2 has to lie above percentage_level_3: with the two
// swapped, the chase would be over as soon as it began.
Level::CmdRef Boss_Final::cmd_boss(Level* lvl, Boss_Final_Ivo_Scenery* scenery_from_lvl) {
    // Set while building, before the first command runs, because the intro's steps read it.
    scenery = scenery_from_lvl;
    return cmd_sequence({
        call(eng::Callable<void()>(this, &Boss_Final::begin_fight, "begin fight")),
        intro(lvl),
        boss_fight::cmd_phase(cmd_wait_for_percentage(percentage_level_2), {static_mode(lvl)}),
        chase_transition(lvl),
        boss_fight::cmd_phase(cmd_wait_for_percentage(percentage_level_3), {chase_mode(lvl)}),
        desperate_transition(lvl),
        boss_fight::cmd_phase(cmd_wait_for_percentage(0.0f), {desperate_mode(lvl)}),
        end_transition(lvl),
    });
}

// The loop started here sounds through the whole intro dialogue and is stopped by the intro's
// appearance_over step.
void Boss_Final::begin_fight() {
    LevelEnvironment::set_state(std::string(Level4_AnimationTree::FINAL_BOSS));
    if (ZkEvent3DLoop* loop = sfx_appear.get()) loop->start_loop();
}

// ---------------------------------------------------------------- intro

Level::CmdRef Boss_Final::intro(Level*) {
    // The tween starts from the current speed scale and runs beside the next commands, so the
    // lab's animation is still speeding up while Zur comes in and the reveal is waiting.
    const auto speed_up_before = [this] {
        Boss_Final_Ivo_Scenery* lab = scenery.get();
        if (!lab) return;
        create_tween()
            ->tween_method(
                eng::Callable<void(double)>(lab, &Boss_Final_Ivo_Scenery::set_before_animation_speed_scale),
                lab->get_before_animation_speed_scale(), BEFORE_SPEED_SCALE, BEFORE_SPEED_SECONDS)
            .set_trans(eng::Trans::Sine)
            .set_ease(eng::Ease::Out);
    };
    const auto appearance_over = [this] {
        if (ZkEvent3DLoop* loop = sfx_appear.get()) loop->stop_loop();
        LevelEnvironment::set_tree_parameter(std::string(Level4_AnimationTree::BOSS_PHASE),
                                             int(LastBossPhase::LAB));
    };
    const auto zur_in = [this] {
        eng::AnimatedSprite3D* zur = zur_1.get();
        if (!zur) return;
        auto tween = zur->create_tween();
        tween->tween_property(zur, eng::prop::position, initial_zur1_position, ZUR_IN_SECONDS)
            .set_trans(eng::Trans::Quad)
            .set_ease(eng::Ease::InOut);
        // Runs after the position tween, since steps of a tween follow each other. Starting the
        // sway earlier would have it running while the tween still moves the sprite.
        tween->tween_callback(eng::Callable<void()>::bind(this, [this] {
            for (const eng::Weak<SineMovement>& sine : zur_1_sine_movement)
                if (SineMovement* s = sine.get()) s->stopped = false;
        }));
    };
    // The reveal falls at 1.0 s and Zur arrives at 1.2 s. The parallel block waits for both, so
    // end_of_intro, which shows the life bar, comes after the lab is visible.
    return cmd_sequence({
        dialogue(dial_intro, true),
        call(eng::Callable<void()>::bind(this, speed_up_before, "before speed")),
        call(eng::Callable<void()>::bind(this, appearance_over, "appearance over")),
        cmd_parallel_complete({
            cmd_sequence({cmd_wait_seconds(REVEAL_AT),
                          call(eng::Callable<void()>(this, &Boss_Final::reveal_lab, "reveal lab"))}),
            cmd_sequence({call(eng::Callable<void()>::bind(this, zur_in, "zur in")),
                          cmd_wait_seconds(ZUR_IN_SECONDS)}),
        }),
        call(eng::Callable<void()>(this, &Boss_Final::end_of_intro, "end of intro")),
    });
}

void Boss_Final::reveal_lab() {
    fire(explode_vfx);
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::LongFlash);
    if (opening_shake) opening_shake->screen_shake();
    if (Boss_Final_Ivo_Scenery* lab = scenery.get()) lab->do_after();
}

// Frees the boss from the level node it was placed in and ties the fight to the camera. The world
// transform is kept in the move, so nothing jumps on screen, and a boss already under the topmost
// node is left there.
void Boss_Final::end_of_intro() {
    if (eng::Node3D* spawn = InstantiateUtils::get_topmost_instantiate_node(); spawn && get_parent() != spawn)
        reparent(spawn, true);
    follow_camera = true;
    if (HUD* hud = HUD::instance.get())
        hud->show_boss_life(eng::load<BossInfo>(BossInfo::BOSS_5_C),
                            boss_fight::life_getter(boss_health.get()),
                            ZK::EVENTS::MUSIC_BOSS_FINAL_PHASE1_START);
}

// ---------------------------------------------------------------- lab

Level::CmdRef Boss_Final::static_mode(Level*) {
    // Pauses shrink as health falls, with 10% of jitter on the health. For 1 to 4 s, full health
    // gives 3.7 to 4.3 s and half health 2.35 to 2.65 s, so the upper end can be exceeded
    // slightly.
    const auto lab_wait = [this](float from, float to) {
        return cmd_wait_seconds_dynamic(eng::Callable<double()>::bind(
            this,
            [this, from, to] {
                const float k = eng::randf_range(0.9f, 1.1f);
                return double(eng::lerp(from, to, health_fraction() * k));
            },
            "lab wait"));
    };
    const auto robot = [this] {
        return call(eng::Callable<void()>(this, &Boss_Final::make_stone_enemy, "robot"));
    };
    // The opening fires one beam that does not aim, taking 1.5 + 1 + 2 = 4.5 s, while two robots
    // arrive 2 s apart. The three loops that follow are independent of each other and do not end
    // by themselves; the phase around them is cut when the health threshold is reached.
    return cmd_sequence({
        call(eng::Callable<void()>::bind(
            this, [this] { set_phase(0); }, "lab phase")),
        cmd_parallel_complete({
            cmd_laser(1.5, 1.0, 2.0, 0.0f, false),
            cmd_sequence({robot(), cmd_wait_seconds(OPENING_ROBOTS_APART), robot()}),
            dialogue(dial_idle, false),
        }),
        cmd_wait_seconds(AFTER_OPENING),
        cmd_parallel_complete({
            boss_fight::cmd_loop({cmd_laser(1.5, 2.25, 2.0, 8.25f, true)}),
            boss_fight::cmd_loop({call(eng::Callable<void()>::bind(
                                      this, [this] { make_spirit(); }, "spirit")),
                                  lab_wait(1.0f, 4.0f)}),
            boss_fight::cmd_loop({robot(), lab_wait(4.0f, 7.0f)}),
        }),
    });
}

// ---------------------------------------------------------------- chase

Level::CmdRef Boss_Final::chase_transition(Level* lvl) {
    // The lab phase may have been cut with the beam on, so the laser is put to NONE explicitly
    // here. The final wait also covers the rest of the body's slide: chase_hook returns after the
    // 0.75 s jump, while the slide takes 1.5 s.
    LevelCameraController* rig = lvl ? lvl->cam() : nullptr;
    return cmd_sequence({
        stop_dialogue(dial_idle),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, &Boss_Final::chase_hook, "chase hook"),
                                 this),
        rig ? rig->cmd_speed(CHASE_SPEED, CHASE_SPEED_SECONDS, LevelCameraController::Z, eng::Trans::Sine,
                             eng::Ease::In)
            : cmd_nop(),
        laser_mode(int(FinalLaser::Mode::NONE)),
        cmd_wait_seconds(AFTER_CHASE_TRANSITION),
    });
}

// Moves the fight from the lab onto the car. Two motions start together, the body's slide to its
// hook and Zur's jump into the car, but the coroutine waits for the jump alone; hanging the body
// on the car happens later, in the slide's callback.
eng::Coro<> Boss_Final::chase_hook() {
    if (AudioManager* audio = AudioManager::instance.get())
        audio->post_one_shot_event(ZK::EVENTS::MUSIC_BOSS_FINAL_PHASE2_START);
    for (const eng::Weak<SineMovement>& sine : zur_1_sine_movement)
        if (SineMovement* s = sine.get()) s->stopped = true;

    // The body slides to its hook, then rides the car, which pulls away.
    eng::Node3D* ivo = body.get();
    eng::Node3D* car = zur_car.get();
    const eng::Node3D* target = ivo_target.get();
    if (ivo && car && target) {
        // The way from body to hook is kept, because the car later moves back by the same amount:
        // it leaves with -hook plus 2 along z, so body and car end up near where the body stood
        // before.
        const eng::Vector3 hook = target->get_global_position() - ivo->get_global_position();
        if (ZkEvent3DLoop* loop = sfx_drag.get()) loop->start_loop();
        auto drag = ivo->create_tween();
        drag->tween_property(ivo, eng::prop::global_position, ivo->get_global_position() + hook, HOOK_SECONDS)
            .set_trans(eng::Trans::Quad)
            .set_ease(eng::Ease::In);
        eng::Weak<eng::Node3D> weak_car(car);
        // The callable is bound to the body, which makes the raw pointer usable inside it, while
        // the car is checked again. Reparenting keeps the world position, then the local rotation
        // is cleared so the body lines up with the car. The car's tween belongs to the car and
        // runs for 5 s more.
        drag->tween_callback(eng::Callable<void()>::bind(ivo, [ivo, weak_car, hook] {
            eng::Node3D* c = weak_car.get();
            if (!c) return;
            ivo->reparent(c, true);
            ivo->set_rotation(eng::Vector3());
            c->create_tween()
                ->tween_property(c, eng::prop::position, -hook + eng::Vector3(0.0f, 0.0f, CAR_AWAY_BACK),
                                 CAR_AWAY_SECONDS)
                .as_relative()
                .set_trans(eng::Trans::Quad)
                .set_ease(eng::Ease::Out);
        }));
    }

    // With a sprite missing the same 0.75 s passes without a jump, so the commands after this
    // coroutine keep their timing against the slide.
    eng::AnimatedSprite3D* zur = zur_1.get();
    const eng::AnimatedSprite3D* driver = zur_2.get();
    if (zur && driver) {
        auto jump = zur->create_tween();
        TransformUtils::tween_jump_global(zur, *jump, driver->get_global_position(), ZUR_JUMP,
                                          ZUR_JUMP_SECONDS)
            .set_trans(eng::Trans::Quad)
            .set_ease(eng::Ease::InOut);
        co_await jump->finished;
    } else {
        co_await eng::seconds(ZUR_JUMP_SECONDS);
    }
    // The switch waits for the landing: it hides the jumping sprite's phase node and shows the
    // chase one, with the driver at the place the jump ended.
    set_phase(1);
    if (eng::Node3D* c = zur_car.get()) {
        auto tremble = c->create_tween();
        TransformUtils::tremble_up_rotation_coin(c, *tremble, 1.0f, 4.5f, eng::Vector3(0.5f, 0.0f, 0.0f),
                                                 1.25f, TREMBLE_SECONDS);
    }
}

Level::CmdRef Boss_Final::chase_mode(Level*) {
    auto chase = std::make_shared<Chase>();
    // The thresholds are mixed between the two phase limits, so they stay inside the chase when
    // those are retuned. With limits of 0.65 and 0.25, say, the weave starts below 0.55 and the
    // pillars below 0.43. They are computed at build time, so later changes to the limits have no
    // effect.
    const float pillars_at = eng::lerp(percentage_level_3, percentage_level_2, PILLARS_AT);
    const float weave_at = eng::lerp(percentage_level_3, percentage_level_2, WEAVE_AT);
    // The steps add up to 1 + 0.5 + 1.75 + 1 + 1.5 + 2 = 7.75 s, and the beam is drawn to FORWARD
    // throughout, since the process beside them does not finish. Together with the transition this
    // also delays the weave until the car's 5 s tween from chase_hook is over; both write the
    // car's position.
    const Level::CmdRef first_sweep = cmd_parallel({
        cmd_sequence({laser_mode(int(FinalLaser::Mode::PRE)), cmd_wait_seconds(1.0),
                      laser_mode(int(FinalLaser::Mode::ON)), cmd_wait_seconds(0.5),
                      cmd_laser_squiggly_treat(0.45f, 1.75, 0.3f), cmd_wait_seconds(1.0),
                      cmd_laser_squiggly(true, 1.0), cmd_wait_seconds(1.5),
                      laser_mode(int(FinalLaser::Mode::NONE)), cmd_wait_seconds(2.0)}),
        cmd_process(eng::Callable<bool(double)>::bind(
            this,
            [this](double delta) {
                direct_laser_to(delta, FORWARD, 360.0f);
                return false;
            },
            "sweep toward the fingers")),
    });
    // Started as a coroutine of its own, so the laser cycle beside it does not wait for the
    // animation to finish.
    const auto attack = [this] {
        if (eng::AnimatedSprite3D* zur = zur_2.get()) eng::start(play_animation(zur, "attack", "idle"));
    };
    // After the first sweep four strands run side by side. The pillar strand tests its threshold
    // inside the loop, on each pass, whereas the weave waits for its own once and then runs until
    // the phase is cut.
    return cmd_sequence({
        cmd_wait_seconds(0.1),
        dialogue(dial_chase_idle, false),
        first_sweep,
        cmd_parallel_complete({
            boss_fight::cmd_loop({call(eng::Callable<void()>::bind(this, attack, "zur attack")),
                                  cmd_laser(2.75, 3.5, 1.0, -2.5f, false), wait_random(0.4f, 0.8f)}),
            boss_fight::cmd_loop({call(eng::Callable<void()>::bind(
                                      this, [this] { make_spirit(); }, "spirit")),
                                  wait_random(1.6f, 3.0f)}),
            boss_fight::cmd_loop({wait_health_below(pillars_at),
                                  call(eng::Callable<void()>::bind(
                                      this, [this] { make_pillar_fall(1.25); }, "pillar fall")),
                                  wait_random(6.0f, 8.0f)}),
            cmd_sequence({wait_health_below(weave_at), cmd_process(eng::Callable<bool(double)>::bind(
                                                           this,
                                                           [this, chase](double delta) {
                                                               weave(delta, *chase);
                                                               return false;
                                                           },
                                                           "weave"))}),
        }),
    });
}

// Swings the car sideways along a sine and turns its nose into the movement. It writes local x and
// leaves y and z alone. The swing fades in over 2 s, at half strength after 1 s, so the car does
// not jump when the weave begins.
void Boss_Final::weave(double delta, Chase& chase) {
    if (eng::Node3D* car = zur_car.get(); car && car->get_parent() == camera_follow.get()) {
        const float t = float(chase.counter);
        const float m = eng::smoothstep(0.0f, WEAVE_EASE_IN, float(chase.force));
        eng::Vector3 at = car->get_position();
        at.x = WEAVE_REACH * std::sin(t) * m;
        car->set_position(at);
        // The nose points to where the sine will be 45 degrees later, seen 10 units ahead. At t =
        // 6.28 the car is in the middle, ahead_x is 2.25 × 0.71 = 1.59, and the car is turned
        // about 9 degrees toward +x.
        const float ahead_x = WEAVE_REACH * (std::sin(t + eng::deg_to_rad(45.0f)) - std::sin(t)) * m;
        const eng::Vector3 heading(ahead_x, 0.0f, -WEAVE_LOOK_AHEAD);
        car->look_at(car->get_global_position() + heading, eng::Vector3::UP);
    }
    // The clocks advance even when the car is missing or hangs elsewhere, so a car that comes
    // under the camera frame later joins the swing in mid course.
    chase.counter += delta;
    chase.force += delta;
}

// ---------------------------------------------------------------- desperate

Level::CmdRef Boss_Final::desperate_transition(Level* lvl) {
    return cmd_sequence({
        cmd_print_log("O BOSS VAI PARAR"),
        call(eng::Callable<void()>::bind(
            this,
            [this] {
                // The chase can be cut in any part of its laser cycle, so the beam is switched off
                // before the car starts moving.
                if (FinalLaser* laser = final_laser.get()) laser->set_mode(FinalLaser::Mode::NONE);
                if (AudioManager* audio = AudioManager::instance.get())
                    audio->post_one_shot_event(ZK::EVENTS::MUSIC_BOSS_FINAL_PHASE3_START);
            },
            "crash begins")),
        stop_dialogue(dial_chase_idle),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>::bind(
                                     this, [this, lvl] { return crash(lvl); }, "crash"),
                                 this),
    });
}

// Drives the car into the distance, turns it into a wreck and brings the camera to rest. The flip
// to the wreck, the shake and the change of phase happen in one go after the drive, so they show
// up as a single impact.
eng::Coro<> Boss_Final::crash(Level* lvl) {
    LevelCameraController* rig = lvl ? lvl->cam() : nullptr;
    if (eng::CPUParticles3D* stones = stone_particles.get()) stones->set_emitting(true);
    if (rig)
        rig->tween_speed(CRASH_SPEED, CRASH_SECONDS, LevelCameraController::Z, eng::Trans::Sine,
                         eng::Ease::In);
    eng::Node3D* car = zur_car.get();
    if (car) {
        auto move = car->create_tween();
        // The target has x at 0, which takes out whatever sideways offset the weave left, and
        // keeps the car's own height. It is a position within the car's parent, so while the car
        // hangs in the camera frame it is measured from there.
        move->tween_property(car, eng::prop::position, eng::Vector3(0.0f, car->get_position().y, CRASH_Z),
                             CRASH_SECONDS)
            .set_trans(eng::Trans::Quart)
            .set_ease(eng::Ease::In);
        co_await move->finished;
    } else {
        co_await eng::seconds(CRASH_SECONDS);
    }
    // Parts are fetched again after the wait, since the car or the camera rig may have gone in the
    // meantime and the earlier pointers would then dangle.
    if ((car = zur_car.get())) {
        const eng::Vector3 at = car->get_global_position();
        // look_at points the car's -z at the given spot, so looking at the spot opposite
        // WRECK_FACING makes its +z face along WRECK_FACING.
        car->look_at(at - WRECK_FACING, eng::Vector3::UP);
        eng::Vector3 local = car->get_position();
        local.x = WRECK_X;
        car->set_position(local);
    }
    if (eng::CPUParticles3D* smoke = smoke_particles.get()) smoke->set_emitting(true);
    if (crash_screen_shake) crash_screen_shake->screen_shake();
    if (ZkEvent3DLoop* loop = sfx_drag.get()) loop->stop_loop();
    set_phase(2);
    // Done after the sideways shift, which is meant in the axes of the old parent. Under the boss
    // the wreck no longer rides the camera frame and stays in the world while the camera takes
    // another 4 s to stop.
    if ((car = zur_car.get())) car->reparent(this, true);
    if ((rig = LevelCameraController::instance.get()))
        rig->tween_speed(0.0f, STOP_SECONDS, LevelCameraController::Z, eng::Trans::Sine, eng::Ease::InOut);
}

Level::CmdRef Boss_Final::desperate_mode(Level* lvl) {
    const auto spirit = [this] {
        return call(eng::Callable<void()>::bind(
            this, [this] { make_spirit(); }, "spirit"));
    };
    // Seven spirits with pauses that shrink with health: 0.41 to 0.74 s at a quarter of health and
    // down to 0.15 s near death. The fixed 0.15 keeps them from all appearing in the same frame.
    Level::CmdList burst;
    for (int i = 0; i < BURST_SPIRITS; ++i) {
        burst.push_back(spirit());
        burst.push_back(cmd_wait_seconds_dynamic(eng::Callable<double()>::bind(
            this, [this] { return 0.15 + double(eng::randf_range(1.05f, 2.35f) * health_fraction()); },
            "burst wait")));
    }
    burst.push_back(cmd_wait_seconds(AFTER_BURST));
    // One pass takes 4 + 11 × 1.25 = 17.75 s. The last ring is followed by its own 1.25 s and the
    // next pass's 4 s, which leaves a break of 5.25 s without rings.
    Level::CmdList rings{cmd_wait_seconds(RINGS_EVERY)};
    for (int i = 0; i < RINGS; ++i) {
        rings.push_back(call(eng::Callable<void()>(this, &Boss_Final::shoot_circle, "double ring")));
        rings.push_back(cmd_wait_seconds(RINGS_APART));
    }
    const auto copter_wait = [this] {
        // The share is 1 at the start of the phase and 0 at death. The copters start below 0.85,
        // where the wait is 7.25 to 8.75 s before rounding, so 7 to 9 s; near death it is about 3
        // to 4 s. A threshold of 0 counts as share 0 instead of dividing by it.
        const float u = eng::randf_range(0.0f, 1.5f);
        const float share = percentage_level_3 > 0.0f ? health_fraction() / percentage_level_3 : 0.0f;
        // Whole seconds, halves rounded away from zero.
        return std::round(double(u + eng::lerp(3.0f, 8.0f, share)));
    };
    // The copter strand waits for its threshold once, outside the loop, so regained health would
    // not stop the copters again. The cry loop started here is ended by death().
    return cmd_parallel_complete({
        cmd_sequence({call(eng::Callable<void()>::bind(
                          this,
                          [this] {
                              if (ZkEvent3DLoop* loop = sfx_cry.get()) loop->start_loop();
                          },
                          "cry")),
                      dialogue(dial_crash, true), dialogue(dial_crash_idle, false)}),
        boss_fight::cmd_loop(std::move(burst)),
        boss_fight::cmd_loop(std::move(rings)),
        cmd_sequence({wait_health_below(percentage_level_3 * COPTERS_AT),
                      boss_fight::cmd_loop({call(eng::Callable<void()>::bind(
                                                this, [this, lvl] { make_copter_line(lvl); }, "copter line")),
                                            cmd_wait_seconds_dynamic(eng::Callable<double()>::bind(
                                                this, copter_wait, "copter wait"))})}),
    });
}

// ---------------------------------------------------------------- end

void Boss_Final::death() {
    // Clears the shots first, so nothing fired earlier is still flying during the ending, then
    // stops the cry that desperate_mode started.
    if (Game* game = Game::instance.get()) game->kill_all_projectiles();
    if (HUD* hud = HUD::instance.get()) hud->show_boss_death();
    if (ZkEvent3DLoop* loop = sfx_cry.get()) loop->stop_loop();
    if (eng::SoundEmitter3D* sound = sfx_death.get()) sound->post_event();
    if (ScreenEffectDisplay* display = ScreenEffectDisplay::current.get())
        display->make_screen_effect(ScreenEffect::LongFlash);
    if (eng::CPUParticles3D* stones = stone_particles.get()) stones->set_amount(int(END_STONES));
    if (end_camera_shake) {
        // The length has to be set before the shake starts. It spans the flight and the stage
        // after it, so a change to either duration carries over to the shake.
        end_camera_shake->durationIn = end_duration + end_duration_after_jump;
        end_camera_shake->screen_shake();
    }
}

Level::CmdRef Boss_Final::end_transition(Level* lvl) {
    // The stone is added beside the boss rather than under it and is given its world position
    // after joining the tree, at the point the camera rig reports when the step runs.
    const auto rock = [this, lvl] {
        LevelCameraController* rig = lvl ? lvl->cam() : nullptr;
        eng::Node* parent = get_parent();
        if (!scene_rock_fall || !rig || !parent) return;
        if (auto stone = scene_rock_fall->instantiate_as<eng::Node3D>()) {
            eng::Node3D* placed = parent->add_child(std::move(stone));
            placed->set_global_position(rig->get_pos());
        }
    };
    // The white fade and the camera's rise both last end_duration_after_jump, the same time the
    // parallel block around them waits, so the screen is fully white when play_ending begins.
    const auto white_out = [this] {
        if (HUD* hud = HUD::instance.get())
            hud->make_screen_add(eng::Color(1.0f, 1.0f, 1.0f, 0.0f), eng::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                 end_duration_after_jump, eng::Ease::In, eng::Trans::Quart, true);
        if (eng::Camera3D* camera = LevelCameraController::main_camera.get())
            camera->create_tween()
                ->tween_property(camera, eng::prop::position, eng::Vector3(0.0f, CAMERA_RISE, 0.0f),
                                 end_duration_after_jump)
                .as_relative()
                .set_trans(eng::Trans::Circ)
                .set_ease(eng::Ease::In);
    };
    // The two crash dialogues are stopped because the phase can end while either is still talking.
    // After the flight, the plain wait of end_duration_after_jump is what holds the last block
    // open: the pillars, the rock and the white-out return at once, and without it the ending
    // would start straight away.
    return cmd_sequence({
        call(eng::Callable<void()>(this, &Boss_Final::death, "death")),
        stop_dialogue(dial_crash),
        stop_dialogue(dial_crash_idle),
        cmd_make_pillars_of_light(PILLARS_DURING_FLIGHT, end_duration * PILLARS_SHARE),
        dialogue(dial_end_prepare, true),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, &Boss_Final::pre_defeat, "pre defeat"),
                                 this),
        cmd_parallel_complete({
            dialogue(dial_end_jump, true),
            cmd_await_async_callable(
                eng::Callable<eng::Coro<>()>(this, &Boss_Final::defeat_flight, "defeat flight"), this),
        }),
        call(eng::Callable<void()>::bind(
            this, [this] { eng::start(zur_after_defeat()); }, "after defeat")),
        cmd_parallel_complete({
            dialogue(dial_end, false),
            cmd_make_pillars_of_light(PILLARS_AFTER_FLIGHT, end_duration_after_jump * PILLARS_SHARE),
            call(eng::Callable<void()>::bind(this, rock, "rock fall")),
            cmd_wait_seconds(end_duration_after_jump),
            call(eng::Callable<void()>::bind(this, white_out, "white out")),
        }),
        cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, &Boss_Final::play_ending, "ending"),
                                 this),
    });
}

// Carries Zur to a point beside the body while her animation slows from 100 times the normal speed
// to 0.15. Without a sprite or body the time still passes and the signal is still emitted, so
// nothing waiting for either is left hanging.
eng::Coro<> Boss_Final::defeat_flight() {
    eng::AnimatedSprite3D* zur = zur_3.get();
    const eng::Node3D* ivo = body.get();
    if (zur && ivo) {
        zur->play("defeat");
        zur->set_speed_scale(DEFEAT_SPEED);
        zur->set_no_depth_test(true);
        const eng::Vector3 target = ivo->get_global_position() + FLIGHT_TARGET;
        const eng::Vector3 away = zur->get_global_position() - target;
        // The step back of half a unit comes before the tween is made, so the flight starts from
        // there. A sprite already at the target has no direction to step in and stays put.
        if (!away.is_zero_approx())
            zur->set_global_position(zur->get_global_position() + away.normalized() * FLIGHT_STEP_BACK);
        auto flight = zur->create_tween();
        // Makes the slowdown and the movement run together; one after the other they would take
        // twice end_duration, while the wait below covers it once.
        flight->set_parallel();
        flight
            ->tween_method(eng::Callable<void(double)>(zur, &eng::AnimatedSprite3D::set_speed_scale),
                           DEFEAT_SPEED, DEFEAT_SPEED_END, end_duration)
            .set_trans(eng::Trans::Expo)
            .set_ease(eng::Ease::Out);
        flight->tween_property(zur, eng::prop::global_position, target, end_duration)
            .set_trans(eng::Trans::Circ)
            .set_ease(eng::Ease::Out);
    }
    co_await eng::seconds(end_duration);
    ended_animation.emit();
}

// Waits for one pass of "pre_defeat" and leaves "defeat" playing, so there is no gap before the
// flight, which starts that animation again with its own speed.
eng::Coro<> Boss_Final::pre_defeat() {
    // The flight that follows plays "defeat" in any case.
    if (eng::AnimatedSprite3D* zur = zur_3.get()) co_await play_animation(zur, "pre_defeat", "defeat");
}

eng::Coro<> Boss_Final::zur_after_defeat() {
    eng::AnimatedSprite3D* zur = zur_3.get();
    if (!zur) co_return;
    // The flight leaves the speed scale at 0.15, which would make "pos_defeat" nearly seven times
    // as slow, so it is set back first.
    zur->set_speed_scale(1.0);
    co_await play_animation(zur, "pos_defeat", "end");
}

// The fight command lasts until the ending sequence is over. Without an ending node this returns
// at once and the fight ends there.
eng::Coro<> Boss_Final::play_ending() {
    if (EndingSequence* ending = ending_sequence.get()) co_await ending->ending_sequence();
}
