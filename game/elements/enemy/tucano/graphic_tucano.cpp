/*
 * Builds and registers the toucan's model, flaps its wings and turns its head. In each frame
 * `_process` gets a wanted angle from `target_angle`, moves `_head_angle` toward it at a limited
 * rate and gives the same turn to the "Rotater" node and the head bone. Flapping is one looping
 * animation started in `_ready`; only its speed scale changes later, through the setter or the
 * tween that `_enter_tree` starts. Parts are found by path, so the names in `build_scene` and the
 * path constants must change together.
 */
#include "game/elements/enemy/tucano/graphic_tucano.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/math/basis.h"
#include "engine/math/math_funcs.h"
#include "engine/math/quaternion.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/enemy_model.h"
#include "game/elements/player/player.h"

namespace {

constexpr const char* ROTATER = "rig_tucano/Skeleton3D/robo/Rotater";
constexpr const char* SKELETON = "rig_tucano/Skeleton3D";
// Index of "head" in the order `build_scene` adds the bones: root 0, body 1, neck 2, head 3. A
// bone inserted before it shifts this number.
constexpr int HEAD_BONE = 3;
constexpr double FLAP_SECONDS = 0.3;
constexpr double SPEED_FADE = 1.1;  // the entering flap slows from twice its speed to rest

std::shared_ptr<eng::Animation> flap() {
    auto animation = std::make_shared<eng::Animation>(FLAP_SECONDS);
    animation->set_loop(true);
    // Opposite signs mirror the wings: "WingL" goes from 0.6 to −0.5 at 0.15 s while "WingR" goes
    // from −0.6 to 0.5. The first and last keys are equal, so the loop has no jump.
    for (const auto& [wing, sign] : {std::pair{"rig_tucano/Skeleton3D/robo/WingL", 1.0f},
                                     std::pair{"rig_tucano/Skeleton3D/robo/WingR", -1.0f}})
        animation->add_value_track(wing, eng::prop::rotation_z)
            .insert_key(0, sign * 0.6f)
            .insert_key(FLAP_SECONDS / 2, -sign * 0.5f)
            .insert_key(FLAP_SECONDS, sign * 0.6f);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto toucan = std::make_unique<Graphic_Tucano>();
    // `AI_Tucano_Challenge::_process` finds the model by this name to set its flapping speed.
    toucan->set_name("roboto_tucano_graphic");
    auto* rig = toucan->add_new<eng::Node3D>("rig_tucano");
    auto* skeleton = rig->add_new<eng::Skeleton3D>("Skeleton3D");
    for (const char* bone : {"root", "body", "neck", "head"}) skeleton->add_bone(bone);
    auto* robo = skeleton->add_new<eng::Node3D>("robo");
    enemy_model::add_ball(robo, "Body", eng::Vector3(0.9f, 0.8f, 1.4f), eng::Vector3(), KV7Colors::BLACK);
    for (const auto& [name, side] : {std::pair{"WingL", -1.0f}, std::pair{"WingR", 1.0f}}) {
        auto* wing = robo->add_new<eng::Node3D>(name);
        // The wing's node is the shoulder. The feathers are 1.1 wide and centred 0.55 outward, so
        // their inner edge lies on the pivot and rotating the node swings them like a hinge.
        wing->set_position(eng::Vector3(side * 0.4f, 0.15f, 0));
        enemy_model::add_box(wing, "Feathers", eng::Vector3(1.1f, 0.08f, 0.6f),
                             eng::Vector3(side * 0.55f, 0, 0), KV7Colors::GREY);
    }
    auto* rotater = robo->add_new<eng::Node3D>("Rotater");
    rotater->set_position(eng::Vector3(0, 0.35f, 0.55f));
    enemy_model::add_ball(rotater, "Head", eng::Vector3(0.55f, 0.55f, 0.55f), eng::Vector3(),
                          KV7Colors::BLACK);
    enemy_model::add_ball(rotater, "Beak", eng::Vector3(0.3f, 0.3f, 0.9f), eng::Vector3(0, -0.05f, 0.5f),
                          eng::Color(1.0f, 0.6f, 0.1f));
    auto* anim = toucan->add_new<eng::AnimationPlayer>("AnimationPlayer");
    anim->add_animation("fly", flap());
    return toucan;
}

}  // namespace

void Graphic_Tucano::set_speed_scale(double value) {
    if (auto* anim = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        anim->set_speed_scale(value);
}

double Graphic_Tucano::get_speed_scale() const {
    const auto* anim = dynamic_cast<const eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    return anim ? anim->get_speed_scale() : 0.0;
}

void Graphic_Tucano::_ready() {
    if (auto* anim = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer")))
        anim->play("fly");
}

void Graphic_Tucano::_enter_tree() {
    QOR3D::_enter_tree();
    auto* anim = dynamic_cast<eng::AnimationPlayer*>(get_node_or_null("AnimationPlayer"));
    if (!tween_speed_scale || !anim) return;
    anim->set_speed_scale(2.0);
    // The node can enter the tree again while an earlier fade runs; two tweens would then write
    // the same speed scale.
    if (_speed_tween) _speed_tween->kill();
    _speed_tween = create_tween();
    // The fade starts from the 2.0 just set. Easing in quadratically, it falls slowly at first:
    // halfway through, the scale is still 2 − 2 × 0.25 = 1.5.
    _speed_tween->tween_property(anim, eng::prop::anim::speed_scale, 0.0, SPEED_FADE)
        .set_ease(eng::Ease::In)
        .set_trans(eng::Trans::Quad);
}

// Returns the wanted angle in radians. While a finger is held, it is the signed angle about the up
// axis from the model's +Z axis to the closest finger, and the search countdown stands still.
// Otherwise it is one of the two search angles.
float Graphic_Tucano::target_angle(double delta) {
    auto* rotater = dynamic_cast<eng::Node3D*>(get_node_or_null(ROTATER));
    const Player* player = Player::instance.get();
    if (player && player->is_holding() && rotater) {
        const eng::Vector3 from = rotater->get_global_position();
        const eng::Vector3 to = Player::get_closest_position(from) - from;
        return get_global_basis().get_column(2).signed_angle_to(to, eng::Vector3::UP);
    }
    _search_countdown -= delta;
    // A long frame may span several changes of side: from 0, a delta of 1 s leaves −1, then −0.55,
    // −0.1 and 0.35, which is three flips. `search_change_time` must be above 0 or the loop never
    // ends.
    while (_search_countdown < 0.0) {
        _search_countdown += search_change_time;
        _search_right = !_search_right;
    }
    return eng::deg_to_rad(_search_right ? angle_search : -angle_search);
}

void Graphic_Tucano::_process(double delta) {
    const float target = target_angle(delta);
    // At 360 degrees per second a frame of 1/60 s allows 6 degrees, so a full search swing of 30
    // degrees takes about five frames.
    _head_angle = eng::move_toward(_head_angle, target, eng::deg_to_rad(angle_velocity) * float(delta));
    const eng::Basis turn(eng::Vector3::UP, -_head_angle);
    if (auto* rotater = dynamic_cast<eng::Node3D*>(get_node_or_null(ROTATER))) rotater->set_basis(turn);
    if (auto* skeleton = dynamic_cast<eng::Skeleton3D*>(get_node_or_null(SKELETON)))
        skeleton->set_bone_pose_rotation(HEAD_BONE, turn.get_rotation_quaternion());
}

namespace {
const eng::SceneRegistration registration{Graphic_Tucano::SCENE_PATH, build_scene};
}  // namespace
