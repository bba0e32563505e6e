/*
 * Assembles the bomb's scene and drives it from its walk to its end. The walking base class calls
 * the ai_ hooks, and those that need time start coroutines: one plays the landing and crouch
 * before it allows the next hop, one runs the final warning. Death starts a third, which can
 * overlap the others. The coroutines therefore check the bomb's state again after each wait, and
 * the child nodes are held through weak references that are tested at each use.
 */
#include "game/elements/enemy/bomb/ai_bomb_roboto.h"

#include "engine/access/accessibility_high_contrast_object.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/audio/sound_emitter_3d.h"
#include "engine/coro/await_frame.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/sphere_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/attack_previews/attack_preview.h"
#include "game/elements/enemy/attacks/enemy_donut_explosion.h"
#include "game/elements/enemy/bomb/graphic_bomb.h"
#include "game/elements/enemy/enemy_places.h"
#include "game/elements/enemy/road_robots_tuning.h"
#include "game/elements/enemy/robot_parts.h"
#include "game/elements/enemy/robot_scores.h"
#include "game/systems/health/health.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/utils/vfx_utils.h"

namespace {

constexpr road_robots_tuning::Bomb TUNING = road_robots_tuning::BOMB;
// Together with MARKER_SHARE this sets the final timeline: for a warning of 2 s the marker starts
// at 0.3 s, warns for 1.4 s until 1.7 s, and the attack comes at 2 s.
constexpr double WARNING_MARK = 0.15;  // share of the warning before the marker and the colour
constexpr double MARKER_SHARE = 0.7;   // share of the warning the marker's own warning takes
constexpr int FRAMES_BEFORE_EXPLODING = 4;

// The bomb's light blinks while it walks.
std::shared_ptr<eng::Animation> warning_blink() {
    auto animation = std::make_shared<eng::Animation>(0.5);
    animation->set_loop(true);
    // The path relies on the names "graphic", "Body" and "Spark" given in Graphic_Bomb::make().
    animation->add_value_track("graphic/Body/Spark", eng::prop::visible)
        .insert_key(0, true)
        .insert_key(0.25, false);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto bomb = std::make_unique<AI_Bomb_Roboto>();
    bomb->set_name("BombRoboto");
    bomb->walkAndStop = true;
    bomb->useTweenJumpInstead = true;
    bomb->tweenJumpDistance = TUNING.hop;
    bomb->tweenJumpDuration = TUNING.hop_seconds;
    bomb->tweenJumpHeight = TUNING.hop_height;
    bomb->tweenWaitTimeBetween = TUNING.rest_between_hops;
    // Goes with set_ready_to_do_another_tween(), which land_and_prepare() calls once the landing
    // and crouch have played.
    bomb->tweenJumpAwaitConfirm = true;
    // The length of the whole walk, not of one hop: four hops of length 3 would give 12.
    // _process() uses it to find the landing point.
    bomb->distanceMax = TUNING.hop.length() * float(TUNING.hops);
    bomb->walkVelocity = TUNING.hop.normalized();
    bomb->time_to_explode = TUNING.time_to_explode;
    bomb->attack_scene = eng::load<eng::PackedScene>(Enemy_DonutExplosion::SCENE_PATH);
    bomb->explosion_vfx = eng::load<eng::PackedScene>(VFX_Utils::VFX_EXPLOSION);
    // Must come before the hitbox's target is made, because its feedback looks up the node
    // "graphic" in the bomb.
    bomb->add_child(Graphic_Bomb::make(TUNING.radius));
    auto* hitbox = bomb->add_new<eng::StaticBody3D>("Hitbox");
    hitbox->add_new<eng::CollisionShape3D>(std::make_shared<eng::SphereShape3D>(TUNING.radius))
        ->set_position(eng::Vector3(0, TUNING.radius, 0));
    robot_parts::make_target(hitbox, TUNING.health, robot_scores::BOMB, eng::Vector3(0, TUNING.radius, 0))
        ->feedback = {bomb->get_node<eng::Node3D>("graphic")};
    bomb->add_new<eng::AnimationPlayer>("AnimationPlayer")->add_animation("warning", warning_blink());
    bomb->add_child(eng::load<eng::PackedScene>(Attack_Preview::SCENE_PATH)->instantiate())
        ->set_name("BaseAttackPreview");
    bomb->add_new<eng::AccessibilityHighContrastObject>("AccessibilityHighContrastObject")->group = "enemy";
    auto* jump = bomb->add_new<eng::SoundEmitter3D>("SFX Jump");
    jump->event = std::make_shared<eng::SoundEvent>("PLAY_ENEMY_BOMB_JUMP");
    bomb->sfx_jump = jump;
    const float size = TUNING.radius * 2.5f;
    robot_parts::notifier(bomb.get(), eng::Vector3(size, size, size));
    return bomb;
}

}  // namespace

void AI_Bomb_Roboto::_connect_scene() {
    if (auto* notifier = find_child_of_type<eng::VisibleOnScreenNotifier3D>(false)) {
        notifier->screen_entered.connect(this, &AI_Bomb_Roboto::on_screen_entered);
        notifier->screen_exited.connect(this, &AI_Bomb_Roboto::on_screen_exited);
    }
    if (Health* health = Health::FindHealth(this, true, true))
        health->dead.connect(this, [this] { on_dead(); });
}

// Caches the children that build_scene() named. A child that is not found leaves its reference
// empty, and the code that uses it then skips that part.
void AI_Bomb_Roboto::ai_ready() {
    _graphic = dynamic_cast<Graphic_Bomb*>(find_child("graphic", false));
    _marker = dynamic_cast<Attack_Preview*>(find_child("BaseAttackPreview", false));
    _anim = dynamic_cast<eng::AnimationPlayer*>(find_child("AnimationPlayer", false));
    _contrast = find_child_of_type<eng::AccessibilityHighContrastObject>(false);
    if (Attack_Preview* marker = _marker.get()) marker->set_global_position(eng::Vector3());
}

void AI_Bomb_Roboto::ai_physics_process(double delta) {
    // _seen stays true once set, so this gate delays the start of the walk and does not interrupt
    // it later.
    if (needs_to_be_in_screen && !_seen) return;
    ai_physics_walk_and_do(this, delta);
}

void AI_Bomb_Roboto::_process(double /*delta*/) {
    Attack_Preview* marker = _marker.get();
    if (!marker || !_walking) return;
    // Written again each frame from the stored start, so the marker stays on the landing point
    // while the bomb moves. From (0, 0, 0), with direction (0, 0, 1) and a distance of 6, that is
    // (0, 0, 6).
    marker->set_global_position(beginning_position + walkVelocity.normalized() * beginning_maxDistance);
}

void AI_Bomb_Roboto::ai_before_walk() {
    // Stored before the first hop, since the landing point is measured from the start. _walking is
    // not cleared afterwards, so the marker also keeps its place during the final warning.
    beginning_position = get_global_position();
    beginning_maxDistance = distanceMax;
    _walking = true;
    if (eng::AnimationPlayer* anim = _anim.get()) anim->play("warning");
}

void AI_Bomb_Roboto::ai_when_jump() {
    Graphic_Bomb* graphic = _graphic.get();
    if (graphic) graphic->jump();
    if (eng::SoundEmitter3D* sound = sfx_jump.get()) sound->post_event();
    // Needs the graphic as the place to appear at, and is parented to the gameplay root rather
    // than to the bomb.
    if (vfx_jump_poolable && graphic)
        spawn(vfx_jump_poolable,
              {.at = graphic, .ignore_rotation = true, .parent = enemy_places::gameplay_root()});
}

void AI_Bomb_Roboto::ai_after_jump() {
    eng::start(land_and_prepare());
}

// Plays the landing, then the crouch, and only then allows the next hop. The graphic is fetched
// anew for the second step because it may have gone during the first; without a graphic, the
// permission comes at once.
eng::Coro<> AI_Bomb_Roboto::land_and_prepare() {
    if (Graphic_Bomb* graphic = _graphic.get()) {
        co_await graphic->land();
        if (!is_valid()) co_return;
    }
    if (Graphic_Bomb* graphic = _graphic.get()) {
        co_await graphic->pre_jump();
        if (!is_valid()) co_return;
    }
    set_ready_to_do_another_tween();
}

void AI_Bomb_Roboto::ai_after_walk() {
    eng::start(warn_and_attack());
}

eng::Coro<> AI_Bomb_Roboto::warn_and_attack() {
    // Read once, so that a change of time_to_explode during the warning cannot shift its later
    // steps.
    const double warning = time_to_explode;
    if (Graphic_Bomb* graphic = _graphic.get()) graphic->idle();
    co_await eng::seconds(WARNING_MARK * warning);
    if (!is_valid()) co_return;
    if (eng::AccessibilityHighContrastObject* contrast = _contrast.get()) contrast->change_group("danger");
    if (Attack_Preview* marker = _marker.get()) marker->warn(float(MARKER_SHARE * warning));
    co_await eng::seconds((1.0 - WARNING_MARK) * warning);
    if (!is_valid()) co_return;
    // The attack takes the bomb's place, so it is created while the bomb still has one. Without an
    // attack scene the bomb just goes.
    if (attack_scene) InstantiateUtils::InstantiateInSamePlace3D(attack_scene, this);
    queue_free();
}

void AI_Bomb_Roboto::on_dead() {
    eng::start(explode_later());
}

eng::Coro<> AI_Bomb_Roboto::explode_later() {
    co_await eng::frames(FRAMES_BEFORE_EXPLODING);
    // The final warning or leaving the screen may have ended the bomb during these frames. It must
    // then not explode as well.
    if (is_queued_for_deletion()) co_return;
    if (explosion_vfx) InstantiateUtils::InstantiateInSamePlace3D(explosion_vfx, this);
    queue_free();
}

void AI_Bomb_Roboto::on_screen_exited() {
    _in_screen = false;
    queue_free();
}

// Registers the builder under the scene path during static initialisation, before any load of that
// path at run time.
const eng::SceneRegistration registration{AI_Bomb_Roboto::SCENE_PATH, build_scene};
