/*
 * Runs the lab's looping animations in three groups and builds the lab they move. One group starts
 * when the node becomes ready and runs on, while the other two take turns: do_before and do_after
 * each start one group and reset the other. Both of these drive the scale of the same tubes, so
 * the reset is what keeps them from pulling against each other. The builder at the end fills the
 * player and name lists in step, because the two are matched by position.
 */
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo_scenery.h"

#include <algorithm>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/math/math_funcs.h"
#include "engine/render/cylinder_mesh.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/scene_registration.h"
#include "game/elements/colors/kv7_colors.h"

// Pairs players and names by index and stops at the shorter list, so an extra entry on either side
// is ignored. A player that no longer exists is skipped without shifting the names of those after
// it.
void Boss_Final_Ivo_Scenery::play(const Players& players, const Names& anims) {
    const std::size_t count = std::min(players.size(), anims.size());
    for (std::size_t i = 0; i < count; ++i)
        if (eng::AnimationPlayer* player = players[i].get()) player->play(anims[i]);
}

// Plays "RESET" instead of halting, because a halted player would leave its tube stretched at
// whatever scale it had reached. Each player therefore needs an animation of that name.
void Boss_Final_Ivo_Scenery::stop(const Players& players) {
    for (const eng::Weak<eng::AnimationPlayer>& weak : players)
        if (eng::AnimationPlayer* player = weak.get()) player->play("RESET");
}

void Boss_Final_Ivo_Scenery::_ready() {
    play(anim_during, animation_during);
    do_before();
}

void Boss_Final_Ivo_Scenery::do_before() {
    play(anim_before, animation_before);
    stop(anim_after);
}

void Boss_Final_Ivo_Scenery::do_after() {
    play(anim_after, animation_after);
    stop(anim_before);
}

// The first player speaks for the group, since the setter gives them all the same scale. With an
// empty list or a first player that is gone, the answer is the normal speed, 1.0.
double Boss_Final_Ivo_Scenery::get_before_animation_speed_scale() const {
    const eng::AnimationPlayer* first = anim_before.empty() ? nullptr : anim_before.front().get();
    return first ? first->get_speed_scale() : 1.0;
}

void Boss_Final_Ivo_Scenery::set_before_animation_speed_scale(double scale) {
    for (const eng::Weak<eng::AnimationPlayer>& weak : anim_before)
        if (eng::AnimationPlayer* player = weak.get()) player->set_speed_scale(scale);
}

namespace {

constexpr float TUBE_X = 6.5f;
constexpr float TUBE_HEIGHT = 3.0f;
constexpr float WHEEL_Z = -4.0f;

// Stretches along y and back. The first and last keys are equal, so the loop has no jump: "glow"
// goes from 1.0 to 1.05 at 1.5 s and is back at 1.0 at 3 s.
std::shared_ptr<eng::Animation> swell(std::string path, double length, float from, float to) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(true);
    animation->add_value_track(std::move(path), eng::prop::scale)
        .insert_key(0.0, eng::Vector3(1.0f, from, 1.0f))
        .insert_key(length / 2.0, eng::Vector3(1.0f, to, 1.0f))
        .insert_key(length, eng::Vector3(1.0f, from, 1.0f));
    return animation;
}

// The last key is a full turn, which looks the same as none, so the loop runs on without a visible
// seam.
std::shared_ptr<eng::Animation> turn(std::string path, double length) {
    auto animation = std::make_shared<eng::Animation>(length);
    animation->set_loop(true);
    animation->add_value_track(std::move(path), eng::prop::rotation)
        .insert_key(0.0, eng::Vector3())
        .insert_key(length, eng::Vector3(0.0f, 0.0f, 2.0f * eng::PI));
    return animation;
}

// One key at time 0 in an animation of no length: playing it snaps the scale back to 1 and ends at
// once.
std::shared_ptr<eng::Animation> reset(std::string path) {
    auto animation = std::make_shared<eng::Animation>(0.0);
    animation->add_value_track(std::move(path), eng::prop::scale).insert_key(0.0, eng::Vector3(1, 1, 1));
    return animation;
}

eng::AnimationPlayer* add_player(Boss_Final_Ivo_Scenery& lab, const char* name, const char* anim,
                                 std::shared_ptr<eng::Animation> animation, const std::string& path) {
    auto* player = lab.add_new<eng::AnimationPlayer>(name);
    // Track paths are resolved from the player's root node. Pointing it at the parent lets a path
    // such as "TubeLeft" name a child of the lab.
    player->set_root_node("..");
    player->add_animation(anim, std::move(animation));
    player->add_animation("RESET", reset(path));
    return player;
}

std::unique_ptr<eng::Node> build_scene() {
    auto lab = std::make_unique<Boss_Final_Ivo_Scenery>();
    lab->set_name("Boss_Final_Ivo_Scenery");
    auto tube_mesh = std::make_shared<eng::CylinderMesh>();
    tube_mesh->set_height(TUBE_HEIGHT);
    auto glass = std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREENISH_BLUE);
    for (const float x : {-TUBE_X, TUBE_X}) {
        auto* tube = lab->add_new<eng::MeshInstance3D>(x < 0 ? "TubeLeft" : "TubeRight", tube_mesh);
        tube->set_material_override(glass);
        // The cylinder is centred on its node, so half its height, 1.5, stands it on the ground.
        tube->set_position(eng::Vector3(x, TUBE_HEIGHT / 2.0f, 0.0f));
    }
    auto wheel_mesh = std::make_shared<eng::CylinderMesh>();
    wheel_mesh->set_height(0.3f);
    auto* wheel = lab->add_new<eng::MeshInstance3D>("Wheel", wheel_mesh);
    wheel->set_material_override(std::make_shared<eng::StandardMaterial3D>(KV7Colors::GREY_DARK));
    wheel->set_position(eng::Vector3(0.0f, 2.0f, WHEEL_Z));
    wheel->set_rotation(eng::Vector3(eng::PI / 2.0f, 0.0f, 0.0f));
    // Every tube gets a calm and a fast player of its own. Push a player and its animation name
    // together, or the later pairs no longer match.
    for (const char* tube : {"TubeLeft", "TubeRight"}) {
        const std::string name = std::string("Before") + tube;
        lab->anim_before.push_back(
            add_player(*lab, name.c_str(), "glow", swell(tube, 3.0, 1.0f, 1.05f), tube));
        lab->animation_before.push_back("glow");
        const std::string after = std::string("After") + tube;
        lab->anim_after.push_back(
            add_player(*lab, after.c_str(), "throb", swell(tube, 0.6, 0.9f, 1.2f), tube));
        lab->animation_after.push_back("throb");
    }
    lab->anim_during.push_back(add_player(*lab, "DuringWheel", "turn", turn("Wheel", 4.0), "Wheel"));
    lab->animation_during.push_back("turn");
    return lab;
}

const eng::SceneRegistration registration{Boss_Final_Ivo_Scenery::SCENE_PATH, build_scene};

}  // namespace
