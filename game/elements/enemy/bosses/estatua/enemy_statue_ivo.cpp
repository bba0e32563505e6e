/*
 * Runs the statue boss, from its motion in each physics step to the command sequence of the whole
 * fight, and builds its scene in code. cmd_boss chains the intro, a first phase split by health
 * thresholds, the fall and rise, a second phase that lasts until death, and the farewell. The
 * commands run later than they are built, so they call back into the statue through callables and
 * mostly hold weak pointers. They meet the per-frame code in shared values: tweens change the
 * dance and circling numbers that dance() and circle_zur() read, and finished animations set flags
 * or send signals that the sequence waits for.
 */
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/tween.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/events/key.h"
#include "engine/input/input.h"
#include "engine/io/os.h"
#include "engine/math/aabb.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"
#include "game/elements/enemy/bosses/estatua/enemy_statue_ivo_zur_sidekick.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/laser/enemy_laser_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto.h"
#include "game/elements/enemy/pizza/ai_pizza_roboto_shooter.h"
#include "game/elements/enemy/projectiles/proj_big_follower/proj_enemy_big_follower.h"
#include "game/elements/enemy/statue/graphic_statue_ivo.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/vfx/simple_vfx.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/game/game.h"
#include "game/systems/general_ai/ai_walk_and_do.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pressable/pressable.h"
#include "game/systems/utils/vfx_utils.h"

using Zur = Enemy_Statue_Ivo_Zur_Sidekick;

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
const eng::Vector3 BACK(0.0f, 0.0f, 1.0f);
const eng::Vector3 RIGHT(1.0f, 0.0f, 0.0f);
constexpr float PI = 3.14159265f;

// Camera stops, stage grid (x, z), and their moves in seconds.
const eng::Vector2 CAMERA_INTRO(0.0f, -4.0f);
const eng::Vector2 CAMERA_FIGHT(0.0f, -2.0f);
constexpr double CAMERA_INTRO_SECONDS = 1.8;
constexpr double CAMERA_FIGHT_SECONDS = 2.0;
// Copters of the intro and of the rise.
constexpr int INTRO_COPTERS_1 = 6;
constexpr int INTRO_COPTERS_2 = 4;
constexpr int RISE_COPTERS = 10;
constexpr float COPTER_SPACING = 2.0f;
// Phase 1: shots and spawners.
constexpr double PHASE1_FIRST_WAIT = 2.5;
constexpr double SHOT_DURATION = 1.25;
constexpr float SHOT_SPREAD = 15.0f;
// A share of the quarter turn between straight ahead and sideways: 0.35 of 90 degrees lets a phase
// 1 shot stray by up to 31.5 degrees.
constexpr float SHOT_TURN_SHARE = 0.35f;
constexpr double SHOT_WAIT = 3.0;
constexpr double SHOT_WAIT_TIER4 = 1.5;
constexpr double PIZZA_WAIT = 5.5;
constexpr double LASER_WAIT = 9.0;
constexpr double BOMB_WAIT = 8.5;
constexpr double RUSTY_WAIT = 7.5;
constexpr float LASER_WALK = 13.0f;
constexpr float EYES_OPEN = 0.8f;
constexpr double EYES_OPEN_SECONDS = 4.0;
constexpr float TILT_SHARE = 0.2f;
// The fall and the rise.
constexpr double AFTER_FALL = 0.5;
constexpr double TRANSITION_TALK = 2.35;
constexpr double RISE_STEP = 3.5;
constexpr double RISE_COPTERS_AFTER = 0.85;
// Quick enough that she has posed before her laugh, 0.25 s into phase 2.
constexpr double ZUR_UP_SECONDS = 0.2;
// Phase 2.
constexpr double ZUR_LAUGH_AFTER = 0.25;
constexpr float ZUR_WORRIED_BELOW = 0.2f;
constexpr double DANCE_FORCE_SECONDS = 2.5;
constexpr double DANCE_AMPLITUDE_SECONDS = 5.0;
constexpr double FANS_AFTER = 4.5;
constexpr double FAN_WAIT = 2.0;
// A fraction of the health, like the other thresholds: 0.4 is 120 of the 300 points set in
// build_scene.
constexpr float FAN_FASTER_BELOW = 0.4f;
constexpr double FAN_WAIT_FAST = 1.25;
// The death.
constexpr double DEATH_SHAKE = 12.0;  // the white-out and 4 s more
constexpr float DEATH_SHAKE_DISTANCE = 0.08f;
constexpr double AFTER_DEATH = 1.0;
constexpr double ZUR_GLIDE_DELAY = 0.1;
constexpr double ZUR_GLIDE_SECONDS = 1.4;
// Two full turns, so the statue ends the spin with the facing that a yaw of zero gives.
constexpr float SPIN_YAW = -4.0f * PI;
constexpr double SPIN_SECONDS = 1.8;
constexpr double AFTER_EXPLOSION = 0.25;
constexpr double EYES_FADE_SECONDS = 1.25;
constexpr double FACE_BREAKS_AT = 0.5;
constexpr double FALLS_AT = 0.6;
constexpr double ZUR_SAYS_END_AT = 0.75;
constexpr double ZUR_END_GLIDE_SECONDS = 1.8;
constexpr double ZUR_END_PAUSE = 0.5;
constexpr float ZUR_FLY_OFF = 10.0f;
constexpr double ZUR_FLY_OFF_SECONDS = 5.0;
// Shorter than Zur's last flight, which takes about 8.15 s from the same start, so the sequence
// ends while she is still leaving.
constexpr double LAST_WAIT = 3.25;
// The dance and the circling.
constexpr float LEAN_RETURN = 60.0f;
constexpr float LEAN_TILT = 5.0f;
constexpr float FACING_SHARE = 0.3f;
constexpr float FACING_RATE = 0.5f;
constexpr float TURN_SHARE = 0.35f;
constexpr float ZUR_CIRCLE_SPEED = 0.4f * PI;
constexpr float ZUR_CIRCLE_RADIUS = 3.5f;
constexpr float ZUR_CIRCLE_HEIGHT = 4.0f;
constexpr float ZUR_POSES_FROM = 0.95f;
// The developer key's damage, every frame it is held.
constexpr float KEY_DAMAGE = 10.0f;
// A hit's shake.
constexpr double HIT_SHAKE = 0.4;
constexpr float HIT_SHAKE_DISTANCE = 0.15f;

std::shared_ptr<eng::PackedScene> scene(std::string_view path) {
    return eng::load<eng::PackedScene>(path);
}

eng::Callable<void()> call(Enemy_Statue_Ivo* statue, void (Enemy_Statue_Ivo::*method)(), const char* name) {
    return eng::Callable<void()>(statue, method, name);
}

// Whether a point lies left of another: smaller x, or equal x and smaller y, then z.
bool left_of(eng::Vector3 a, eng::Vector3 b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

}  // namespace

// Copies the values and references that the scene sets up. Running state such as `_centre`,
// `_pending_shots`, `_has_risen` and `_level` is left out and starts from its defaults, so that a
// copy does not begin in the middle of a fight. A new value set by the scene has to be added here
// by hand, or copies will lose it.
Enemy_Statue_Ivo::Enemy_Statue_Ivo(const Enemy_Statue_Ivo& other)
    : Clones(other),
      zur(other.zur),
      zur_end_position(other.zur_end_position),
      zur_pre_end_positions(other.zur_pre_end_positions),
      shotScene(other.shotScene),
      vfxScene(other.vfxScene),
      _animation_player(other._animation_player),
      _bounding_box(other._bounding_box),
      num_pizzas(other.num_pizzas),
      num_lasers(other.num_lasers),
      num_bombs(other.num_bombs),
      copter_line1(other.copter_line1),
      copter_line2(other.copter_line2),
      tier1_1_hp_percentage(other.tier1_1_hp_percentage),
      tier1_2_hp_percentage(other.tier1_2_hp_percentage),
      tier1_3_hp_percentage(other.tier1_3_hp_percentage),
      tier1_4_hp_percentage(other.tier1_4_hp_percentage),
      _health(other._health),
      graphic(other.graphic),
      pressable(other.pressable),
      death_dancer(other.death_dancer),
      death_dance_base_final(other.death_dance_base_final),
      death_dance_amplitude_final(other.death_dance_amplitude_final) {}

// ---------------------------------------------------------------- life

void Enemy_Statue_Ivo::_connect_scene() {
    if (Health* h = health()) {
        h->hit_parameterless.connect(this, &Enemy_Statue_Ivo::on_health_hit);
        h->dead_parameterless.connect(this, &Enemy_Statue_Ivo::on_health_dead);
    }
    if (eng::AnimationPlayer* player = _animation_player.get())
        player->animation_finished.connect(this, &Enemy_Statue_Ivo::on_animation_finished);
}

void Enemy_Statue_Ivo::_ready() {
    set_eyes_force(0.0f);
    set_zur_height01(0.0f);
    if (Zur* z = zur.get()) {
        z->pumped.connect(this, &Enemy_Statue_Ivo::on_pumped);
        const eng::Vector3 at = z->get_position();
        // Her horizontal distance from the statue becomes the radius of the circle at height 0, so
        // circling starts from as far out as she sits. From (-1.5, 0.4) this is about 1.55.
        zur_circle_min_radius = eng::Vector2(at.x, at.z).length();
    }
    eng::start(store_dance_centre());
}

eng::Coro<> Enemy_Statue_Ivo::store_dance_centre() {
    // The position is read one frame later, so a place given to the statue right after it enters
    // still counts as the centre. Until then dance() must not run, because it overwrites the
    // position with one built from `_centre`.
    co_await eng::next_frame();
    _centre = get_position();
    _dance_ready = true;
}

void Enemy_Statue_Ivo::_physics_process(double delta) {
    if (_dance_ready) dance(delta);
    circle_zur(delta);
    if (Health* h = health(); h && eng::Input::is_key_pressed(eng::Key::K))
        h->damage(std::make_shared<Health::DamageData>(KEY_DAMAGE));
}

float Enemy_Statue_Ivo::health_fraction() const {
    const Health* h = health();
    // Without a health node the fraction is 0, which shoot_phase2 treats like a statue near death.
    return h ? h->get_health_percentage() : 0.0f;
}

void Enemy_Statue_Ivo::on_health_hit() {
    if (Graphic_Statue_Ivo* g = graphic.get()) g->shake(HIT_SHAKE, HIT_SHAKE_DISTANCE);
}

void Enemy_Statue_Ivo::on_health_dead() {
    // Only the death effect is started here. The rest of the death comes from the sequence, whose
    // second phase ends on the same health.
    if (vfxScene) InstantiateUtils::InstantiateInTree(vfxScene, this);
}

// ---------------------------------------------------------------- exported values

void Enemy_Statue_Ivo::set_wave_shake(float value) {
    _wave_shake = value;
    if (Graphic_Statue_Ivo* g = graphic.get())
        g->set_wave_shake(_wave_shake, eng::Vector3(1.5f, 0.0f, 0.75f) * _wave_shake_force);
}

void Enemy_Statue_Ivo::set_wave_shake_force(float value) {
    _wave_shake_force = value;
    // Runs the other setter again with the stored shake, so that the new force reaches the model
    // at once instead of at the next change of the shake.
    set_wave_shake(_wave_shake);
}

void Enemy_Statue_Ivo::set_eyes_force(float value) {
    _eyes_force = value;
    if (Graphic_Statue_Ivo* g = graphic.get()) g->set_eyes(value != 0.0f, value);
}

void Enemy_Statue_Ivo::set_zur_height01(float value) {
    // Only a growing value changes her pose; an equal or falling one is just stored. The test
    // looks at the old value: a step from 0.94 to 0.97 still shows the rise, and the next step up
    // shows the pose. The big sneeze comes with the first pose and never again, since its flag is
    // not cleared here.
    const float old = _zur_height01;
    _zur_height01 = value;
    Zur* z = zur.get();
    if (value <= old || !z) return;
    if (old < ZUR_POSES_FROM) {
        z->rise();
        return;
    }
    z->pose();
    if (_sneezed_big) return;
    _sneezed_big = true;
    if (Graphic_Statue_Ivo* g = graphic.get()) g->sneeze_big();
}

// ---------------------------------------------------------------- the dance and the circling

void Enemy_Statue_Ivo::dance(double delta) {
    const float dt = float(delta);
    const float f = death_dance_force;
    const eng::Vector2 a = death_dance_amplitude;
    // The phase of the dance is summed up step by step instead of being computed from the time.
    // Doubling the speed, or setting it to zero at death, therefore changes the pace without
    // making the statue jump.
    _dance_count += dt * death_dance_velocity;
    const float c = _dance_count;
    const eng::Vector3 before = get_global_position();
    // The place is worked out afresh from the centre in each step, so errors don't pile up and
    // other code can't move the statue by setting its position. With a force of 0 it stands on
    // `_centre`; with 1 it has the full base offset and swings by the amplitude, cosine on x and
    // sine on z.
    set_position(_centre + death_dance_base_final * f +
                 eng::Vector3(std::cos(c * death_dance_frequency.x) * a.x * f, 0.0f,
                              std::sin(c * death_dance_frequency.y) * a.y * f));
    eng::Node3D* dancer = death_dancer.get();
    if (!dancer || death_dance_rotation_lock) return;
    _lean = (_lean + (get_global_position() - before)).move_toward(eng::Vector3(), LEAN_RETURN * dt);
    const eng::Vector3 up = UP - _lean * LEAN_TILT;
    // The slopes of the cosine and sine above for a frequency of 1, used only as a heading. It is
    // zero while the force or the amplitude is, and the statue then turns back to face front.
    const eng::Vector3 travel = eng::Vector3(-std::sin(c) * a.x, 0.0f, std::cos(c) * a.y) * f;
    // The turn away from the front is weighted by the sine of the angle. Moving straight sideways
    // gives the full share, 0.3 of 90 degrees or 27 degrees; moving straight toward or away from
    // the front gives none, so the statue never turns its back.
    const eng::Vector3 target =
        travel.is_zero_approx()
            ? BACK
            : BACK.slerp(travel.normalized(), FACING_SHARE * std::sin(BACK.angle_to(travel)));
    _facing = _facing.move_toward(target, FACING_RATE * dt);
    const eng::Vector3 side = up.cross(_facing);
    // When the up and facing vectors are parallel they span no basis, so the statue keeps its last
    // orientation for this step.
    if (side.is_zero_approx()) return;
    const eng::Basis wanted = eng::Basis(side, up, _facing).orthonormalized();
    // Goes 35 percent of the remaining way in each physics step. Normalizing again keeps rounding
    // errors from slowly stretching the model.
    dancer->set_basis(dancer->get_basis().slerp(wanted, TURN_SHARE).orthonormalized());
}

void Enemy_Statue_Ivo::circle_zur(double delta) {
    Zur* z = zur.get();
    // While she is locked her position belongs to someone else, such as the gliding tweens at the
    // end; circling would overwrite them in each step.
    if (!z || zur_locked) return;
    // At a rotating speed of 1 she moves 0.4 pi radians a second, a full round in 5 s.
    zur_circle_position += float(delta) * zur_rotating_vel * ZUR_CIRCLE_SPEED;
    // Radius and height grow together with the same 0 to 1 value: from her seat's distance on the
    // ground up to 3.5 units out and 4 units high.
    const float radius = eng::lerp(zur_circle_min_radius, ZUR_CIRCLE_RADIUS, _zur_height01);
    const eng::Vector3 at =
        eng::Vector3(std::cos(zur_circle_position), 0.0f, std::sin(zur_circle_position)) * radius +
        eng::Vector3(0.0f, ZUR_CIRCLE_HEIGHT * _zur_height01, 0.0f);
    z->set_position(at);
    z->set_flip(at.x > 0.0f);
}

// ---------------------------------------------------------------- states

void Enemy_Statue_Ivo::play(std::string_view animation) {
    if (eng::AnimationPlayer* player = _animation_player.get()) player->play(animation);
}

void Enemy_Statue_Ivo::post(std::string_view sound) const {
    // The emitter is looked up by its node name anywhere below the statue, so the names given in
    // build_scene must match the ones passed here. A name that isn't found is silently skipped.
    if (auto* emitter = dynamic_cast<eng::SoundEmitter3D*>(find_child(std::string(sound), true)))
        emitter->post_event();
}

void Enemy_Statue_Ivo::state_rotate() {
    play("rotate");
    post("FirstPhaseSFX");
}

void Enemy_Statue_Ivo::state_rise() {
    // Cleared before the animation starts, because cmd_wait_rose polls this flag and would
    // otherwise end at once on an earlier rise.
    _has_risen = false;
    play("RESET");
    eng::start(rise_next_frame());
}

eng::Coro<> Enemy_Statue_Ivo::rise_next_frame() {
    co_await eng::next_frame();
    play("rise");
}

void Enemy_Statue_Ivo::state_fall() {
    play("fall");
    post("SecondPhaseSFX");
}

void Enemy_Statue_Ivo::state_fall_immediate() {
    play("fall_immediate");
}

void Enemy_Statue_Ivo::state_back() {
    play("back");
}

void Enemy_Statue_Ivo::destroy_face_immediately() {
    if (Graphic_Statue_Ivo* g = graphic.get()) {
        g->destroyed_face_immediate();
        g->apply_destroyed_material();
    }
}

void Enemy_Statue_Ivo::on_animation_finished(const std::string& name) {
    const Health* h = health();
    // A dead statue, or one without health, sends neither signal and does not go on to "front".
    if (!h || !h->is_alive()) return;
    if (name == "rotate") {
        // This signal is what cmd_state_rotate waits for. The rise below also leaves a flag
        // behind, since its end may come before the sequence begins to wait for it.
        finished_rotating.emit();
        play("front");
    } else if (name == "rise") {
        _has_risen = true;
        rose.emit();
    }
}

// ---------------------------------------------------------------- shots

void Enemy_Statue_Ivo::pump_then_shoot(eng::Vector3 direction, double duration, int amount,
                                       float angle_between_shots) {
    Zur* z = zur.get();
    // Nobody is there to pump, so the shot leaves at once instead of waiting for a signal that
    // can't come.
    if (!z) {
        shoot(direction, duration, amount, angle_between_shots);
        return;
    }
    // Only the newest request is remembered: two requests during one pump give one shot with the
    // values of the second. Request and count are stored before the pump starts, because on_pumped
    // ignores a pump that nobody has asked for.
    _latest = {direction, duration, amount, angle_between_shots};
    ++_pending_shots;
    z->pump_once();
    if (auto* charge = dynamic_cast<eng::SoundEmitter3D*>(z->get_node_or_null("ChargeSFX")))
        charge->post_event();
}

// Every request waiting for this pump is answered by it: together they make one shot, or none.
void Enemy_Statue_Ivo::on_pumped(bool canceled) {
    if (_pending_shots <= 0) return;
    // Reset for a cancelled pump too, so its request can't be fired by a later pump.
    _pending_shots = 0;
    if (!canceled) shoot(_latest.direction, _latest.duration, _latest.amount, _latest.angle);
}

void Enemy_Statue_Ivo::shoot(eng::Vector3 direction, double duration, int amount, float angle_between_shots) {
    // While the statue is pressed the whole volley is dropped, with its sneeze, tilt and sound,
    // and is not made up for later.
    if (const Pressable* p = pressable.get(); p && p->is_pressed()) return;
    direction.y = 0.0f;
    // The fan is centred on the direction: three shots 15 degrees apart spread over 30 and leave
    // at -15, 0 and 15. With one shot the spread is 0 and it flies straight along the direction.
    const float spread = float(amount - 1) * angle_between_shots;
    for (int i = 0; i < amount; ++i)
        fire_one(direction.rotated(UP, eng::deg_to_rad(-spread / 2.0f + float(i) * angle_between_shots)));
    if (Graphic_Statue_Ivo* g = graphic.get()) {
        g->sneeze_small();
        // The statue recoils, leaning a fifth of the way from upright toward the side opposite the
        // shot. The two times split the duration: 1.25 s becomes 0.25 s and 1 s.
        g->tilt(UP.slerp(-direction.normalized(), TILT_SHARE), duration * 0.2, duration * 0.8);
    }
    post(amount > 1 ? "Shoot_MultipleSFX" : "ShootSFX");
}

void Enemy_Statue_Ivo::fire_one(eng::Vector3 direction) {
    Graphic_Statue_Ivo* g = graphic.get();
    eng::Node3D* origin = g ? g->get_instantiate_place() : nullptr;
    if (!shotScene || !origin) return;
    auto* shot = dynamic_cast<ProjEnemyBigFollower*>(InstantiateUtils::InstantiateInTree(shotScene, origin));
    if (!shot) return;
    // A zero vector gives no heading to look along, so the shot then keeps the rotation it was
    // made with.
    if (!direction.is_zero_approx())
        shot->set_global_basis(eng::Basis::looking_at(direction.normalized(), UP).orthonormalized());
    shot->lock_in_vector(this, BACK, true);
}

void Enemy_Statue_Ivo::shoot_phase1() {
    const eng::Vector3 side = eng::randf() < 0.5f ? -RIGHT : RIGHT;
    // Left or right is drawn first, then how far to turn that way. Being a single shot, it is not
    // affected by the spread angle.
    pump_then_shoot(BACK.slerp(side, eng::randf() * SHOT_TURN_SHARE), SHOT_DURATION, 1, SHOT_SPREAD);
}

void Enemy_Statue_Ivo::shoot_phase2() {
    const eng::Vector3 at = get_global_position();
    // The fan widens as health drops: one shot at half health or more, two at 0.25, three at 0.2
    // and four near zero. The lower bound matters above half health, where the formula gives zero
    // or less.
    const int count = std::max(1, int(std::ceil(8.0f * (0.5f - health_fraction()))));
    // More shots stand closer together: 75 degrees apart for two, 67.5 for three and 60 for four.
    // The value for one shot has no effect.
    const float angle = 75.0f - 7.5f * float(count - 2);
    // Fired directly and not through pump_then_shoot, so a fan in this phase does not wait for
    // Zur.
    shoot(Player::get_closest_position(at) - at, SHOT_DURATION, count, angle);
}

// ---------------------------------------------------------------- columns

int Enemy_Statue_Ivo::find_free_column() const {
    Level* level = _level.get();
    LevelObjectsController* objs = level ? level->objs() : nullptr;
    if (!objs) return -1;
    // Starts at a random column and wraps around, so each is tried once: a start of 2 tries 2, 0
    // and 1. The result is -1 when the three are taken or there is no level to ask, and callers
    // must test for that before using it as an index.
    const int start = eng::randi_range(0, 2);
    for (int k = 0; k < 3; ++k) {
        const int column = (start + k) % 3;
        // A column whose group was never made is free too.
        if (objs->peek_group_elements_count(std::string(COLUMNS[column])) <= 0) return column;
    }
    return -1;
}

eng::Node3D* Enemy_Statue_Ivo::spawn(std::string_view path, int column, float grid_z) {
    Level* level = _level.get();
    LevelObjectsController* objs = level ? level->objs() : nullptr;
    if (!objs) return nullptr;
    // The object is made in the group named after its column, the same group whose members
    // find_free_column counts, so a spawn marks its column as taken.
    return objs->create_object(scene(path), std::string(COLUMNS[column]),
                               level->stage_grid(COLUMN_X[column], grid_z));
}

void Enemy_Statue_Ivo::attempt_pizzas() {
    const int column = find_free_column();
    if (column < 0) return;
    // Counted only once a column has been found, so an attempt on a full stage costs nothing.
    --num_pizzas;
    // The three stand in one column, two grid steps apart, with the shooter at the far end. A
    // failed spawn gives null, which the cast below passes over.
    for (eng::Node3D* walker : {spawn(AI_Pizza_Roboto::SCENE_PATH, column, -2.0f),
                                spawn(AI_Pizza_Roboto::SCENE_PATH, column, -4.0f),
                                spawn(AI_Pizza_Roboto_Shooter::SCENE_PATH, column, -6.0f)})
        if (auto* ai = dynamic_cast<AI_WalkAndDo*>(walker)) ai->walkAndStop = false;
}

void Enemy_Statue_Ivo::attempt_lasers() {
    // Lasers wait until this group is empty. Bombs join it too, so a living bomb holds back the
    // next laser, while bombs themselves come without asking.
    if (get_tree()->has_group(std::string(DIFFERENT_GROUP))) return;
    const int column = find_free_column();
    if (column < 0) return;
    --num_lasers;
    if (eng::Node3D* laser = spawn(Enemy_LaserRoboto::SCENE_PATH, column, -2.0f)) {
        laser->add_to_group(std::string(DIFFERENT_GROUP));
        if (auto* ai = dynamic_cast<AI_WalkAndDo*>(laser)) ai->distanceMax = LASER_WALK;
    }
}

void Enemy_Statue_Ivo::attempt_bombs() {
    const int column = find_free_column();
    if (column < 0) return;
    --num_bombs;
    if (eng::Node3D* bomb = spawn(AI_Bomb_Roboto::SCENE_PATH, column, -2.0f))
        bomb->add_to_group(std::string(DIFFERENT_GROUP));
}

// Unlike the other three attempts this one lowers no counter, so rusty waves can come for as long
// as the phase lasts.
void Enemy_Statue_Ivo::attempt_rusty() {
    const int column = find_free_column();
    if (column < 0) return;
    for (eng::Node3D* walker : {spawn(AI_Pizza_Roboto::RUSTY_SCENE_PATH, column, -2.0f),
                                spawn(AI_Pizza_Roboto::RUSTY_SCENE_PATH, column, -4.0f),
                                spawn(AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, column, -6.0f),
                                spawn(AI_Pizza_Roboto::RUSTY_CANNON_SCENE_PATH, column, -8.0f)})
        if (auto* ai = dynamic_cast<AI_WalkAndDo*>(walker)) ai->walkAndStop = false;
}

Level::CmdRef Enemy_Statue_Ivo::cmd_batch(eng::Callable<void()> attempt, double wait) {
    // One batch is two attempts, each followed by its wait: for pizzas that makes 11 s. An attempt
    // that finds no free column still uses up its wait.
    return cmd_sequence(
        {cmd_callable(attempt), cmd_wait_seconds(wait), cmd_callable(attempt), cmd_wait_seconds(wait)});
}

Level::CmdRef Enemy_Statue_Ivo::cmd_spawner(int* count, Level::CmdRef own_batch, Level::CmdRef rusty_batch) {
    eng::Weak<Enemy_Statue_Ivo> self(this);
    // The statue is checked first, since `count` points at one of its members and must not be read
    // once it is gone. A batch can lower the count twice, so 1 may end at -1, which also means
    // that none are left.
    eng::Callable<bool()> has_left([self, count] { return self.get() && *count > 0; }, "count left");
    // The branch sits inside the loop, so the count is tested anew before each batch: the spawner
    // uses up its own kind and then goes over to rusty waves.
    return boss_fight::cmd_loop({cmd_branch(has_left, std::move(own_batch), std::move(rusty_batch))});
}

// ---------------------------------------------------------------- the fight

Level::CmdRef Enemy_Statue_Ivo::cmd_state_rotate() {
    // Without a player the finished signal would never be sent and the sequence would stand still
    // here.
    if (!_animation_player) return cmd_nop();
    return cmd_sequence({cmd_callable(call(this, &Enemy_Statue_Ivo::state_rotate, "state_rotate")),
                         cmd_wait_signal(finished_rotating, this, "finished_rotating")});
}

Level::CmdRef Enemy_Statue_Ivo::cmd_copters(Level* level, int amount, ChildLine3D* line) {
    // The copters are made when the command runs, not when it is built. The level or the line may
    // be gone by then, and the step then does nothing.
    eng::Weak<Level> weak_level(level);
    eng::Weak<ChildLine3D> weak_line(line);
    return cmd_callable(eng::Callable<void()>(
        [weak_level, weak_line, amount] {
            Level* lvl = weak_level.get();
            ChildLine3D* l = weak_line.get();
            LevelObjectsController* objs = lvl ? lvl->objs() : nullptr;
            if (!objs || !l) return;
            const std::shared_ptr<eng::PackedScene> copter = scene(AI_Roboto_Copter::SCENE_PATH);
            for (int i = 0; i < amount; ++i) {
                auto* made =
                    dynamic_cast<LevelCopter*>(objs->create_object(copter, "", l->get_global_position()));
                // Each copter gets an offset 2 units further back than the one before: six of them
                // take 0, -2 and so on to -10, so they don't start on top of each other.
                if (made) made->set_line(l, true, -COPTER_SPACING * float(i));
            }
        },
        eng::str("copters ", amount)));
}

namespace {

// A step of Zur's; nothing without her.
Level::CmdRef zur_state(Zur* zur, const Zur::AnimationLocale& state, std::string_view dialogue,
                        bool loop = false) {
    return zur ? zur->cmd_play_state(state, dialogue, loop) : cmd_nop();
}

}  // namespace

bool Enemy_Statue_Ivo::report_missing_parts() const {
    std::string missing;
    // Gathers the names first, so that one error lists the missing parts together. The fight is
    // not stopped: the later steps test for their parts themselves.
    const auto need = [&missing](bool present, const char* name) {
        if (!present) missing += eng::str(missing.empty() ? "" : ", ", name);
    };
    need(zur.get(), "zur");
    need(graphic.get(), "graphic");
    need(_health.get(), "_health");
    need(_animation_player.get(), "_animation_player");
    need(_bounding_box.get(), "_bounding_box");
    need(copter_line1.get(), "copter_line1");
    need(copter_line2.get(), "copter_line2");
    need(zur_end_position.get(), "zur_end_position");
    need(shotScene != nullptr, "shotScene");
    if (missing.empty()) return false;
    eng::push_error(eng::str("[BOSS] ", get_name(), " lacks ", missing, "; the fight goes on without it"));
    return true;
}

Level::CmdRef Enemy_Statue_Ivo::cmd_intro(Level* level) {
    Zur* z = zur.get();
    // Needs both the editor feature and the S key held when the branch is reached, so a normal
    // build always plays the intro.
    const auto skip = eng::Callable<bool()>(
        [] { return eng::OS::has_feature("editor") && eng::Input::is_key_pressed(eng::Key::S); },
        "skip intro");
    eng::Weak<Enemy_Statue_Ivo> self(this);
    // Until this step the statue counts as scenery, the group given to it in build_scene; from
    // here on high contrast shows it as an enemy.
    const auto to_enemy_group = eng::Callable<void()>(
        [self] {
            Enemy_Statue_Ivo* statue = self.get();
            if (auto* contrast = statue ? dynamic_cast<eng::AccessibilityHighContrastObject*>(
                                              statue->find_child("AccessibilityHighContrastObject", true))
                                        : nullptr)
                contrast->change_group("enemy");
        },
        "high contrast enemy");
    return cmd_branch(skip, cmd_nop(),
                      cmd_sequence({
                          cmd_copters(level, INTRO_COPTERS_1, copter_line1.get()),
                          zur_state(z, Zur::STATE_HIDDEN, Zur::DIAL_HIDDEN),
                          cmd_wait_seconds(0.25),
                          cmd_callable(to_enemy_group),
                          zur_state(z, Zur::STATE_APPEAR1, Zur::DIAL_APPEAR1),
                          cmd_copters(level, INTRO_COPTERS_2, copter_line2.get()),
                          cmd_wait_seconds(0.5),
                          zur_state(z, Zur::STATE_APPEAR2, ""),
                          zur_state(z, Zur::STATE_SPEECH, Zur::DIAL_INTRO),
                      }));
}

void Enemy_Statue_Ivo::open_fight() {
    Health* h = health();
    // build_scene sets the minimum health equal to the maximum of 300, so hits during the intro
    // can't wear the statue down. The release here and the zero damage reduction below undo that
    // setup.
    if (h) h->release_min_health();
    auto eyes = create_tween();
    // Starts from the present force, so the eyes don't jump. The elastic curve swings past 0.8
    // before it settles there.
    eyes->tween_method(eng::Callable<void(float)>(this, &Enemy_Statue_Ivo::set_eyes_force), _eyes_force,
                       EYES_OPEN, EYES_OPEN_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Elastic);
    if (HUD* hud = HUD::instance.get())
        hud->show_boss_life(eng::load<BossInfo>(BossInfo::BOSS_0), boss_fight::life_getter(h));
    if (h) h->damage_reduction = 0.0f;
}

Level::CmdRef Enemy_Statue_Ivo::cmd_rusty() {
    return cmd_batch(call(this, &Enemy_Statue_Ivo::attempt_rusty, "attempt_rusty"), RUSTY_WAIT);
}

Level::CmdRef Enemy_Statue_Ivo::cmd_pizzas() {
    return cmd_spawner(&num_pizzas,
                       cmd_batch(call(this, &Enemy_Statue_Ivo::attempt_pizzas, "attempt_pizzas"), PIZZA_WAIT),
                       cmd_rusty());
}

Level::CmdRef Enemy_Statue_Ivo::cmd_lasers() {
    return cmd_spawner(&num_lasers,
                       cmd_batch(call(this, &Enemy_Statue_Ivo::attempt_lasers, "attempt_lasers"), LASER_WAIT),
                       cmd_rusty());
}

Level::CmdRef Enemy_Statue_Ivo::cmd_bombs() {
    return cmd_spawner(&num_bombs,
                       cmd_batch(call(this, &Enemy_Statue_Ivo::attempt_bombs, "attempt_bombs"), BOMB_WAIT),
                       cmd_rusty());
}

Level::CmdRef Enemy_Statue_Ivo::cmd_phase1() {
    Health* h = health();
    const auto shot = cmd_callable(call(this, &Enemy_Statue_Ivo::shoot_phase1, "shoot_phase1"));
    const Level::CmdRef shots = boss_fight::cmd_loop({shot, cmd_wait_seconds(SHOT_WAIT)});
    const Level::CmdRef shots_fast = boss_fight::cmd_loop({shot, cmd_wait_seconds(SHOT_WAIT_TIER4)});
    const Level::CmdRef pizzas = cmd_pizzas();
    const Level::CmdRef bombs = cmd_bombs();
    // Each stage runs its loops until health falls below its own threshold and adds to the one
    // before: shots, then pizzas, then bombs, then lasers. In the last stage the shots come every
    // 1.5 s instead of every 3 s. The thresholds should fall from stage to stage, because one that
    // is already met leaves its stage no time.
    return cmd_sequence({
        cmd_wait_seconds(PHASE1_FIRST_WAIT),
        boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(h, tier1_1_hp_percentage), {shots}),
        boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(h, tier1_2_hp_percentage), {pizzas, shots}),
        boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(h, tier1_3_hp_percentage),
                              {pizzas, bombs, shots}),
        boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(h, tier1_4_hp_percentage),
                              {pizzas, cmd_lasers(), bombs, shots_fast}),
    });
}

void Enemy_Statue_Ivo::fall() {
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(ScreenEffect::ShortFlash);
    // Clears the stage for the talk and the rise; nothing spawns after this, as the first phase's
    // loops have ended.
    if (Game* game = Game::instance.get()) {
        game->kill_all_enemies();
        game->kill_all_projectiles();
    }
    Zur* z = zur.get();
    if (z) z->stop_dialogue();
    state_fall();
    if (Graphic_Statue_Ivo* g = graphic.get()) g->apply_destroyed_material();
    set_eyes_force(0.0f);
    // Stays on through the fall, the talk and the rise. Only the "vulnerable" step in cmd_boss
    // takes it back, so leaving that step out would make the second phase endless.
    if (Health* h = health()) h->invulnerable = true;
    // Her second speech state cancels a running pump: a pending shot is never fired.
    if (z) z->first_shock();
}

void Enemy_Statue_Ivo::start_circling() {
    zur_locked = false;
    // An angle of pi is the point straight to the statue's left, close to where she sits, so she
    // begins the circle without crossing over.
    zur_circle_position = PI;
    auto up = create_tween();
    up->set_parallel(true);
    // Each step of this tween goes through set_zur_height01, which picks her poses. The sine curve
    // passes 0.95 after about four fifths of the time, so a few slow steps remain to trigger the
    // pose and the big sneeze.
    up->tween_method(eng::Callable<void(float)>(this, &Enemy_Statue_Ivo::set_zur_height01), _zur_height01,
                     1.0f, ZUR_UP_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Sine);
    up->tween_method(
        eng::Callable<void(float)>([this](float v) { zur_rotating_vel = v; }, "zur_rotating_vel"),
        zur_rotating_vel, 1.0f, ZUR_UP_SECONDS);
}

Level::CmdRef Enemy_Statue_Ivo::cmd_phase2() {
    Health* h = health();
    Zur* z = zur.get();
    eng::Weak<Enemy_Statue_Ivo> self(this);
    // The start values are read when the command runs, not when the fight is put together. The
    // force is full after 2.5 s and the amplitude after 5 s, so the statue first moves to its base
    // offset and then swings wider.
    const auto dance_in = eng::Callable<void()>(
        [self] {
            Enemy_Statue_Ivo* s = self.get();
            if (!s) return;
            auto in = s->create_tween();
            in->set_parallel(true);
            in->tween_method(eng::Callable<void(float)>([s](float v) { s->death_dance_force = v; }, "force"),
                             s->death_dance_force, 1.0f, DANCE_FORCE_SECONDS)
                .set_ease(eng::Ease::In)
                .set_trans(eng::Trans::Cubic);
            in->tween_method(eng::Callable<void(eng::Vector2)>(
                                 [s](eng::Vector2 v) { s->death_dance_amplitude = v; }, "amplitude"),
                             s->death_dance_amplitude, s->death_dance_amplitude_final,
                             DANCE_AMPLITUDE_SECONDS)
                .set_ease(eng::Ease::In)
                .set_trans(eng::Trans::Cubic);
        },
        "dance");
    const auto faster = eng::Callable<void()>(
        [self] {
            // Only the pace doubles; the phase summed up so far is kept, so the statue goes on
            // from where it is.
            if (Enemy_Statue_Ivo* s = self.get()) s->death_dance_velocity *= 2.0f;
        },
        "dance faster");
    const auto fan = cmd_callable(call(this, &Enemy_Statue_Ivo::shoot_phase2, "shoot_phase2"));
    const eng::Weak<Zur> weak_zur(z);
    // Her branch ends in an endless wait, as it does without her, because the statue's death is
    // what should close the phase and not the end of a branch.
    const Level::CmdRef zur_branch =
        z ? Level::CmdRef(cmd_sequence({cmd_wait_seconds(ZUR_LAUGH_AFTER),
                                        zur_state(z, Zur::STATE_LAUGH, Zur::DIAL_2_IDLE, true),
                                        boss_fight::cmd_wait_health_below(h, ZUR_WORRIED_BELOW),
                                        cmd_callable(eng::Callable<void()>(
                                            [weak_zur] {
                                                if (Zur* zz = weak_zur.get()) zz->laugh_but_worried();
                                            },
                                            "laugh_but_worried")),
                                        cmd_wait_forever()}))
          : Level::CmdRef(cmd_wait_forever());
    // Her mood, the dance and the fans run side by side until the health is dead. The fans start
    // after 4.5 s and come every 2 s until health is below 0.4. Then the dance doubles its pace
    // and they come every 1.25 s, with the wait put first so that a new fan doesn't follow the
    // last one at once.
    return boss_fight::cmd_phase(
        boss_fight::cmd_wait_health_dead(h),
        {zur_branch, cmd_sequence({cmd_callable(dance_in), cmd_wait_forever()}),
         cmd_sequence({cmd_wait_seconds(FANS_AFTER),
                       boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(h, FAN_FASTER_BELOW),
                                             {boss_fight::cmd_loop({fan, cmd_wait_seconds(FAN_WAIT)})}),
                       cmd_callable(faster), boss_fight::cmd_loop({cmd_wait_seconds(FAN_WAIT_FAST), fan})})});
}

void Enemy_Statue_Ivo::die() {
    // With both speeds at zero the angles stop growing, so Zur and the statue halt where they are
    // instead of snapping back to a starting place.
    zur_rotating_vel = 0.0f;
    death_dance_velocity = 0.0f;
    if (Graphic_Statue_Ivo* g = graphic.get()) g->shake(DEATH_SHAKE, DEATH_SHAKE_DISTANCE);
    if (HUD* hud = HUD::instance.get()) {
        // Fought in the middle of the first level: the level timer keeps running.
        hud->show_boss_death(false);
        hud->make_screen_effect(ScreenEffect::LongFlash);
    }
    if (Game* game = Game::instance.get()) game->kill_all_projectiles();
    if (Zur* z = zur.get()) {
        // Her current line is cut before the shock, so it doesn't go on over it.
        z->stop_dialogue();
        z->shock();
    }
}

void Enemy_Statue_Ivo::spin_and_send_zur_off() {
    // Both locks come before the tweens: circle_zur() would otherwise pull her back in each step,
    // and dance() would go on turning the dancer during the spin.
    zur_locked = true;
    death_dance_rotation_lock = true;
    auto spin = create_tween();
    spin->set_parallel(true);
    spin->tween_property(this, eng::prop::rotation_y, SPIN_YAW, SPIN_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Sine);
    // Bringing the force down to 0 leads the statue back to `_centre` while it spins, whatever
    // point of the dance it died at.
    spin->tween_method(eng::Callable<void(float)>([this](float v) { death_dance_force = v; }, "force"),
                       death_dance_force, 0.0f, SPIN_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Quint);
    Zur* z = zur.get();
    if (!z) return;
    // Moved from the statue to its parent, since a child of the spinning statue would be swung
    // around with it.
    if (get_parent()) z->reparent(get_parent());
    // Looks for the prepared place closest to where she stopped, so that she doesn't have to cross
    // the statue. Places that are gone are passed over, and without one she stays where she is.
    const eng::Node3D* nearest = nullptr;
    for (const eng::Weak<eng::Node3D>& place : zur_pre_end_positions) {
        const eng::Node3D* p = place.get();
        if (p && (!nearest || z->get_global_position().distance_to(p->get_global_position()) <
                                  z->get_global_position().distance_to(nearest->get_global_position())))
            nearest = p;
    }
    if (!nearest) return;
    auto glide = z->create_tween();
    // The target is read once, before the spin has turned the markers, so it stays a fixed point
    // in the world.
    glide->tween_property(z, eng::prop::global_position, nearest->get_global_position(), ZUR_GLIDE_SECONDS)
        .set_delay(ZUR_GLIDE_DELAY)
        .set_ease(eng::Ease::InOut)
        .set_trans(eng::Trans::Sine);
}

void Enemy_Statue_Ivo::break_and_leave() {
    auto end = create_tween();
    // The steps run side by side and their delays count from the same start: the face breaks at
    // 0.5 s, the statue falls at 0.6 s and Zur speaks at 0.75 s, while the eyes fade until 1.25 s.
    end->set_parallel(true);
    end->tween_method(eng::Callable<void(float)>(this, &Enemy_Statue_Ivo::set_eyes_force), _eyes_force, 0.0f,
                      EYES_FADE_SECONDS)
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Sine);
    eng::Weak<Enemy_Statue_Ivo> self(this);
    end->tween_callback(eng::Callable<void()>(
                            [self] {
                                Enemy_Statue_Ivo* s = self.get();
                                if (Graphic_Statue_Ivo* g = s ? s->graphic.get() : nullptr)
                                    eng::start(g->destroyed_face());
                            },
                            "destroyed_face"))
        .set_delay(FACE_BREAKS_AT);
    end->tween_callback(call(this, &Enemy_Statue_Ivo::state_fall, "state_fall")).set_delay(FALLS_AT);
    Zur* z = zur.get();
    if (!z) return;
    end->tween_callback(eng::Callable<void()>(
                            [weak = eng::Weak<Zur>(z)] {
                                if (Zur* zz = weak.get()) zz->play_dialogue(std::string(Zur::DIAL_2_END));
                            },
                            "Zur says the end"))
        .set_delay(ZUR_SAYS_END_AT);
    const eng::Node3D* end_place = zur_end_position.get();
    if (!end_place) return;
    const eng::Vector3 to = end_place->get_global_position();
    // She leaves on the side of the statue where her end place lies. With the marker at x -3 that
    // is the left, so she flies to a point 10 units further left.
    const float side = left_of(to, get_global_position()) ? -1.0f : 1.0f;
    // This tween is not parallel, so its steps follow each other: 0.75 s of waiting, 0.1 s of
    // delay, 1.8 s of gliding, 0.5 s of pause and 5 s of flying off. It is made by Zur and not by
    // the statue, as is her earlier glide.
    auto fly = z->create_tween();
    fly->tween_interval(ZUR_SAYS_END_AT);
    fly->tween_property(z, eng::prop::global_position, to, ZUR_END_GLIDE_SECONDS)
        .set_delay(ZUR_GLIDE_DELAY)
        .set_ease(eng::Ease::InOut)
        .set_trans(eng::Trans::Sine);
    fly->tween_interval(ZUR_END_PAUSE);
    fly->tween_property(z, eng::prop::global_position, to + RIGHT * (side * ZUR_FLY_OFF), ZUR_FLY_OFF_SECONDS)
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Sine);
}

// The rise may end before the wait for it begins: the wait then ends at once.
Level::CmdRef Enemy_Statue_Ivo::cmd_wait_rose() {
    if (!_animation_player) return cmd_nop();
    eng::Weak<Enemy_Statue_Ivo> self(this);
    return cmd_wait_callable(eng::Callable<eng::Variant()>(
        [self] {
            const Enemy_Statue_Ivo* s = self.get();
            // A statue that is gone counts as risen, so the sequence can't hang on it.
            return eng::Variant(!s || s->has_risen());
        },
        "rose"));
}

Level::CmdRef Enemy_Statue_Ivo::cmd_boss(Level* level) {
    // Stored before a command runs, because find_free_column and spawn read it and make nothing
    // without a level.
    _level = level;
    report_missing_parts();
    Zur* z = zur.get();
    eng::Weak<Enemy_Statue_Ivo> self(this);
    // She starts circling only after the cable state has finished, so that start_circling doesn't
    // take over her position in the middle of it.
    const Level::CmdRef return_cable =
        z ? Level::CmdRef(
                cmd_sequence({cmd_callable(eng::Callable<void()>(z, &Zur::return_cable, "return_cable")),
                              cmd_wait_signal(z->state_finished, z, "state_finished"),
                              cmd_callable(call(this, &Enemy_Statue_Ivo::start_circling, "start_circling"))}))
          : Level::CmdRef(cmd_nop());
    const auto vulnerable = eng::Callable<void()>(
        [self] {
            if (Health* hh = self.get() ? self->health() : nullptr) hh->invulnerable = false;
        },
        "vulnerable");
    const auto explode = eng::Callable<void()>(
        [self] {
            Enemy_Statue_Ivo* s = self.get();
            eng::VisibleOnScreenNotifier3D* box = s ? s->_bounding_box.get() : nullptr;
            if (box) VFX_Utils::start_boss_explosion(*s, *box);
        },
        "make_boss_explosion");
    // The order carries the fight. The rise step lasts 3.5 s but its animation 3.75 s, so
    // cmd_wait_rose bridges the rest before the statue can be hurt again. The talk after the fall
    // lasts at least 2.35 s even when her line is shorter or she is missing. The spin is started
    // by a callable that returns at once, so the wait after it has to match its 1.8 s, or the
    // explosion would come too early.
    return cmd_sequence({
        cmd_music_event(ZK::EVENTS::MUSIC_LEVEL1_GAMEPLAY_END),
        level->cmd_camera_go_to_pivot0(CAMERA_INTRO_SECONDS, true, CAMERA_INTRO),
        cmd_state_rotate(),
        cmd_intro(level),
        level->cmd_camera_go_to_pivot0(CAMERA_FIGHT_SECONDS, true, CAMERA_FIGHT),
        zur_state(z, Zur::STATE_SPEECH, Zur::DIAL_DURING, true),
        cmd_callable(call(this, &Enemy_Statue_Ivo::open_fight, "open_fight")),
        cmd_phase1(),
        cmd_callable(call(this, &Enemy_Statue_Ivo::fall, "fall")),
        cmd_wait_seconds(AFTER_FALL),
        cmd_parallel_complete(
            {zur_state(z, Zur::STATE_SPEECH2, Zur::DIAL_2TRANS), cmd_wait_seconds(TRANSITION_TALK)}),
        cmd_parallel_complete({cmd_callable(call(this, &Enemy_Statue_Ivo::state_rise, "state_rise")),
                               cmd_sequence({cmd_wait_seconds(RISE_COPTERS_AFTER),
                                             cmd_copters(level, RISE_COPTERS, copter_line2.get())}),
                               cmd_wait_seconds(RISE_STEP)}),
        return_cable,
        cmd_wait_rose(),
        cmd_callable(vulnerable),
        cmd_phase2(),
        cmd_callable(call(this, &Enemy_Statue_Ivo::die, "die")),
        cmd_wait_seconds(AFTER_DEATH),
        cmd_callable(call(this, &Enemy_Statue_Ivo::spin_and_send_zur_off, "spin")),
        cmd_wait_seconds(SPIN_SECONDS),
        cmd_callable(explode),
        cmd_wait_seconds(ScreenEffectDisplay::boss_flash_duration),
        cmd_wait_seconds(AFTER_EXPLOSION),
        cmd_callable(call(this, &Enemy_Statue_Ivo::break_and_leave, "break_and_leave")),
        cmd_wait_seconds(LAST_WAIT),
    });
}

// ---------------------------------------------------------------- the scene

namespace {

// The path of the node that the animations turn, as seen from the statue. It must match the names
// given in build_scene, or the tracks have nothing to move.
constexpr const char* PIVOT = "Dancer/Graphics - AnimationPivot";
// The statue's health: whole, and untouchable until the fight opens.
constexpr float HEALTH = 300.0f;
constexpr float HEALTH_REDUCTION_BEFORE_FIGHT = 0.9f;
// Zur sits at the statue's foot, on its left.
const eng::Vector3 ZUR_AT(-1.5f, 0.0f, 0.4f);
const eng::Vector3 SHOOT_ORIGIN_AT(0.0f, 2.6f, 0.3f);
const eng::Vector3 BODY_SIZE(1.6f, 3.0f, 1.6f);
const eng::Vector3 PRESS_SIZE(1.8f, 3.2f, 1.8f);
// Radians about x: the fallen statue lies tipped by about 74 degrees.
constexpr float FALLEN = -1.3f;

// Every animation's length in one table, in seconds; "rise" lasts longer than the 3.5 s step that starts it.
constexpr double ROTATE_SECONDS = 2.0;
constexpr double FRONT_SECONDS = 0.25;
constexpr double BACK_SECONDS = 1.0;
constexpr double FALL_SECONDS = 0.8;
constexpr double RISE_SECONDS = 3.75;
constexpr double INSTANT = 0.01;

std::shared_ptr<eng::Animation> turn(double length, float from, float to) {
    auto animation = std::make_shared<eng::Animation>(length);
    // Turning writes the yaw and tipping below writes the pitch of the same pivot. The tracks are
    // separate, so a fall or rise leaves the facing as the turn left it.
    animation->add_value_track(PIVOT, eng::prop::rotation_y).insert_key(0.0, from).insert_key(length, to);
    return animation;
}

std::shared_ptr<eng::Animation> tip(double length, std::vector<std::pair<double, float>> keys) {
    auto animation = std::make_shared<eng::Animation>(length);
    auto& track = animation->add_value_track(PIVOT, eng::prop::rotation_x);
    for (const auto& [t, v] : keys) track.insert_key(t, v);
    return animation;
}

eng::AnimationPlayer* add_animations(Enemy_Statue_Ivo& statue) {
    auto* player = statue.add_new<eng::AnimationPlayer>("AnimationPlayer");
    player->add_animation("RESET", tip(INSTANT, {{0.0, 0.0f}}));
    // Starts at the half turn that the pivot is built with, so the statue first shows its back and
    // ends facing front. "front" then holds that facing.
    player->add_animation("rotate", turn(ROTATE_SECONDS, PI, 0.0f));
    player->add_animation("front", turn(FRONT_SECONDS, 0.0f, 0.0f));
    player->add_animation("back", turn(BACK_SECONDS, 0.0f, PI));
    // Falls a little too far, to -1.4 at 0.56 s, and settles back to -1.3, which reads as weight.
    player->add_animation(
        "fall",
        tip(FALL_SECONDS, {{0.0, 0.0f}, {FALL_SECONDS * 0.7, FALLEN - 0.1f}, {FALL_SECONDS, FALLEN}}));
    player->add_animation("fall_immediate", tip(INSTANT, {{0.0, FALLEN}}));
    // Barely stirs in the first second, from -1.3 to -1.2, then swings up past upright to 0.15,
    // back to -0.05 and comes to rest at 0.
    player->add_animation(
        "rise",
        tip(RISE_SECONDS,
            {{0.0, FALLEN}, {1.0, FALLEN + 0.1f}, {2.8, 0.15f}, {3.3, -0.05f}, {RISE_SECONDS, 0.0f}}));
    return player;
}

eng::SoundEmitter3D* add_sound(eng::Node* parent, const char* name, const char* event) {
    auto* emitter = parent->add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

ChildLine3D* add_line(eng::Node3D& statue, const char* name, const std::vector<eng::Vector3>& points) {
    auto* line = statue.add_new<ChildLine3D>(name);
    // Added in the order given, as "Point0", "Point1" and so on, so the list's order is also the
    // order of the children along the line.
    for (std::size_t i = 0; i < points.size(); ++i)
        line->add_new<eng::Node3D>(eng::str("Point", i))->set_position(points[i]);
    return line;
}

eng::Node3D* add_marker(eng::Node3D& parent, const char* name, eng::Vector3 at) {
    auto* marker = parent.add_new<eng::Node3D>(name);
    marker->set_position(at);
    return marker;
}

std::unique_ptr<eng::Node> build_scene() {
    auto statue = std::make_unique<Enemy_Statue_Ivo>();
    statue->set_name("enemy_boss_estatua");
    statue->shotScene = scene(ProjEnemyBigFollower::SCENE_PATH);
    statue->vfxScene = scene(Enemy_Statue_Ivo::DEATH_VFX_PATH);
    // Three nested nodes share the motion so that the movers don't overwrite each other: the
    // statue itself takes the dance position and the last spin, this node takes the lean and the
    // turn, and the pivot inside it takes the animations.
    auto* dancer = statue->add_new<eng::Node3D>("Dancer");
    statue->death_dancer = dancer;
    auto* pivot = dancer->add_new<eng::Node3D>("Graphics - AnimationPivot");
    pivot->set_rotation(eng::Vector3(0.0f, PI, 0.0f));
    auto* model =
        pivot->add_child(scene(Graphic_Statue_Ivo::SCENE_PATH)->instantiate_as<Graphic_Statue_Ivo>());
    model->set_name("graphic_ivo_estatua");
    statue->graphic = model;
    add_sound(model, "FirstPhaseSFX", "PLAY_BOSS_LV0_ANIM_FIRSTPHASE");
    add_sound(model, "SecondPhaseSFX", "PLAY_BOSS_LV0_ANIM_SECONDPHASE");
    model->add_new<eng::AccessibilityHighContrastObject>("AccessibilityHighContrastObject")->group =
        "scenery";
    auto* origin = add_marker(*pivot, "Shoot Origin", SHOOT_ORIGIN_AT);
    add_sound(origin, "ShootSFX", "PLAY_BOSS_LV0_SHOOT_RELEASE");
    add_sound(origin, "Shoot_MultipleSFX", "PLAY_BOSS_LV0_SHOOT_RELEASE_MULTIPLE");
    auto* body = pivot->add_new<eng::StaticBody3D>("StaticBody3D");
    // The box is centred on its node, so raising it by half its height sets it on the ground; the
    // press area below does the same.
    body->set_position(eng::Vector3(0.0f, BODY_SIZE.y / 2.0f, 0.0f));
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(BODY_SIZE));
    auto* health = body->add_new<Health>("Health");
    health->max_amount = HEALTH;
    health->min_amount = HEALTH;
    health->damage_reduction = HEALTH_REDUCTION_BEFORE_FIGHT;
    health->feedback = {model};
    statue->_health = health;
    body->add_new<eng::Node3D>("EnemyPosition")->add_to_group("enemy_position");
    // Hangs on the dancer and not on the pivot, so the area follows the dance but stays upright
    // when the statue falls. It is 0.2 larger than the body in each direction.
    auto* pressable = dancer->add_new<Pressable>("Pressable");
    pressable->search_for_area_inside = true;
    auto* press_area = pressable->add_new<eng::Area3D>("Area3D");
    press_area->set_position(eng::Vector3(0.0f, PRESS_SIZE.y / 2.0f, 0.0f));
    press_area->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(PRESS_SIZE));
    statue->pressable = pressable;

    // A child of the statue and not of the dancer: she moves along with the dance but doesn't lean
    // with it, and circle_zur sets her position relative to the statue.
    auto* zur = statue->add_child(scene(Enemy_Statue_Ivo_Zur_Sidekick::SCENE_PATH)->instantiate_as<Zur>());
    zur->set_position(ZUR_AT);
    // Has to sit directly under her with this name, since pump_then_shoot asks for it by that
    // path.
    add_sound(zur, "ChargeSFX", "PLAY_BOSS_LV0_SHOOT_CHARGE");
    statue->zur = zur;
    statue->zur_end_position = add_marker(*statue, "ZurEndPosition", eng::Vector3(-3.0f, 3.5f, 2.0f));
    // One place on each side of the statue, so wherever her circle stops there is one that she can
    // reach without going around it.
    for (const eng::Vector3 at : {eng::Vector3(-2.5f, 2.0f, 1.0f), eng::Vector3(2.5f, 2.0f, 1.0f)})
        statue->zur_pre_end_positions.emplace_back(add_marker(*statue, "ZurPreEndPosition", at));

    statue->_animation_player = add_animations(*statue);
    auto* box = statue->add_new<eng::VisibleOnScreenNotifier3D>("BoundingBox");
    box->set_aabb(eng::AABB(eng::Vector3(-1.5f, 0.0f, -1.5f), eng::Vector3(3.0f, 4.0f, 3.0f)));
    statue->_bounding_box = box;
    statue->copter_line1 =
        add_line(*statue, "CopterLine1",
                 {{-9.0f, 1.5f, 1.0f}, {-4.0f, 1.5f, 5.0f}, {3.0f, 1.5f, 7.0f}, {10.0f, 1.5f, 6.0f}});
    // The first line runs from left to right and this one from right to left, with nearly mirrored
    // points, so the second group of the intro crosses the way of the first.
    statue->copter_line2 =
        add_line(*statue, "CopterLine2",
                 {{9.0f, 1.5f, 1.0f}, {4.0f, 1.5f, 5.0f}, {-3.0f, 1.5f, 7.0f}, {-10.0f, 1.5f, 6.0f}});
    return statue;
}

// The death effect: the death sound, pooled; the boss explosion follows later in the fight.
std::unique_ptr<eng::Node> build_death_vfx() {
    auto vfx = std::make_unique<SimpleVFX>();
    vfx->set_name("vfx_enemy_boss_estatua_death");
    // Heard the moment the statue dies, before the fight's next step stops the music.
    add_sound(vfx.get(), "DeathSFX", "PLAY_BOSS_LV0_ANIM_DEATH")->trigger_on = eng::SoundTrigger::EnterTree;
    return vfx;
}

// Ties each path to the function that builds its scene, so that loading by path, as build_scene
// does for the death effect, can find it.
const eng::SceneRegistration registration{Enemy_Statue_Ivo::SCENE_PATH, build_scene};
const eng::SceneRegistration death_vfx{Enemy_Statue_Ivo::DEATH_VFX_PATH, build_death_vfx};

}  // namespace
