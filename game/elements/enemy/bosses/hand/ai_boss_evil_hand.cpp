/*
 * Runs the giant hand's fight and builds its scene in code. cmd_boss returns one command tree: the
 * intro, a first phase until health falls below a share, a transition, a second phase, and the end
 * as soon as health is gone. Commands start coroutines that queue tweens on the body; begin_motion
 * lets one motion at a time hold it. Two flags order the parallel loops: cant_sub_attack, set
 * while moving, holds back taps and punches, and cant_attack, set while those run, holds back
 * moves and shots. The builders below fill in the node references that the fight uses.
 */
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/anim/animation_node_animation.h"
#include "engine/anim/animation_node_blend2.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/coro/await_signal.h"
#include "engine/input/input.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/math/rect2.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/animated_sprite_3d.h"
#include "engine/render/image.h"
#include "engine/render/image_texture.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/noise_texture_2d.h"
#include "engine/render/sprite_frames.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/bosses/hand/boss_hand_animation_tree.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/enemy/projectiles/damage_area/damage_node.h"
#include "game/elements/enemy/projectiles/enemy_shot_scenes.h"
#include "game/elements/enemy/projectiles/rachadura/proj_enemy_rachadura.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/modules/text_flow/quick_dialogue.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/audio_sonvex/zk_event_3d_loop.h"
#include "game/systems/boss/boss_fight.h"
#include "game/systems/boss/boss_info.h"
#include "game/systems/game/game.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/math/transform_utils.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/projectile/proj_enemy_basic.h"
#include "game/systems/projectile/projectile_costellation.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/screen/camera_shake_recipes.h"
#include "game/systems/screen/screen_effect_display.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

const eng::Vector3 UP(0.0f, 1.0f, 0.0f);
const eng::Vector3 RIGHT(1.0f, 0.0f, 0.0f);
// Positive z points toward the camera, so -BACK leads away from it.
const eng::Vector3 BACK(0.0f, 0.0f, 1.0f);
constexpr double START_DELAY = 0.5;
// Rings: 14 shots over half a circle of radius 4, at this height.
constexpr int RING_SHOTS = 14;
constexpr float RING_RADIUS = 4.0f;
constexpr float SHOT_HEIGHT = 0.5f;
// The raised-fingers weight runs from 0 to 1; below this value cmd_normal_shooting still counts
// the hand as showing one finger.
constexpr float TWO_FINGERS_RAISED = 0.9f;
constexpr float FAN_SPREAD_DEGREES = 2.5f;
constexpr float FAN_SPEED_MIN = 0.9f;
constexpr float FAN_SPEED_MAX = 1.1f;
constexpr float DIRECTION_TURN_DEGREES = 15.0f;
constexpr float MOVE_MIN = 1.5f;
constexpr float MOVE_MAX = 4.0f;
// The least flat distance between one tap and the next, kept by tap_point_after.
constexpr float TAP_APART = 2.0f;
constexpr double TAP_HIT_SECONDS = 0.1;
// The part of the maximum health that each frame of the held key takes; with a maximum of 100 that
// is a hit of 5.
constexpr float KEY_DAMAGE_SHARE = 0.05f;
// Where the first punch lands from Zur's place outside her car.
const eng::Vector3 FIRST_PUNCH_AT_ZUR(3.0f, -4.0f, 5.0f);
// Zur's car drives off this far from the camera once the hand has gone up in smoke.
constexpr float CAR_DRIVE_AWAY = 10.0f;
// The dialogues whose speaker plays "speech" while it talks, and those the end stops.
constexpr std::string_view SPEAKING[] = {
    Boss_EvilHand::DIAL_INTRO_2,     Boss_EvilHand::DIAL_INTRO_3,          Boss_EvilHand::DIAL_MONOLOGUE_1,
    Boss_EvilHand::DIAL_MONOLOGUE_2, Boss_EvilHand::DIAL_MONOLOGUE_ATTACK, Boss_EvilHand::DIAL_IDLE,
    Boss_EvilHand::DIAL_END};
constexpr std::string_view STOPPED_AT_END[] = {
    Boss_EvilHand::DIAL_IDLE,        Boss_EvilHand::DIAL_INTRO_1,     Boss_EvilHand::DIAL_INTRO_2,
    Boss_EvilHand::DIAL_MONOLOGUE_1, Boss_EvilHand::DIAL_MONOLOGUE_2, Boss_EvilHand::DIAL_MONOLOGUE_ATTACK};

// Takes the double seconds of the tween code and narrows them to float, which is what the
// generator call is given.
float random_in(double min, double max) {
    return eng::randf_range(float(min), float(max));
}

// Gives a lambda an owner and a name, the form that the tween callbacks and the command builders
// in this code accept.
eng::Callable<void()> call(const eng::Object* owner, auto f, const char* name) {
    return eng::Callable<void()>::bind(owner, std::move(f), name);
}

}  // namespace

// Copies the scene's references and the tuning values by hand, so a new field of that kind has to
// be added to this list too. The state of a running fight, such as original_position, _motion,
// _body_tween and the two attack flags, is not in the list: a clone takes its resting place in its
// own _ready.
Boss_EvilHand::Boss_EvilHand(const Boss_EvilHand& other)
    : Clones(other),
      body(other.body),
      health(other.health),
      shaker(other.shaker),
      tree(other.tree),
      death_marker(other.death_marker),
      death_aabb(other.death_aabb),
      zur_car(other.zur_car),
      zur_outside(other.zur_outside),
      zur_common(other.zur_common),
      zur_car_dest(other.zur_car_dest),
      shot(other.shot),
      tap_shot(other.tap_shot),
      shake_on_tap(other.shake_on_tap),
      shake_on_punch(other.shake_on_punch),
      punch_height(other.punch_height),
      primary_shot_origin(other.primary_shot_origin),
      secondary_shot_origin(other.secondary_shot_origin),
      key_kill(other.key_kill),
      boss_phase_percentage(other.boss_phase_percentage),
      aabb_movement(other.aabb_movement),
      aabb_taps(other.aabb_taps),
      boss_death_pos(other.boss_death_pos),
      backaway_distance(other.backaway_distance),
      first_punch_distance(other.first_punch_distance),
      center_position(other.center_position) {}

// ---------------------------------------------------------------- life

void Boss_EvilHand::_connect_scene() {
    // This connection only brings the death sound. The fight itself ends through the health wait
    // in cmd_boss.
    if (Health* h = health.get())
        h->dead_parameterless.connect(this, &Boss_EvilHand::_on_health_dead_parameterless);
}

void Boss_EvilHand::_ready() {
    report_missing_parts();
    // Must be read before any motion starts: its y is the height at which moves and taps keep the
    // hand and to which the punch brings it back.
    if (const eng::CharacterBody3D* b = body.get()) original_position = b->get_position();
    eng::start(start_up());
}

// Gathers every absent part into one message instead of stopping at the first. Parts that are only
// of use together are checked as a pair, so one name pair stands for either of them.
void Boss_EvilHand::report_missing_parts() const {
    std::string missing;
    // The separator goes in front of each name but the first, which gives "body, Health" with no
    // comma left over.
    const auto need = [&missing](bool present, std::string_view name) {
        if (!present) missing += eng::str(missing.empty() ? "" : ", ", name);
    };
    need(body.get(), "body");
    need(health.get(), "Health");
    need(tree.get(), "boss_hand's tree");
    need(death_marker.get() && death_aabb.get(), "DeathMarker/DeathAABB");
    need(zur_car.get() && zur_car_dest.get(), "zur_car/zur_car_dest");
    need(zur_outside.get() && zur_common.get(), "ZurOutside/ZurCommon");
    need(primary_shot_origin.get() && secondary_shot_origin.get(), "shot origins");
    need(aabb_movement.get() && aabb_taps.get(), "aabb_movement/aabb_taps");
    need(center_position.get() && boss_death_pos.get(), "center_position/boss_death_pos");
    need(shot && tap_shot, "shot/tap_shot");
    need(dialogue(DIAL_INTRO_1), DIAL_INTRO_1);
    for (std::string_view key : SPEAKING) need(dialogue(key), key);
    if (!missing.empty())
        eng::push_error(
            eng::str("[BOSS] ", get_name(), " lacks ", missing, "; the fight goes on without it"));
}

eng::Coro<> Boss_EvilHand::start_up() {
    co_await eng::seconds(START_DELAY);
    for (std::string_view key : SPEAKING)
        QuickDialogue::assign_animation_parent(dialogue(key), "idle", "speech");
    // The scene builder leaves her playing "idle"; she has to stand with her back to the camera
    // until the intro plays "turn".
    if (eng::AnimatedSprite3D* zur = zur_outside.get()) zur->play("back");
}

// Deals a hit in every frame in which key_kill is held, not once per press. The hit goes through
// Health like another, so the phase change and the death follow from it in the usual way.
void Boss_EvilHand::_process(double) {
    Health* h = health.get();
    if (!h || !eng::Input::is_key_pressed(key_kill)) return;
    auto hit = std::make_shared<Health::DamageData>(h->get_max_amount() * KEY_DAMAGE_SHARE, this, false);
    // The hit asks for no immunity time, as the next one follows a frame later while the key is
    // held.
    hit->immunityTime = 0.0f;
    h->damage(hit);
}

void Boss_EvilHand::_on_health_dead_parameterless() {
    post("SFX_Death");
}

// Finds the emitter by name under the body's "Sounds" node, so the names used in this class must
// match those in build_sounds. A missing body or emitter means silence, not an error.
void Boss_EvilHand::post(const char* sound) const {
    const eng::CharacterBody3D* b = body.get();
    if (auto* emitter =
            b ? dynamic_cast<eng::SoundEmitter3D*>(b->get_node_or_null(eng::str("Sounds/", sound))) : nullptr)
        emitter->post_event();
}

// Searches by node name at each call instead of keeping a pointer. That matters because the second
// and third intro dialogues are children of the Zur outside the car and go when first_punch frees
// her; from then on this returns null for them.
QuickDialogue* Boss_EvilHand::dialogue(std::string_view key) const {
    return dynamic_cast<QuickDialogue*>(find_child(key));
}

// Gives 0 without a Health or with a maximum of 0, which also avoids dividing by zero.
float Boss_EvilHand::health_fraction() const {
    const Health* h = health.get();
    return h && h->get_max_amount() > 0.0f ? h->get_health() / h->get_max_amount() : 0.0f;
}

// ---------------------------------------------------------------- places

eng::Vector3 Boss_EvilHand::local_of(eng::Vector3 world) const {
    // Tweens write the body's position, which is relative to its parent, while markers and boxes
    // are read in world space. Targets taken from the world have to pass through here first.
    // Without a parent the two spaces are the same.
    const eng::CharacterBody3D* b = body.get();
    const eng::Node3D* parent = b ? b->get_parent_node_3d() : nullptr;
    return parent ? parent->to_local(world) : world;
}

// `world` clamped into the flat extent of `box`'s world box.
eng::Vector3 Boss_EvilHand::world_point_in(const eng::VisibleOnScreenNotifier3D* box,
                                           eng::Vector3 world) const {
    // Without a box the point passes through unlimited.
    if (!box) return world;
    const eng::Vector3 a = box->to_global(box->get_aabb().position);
    const eng::Vector3 b = box->to_global(box->get_aabb().end());
    // The two corners are sorted on each axis because a turned box can swap them, and std::clamp
    // needs its lower bound first. Only x and z are limited. With the box built below and the
    // hand's root at the origin, z runs from -6 to 1, so a point at z 2 comes back at 1.
    world.x = std::clamp(world.x, std::min(a.x, b.x), std::max(a.x, b.x));
    world.z = std::clamp(world.z, std::min(a.z, b.z), std::max(a.z, b.z));
    return world;
}

// Measures from the arena's centre and not from where the hand is, so that repeated moves in one
// direction do not add up. The direction is not normalised: RIGHT + BACK over 4 asks for 4 on both
// axes before the box cuts it.
eng::Vector3 Boss_EvilHand::move_target(eng::Vector3 direction, float distance) const {
    const eng::Node3D* centre = center_position.get();
    const eng::Vector3 from = centre ? centre->get_global_position() : get_global_position();
    eng::Vector3 target = local_of(world_point_in(aabb_movement.get(), from + direction * distance));
    // The centre lies on the ground, so the height is replaced by the resting height, after the
    // change to the parent's space.
    target.y = original_position.y;
    return target;
}

// Draws x and z in the box's own space and converts the point twice, to the world and then to the
// body's parent, so a moved or turned box still works. Without a box the resting place is tapped.
eng::Vector3 Boss_EvilHand::random_tap_point() const {
    const eng::VisibleOnScreenNotifier3D* box = aabb_taps.get();
    if (!box) return original_position;
    const eng::AABB& aabb = box->get_aabb();
    const eng::Vector3 local(aabb.position.x + eng::randf() * aabb.size.x, 0.0f,
                             aabb.position.z + eng::randf() * aabb.size.z);
    eng::Vector3 point = local_of(box->to_global(local));
    point.y = original_position.y;
    return point;
}

// Pushes a point that is too close to the last one further along the same line. A draw 1 to the
// right of the previous tap is moved 2 more and ends 3 away. A draw on the very same spot has no
// line to follow, so it goes toward the camera. Height is left out of the distance.
eng::Vector3 Boss_EvilHand::tap_point_after(eng::Vector3 previous, eng::Vector3 drawn) {
    eng::Vector3 away = drawn - previous;
    away.y = 0.0f;
    if (away.length() >= TAP_APART) return drawn;
    const eng::Vector3 along = away.is_zero_approx() ? BACK : away.normalized();
    return drawn + along * TAP_APART;
}

// Turns the direction about the vertical by a random angle of up to 15 degrees either way; length
// and height stay.
eng::Vector3 Boss_EvilHand::get_direction(eng::Vector3 d) {
    const float turn = eng::deg_to_rad(DIRECTION_TURN_DEGREES);
    return d.rotated(UP, eng::randf_range(-turn, turn));
}

// ---------------------------------------------------------------- shots

void Boss_EvilHand::shoot_costellation(eng::Node3D* where_from, float vel_angle) {
    // A ring asked for while cant_attack is set is dropped, not delayed: the command that called
    // this goes on to its wait, so the rhythm of the shooting holds through a tap or a punch.
    if (cant_attack || !where_from) return;
    eng::Node3D* spawn = InstantiateUtils::get_topmost_instantiate_node();
    if (!spawn) return;
    post("SFX_Shoot");
    // The turning ring sweeps its end shots back through the hand: they spare it. Its shots are its own,
    // not pooled, so that what they spare ends with them.
    std::unique_ptr<Projectile_Costellation> made =
        Projectile_Costellation::create_constellation_circle_custom(
            eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC_COSTELLATION), RING_SHOTS, eng::PI,
            RING_RADIUS, false, eng::deg_to_rad(vel_angle));
    // Connected before the ring joins the tree, so that shots made on entering it already reach
    // this handler. Each shot's damage nodes, nested ones included, are told to spare the body.
    made->projectile_instantiated.connect(this, [this](eng::Node3D* shot, int) {
        for (DamageNode* damage : shot->find_children_of_type<DamageNode>(true))
            damage->negate_body.emplace_back(body.get());
    });
    auto* ring = spawn->add_child(std::move(made));
    eng::Vector3 at = where_from->get_global_position();
    // The marker gives only x and z; rings fly at one fixed height whatever the hand is doing.
    at.y = SHOT_HEIGHT;
    ring->set_global_position(at);
}

// Makes one shot whose own z axis points along the direction. The direction must be flat, or the
// three axes would not be at right angles. Its length is dropped, and only multiplier changes the
// speed, and only for a shot that is a ProjEnemyBasic.
void Boss_EvilHand::shoot_once(eng::Node3D* origin, eng::Vector3 direction_speed, float multiplier) {
    if (!origin || !shot || direction_speed.is_zero_approx()) return;
    const eng::Vector3 along = direction_speed.normalized();
    // For a direction of BACK the cross product gives RIGHT, so the shot comes out unturned.
    const eng::Basis basis(UP.cross(along).normalized(), UP, along);
    eng::Node3D* made = InstantiateUtils::InstantiateTransform3D(
        shot, eng::Transform3D(basis, origin->get_global_position() + UP * SHOT_HEIGHT));
    if (auto* basic = dynamic_cast<ProjEnemyBasic*>(made)) basic->speedMultiplier *= multiplier;
}

// Three shots at -2.5, 0 and 2.5 degrees around the line to the closest player. Like a ring, a fan
// is dropped while cant_attack is set.
void Boss_EvilHand::shoot_fan(eng::Node3D* origin) {
    eng::print_line("Hand: Shoot to player");
    if (cant_attack || !origin) return;
    post("SFX_Shoot");
    const eng::Vector3 from = origin->get_global_position();
    eng::Vector3 aim = Player::get_closest_direction(from);
    // The aim is flattened because shoot_once needs a level direction. With a player straight
    // above or below nothing is left of it, and the fan goes toward the camera instead.
    aim.y = 0.0f;
    aim = aim.is_zero_approx() ? BACK : aim.normalized();
    // Each shot draws its own speed, 0.9 to 1.1 times the normal one, so the three drift apart in
    // depth as well.
    for (const float degrees : {-FAN_SPREAD_DEGREES, 0.0f, FAN_SPREAD_DEGREES})
        shoot_once(origin, aim.rotated(UP, eng::deg_to_rad(degrees)),
                   eng::randf_range(FAN_SPEED_MIN, FAN_SPEED_MAX));
}

void Boss_EvilHand::shoot_tap_shot() {
    // Stands before the checks, so the screen shakes even when there is no tap shot to make.
    if (const CameraShakeData* shake = shake_on_tap.get()) shake->screen_shake();
    eng::CharacterBody3D* b = body.get();
    if (!tap_shot || !b) return;
    eng::Vector3 at = b->get_global_position();
    // The crack belongs on the ground below the hand, not at the hand's own height.
    at.y = 0.0f;
    eng::Node3D* made =
        InstantiateUtils::InstantiatePositionRotation(tap_shot, at, eng::Vector3(), nullptr, false);
    // The crack opens right under the hand, which therefore has to be left out of its damage.
    if (auto* crack = dynamic_cast<Boss_Hand_Fissure*>(made)) crack->spare({eng::Weak<eng::Node3D>(b)});
}

// ---------------------------------------------------------------- motions

std::shared_ptr<eng::Tween> Boss_EvilHand::begin_motion(int& number) {
    // Each motion gets the next number. A coroutine keeps its own and asks owns_body after its
    // wait whether it is still the latest. If a tap holds 5 and the end takes 6, the tap's wait
    // returns because its tween was killed, and it must then leave the flags and the body alone.
    number = ++_motion;
    eng::CharacterBody3D* b = body.get();
    // An overtaken motion stops where it is; what it turned is set straight.
    if (_body_tween && _body_tween->is_valid()) {
        // Killing makes the tween invalid, which is what lets the overtaken coroutine out of
        // await_tween. A punch may be caught half turned, and its turn back is a relative step
        // that would now be missing, so the rotation is set to zero.
        _body_tween->kill();
        if (b) b->set_rotation(eng::Vector3());
    }
    // Without a body the tween hangs on the boss node itself, so callers get a usable tween in
    // both cases.
    _body_tween = b ? b->create_tween() : create_tween();
    return _body_tween;
}

// Returns when the tween has finished or was killed, without telling which; callers ask owns_body
// for that. The pointer is taken by value so the coroutine keeps the tween alive. A tween that
// repeats forever would never let it return.
eng::Coro<> Boss_EvilHand::await_tween(std::shared_ptr<eng::Tween> tween) {
    while (tween && tween->is_valid()) co_await eng::next_frame();
}

// Waits for a running tap or punch, then glides to a point drawn 1.5 to 4 times the direction away
// from the centre. A speed of 0 or less ends it before the flag is set and before the division.
eng::Coro<> Boss_EvilHand::move(eng::Vector3 direction, float speed) {
    const eng::Vector3 target = move_target(direction, eng::randf_range(MOVE_MIN, MOVE_MAX));
    while (cant_attack) co_await eng::next_physics_frame();
    eng::CharacterBody3D* b = body.get();
    if (!b || speed <= 0.0f) co_return;
    // Set only after the wait, and from here on taps and punches hold back until the glide is
    // over.
    cant_sub_attack = true;
    int mine = 0;
    std::shared_ptr<eng::Tween> tween = begin_motion(mine);
    // The time is measured from where the hand is now, since a tap or punch during the wait may
    // have moved it: 3 units at speed 2 take 1.5 s.
    tween->tween_property(b, eng::prop::position, target, b->get_position().distance_to(target) / speed)
        .set_trans(eng::Trans::Quart)
        .set_ease(eng::Ease::InOut);
    co_await await_tween(tween);
    // Only the latest motion may clear the flag; an overtaken one would release the body while
    // another is using it.
    if (owns_body(mine)) cant_sub_attack = false;
}

// Queues the whole series of taps in one tween and then waits for it. With a think_time of 1.0 and
// two taps the travel takes 0.75 to 1.2 s each, the hits 0.1 s each, the pause between them 0.25 s
// and the rest at the end 0.5 s, in all 2.45 to 3.35 s.
eng::Coro<> Boss_EvilHand::tap_attack(double think_time, int amount_taps) {
    while (cant_sub_attack) co_await eng::next_physics_frame();
    eng::CharacterBody3D* b = body.get();
    BossHandAnimationTree* t = tree.get();
    if (!b) co_return;
    eng::print_line("Hand: Tap attack");
    int mine = 0;
    std::shared_ptr<eng::Tween> tween = begin_motion(mine);
    // From here on rings and fans are dropped and moves wait, until the motion ends below.
    cant_attack = true;
    if (t) t->touching = true;
    post("SFX_Tap_Lift");
    // The callbacks run later from the tween, when the tree may be gone, so they hold a weak
    // reference and check it.
    eng::Weak<BossHandAnimationTree> weak_tree(t);
    // Points are chosen while queueing, before the hand has moved at all, so the distance is
    // measured from the last planned point and not from the body.
    eng::Vector3 previous = b->get_position();
    for (int tap = 0; tap < amount_taps; ++tap) {
        const eng::Vector3 point =
            tap == 0 ? random_tap_point() : tap_point_after(previous, random_tap_point());
        previous = point;
        tween->tween_property(b, eng::prop::position, point, random_in(0.75 * think_time, 1.2 * think_time))
            .set_trans(eng::Trans::Elastic)
            .set_ease(eng::Ease::Out);
        tween->tween_callback(call(
            this,
            [this, weak_tree] {
                if (BossHandAnimationTree* tt = weak_tree.get()) tt->attack = true;
                post("SFX_Tap_Hit");
            },
            "tap hit"));
        // Keeps the pressed pose up for a moment. The crack and the screen shake come after it,
        // when the finger is released.
        tween->tween_interval(TAP_HIT_SECONDS);
        tween->tween_callback(call(
            this,
            [this, weak_tree] {
                if (BossHandAnimationTree* tt = weak_tree.get()) tt->attack = false;
                shoot_tap_shot();
            },
            "tap shot"));
        // The pause stands only between taps; the last one runs straight into the closing rest.
        if (tap + 1 < amount_taps) tween->tween_interval(0.25 * think_time);
    }
    tween->tween_interval(0.5 * think_time);
    co_await await_tween(tween);
    // Overtaken: the flags and the poses now belong to the newer motion.
    if (!owns_body(mine)) co_return;
    cant_attack = false;
    if (BossHandAnimationTree* tt = tree.get()) {
        tt->attack = false;
        tt->touching = false;
    }
}

// One tween with five stages: wind-up, strike, a sideways jump out of view, return and settle. A
// step marked parallel starts with the one before it, and the next stage waits for the longest
// step of the last. With a tree the stages take 0.75, 1.15, 0.01, 1.1 and 0.8 s, and with the
// closing 0.05 s about 3.9 s.
eng::Coro<> Boss_EvilHand::punch() {
    while (cant_sub_attack) co_await eng::next_physics_frame();
    eng::CharacterBody3D* b = body.get();
    if (!b) co_return;
    eng::print_line("Hand: Hand punch");
    int mine = 0;
    // The relative steps have to cancel out: z goes 8 + 50 - 58 = 0, y rises 30 and falls 30, and
    // the quarter turn is undone. In x the hand goes to 6, then -25 brings it to -19 and +19 to 0.
    // Changing one of these numbers alone leaves the hand off its place after each punch.
    std::shared_ptr<eng::Tween> tween = begin_motion(mine);
    cant_attack = true;
    BossHandAnimationTree* t = tree.get();
    const float quarter = eng::deg_to_rad(90.0f);
    using eng::Ease;
    using eng::Trans;
    // Wind-up.
    tween->tween_callback(call(
        this, [this] { post("SFX_Punch_Prepare"); }, "punch prepare"));
    // Goes a little beyond 1 so that the fist looks clenched harder than the full pose; the settle
    // stage brings the weight back to 0.
    if (t)
        tween->parallel()
            .tween_property(t, prop::hand_punch, 1.1f, 0.6)
            .set_trans(Trans::Spring)
            .set_ease(Ease::Out);
    // The height is an absolute target, so the punch starts level wherever the last motion left
    // the hand.
    tween->parallel()
        .tween_property(b, eng::prop::position_y, punch_height, 0.3)
        .set_trans(Trans::Circ)
        .set_ease(Ease::Out);
    tween->parallel()
        .tween_property(b, eng::prop::position_x, 6.0f, 0.75)
        .set_trans(Trans::Spring)
        .set_ease(Ease::Out);
    tween->parallel()
        .tween_property(b, eng::prop::position_z, 8.0f, 0.4)
        .as_relative()
        .set_trans(Trans::Quad)
        .set_ease(Ease::InOut);
    // Turns the fist on its side. The return stage takes off the same angle, and begin_motion
    // clears it if the punch is cut short.
    tween->parallel()
        .tween_property(b, eng::prop::rotation_z, quarter, 0.4)
        .as_relative()
        .set_trans(Trans::Spring)
        .set_ease(Ease::Out);
    // Strike.
    tween->tween_callback(call(
        this, [this] { post("SFX_Punch_Attack"); }, "punch attack"));
    tween->parallel().tween_property(b, eng::prop::position_z, 50.0f, 0.5).as_relative();
    // The rise starts 0.15 s after the forward rush, so the fist first comes straight at the
    // camera and then goes up over it.
    tween->parallel().tween_property(b, eng::prop::position_y, 30.0f, 1.0).as_relative().set_delay(0.15);
    // Return: from the far left back to the middle.
    tween->tween_property(b, eng::prop::position_x, -25.0f, 0.01).as_relative();
    tween->tween_property(b, eng::prop::position_x, 19.0f, 0.85)
        .as_relative()
        .set_trans(Trans::Quad)
        .set_ease(Ease::Out);
    tween->parallel().tween_property(b, eng::prop::position_z, -58.0f, 0.45).as_relative();
    tween->parallel()
        .tween_property(b, eng::prop::position_y, -30.0f, 1.1)
        .as_relative()
        .set_trans(Trans::Cubic)
        .set_ease(Ease::Out);
    tween->parallel()
        .tween_property(b, eng::prop::rotation_z, -quarter, 0.4)
        .as_relative()
        .set_trans(Trans::Spring)
        .set_ease(Ease::Out);
    // Settle.
    if (t) tween->tween_property(t, prop::hand_punch, 0.0f, 0.8).set_trans(Trans::Spring).set_ease(Ease::Out);
    (t ? tween->parallel() : *tween)
        .tween_property(b, eng::prop::position_y, original_position.y, 0.5)
        .set_trans(Trans::Circ)
        .set_ease(Ease::InOut);
    // Keeps the settle stage at 0.8 s, the time the fingers need to open.
    if (t) tween->parallel().tween_interval(0.8);
    tween->tween_interval(0.05);
    co_await await_tween(tween);
    if (owns_body(mine)) cant_attack = false;
}

// Tweens the pose on the tree and not through begin_motion, so it neither stops a body motion nor
// is stopped by one. The time is random, 0.5 to 2.5 s. Without a tree it ends at once.
eng::Coro<> Boss_EvilHand::turn_two_fingers(float value) {
    BossHandAnimationTree* t = tree.get();
    if (!t) co_return;
    auto tween = t->create_tween();
    tween->tween_property(t, prop::hand_two_fingers, value, random_in(0.5, 2.5));
    co_await await_tween(tween);
}

eng::Coro<> Boss_EvilHand::jump(float height, double up, double hang, double down,
                                eng::Callable<void()> when_down) {
    // Uses two motions so that the callback can run between the rise with its hang and the fall.
    // The fall takes a new number into the same variable. A jump overtaken on the way up neither
    // calls back nor comes down, because the newer motion holds the body. Up and down are the same
    // relative height, so a full jump ends where it began.
    eng::CharacterBody3D* b = body.get();
    if (!b) co_return;
    int mine = 0;
    std::shared_ptr<eng::Tween> tween = begin_motion(mine);
    tween->tween_property(b, eng::prop::position_y, height, up).as_relative().set_ease(eng::Ease::Out);
    tween->tween_interval(hang);
    co_await await_tween(tween);
    if (!owns_body(mine)) co_return;
    if (when_down.is_valid()) when_down.call();
    std::shared_ptr<eng::Tween> fall = begin_motion(mine);
    fall->tween_property(b, eng::prop::position_y, -height, down).as_relative().set_ease(eng::Ease::In);
    co_await await_tween(fall);
}

// ---------------------------------------------------------------- command builders

Level::CmdRef Boss_EvilHand::cmd_async(eng::Coro<> (Boss_EvilHand::*step)(), const char* name) {
    // For steps without arguments; those with arguments bind a lambda in their own builder.
    return cmd_await_async_callable(eng::Callable<eng::Coro<>()>(this, step, name), this);
}

// Finishes when both the talk and the command are done. Without the dialogue the command runs by
// itself, so the sequence around it stays the same.
Level::CmdRef Boss_EvilHand::cmd_talk_while(QuickDialogue* dial, Level::CmdRef while_cmd) {
    if (!dial) return while_cmd;
    return cmd_parallel_complete({dial->cmd_dialogue(true), std::move(while_cmd)});
}

Level::CmdRef Boss_EvilHand::cmd_normal_shooting() {
    // The origin is held weakly, because the command may run long after it was built;
    // shoot_costellation gives up on an origin that is gone.
    const auto ring = [this](eng::Weak<eng::Node3D> origin, float vel_angle) {
        return cmd_callable(call(
            this, [this, origin, vel_angle] { shoot_costellation(origin.get(), vel_angle); }, "ring"));
    };
    // Asked each time the command runs and not when it is built, so the same command changes over
    // as the fingers rise. A hand without a tree counts as one finger.
    const auto one_finger = eng::Callable<bool()>::bind(
        this,
        [this] {
            const BossHandAnimationTree* t = tree.get();
            return !t || t->two_fingers < TWO_FINGERS_RAISED;
        },
        "one finger");
    // One finger fires a ring every 1.35 s. Two fingers take turns from the two origins every 1.05
    // s with opposite turns, -20 and 20 degrees, so that neighbouring rings cross.
    return cmd_branch(one_finger, cmd_sequence({ring(primary_shot_origin, -15.0f), cmd_wait_seconds(1.35)}),
                      cmd_sequence({ring(primary_shot_origin, -20.0f), cmd_wait_seconds(1.05),
                                    ring(secondary_shot_origin, 20.0f), cmd_wait_seconds(1.05)}));
}

Level::CmdRef Boss_EvilHand::cmd_shoot_to_player(eng::Node3D* origin, double delay_after) {
    eng::Weak<eng::Node3D> from(origin);
    return cmd_sequence({cmd_callable(call(
                             this, [this, from] { shoot_fan(from.get()); }, "shoot_to_player")),
                         cmd_wait_seconds(delay_after)});
}

// The direction is fixed when the command is built, but the distance is drawn in move, so each run
// of a looped command goes to a new point.
Level::CmdRef Boss_EvilHand::cmd_move(eng::Vector3 direction, float speed) {
    return cmd_await_async_callable(
        eng::Callable<eng::Coro<>()>::bind(
            this, [this, direction, speed] { return move(direction, speed); }, "move"),
        this);
}

Level::CmdRef Boss_EvilHand::cmd_turn_two_fingers(float value) {
    return cmd_await_async_callable(
        eng::Callable<eng::Coro<>()>::bind(
            this, [this, value] { return turn_two_fingers(value); }, "turn_two_fingers"),
        this);
}

// Holds a sequence until no move is under way, by the same flag that taps and punches wait for.
Level::CmdRef Boss_EvilHand::cmd_wait_until_can_sub_attack() {
    return cmd_wait_callable(eng::Callable<eng::Variant()>::bind(
        this, [this] { return eng::Variant(!cant_sub_attack); }, "can sub attack"));
}

Level::CmdRef Boss_EvilHand::cmd_punch() {
    return cmd_async(&Boss_EvilHand::punch, "punch");
}

Level::CmdRef Boss_EvilHand::cmd_tap_attack(double think_time, int amount_taps) {
    return cmd_await_async_callable(
        eng::Callable<eng::Coro<>()>::bind(
            this, [this, think_time, amount_taps] { return tap_attack(think_time, amount_taps); },
            "tap_attack"),
        this);
}

Level::CmdRef Boss_EvilHand::cmd_jump(float height, double time_up_min, double time_up_max,
                                      double time_hang_min, double time_hang_max, double time_down_min,
                                      double time_down_max, eng::Callable<void()> callable_when_going_down) {
    // The times are drawn inside the lambda, when the jump starts; drawing them outside would give
    // a repeated command the same jump every time.
    const auto start = [this, height, time_up_min, time_up_max, time_hang_min, time_hang_max, time_down_min,
                        time_down_max, callable_when_going_down] {
        return jump(height, random_in(time_up_min, time_up_max), random_in(time_hang_min, time_hang_max),
                    random_in(time_down_min, time_down_max), callable_when_going_down);
    };
    return cmd_await_async_callable(eng::Callable<eng::Coro<>()>::bind(this, start, "jump"), this);
}

// ---------------------------------------------------------------- the fight

Level::CmdRef Boss_EvilHand::cmd_boss(Level* lvl, eng::Callable<void()> arena_on) {
    // Runs beside the intro and ends that group when S is down, which cuts the intro short.
    const auto skip_key = cmd_wait_callable(eng::Callable<eng::Variant()>::bind(
        this, [] { return eng::Variant(eng::Input::is_key_pressed(eng::Key::S)); }, "S held"));
    // The inner sequence is one side of a group whose other side waits for death. The second phase
    // loops without end, so it is the death wait that finishes the group, from whichever step the
    // fight has reached, and lets cmd_boss_end run.
    return cmd_sequence({
        cmd_print_log("boss time"),
        cmd_parallel({
            cmd_sequence({
                cmd_parallel({cmd_intro(lvl, std::move(arena_on)), skip_key}),
                boss_fight::cmd_phase(boss_fight::cmd_wait_health_below(health.get(), boss_phase_percentage),
                                      {cmd_phase_1()}),
                cmd_phase_transition(),
                cmd_phase_2(),
            }),
            boss_fight::cmd_wait_health_dead(health.get()),
        }),
        cmd_boss_end(),
    });
}

// Builds the opening: Zur talks, copters pass, the hand rises behind her, knocks her into her car
// and takes the centre, then fights gently under her monologue. Dialogues are looked up here,
// while the tree is being built, so they must exist by then.
Level::CmdRef Boss_EvilHand::cmd_intro(Level* lvl, eng::Callable<void()> arena_on) {
    const auto zur_plays = [this](const char* animation) {
        return cmd_callable(call(
            this,
            [this, animation] {
                if (eng::AnimatedSprite3D* zur = zur_outside.get()) zur->play(animation);
            },
            "Zur outside plays"));
    };
    // Puts the hand at its hidden starting place in one step while the first dialogue runs. lift
    // later takes off exactly this distance, so the two belong together.
    const auto back_away = call(
        this,
        [this] {
            if (eng::AnimatedSprite3D* zur = zur_outside.get()) zur->play("back");
            if (eng::CharacterBody3D* b = body.get()) b->set_position(b->get_position() + backaway_distance);
        },
        "back away");
    // The starting place is asked for when the copters are made, not when the command is built, so
    // it follows the stage grid of that moment. The level is held as a plain pointer and has to
    // outlive the command; with none the copters start from zero.
    const auto copters = [this, lvl](eng::Vector2 grid, eng::Vector3 heading, std::vector<float> distances) {
        const auto where = eng::Callable<eng::Vector3()>::bind(
            this, [lvl, grid] { return lvl ? lvl->stage_grid(grid.x, grid.y) : eng::Vector3(); },
            "copters start");
        return AI_Roboto_Copter::cmd_make_copters_quick(lvl, {eng::load<eng::PackedScene>(COPTER)},
                                                        {0, 0, 0, 0, 0}, where, heading, std::move(distances),
                                                        "copter");
    };
    // These three directions are turned once, here, and the loop below repeats them; only the
    // distances change from round to round.
    const eng::Vector3 right = get_direction(RIGHT);
    const eng::Vector3 left = get_direction(-RIGHT);
    const eng::Vector3 back = get_direction(BACK);
    const auto endless_shooting = [this] { return boss_fight::cmd_loop({cmd_normal_shooting()}); };
    QuickDialogue* idle = dialogue(DIAL_IDLE);
    QuickDialogue* attack_talk = dialogue(DIAL_MONOLOGUE_ATTACK);
    // Puts the dialogue in front of the endless loops in one group; the end of the talk is what
    // ends the loops.
    const auto until = [](QuickDialogue* dial, Level::CmdList loops) {
        if (dial) loops.insert(loops.begin(), dial->cmd_dialogue(true));
        return cmd_parallel(std::move(loops));
    };
    return cmd_sequence({
        cmd_talk_while(dialogue(DIAL_INTRO_1), cmd_callable(back_away)),
        copters({-8.0f, 15.0f}, RIGHT, {4, -7, -8, 7, 4}),
        copters({8.0f, 15.0f}, -RIGHT, {-4, 5, 8, -5, -4}),
        zur_plays("turn"),
        cmd_wait_seconds(0.4),
        zur_plays("idle"),
        dialogue(DIAL_INTRO_2) ? dialogue(DIAL_INTRO_2)->cmd_dialogue(true) : cmd_nop(),
        cmd_talk_while(dialogue(DIAL_INTRO_3), cmd_async(&Boss_EvilHand::lift, "lift")),
        cmd_async(&Boss_EvilHand::first_punch, "first punch"),
        cmd_async(&Boss_EvilHand::to_centre_and_show_life, "to the centre"),
        until(dialogue(DIAL_MONOLOGUE_1), {endless_shooting()}),
        until(dialogue(DIAL_MONOLOGUE_2),
              {endless_shooting(),
               boss_fight::cmd_loop({cmd_move(right), cmd_wait_seconds(1.0), cmd_move(left),
                                     cmd_wait_seconds(1.5), cmd_move(back), cmd_wait_seconds(2.0)})}),
        cmd_parallel_complete({
            cmd_callable(arena_on),
            cmd_sequence({attack_talk ? attack_talk->cmd_dialogue(true) : cmd_nop(),
                          idle ? idle->cmd_dialogue(false) : cmd_nop()}),
            cmd_sequence({cmd_wait_seconds(1.45), cmd_punch()}),
        }),
        cmd_callable(call(
            this,
            [this] {
                // Health begins with INTRO_DAMAGE_REDUCTION from build_body, which holds through
                // the intro; the phases are played with 0.
                if (Health* h = health.get()) h->damage_reduction = 0.0f;
            },
            "damage reduction off")),
    });
}

// Brings the hand back by the distance that back_away took off, slowly over 6.5 s, and then draws
// it to the place from which first_punch strikes.
eng::Coro<> Boss_EvilHand::lift() {
    eng::CharacterBody3D* b = body.get();
    if (!b) co_return;
    post("SFX_Appear");
    int mine = 0;
    std::shared_ptr<eng::Tween> tween = begin_motion(mine);
    tween->tween_property(b, eng::prop::position, -backaway_distance, 6.5)
        .as_relative()
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
    tween->tween_callback(call(
        this, [this] { post("SFX_Appear_Punch_Pre"); }, "punch pre"));
    tween->tween_property(b, eng::prop::position, first_punch_distance, 1.75)
        .as_relative()
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::InOut);
    // The fist closes alongside the second glide: 0.5 s of delay and 1.25 s of closing end
    // together with its 1.75 s.
    if (BossHandAnimationTree* t = tree.get())
        tween->parallel()
            .tween_property(t, prop::hand_punch, 1.0f, 1.25)
            .set_delay(0.5)
            .set_trans(eng::Trans::Elastic)
            .set_ease(eng::Ease::InOut);
    co_await await_tween(tween);
}

eng::Coro<> Boss_EvilHand::first_punch() {
    eng::CharacterBody3D* b = body.get();
    eng::AnimatedSprite3D* zur = zur_outside.get();
    if (!b) co_return;
    if (zur) zur->play("attack");
    post("SFX_Appear_Punch");
    // The strike is aimed from Zur's place, or from the hand's own when she is missing. With the
    // root at the origin she stands at (-3, 0, 2.8), so the body goes to (0, -4, 7.8).
    const eng::Vector3 at = zur ? zur->get_global_position() : b->get_global_position();
    int mine = 0;
    std::shared_ptr<eng::Tween> tween = begin_motion(mine);
    tween->tween_property(b, eng::prop::position, local_of(at + FIRST_PUNCH_AT_ZUR), 0.5)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
    co_await await_tween(tween);
    if (const CameraShakeData* shake = shake_on_punch.get()) shake->screen_shake();
    // Zur is fetched again through her weak reference, as she may have gone during the wait.
    // Freeing her at the moment of impact and showing the second sprite makes it look as if the
    // blow threw her into the car. Her child dialogues go with her.
    if (eng::AnimatedSprite3D* outside = zur_outside.get()) outside->queue_free();
    if (eng::AnimatedSprite3D* in_car = zur_common.get()) in_car->show();
    co_await eng::seconds(1.0);
}

eng::Coro<> Boss_EvilHand::to_centre_and_show_life() {
    eng::CharacterBody3D* b = body.get();
    if (!b) co_return;
    const eng::Node3D* centre = center_position.get();
    eng::Vector3 target = centre ? local_of(centre->get_global_position()) : original_position;
    // The centre marker is on the ground; the hand has to stay at its resting height above it.
    target.y = original_position.y;
    int mine = 0;
    std::shared_ptr<eng::Tween> tween = begin_motion(mine);
    tween->tween_property(b, eng::prop::position, target, 2.0)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::InOut);
    // The fist opens from 1.0 s to 2.25 s, a little longer than the 2.0 s glide, so the life bar
    // appears after 2.25 s.
    if (BossHandAnimationTree* t = tree.get())
        tween->parallel()
            .tween_property(t, prop::hand_punch, 0.0f, 1.25)
            .set_delay(1.0)
            .set_trans(eng::Trans::Cubic)
            .set_ease(eng::Ease::InOut);
    co_await await_tween(tween);
    if (HUD* hud = HUD::instance.get())
        hud->show_boss_life(eng::load<BossInfo>(BOSS_INFO), boss_fight::life_getter(health.get()));
}

// Three lines of commands run side by side: shooting, moving, and special attacks. They need no
// order among themselves, because the two flags make moves and taps wait for each other and drop
// shots during a tap. Three ring entries to one fan weight the shooting toward rings, and the
// plain waits among the moves and taps set how often the hand rests.
Level::CmdRef Boss_EvilHand::cmd_phase_1() {
    eng::Node3D* primary = primary_shot_origin.get();
    const auto wait = [](double s) { return cmd_wait_seconds(s); };
    return cmd_parallel({
        cmd_sequence_random({cmd_normal_shooting(), cmd_normal_shooting(), cmd_normal_shooting(),
                             cmd_shoot_to_player(primary, 0.0)},
                            -1),
        boss_fight::cmd_loop(
            {cmd_print_log("Hand Phase1: Movements --"),
             cmd_sequence_random({cmd_move(RIGHT), cmd_move(-RIGHT), cmd_move(BACK), cmd_move(RIGHT + BACK),
                                  cmd_move(-RIGHT + BACK), wait(1), wait(1.5), wait(2), wait(2.5), wait(1),
                                  wait(1.5), wait(2), wait(2.5)})}),
        boss_fight::cmd_loop({cmd_print_log("Hand Phase1: Special Attack random array --"), wait(0.5),
                              cmd_sequence_random({cmd_tap_attack(0.75, 1), cmd_tap_attack(0.95, 2), wait(1),
                                                   wait(2), wait(3), wait(4)})}),
    });
}

// A short step aside, a quarter of a normal move and so 0.375 to 1 unit, then the fingers go up.
// Their weight passes 0.9 here, which is what turns the rings of the second phase to two origins.
Level::CmdRef Boss_EvilHand::cmd_phase_transition() {
    return cmd_sequence({cmd_move(RIGHT * 0.25f), cmd_turn_two_fingers(1.0f), cmd_wait_seconds(1.0)});
}

// Like the first phase, but the rings never make room for fans: those run in a line of their own
// and come from both origins. Moves pass a speed, and now also lead away from the camera. Punches
// appear three times in the special list, which makes them the likeliest attack there.
Level::CmdRef Boss_EvilHand::cmd_phase_2() {
    eng::Node3D* primary = primary_shot_origin.get();
    eng::Node3D* secondary = secondary_shot_origin.get();
    const eng::Vector3 forward = -BACK;
    const auto wait = [](double s) { return cmd_wait_seconds(s); };
    return cmd_parallel({
        boss_fight::cmd_loop({cmd_normal_shooting()}),
        cmd_sequence_random(
            {wait(2), wait(3), cmd_shoot_to_player(primary, 1.0), cmd_shoot_to_player(secondary, 1.0),
             cmd_shoot_to_player(primary, 2.0), cmd_shoot_to_player(secondary, 2.0)},
            -1),
        boss_fight::cmd_loop(
            {cmd_print_log("Hand Phase2: Movements --"),
             cmd_sequence_random({cmd_move(RIGHT, 4.0f), cmd_move(-RIGHT, 4.0f), cmd_move(BACK, 4.0f),
                                  cmd_move(forward, 4.0f), cmd_move(RIGHT + BACK, 3.0f),
                                  cmd_move(-RIGHT + BACK, 3.0f), cmd_move(RIGHT + forward, 3.0f),
                                  cmd_move(-RIGHT + forward, 3.0f), wait(1), wait(1.5), wait(2), wait(2.5),
                                  wait(1), wait(1.5), wait(2), wait(2.5)})}),
        boss_fight::cmd_loop(
            {cmd_print_log("Hand Phase2: Special Attack random array --"), wait(0.5),
             cmd_sequence_random({cmd_tap_attack(0.75, 1), cmd_tap_attack(1.0, 2), cmd_punch(), cmd_punch(),
                                  cmd_punch(), cmd_tap_attack(0.95, 3), wait(2), wait(2.5), wait(4),
                                  wait(4.5), wait(5), wait(8)})}),
    });
}

Level::CmdRef Boss_EvilHand::cmd_boss_end() {
    return cmd_async(&Boss_EvilHand::end, "end");
}

// Clears the field, brings the hand to its dying place, lets Zur speak and leave, then explodes.
// The order matters: the node frees itself last, and sounds, dialogues and the car hang below it
// until then.
eng::Coro<> Boss_EvilHand::end() {
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(ScreenEffect::LongFlash);
    if (Game* game = Game::instance.get()) game->kill_all_projectiles();
    if (Node3DShaker* s = shaker.get()) s->shake_amplitude_ratio = 1.0f;
    // A killed tween leaves the pose where it was, so the weights are set back by hand to open the
    // fingers.
    if (BossHandAnimationTree* t = tree.get()) {
        t->punch = 0.0f;
        t->touching = false;
        t->attack = false;
        t->two_fingers = 0.0f;
    }
    // The closing dialogue is not in this list, since it is started further down.
    for (std::string_view key : STOPPED_AT_END)
        if (QuickDialogue* dial = dialogue(key)) dial->stop_dialogue();
    if (eng::CharacterBody3D* b = body.get(); b && boss_death_pos.get()) {
        // Taking the body here kills whatever tap, move or punch was running when health ran out,
        // and straightens its turn.
        int mine = 0;
        std::shared_ptr<eng::Tween> tween = begin_motion(mine);
        tween->tween_property(b, eng::prop::position, local_of(boss_death_pos->get_global_position()), 1.0)
            .set_trans(eng::Trans::Elastic)
            .set_ease(eng::Ease::InOut);
        co_await await_tween(tween);
    }
    co_await eng::seconds(0.25);
    if (QuickDialogue* last = dialogue(DIAL_END)) {
        // Started first and then awaited, so the wait is for the end of this very talk.
        last->start_dialogue();
        co_await last->flow_stopped;
    }
    co_await zur_leaves();
    co_await eng::seconds(0.05);
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(ScreenEffect::BossDeath);
    // The marker is a child of the body, so the explosion appears where the hand has been carried.
    if (eng::Node3D* marker = death_marker.get(); marker && death_aabb.get())
        VFX_Utils::start_boss_explosion(*marker, *death_aabb.get());
    // A mid boss: the bar goes and the music stops, the level timer runs on.
    if (HUD* hud = HUD::instance.get()) hud->hide_boss_life();
    if (AudioManager* audio = AudioManager::instance.get()) audio->post_music_event(ZK::EVENTS::MUSIC_STOP);
    co_await eng::seconds(2.5);
    if (eng::Node3D* car = zur_car.get()) {
        auto drive = car->create_tween();
        drive
            ->tween_property(car, eng::prop::global_position,
                             car->get_global_position() - BACK * CAR_DRIVE_AWAY, 2.0)
            .set_trans(eng::Trans::Cubic)
            .set_ease(eng::Ease::In);
        drive->tween_callback(
            eng::Callable<void()>(static_cast<eng::Node*>(car), &eng::Node::queue_free, "queue_free"));
    }
    // Together with the 2.5 s above this adds up to the length of the boss flash, so the hand is
    // removed just as the flash ends.
    co_await eng::seconds(ScreenEffectDisplay::boss_flash_duration - 2.5);
    // Has to come before queue_free, which would take the blasts below the marker along with the
    // hand.
    hand_over_blasts();
    queue_free();
}

// The explosion's last blasts, made under the death marker, still burn when the hand goes: they finish among
// the level's loose objects and go back to their pool from there.
void Boss_EvilHand::hand_over_blasts() {
    eng::Node3D* marker = death_marker.get();
    eng::Node3D* elements = InstantiateUtils::get_topmost_instantiate_node();
    if (!marker || !elements) return;
    // Each blast changes its parent by ownership: remove_child hands it over and add_child takes
    // it. Blasts already due for deletion are left to go.
    for (eng::Node* child : marker->get_children()) {
        auto* blast = dynamic_cast<eng::Node3D*>(child);
        if (!blast || blast->is_queued_for_deletion()) continue;
        // Read while the blast still hangs below the marker and written back after the move, since
        // a new parent would otherwise shift it.
        const eng::Transform3D at = blast->get_global_transform();
        auto* moved = static_cast<eng::Node3D*>(elements->add_child(marker->remove_child(blast)));
        moved->set_global_transform(at);
    }
}

// Sends the car to its destination in 0.5 s and ends it with a tremble in the same tween, so the
// wait covers both. Without the car or the destination nothing moves.
eng::Coro<> Boss_EvilHand::zur_leaves() {
    if (eng::AnimatedSprite3D* in_car = zur_common.get()) in_car->hide();
    eng::Node3D* car = zur_car.get();
    eng::Node3D* dest = zur_car_dest.get();
    if (!car || !dest) co_return;
    // The turn below copies the destination's rotation, which is relative to its parent, so both
    // nodes must share one for the angles to mean the same.
    if (eng::Node* parent = dest->get_parent(); parent && car->get_parent() != parent) car->reparent(parent);
    post("SFX_Death_Leave");
    auto tween = car->create_tween();
    tween->tween_property(car, eng::prop::global_position, dest->get_global_position(), 0.5)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::In);
    tween->parallel().tween_property(car, eng::prop::rotation, dest->get_rotation(), 0.5);
    TransformUtils::tremble_up_rotation_coin(car, *tween, 0.5f, 4.2f, eng::Vector3(), 0.0f, 1.5)
        .set_trans(eng::Trans::Cubic)
        .set_ease(eng::Ease::Out);
    co_await await_tween(tween);
}

// ---------------------------------------------------------------- the scene

namespace {

// The arena around the hand's origin, on the ground: its centre, where moves and taps may go, where the
// hand dies, Zur's car at the left and where it drives off to.
const eng::Vector3 CENTRE(0.0f, 0.0f, -2.0f);
// How far the body floats above the ground. Children of the body that belong on the ground are
// placed at -HEIGHT.
constexpr float HEIGHT = 2.5f;
// The fingertips reach 1.6 + 2.4 = 4.0 in front of the body's middle, so shots begin 0.2 beyond
// them. The body's collision box ends earlier, at 3.5.
constexpr float SHOTS_AHEAD = 4.2f;
// Runs from -5 to 5 in x and from -6 to 1 in z. From the centre at z -2 a move toward the camera
// is cut at 3 units, one away from it at 4.
const eng::AABB MOVEMENT_BOX(eng::Vector3(-5.0f, 0.0f, -6.0f), eng::Vector3(10.0f, 1.0f, 7.0f));
// Wider than the movement box and closer to the camera: x from -6 to 6, z from -6 to 3.
const eng::AABB TAPS_BOX(eng::Vector3(-6.0f, 0.0f, -6.0f), eng::Vector3(12.0f, 1.0f, 9.0f));
const eng::Vector3 DEATH_AT(0.0f, 3.5f, -3.0f);
const eng::Vector3 CAR_AT(-4.5f, 0.0f, 2.0f);
const eng::Vector3 ZUR_OUTSIDE_AT(-3.0f, 0.0f, 2.8f);
const eng::Vector3 CAR_DEST_AT(-9.0f, 0.0f, 0.0f);
constexpr float HEALTH = 100.0f;
// Given to Health in build_body and set to 0 by the last step of the intro.
constexpr float INTRO_DAMAGE_REDUCTION = 0.05f;
const eng::Color SKIN(0.42f, 0.3f, 0.5f);
const eng::Color NAIL(0.85f, 0.8f, 0.9f);
const eng::Color CAR(0.8f, 0.15f, 0.25f);
const eng::Color TYRE(0.1f, 0.1f, 0.12f);
// Zur's sprites, in pixels.
constexpr int ZUR_W = 20;
constexpr int ZUR_H = 28;
// At this size the 20 by 28 pixels make a figure 2 wide and 2.8 high.
constexpr float ZUR_PIXEL = 0.1f;

using enemy_model::add_box;

// A still pose of the fingers: each knuckle's turn about x (positive curls the finger under the palm).
std::shared_ptr<eng::Animation> finger_pose(std::initializer_list<float> curls, float thumb) {
    // Two keys of equal value at both ends of a one-second loop hold the pose still, which gives
    // the blend tree something to mix at any time.
    auto animation = std::make_shared<eng::Animation>(1.0);
    animation->set_loop(true);
    int i = 0;
    for (const float curl : curls) {
        // Track names are the node names made in build_model, Finger0 to Finger3 in the order of
        // the list.
        animation->add_value_track(eng::str("Finger", i++), eng::prop::rotation_x)
            .insert_key(0.0, curl)
            .insert_key(1.0, curl);
    }
    animation->add_value_track("Thumb", eng::prop::rotation_y).insert_key(0.0, thumb).insert_key(1.0, thumb);
    return animation;
}

// The hand lies palm down with its fingers toward the camera; the tree curls them into a fist and raises
// the index and middle fingers.
void build_model(eng::Node3D& model) {
    add_box(&model, "Palm", eng::Vector3(3.2f, 0.9f, 3.2f), eng::Vector3(), SKIN);
    for (int i = 0; i < 4; ++i) {
        auto* knuckle = model.add_new<eng::Node3D>(eng::str("Finger", i));
        // The knuckle sits on the palm's front edge, and the bone hangs half its length ahead of
        // it. Turning the knuckle therefore bends the finger at its root and not about its middle.
        // The four stand at x -1.2, -0.4, 0.4 and 1.2.
        knuckle->set_position(eng::Vector3(-1.2f + 0.8f * float(i), 0.0f, 1.6f));
        add_box(knuckle, "Bone", eng::Vector3(0.62f, 0.6f, 2.4f), eng::Vector3(0.0f, 0.0f, 1.2f), SKIN);
        add_box(knuckle, "Nail", eng::Vector3(0.5f, 0.1f, 0.5f), eng::Vector3(0.0f, 0.32f, 2.1f), NAIL);
    }
    auto* thumb = model.add_new<eng::Node3D>("Thumb");
    thumb->set_position(eng::Vector3(1.6f, 0.0f, 0.2f));
    add_box(thumb, "Bone", eng::Vector3(0.7f, 0.6f, 1.8f), eng::Vector3(0.5f, 0.0f, 0.8f), SKIN);
    auto* tree = model.add_new<BossHandAnimationTree>("AnimationTree");
    tree->add_animation("idle", finger_pose({0.7f, 0.6f, 0.6f, 0.7f}, 0.3f));
    tree->add_animation("punch", finger_pose({2.3f, 2.3f, 2.3f, 2.3f}, -0.4f));
    // The two middle values are negative and lift Finger1 and Finger2, while the outer two curl
    // under.
    tree->add_animation("dois_dedos", finger_pose({2.1f, -0.9f, -0.9f, 2.1f}, -0.2f));
    const auto anim = [](const char* name) { return std::make_unique<eng::AnimationNodeAnimation>(name); };
    // Idle and fist are mixed first and the raised fingers are laid over the result, so each of
    // the two weights can be tweened without touching the other.
    auto idle_punch =
        std::make_unique<eng::AnimationNodeBlend2>("IdlePunch/IdlePunchBlend", anim("idle"), anim("punch"));
    tree->set_root(std::make_unique<eng::AnimationNodeBlend2>("IdlePunch/DoisDedos", std::move(idle_punch),
                                                              anim("dois_dedos")));
    tree->set_active(true);
}

// Zur drawn on a small grid: from behind, turning, facing the camera, striking out, or talking.
struct ZurLook {
    float facing = 1.0f;  // 0 her back, 1 her face
    bool arms_up = false;
    bool mouth = false;
};

std::shared_ptr<eng::Texture2D> draw_zur(const ZurLook& look) {
    auto image = eng::Image::create(ZUR_W, ZUR_H);
    const eng::Color hair = KV7Colors::GREY_DARK;
    const eng::Color skin = KV7Colors::MAGENTA_VERY_BRIGHT;
    image->fill_rect(eng::Rect2i(6, 1, 8, 9), skin);
    // Her hair covers the face as she turns away.
    const int hidden = int((1.0f - look.facing) * 8.0f);
    image->fill_rect(eng::Rect2i(6, 0, 8, 3), hair);
    if (hidden > 0) image->fill_rect(eng::Rect2i(14 - hidden, 1, hidden, 9), hair);
    // Eyes and mouth are drawn only when she is more than half turned: of the turning frames, 0.8
    // has them and 0.4 does not.
    if (look.facing > 0.5f) {
        image->fill_rect(eng::Rect2i(7, 4, 2, 2), hair);
        image->fill_rect(eng::Rect2i(11, 4, 2, 2), hair);
        if (look.mouth) image->fill_rect(eng::Rect2i(8, 7, 4, 2), KV7Colors::RED_LIGHT);
    }
    image->fill_rect(eng::Rect2i(5, 10, 10, 10), KV7Colors::MAGENTA);
    // Rows count downward from the top, so 2 puts the arms beside her head and 10 beside her body.
    const int arm = look.arms_up ? 2 : 10;
    image->fill_rect(eng::Rect2i(2, arm, 3, 9), skin);
    image->fill_rect(eng::Rect2i(15, arm, 3, 9), skin);
    image->fill_rect(eng::Rect2i(6, 20, 3, 8), hair);
    image->fill_rect(eng::Rect2i(11, 20, 3, 8), hair);
    return eng::ImageTexture::create_from_image(image);
}

std::shared_ptr<eng::SpriteFrames> zur_frames() {
    struct Anim {
        const char* name;
        std::vector<ZurLook> looks;
        double fps;
        bool loop;
    };
    // The names are used elsewhere as text: the intro plays "back", "turn", "idle" and "attack",
    // and start_up ties "idle" and "speech" to the dialogues. Only "turn" stops on its last frame.
    const Anim anims[] = {
        {"back", {{0.0f}}, 1.0, true},
        {"turn", {{0.0f}, {0.4f}, {0.8f}, {1.0f}}, 10.0, false},
        {"idle", {{1.0f}, {1.0f, false, false}}, 2.0, true},
        {"attack", {{1.0f, true, true}, {0.9f, true, false}}, 6.0, true},
        {"speech", {{1.0f, false, true}, {1.0f}}, 6.0, true},
    };
    auto frames = std::make_shared<eng::SpriteFrames>();
    frames->remove_animation("default");
    for (const Anim& a : anims) {
        frames->add_animation(a.name);
        frames->set_animation_speed(a.name, a.fps);
        frames->set_animation_loop(a.name, a.loop);
        for (const ZurLook& look : a.looks) frames->add_frame(a.name, draw_zur(look));
    }
    return frames;
}

eng::AnimatedSprite3D* add_zur(eng::Node3D& parent, const char* name, eng::Vector3 at) {
    // Drawn once, at the first call, and shared by both of her sprites.
    static const std::shared_ptr<eng::SpriteFrames> frames = zur_frames();
    auto* zur = parent.add_new<eng::AnimatedSprite3D>(name);
    zur->set_sprite_frames(frames);
    zur->set_pixel_size(ZUR_PIXEL);
    zur->set_centered(false);
    // With centring off the picture would begin at the node's place; half its width to the left
    // puts her in the middle of it.
    zur->set_offset(eng::Vector2(-float(ZUR_W) / 2.0f, 0.0f));
    zur->set_billboard_mode(eng::Material::BillboardMode::FixedY);
    zur->set_position(at);
    zur->play("idle");
    return zur;
}

// The node's name is the key, which is how dialogue finds it again. The speaker is both the one
// who talks and the one the dialogue follows.
void add_dialogue(eng::Node3D& parent, std::string_view key, eng::Node3D* speaker) {
    auto* dialogue = parent.add_new<QuickDialogue>(std::string(key));
    dialogue->needs_call = true;
    dialogue->voice = SpeakerVoice::Zur;
    dialogue->speakers_followee.emplace_back(speaker);
}

void build_car(Boss_EvilHand& hand) {
    auto* car = hand.add_new<eng::Node3D>("zur_car");
    car->set_position(CAR_AT);
    // It faces away from the camera, the way it drives off.
    add_box(car, "Chassis", eng::Vector3(1.5f, 0.7f, 2.6f), eng::Vector3(0.0f, 0.55f, 0.0f), CAR);
    add_box(car, "Cabin", eng::Vector3(1.3f, 0.5f, 1.3f), eng::Vector3(0.0f, 1.15f, 0.3f),
            CAR.darkened(0.3f));
    // Each wheel is a cylinder 0.7 across with its middle at 0.35, so it just touches the ground;
    // the quarter turn lays its axis across the car.
    for (const eng::Vector3 at : {eng::Vector3(-0.8f, 0.35f, 0.9f), eng::Vector3(0.8f, 0.35f, 0.9f),
                                  eng::Vector3(-0.8f, 0.35f, -0.9f), eng::Vector3(0.8f, 0.35f, -0.9f)})
        enemy_model::add_cylinder(car, "Wheel", eng::Vector3(0.7f, 0.3f, 0.7f), at, TYRE)
            ->set_rotation(eng::Vector3(0.0f, 0.0f, eng::PI / 2.0f));
    hand.zur_car = car;
    auto* in_car = add_zur(*car, "ZurCommon", eng::Vector3(0.3f, 0.7f, 0.0f));
    // Stays hidden until first_punch shows her in place of the figure outside.
    in_car->hide();
    hand.zur_common = in_car;
    // The later dialogues hang on the Zur in the car, as the one outside is freed during the intro
    // and would take them with her.
    for (std::string_view key :
         {Boss_EvilHand::DIAL_MONOLOGUE_1, Boss_EvilHand::DIAL_MONOLOGUE_2,
          Boss_EvilHand::DIAL_MONOLOGUE_ATTACK, Boss_EvilHand::DIAL_IDLE, Boss_EvilHand::DIAL_END})
        add_dialogue(*in_car, key, in_car);
    auto* outside = add_zur(hand, "ZurOutside", ZUR_OUTSIDE_AT);
    hand.zur_outside = outside;
    // This one belongs to the hand itself, while the next two are children of the figure outside
    // and vanish with her.
    add_dialogue(hand, Boss_EvilHand::DIAL_INTRO_1, outside);
    add_dialogue(*outside, Boss_EvilHand::DIAL_INTRO_2, outside);
    add_dialogue(*outside, Boss_EvilHand::DIAL_INTRO_3, outside);
    auto* dest = hand.add_new<eng::Node3D>("zur_car_dest");
    dest->set_position(CAR_DEST_AT);
    hand.zur_car_dest = dest;
}

eng::SoundEmitter3D* add_sound(eng::Node& parent, const char* name, const char* event) {
    auto* emitter = parent.add_new<eng::SoundEmitter3D>(name);
    emitter->event = std::make_shared<eng::SoundEvent>(event);
    return emitter;
}

void build_sounds(eng::Node3D& body) {
    auto* sounds = body.add_new<eng::Node3D>("Sounds");
    // The first name of each pair is what post looks up, the second the audio event it plays.
    const std::pair<const char*, const char*> events[] = {
        {"SFX_Appear", "PLAY_MIDBOSS_LV4_HAND_APPEAR"},
        {"SFX_Appear_Punch_Pre", "PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH_PRE"},
        {"SFX_Appear_Punch", "PLAY_MIDBOSS_LV4_HAND_APPEAR_PUNCH"},
        {"SFX_Death", "PLAY_MIDBOSS_LV4_HAND_DEATH"},
        {"SFX_Death_Leave", "PLAY_MIDBOSS_LV4_HAND_DEATH_LEAVE"},
        {"SFX_Tap_Lift", "PLAY_MIDBOSS_LV4_HAND_TAP_LIFTFINGER"},
        {"SFX_Tap_Hit", "PLAY_MIDBOSS_LV4_HAND_TAP_BANGFINGER"},
        {"SFX_Punch_Prepare", "PLAY_MIDBOSS_LV4_HAND_PUNCH_PREPARE"},
        {"SFX_Punch_Attack", "PLAY_MIDBOSS_LV4_HAND_PUNCH_ATTACK"},
        {"SFX_Shoot", "PLAY_MIDBOSS_LV4_HAND_SHOOT"},
    };
    for (const auto& [name, event] : events) add_sound(*sounds, name, event);
    auto* hold = sounds->add_new<ZkEvent3DLoop>("SFX_Hold");
    hold->set_loop_begin_event(add_sound(*hold, "Start", "PLAY_MIDBOSS_LV4_HAND_HOLD"));
    hold->set_loop_finish_event(add_sound(*hold, "Stop", "STOP_MIDBOSS_LV4_HAND_HOLD"));
}

// The code here uses the notifier as a box in the scene: its bounds limit moves and taps or give
// the explosion its extent.
eng::VisibleOnScreenNotifier3D* add_box_notifier(eng::Node3D& parent, const char* name,
                                                 const eng::AABB& box) {
    auto* notifier = parent.add_new<eng::VisibleOnScreenNotifier3D>(name);
    notifier->set_aabb(box);
    return notifier;
}

eng::Node3D* add_marker(eng::Node3D& parent, const char* name, eng::Vector3 at) {
    auto* marker = parent.add_new<eng::Node3D>(name);
    marker->set_position(at);
    return marker;
}

void build_body(Boss_EvilHand& hand) {
    auto* body = hand.add_new<eng::CharacterBody3D>("BossHandBody");
    // This is the place _ready stores as original_position: x 0, height 2.5, z -2.
    body->set_position(CENTRE + eng::Vector3(0.0f, HEIGHT, 0.0f));
    // Tall enough that shots flying over the ground meet it.
    body->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(3.4f, 5.0f, 5.0f)))
        ->set_position(eng::Vector3(0.0f, -0.5f, 1.0f));
    hand.body = body;
    auto* health = body->add_new<Health>("Health");
    health->max_amount = HEALTH;
    health->damage_reduction = INTRO_DAMAGE_REDUCTION;
    hand.health = health;
    // Fingers under the hand are hurt.
    auto* contact = body->add_new<DamageArea>("Contact");
    contact->amountDamage = 1.0f;
    contact->scores = false;
    // The area overlaps the hand's own collision box, so without this the hand would hurt itself.
    contact->negate_body = {body};
    contact->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(3.0f, 2.0f, 5.0f)))
        ->set_position(eng::Vector3(0.0f, -HEIGHT + 0.5f, 1.2f));
    auto* shaker = body->add_new<Node3DShaker>("Node3DShaker");
    shaker->noise_texture = std::make_shared<eng::NoiseTexture2D>(eng::ValueNoise(53, 0.05f));
    // The shake waits until end raises its ratio to 1.
    shaker->stop_shake_on_ready = true;
    shaker->shake_amplitude = 0.25f;
    hand.shaker = shaker;
    // The model hangs below the shaker and the collision shapes beside it, so shaking moves only
    // what is seen, not what can be hit.
    auto* model = shaker->add_new<eng::Node3D>("boss_hand");
    build_model(*model);
    hand.tree = dynamic_cast<BossHandAnimationTree*>(model->get_node_or_null("AnimationTree"));
    build_sounds(*body);
    // The shots start on the ground just past the fingertips: enemy shots hurt any health they meet, the
    // hand's own included.
    hand.primary_shot_origin =
        add_marker(*body, "PrimaryShotOrigin", eng::Vector3(-1.2f, -HEIGHT, SHOTS_AHEAD));
    hand.secondary_shot_origin =
        add_marker(*body, "SecondaryShotOrigin", eng::Vector3(1.2f, -HEIGHT, SHOTS_AHEAD));
    // Placed on the body, so it travels with the hand and is at the right spot when the explosion
    // starts.
    hand.death_marker = add_marker(*body, "DeathMarker", eng::Vector3());
    hand.death_aabb = add_box_notifier(
        *body, "DeathAABB", eng::AABB(eng::Vector3(-2.0f, -1.0f, -2.0f), eng::Vector3(4.0f, 2.0f, 6.0f)));
}

// Comes up almost at once, in 0.05 s, and fades over 0.8 s, which reads as a single blow.
std::shared_ptr<CameraShakeData> punch_shake() {
    auto shake = std::make_shared<CameraShakeData>();
    shake->absolute_strength = eng::Vector3(0.6f, 0.6f, 0.3f);
    shake->durationIn = 0.05;
    shake->durationOut = 0.8;
    return shake;
}

std::unique_ptr<eng::Node> build_scene() {
    auto hand = std::make_unique<Boss_EvilHand>();
    hand->set_name("ai_boss_evil_hand");
    build_body(*hand);
    build_car(*hand);
    hand->shot = eng::load<eng::PackedScene>(enemy_shot_scenes::BASIC);
    hand->tap_shot = eng::load<eng::PackedScene>(Boss_Hand_Fissure::SCENE_PATH);
    hand->shake_on_tap = eng::load<CameraShakeData>(camera_shake_recipes::SMALL);
    hand->shake_on_punch = punch_shake();
    // The boxes and markers from here on are children of the root and not of the body, so they
    // stay in place while the hand moves inside them.
    hand->aabb_movement = add_box_notifier(*hand, "AABBMovement", MOVEMENT_BOX);
    hand->aabb_taps = add_box_notifier(*hand, "AABBTaps", TAPS_BOX);
    hand->boss_death_pos = add_marker(*hand, "BossDeathPos", DEATH_AT);
    hand->center_position = add_marker(*hand, "CenterPosition", CENTRE);
    return hand;
}

const eng::SceneRegistration registration{Boss_EvilHand::SCENE_PATH, build_scene};

}  // namespace
