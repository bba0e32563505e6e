/*
 * Builds the dog's model from boxes and balls, registers it as a scene, and gives the fight simple
 * calls to drive it. The pose setters only write flags on the animation tree, which eases the head
 * and jaw toward the matching pose in its own frame step. The glow goes straight to the coat's
 * material, the nose jitters by itself, and the thrown ball is moved by a tween that a coroutine
 * waits for. The rest positions of ball and nose are read once when the node is ready, and later
 * moves are measured from them or return to them.
 */
#include "game/elements/enemy/bosses/cachorro/graphic_boss_cachorro.h"

#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/str.h"
#include "engine/coro/await_signal.h"
#include "engine/render/box_mesh.h"
#include "engine/render/camera_3d.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/sphere_mesh.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_vevivu_sidekick.h"
#include "game/elements/enemy/bosses/cachorro/mesh/boss_cachorro_animation_tree.h"
#include "game/modules/text_flow/quick_dialogue.h"

namespace {

constexpr float EMISSION_ENERGY = 9.0f;
constexpr int SNIFF_EVERY = 3;
constexpr float SNIFF = 0.01f;
constexpr double BALL_SECONDS = 0.5;

}  // namespace

void Graphic_Boss_Cachorro::_connect_scene() {
    if (eng::AnimationPlayer* player = animation.get())
        player->animation_finished.connect(this, &Graphic_Boss_Cachorro::on_animation_finished);
}

void Graphic_Boss_Cachorro::_ready() {
    if (eng::Node3D* ball = shot.get()) {
        // The place set by the scene is kept before the first throw, since shoot_ball_to_player
        // puts the ball back there. The ball stays hidden between throws.
        _shot_rest = ball->get_position();
        ball->hide();
    }
    if (const eng::Node3D* n = nose.get()) _nose_rest = n->get_position();
}

void Graphic_Boss_Cachorro::_process(double) {
    // The nose moves on frames 3, 6, 9 and so on. Each new place is the rest position plus at most
    // 0.01 per axis, not the last place plus a step, so the nose never wanders off the muzzle.
    if (++_frame % SNIFF_EVERY != 0) return;
    if (eng::Node3D* n = nose.get())
        n->set_position(_nose_rest + eng::Vector3(eng::randf_range(-SNIFF, SNIFF),
                                                  eng::randf_range(-SNIFF, SNIFF),
                                                  eng::randf_range(-SNIFF, SNIFF)));
}

void Graphic_Boss_Cachorro::on_animation_finished(const std::string& name) {
    // Connected to the player's finished signal, so the name logged is that of the animation that
    // has just ended.
    eng::print_line(eng::str("CACHORRO current animation changed ", name));
}

void Graphic_Boss_Cachorro::set_emission(float val01) {
    // A value of 0.5 gives an energy of 4.5. The value is not clamped here, so keeping it within 0
    // to 1 is up to the caller.
    if (emission_material) emission_material->set_emission_energy(val01 * EMISSION_ENERGY);
}

void Graphic_Boss_Cachorro::set_attack_anim(bool on) {
    if (BossCachorroAnimationTree* t = tree.get()) t->attack = on;
}

void Graphic_Boss_Cachorro::set_suck_anim(bool on) {
    if (BossCachorroAnimationTree* t = tree.get()) t->suck = on;
}

void Graphic_Boss_Cachorro::set_eat_anim(bool on) {
    if (BossCachorroAnimationTree* t = tree.get()) t->eat = on;
}

void Graphic_Boss_Cachorro::set_dead_anim(bool on) {
    if (BossCachorroAnimationTree* t = tree.get()) t->dead = on;
}

void Graphic_Boss_Cachorro::set_really_dead_anim(bool on) {
    if (BossCachorroAnimationTree* t = tree.get()) t->really_dead = on;
}

void Graphic_Boss_Cachorro::back_to_idle() {
    // The two death flags are left alone, so going back to idle does not raise a dead dog.
    set_attack_anim(false);
    set_suck_anim(false);
    set_eat_anim(false);
}

eng::Coro<> Graphic_Boss_Cachorro::shoot_ball_to_player(eng::Camera3D* camera_node) {
    eng::Node3D* ball = shot.get();
    // This early end sends no `shot_there`, so a caller that waits for the signal needs both the
    // ball and the camera.
    if (!ball || !camera_node) co_return;
    ball->show();
    // The camera is read once, at the throw: if it moves during the flight, the ball still goes to
    // the old spot. Column 2 of the basis is the camera's backward axis, so subtracting it gives
    // the point one unit in front of the lens.
    const eng::Transform3D eye = camera_node->get_global_transform();
    auto flight = create_tween();
    flight
        ->tween_property(ball, eng::prop::global_position, eye.origin - eye.basis.get_column(2), BALL_SECONDS)
        .set_ease(eng::Ease::Out)
        .set_trans(eng::Trans::Sine);
    co_await flight->finished;
    shot_there.emit();
    // The weak pointer is asked again because the ball may have been freed during the flight or by
    // a listener of the signal. The tween moved it in global space, while the rest position is
    // local to the dog.
    if (eng::Node3D* b = shot.get()) {
        b->hide();
        b->set_position(_shot_rest);
    }
}

void Graphic_Boss_Cachorro::start_dialogue(QuickDialogue* to_play) {
    const Boss_Cachorro_Vevivu_Sidekick* vevivu = sidekick.get();
    if (!vevivu || !vevivu->is_visible_in_tree()) return;
    const std::string id = to_play ? to_play->dialogue_id : std::string("<<nothing>>");
    eng::print_line(eng::str("CACHORRO trying to talk '", id, "' [", get_tree()->get_physics_frames(), "]"));
    // The others are stopped before the new one starts, so two of her lines don't overlap: asking
    // for Hurt stops Idle and End. A null `to_play` matches none of them and so silences the
    // three.
    for (const eng::Weak<QuickDialogue>& weak : {dialogue_idle, dialogue_hurt, dialogue_end})
        if (QuickDialogue* d = weak.get(); d && d != to_play) d->stop_dialogue();
    if (to_play && !to_play->is_talking()) to_play->start_dialogue();
}

// ---------------------------------------------------------------- the scene

namespace {

// The dog sits with its mouth at the model's origin plane, its body behind (−z), about 7 units tall.
const eng::Color FUR(0.55f, 0.36f, 0.22f);
const eng::Color SNOUT(0.85f, 0.72f, 0.55f);
const eng::Color DARK(0.12f, 0.1f, 0.1f);
const eng::Color BALL(0.9f, 0.2f, 0.3f);
constexpr float GLOW_ENERGY_AT_REST = 0.0f;

eng::MeshInstance3D* add_box(eng::Node3D& parent, const char* name, eng::Vector3 size, eng::Vector3 at,
                             const std::shared_ptr<eng::Material>& material) {
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto* box = parent.add_new<eng::MeshInstance3D>(name, mesh);
    box->set_material_override(material);
    box->set_position(at);
    return box;
}

eng::MeshInstance3D* add_ball(eng::Node3D& parent, const char* name, float radius, eng::Vector3 at,
                              const std::shared_ptr<eng::Material>& material) {
    auto mesh = std::make_shared<eng::SphereMesh>();
    mesh->set_radius(radius);
    // The height has to be twice the radius, or the mesh would be an ellipsoid instead of a ball.
    mesh->set_height(radius * 2.0f);
    auto* ball = parent.add_new<eng::MeshInstance3D>(name, mesh);
    ball->set_material_override(material);
    ball->set_position(at);
    return ball;
}

QuickDialogue* add_dialogue(eng::Node3D& parent, const char* name, const char* key) {
    auto* dialogue = parent.add_new<QuickDialogue>(name);
    dialogue->dialogue_id = key;
    dialogue->needs_call = true;
    dialogue->voice = SpeakerVoice::Vevivu;
    return dialogue;
}

std::shared_ptr<eng::Animation> still(double length) {
    auto animation = std::make_shared<eng::Animation>(length);
    // Both keys hold the head's roll at zero, so this "idle" shows no motion. It touches only the
    // rotation and leaves the head's position to the animation tree, which writes it each frame.
    animation->add_value_track("head", eng::prop::rotation_z).insert_key(0.0, 0.0f).insert_key(length, 0.0f);
    return animation;
}

std::unique_ptr<eng::Node> build_scene() {
    auto dog = std::make_unique<Graphic_Boss_Cachorro>();
    dog->set_name("boss_cachorro");
    auto coat = std::make_shared<eng::StandardMaterial3D>(FUR);
    coat->set_emission_enabled(true);
    coat->set_emission(eng::Color(1.0f, 0.35f, 0.2f));
    coat->set_emission_energy(GLOW_ENERGY_AT_REST);
    // Body and skull share this one material, so a single set_emission call makes both glow. The
    // snout and dark parts have their own materials and stay unlit.
    dog->emission_material = coat;
    const auto snout = std::make_shared<eng::StandardMaterial3D>(SNOUT);
    const auto dark = std::make_shared<eng::StandardMaterial3D>(DARK);
    // Positions are box centres: a body 4.5 tall at height 2.25 stands on the ground and reaches
    // from z -5.75 to -1.25.
    add_box(*dog, "body", eng::Vector3(7.0f, 4.5f, 4.5f), eng::Vector3(0.0f, 2.25f, -3.5f), coat);
    add_box(*dog, "paw_left", eng::Vector3(1.4f, 0.8f, 2.4f), eng::Vector3(-2.2f, 0.4f, -0.9f), snout);
    add_box(*dog, "paw_right", eng::Vector3(1.4f, 0.8f, 2.4f), eng::Vector3(2.2f, 0.4f, -0.9f), snout);
    auto* head = dog->add_new<eng::Node3D>("head");
    // Skull, ears, muzzle, nose, jaw, eyes and Vevivu hang on this node, so their positions are
    // relative to it and they follow when the head lowers or slumps. The jaw's own drop is added
    // on top.
    head->set_position(eng::Vector3(0.0f, 5.2f, -1.6f));
    add_ball(*head, "skull", 2.0f, eng::Vector3(), coat);
    add_box(*head, "ear_left", eng::Vector3(0.8f, 1.8f, 0.5f), eng::Vector3(-1.9f, 0.6f, 0.0f), dark);
    add_box(*head, "ear_right", eng::Vector3(0.8f, 1.8f, 0.5f), eng::Vector3(1.9f, 0.6f, 0.0f), dark);
    add_box(*head, "muzzle", eng::Vector3(2.0f, 1.0f, 1.6f), eng::Vector3(0.0f, -0.5f, 1.8f), snout);
    dog->nose = add_ball(*head, "nose", 0.4f, eng::Vector3(0.0f, -0.1f, 2.7f), dark);
    auto* jaw = add_box(*head, "jaw", eng::Vector3(1.8f, 0.4f, 1.4f), eng::Vector3(0.0f, -1.2f, 1.7f), snout);
    for (const float side : {-0.8f, 0.8f})
        add_ball(*head, side < 0.0f ? "eye_left" : "eye_right", 0.28f, eng::Vector3(side, 0.6f, 1.75f), dark);
    auto* vevivu = head->add_child(eng::load<eng::PackedScene>(Boss_Cachorro_Vevivu_Sidekick::SCENE_PATH)
                                       ->instantiate_as<Boss_Cachorro_Vevivu_Sidekick>());
    vevivu->set_position(eng::Vector3(0.0f, 1.9f, 0.0f));
    dog->sidekick = vevivu;
    auto* talk_at = vevivu->add_new<eng::Node3D>("Dialogue Position");
    talk_at->set_position(eng::Vector3(0.0f, 1.8f, 0.0f));
    dog->dialogue_idle = add_dialogue(*talk_at, "Idle", "dial_lvl4_mini_boss_idle");
    dog->dialogue_hurt = add_dialogue(*talk_at, "Hurt", "dial_lvl4_mini_boss_hurt");
    dog->dialogue_end = add_dialogue(*talk_at, "End", "dial_lvl4_mini_boss_end");
    // The ball belongs to the dog and not to the head, so the poses don't shift its rest position.
    dog->shot = add_ball(*dog, "Ball", 0.7f, eng::Vector3(0.0f, 3.6f, 0.6f),
                         std::make_shared<eng::StandardMaterial3D>(BALL));
    auto* player = dog->add_new<eng::AnimationPlayer>("AnimationPlayer");
    player->add_animation("idle", still(1.0));
    dog->animation = player;
    auto* tree = dog->add_new<BossCachorroAnimationTree>("AnimationTree");
    // Head and jaw are handed over while the scene is still being built, because the tree reads
    // their rest positions when it becomes ready.
    tree->head = head;
    tree->jaw = jaw;
    dog->tree = tree;
    auto* box = dog->add_new<eng::VisibleOnScreenNotifier3D>("explosion_aabb");
    // A corner and a size, not two corners: the box spans x -3.5 to 3.5, y 0 to 7.5 and z -5.8 to
    // 0.2.
    box->set_aabb(eng::AABB(eng::Vector3(-3.5f, 0.0f, -5.8f), eng::Vector3(7.0f, 7.5f, 6.0f)));
    return dog;
}

const eng::SceneRegistration registration{Graphic_Boss_Cachorro::SCENE_PATH, build_scene};

}  // namespace
