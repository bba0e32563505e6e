/*
 * Builds the node trees that playable test levels are made of and sends them scripted touches.
 * make_boss_pack extends make_game_pack, and both return a detached tree that the caller owns and
 * still has to add to a scene; the raw pointers handed out elsewhere stay owned by their parent
 * nodes. screen_of and finger_down look up the current rig and player at each call and give a
 * neutral answer when there is none. ScriptedFinger turns world points into screen points through
 * screen_of before it passes events to the input layer.
 */
#include "game/tests/test_scene_level.h"

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/render/box_mesh.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/standard_material_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/resource_loader.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/elements/ui/menus/game_over_menu/game_over_menu.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/game/game.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/tests/test_scene_rig.h"

namespace test_scenes {

// The weak handle is empty before the first call and again once the node has been destroyed, so
// both cases lead to a new node. A node that is alive but out of the tree is replaced too, and the
// handle then forgets it without freeing it.
eng::Node3D* elements_node(eng::Node3D& scene, eng::Weak<eng::Node3D>& elements) {
    if (eng::Node3D* node = elements.get(); node && node->is_inside_tree()) return node;
    auto* made = scene.add_new<eng::Node3D>("elements");
    elements = made;
    return made;
}

eng::Vector2 screen_of(eng::Vector3 world) {
    const LevelCameraController* rig = LevelCameraController::instance.get();
    return rig ? rig->world_to_viewport_position(world) : eng::Vector2();
}

std::unique_ptr<eng::Node3D> make_game_pack(eng::Vector3 eye) {
    auto pack = std::make_unique<eng::Node3D>();
    pack->set_name("GamePack");
    add_camera_rig(*pack, eye);
    pack->add_child(eng::load<eng::PackedScene>(Player::SCENE_PATH)->instantiate());
    pack->add_new<ScoreManager>();
    auto* game = pack->add_new<Game>();
    // The menu scenes are set while the pack is still outside any tree, so the Game has them
    // before it enters one.
    game->_level_clear_scene = eng::load<eng::PackedScene>(GameOverMenu::LEVEL_CLEAR_SCENE_PATH);
    game->_game_over_scene = eng::load<eng::PackedScene>(GameOverMenu::GAME_OVER_SCENE_PATH);
    return pack;
}

// Searches by type because make_game_pack adds the Game without giving it a name.
Game* game_of(eng::Node3D& pack) {
    return pack.find_child_of_type<Game>(false);
}

DamageArea* add_hurt_box(eng::Node3D& root, eng::Vector3 at, eng::Vector3 size) {
    auto* hurt = root.add_new<DamageArea>("HurtBox");
    hurt->set_position(at);
    hurt->amountDamage = 1.0f;
    hurt->scores = false;
    // The collision box and the visible mesh get the same size, so the red box shows just where a
    // finger is hurt; change them together.
    hurt->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(size));
    auto mesh = std::make_shared<eng::BoxMesh>();
    mesh->set_size(size);
    auto material =
        std::make_shared<eng::StandardMaterial3D>(KV7Colors::blend_transparency(KV7Colors::RED, 0.5f));
    material->set_transparency(eng::Material::Transparency::Alpha);
    hurt->add_new<eng::MeshInstance3D>("Mesh", mesh)->set_material_override(material);
    return hurt;
}

// The result is typed as Node, so a caller that wants game_of, which takes a Node3D, has to cast
// it back.
std::unique_ptr<eng::Node> make_boss_pack(eng::Vector3 eye) {
    std::unique_ptr<eng::Node3D> pack = make_game_pack(eye);
    pack->add_new<LevelStageController>("Stage");
    pack->add_new<LevelObjectsController>("Objects");
    pack->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    return pack;
}

LevelEnvironment* add_arena_environment(eng::Node& level, eng::Color sky, float sun_angle,
                                        const std::vector<ArenaLook>& looks) {
    // Both the length of each look's animation and the time of its single key.
    constexpr double LOOK_SECONDS = 1.5;
    auto* environment = level.add_new<LevelEnvironment>("LevelEnvironment");
    auto* sun = environment->add_new<eng::DirectionalLight3D>("Sun");
    sun->set_rotation(eng::Vector3(sun_angle, 0.6f, 0.0f));
    auto* world = environment->add_new<eng::WorldEnvironment>();
    auto look = std::make_shared<eng::Environment>();
    look->set_background_mode(eng::Environment::BackgroundMode::Color);
    look->set_background_color(sky);
    look->set_ambient_light_color(sky);
    look->set_ambient_light_energy(0.45f);
    world->set_environment(look);
    auto* player = environment->add_new<eng::AnimationPlayer>("Looks");
    for (const ArenaLook& arena_look : looks) {
        auto animation = std::make_shared<eng::Animation>(LOOK_SECONDS);
        // The track finds the light by the node name "Sun" given above, so the two must stay the
        // same. Its only key sits at the very end: a look with sun_angle -0.8 stores just -0.8 at
        // 1.5 s and no starting angle. Only the x rotation is animated; the 0.6 about y is not
        // part of any look.
        animation->add_value_track("Sun", eng::prop::rotation_x)
            .insert_key(LOOK_SECONDS, arena_look.sun_angle);
        player->add_animation(arena_look.name, animation);
    }
    environment->_light = sun;
    environment->_environment = world;
    environment->_animation = player;
    return environment;
}

bool finger_down(int index) {
    const Player* player = Player::instance.get();
    // The result is a place in the player's touch list, not a finger number, so 0 is a hit: finger
    // 3 may well sit at place 0. Only a negative place means the finger is up.
    return player && player->find_index_in_current_touches(index) >= 0;
}

// Stores the point even when the finger lifts, because `at` is where the next drag_to measures
// from.
void ScriptedFinger::touch(bool now_down, eng::Vector3 where) {
    down = now_down;
    at = where;
    eng::Input::parse_input_event(eng::InputEventScreenTouch(index, screen_of(where), now_down));
}

void ScriptedFinger::drag_to(eng::Vector3 where) {
    // Must be read before `at` is overwritten, or the movement would come out as zero. Both points
    // go through the rig as it stands now, so camera motion since the last event does not count as
    // finger motion. If `at` projects to (100, 200) and `where` to (130, 180), the event carries
    // the movement (30, -20). `down` is not consulted here.
    const eng::Vector2 from = screen_of(at);
    const eng::Vector2 to = screen_of(where);
    at = where;
    eng::Input::parse_input_event(eng::InputEventScreenDrag(index, to, to - from));
}

}  // namespace test_scenes
