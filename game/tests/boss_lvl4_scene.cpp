#include "game/tests/boss_lvl4_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/coro/await_frame.h"
#include "engine/io/os.h"
#include "engine/math/math_funcs.h"
#include "engine/physics/area_3d.h"
#include "engine/physics/character_body_3d.h"
#include "engine/render/display_server.h"
#include "engine/render/mesh_instance_3d.h"
#include "engine/render/plane_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_disco.h"
#include "game/elements/enemy/bosses/hand/ai_boss_evil_hand.h"
#include "game/elements/levels/lvl_4/ai_boss_cachorro.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_dog.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_hand.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_set.h"
#include "game/systems/state_machine/simple_state_machine.h"
#include "game/tests/player_shots_scene.h"
#include "game/tests/test_scene_level.h"

namespace {

const eng::Vector3 EYE(0.0f, 14.0f, 9.0f);
const eng::Color SKY(0.5f, 0.55f, 0.75f);
const eng::Color ROAD(0.42f, 0.4f, 0.38f);
constexpr float OUTSIDE_SUN = -1.0f;
constexpr float INSIDE_SUN = -0.5f;
constexpr float MID_BOSS_SUN = -0.3f;
constexpr int HOLD_BLUE = 0;
constexpr int TAP_BLUE = 4;
constexpr int FINGER = 0;
// The scripted finger works the plate's near side, this far from its centre toward the camera, within
// this much to either side; each frame it moves at most this far.
constexpr float FINGER_RADIUS = 2.0f;
constexpr float FINGER_SWEEP = 2.5f;
constexpr float FINGER_STEP = 0.25f;
// An item this close (radians) to the line from the plate's centre to the mouth is left to the suction.
constexpr float ON_LINE = 0.06f;
// An item left in the suction is turned away from the line as if this far (radians) from it.
constexpr float PUSH_OUT = 1.0f;
// The scripted finger holds fire this far in front of the hand (toward the camera), within the road.
constexpr float HAND_AHEAD = 7.0f;
constexpr float HAND_REACH_X = 6.0f;
constexpr float PI = 3.14159265f;

float wrap(float angle) {
    while (angle > PI) angle -= 2.0f * PI;
    while (angle <= -PI) angle += 2.0f * PI;
    return angle;
}

// A bite in the mouth deals its damage only when no other bite is being eaten.
bool is_eating(const Boss_Cachorro& d) {
    const SimpleStateMachine* machine = d.state_machine.get();
    if (!machine) return false;
    const SimpleStateMachine::State* state =
        machine->get_state_entering() ? machine->get_state_entering() : machine->get_state_in_force();
    return state && state->id == "eating";
}

// The signed turn that brings `item` onto the line from the plate's centre to the mouth.
float turn_of(const Boss_Cachorro& d, eng::Vector3 centre, const eng::Node3D& item) {
    const eng::Vector3 mouth = d.get_global_position() - centre;
    const eng::Vector3 at = item.get_global_position() - centre;
    return wrap(std::atan2(mouth.x, mouth.z) - std::atan2(at.x, at.z));
}

// The signed turn that brings the plate item nearest the mouth line onto it; 0 with nothing to turn.
float wanted_turn(const Boss_Cachorro& d, eng::Vector3 centre) {
    const eng::Node3D* items = d.food_parent.get();
    if (!items) return 0.0f;
    float best = 0.0f;
    bool found = false;
    for (eng::Node* child : items->get_children()) {
        const auto* item = dynamic_cast<const eng::Node3D*>(child);
        if (!item || !item->is_visible() || item->get_global_position().y > 1.5f) continue;
        const float turn = turn_of(d, centre, *item);
        if (!found || std::abs(turn) < std::abs(best)) best = turn;
        found = true;
    }
    return best;
}

// A plate item inside the suction that it does not pull: any area that leaves the suction, one of the
// dog's own shots say, lets go of the item it pulls, and an item already inside is not taken again.
const eng::Node3D* item_left_in_suction(const Boss_Cachorro& d) {
    const auto* suction = dynamic_cast<const eng::Area3D*>(d.get_node_or_null("FoodArea"));
    if (!suction) return nullptr;
    for (eng::Area3D* area : suction->get_overlapping_areas())
        if (const eng::Node3D* item = d.plate_item_of(area)) return item;
    return nullptr;
}

// The arena level: the sign, the weapons, and its only sub-level; without a window it plays the dog's
// plate with a scripted finger.
class BossLvl4Arena : public eng::Clones<BossLvl4Arena, Level> {
public:
    std::string info_path;

protected:
    void _ready() override {
        eng::OS::set_feature_override("editor", true);
        cmd_array(
            {cmd_show_level_info(eng::load<LevelInfo>(info_path)), cmd_callable(eng::Callable<void()>([] {
                 PlayerShotsScene::equip(TAP_BLUE);
                 PlayerShotsScene::equip(HOLD_BLUE);
             }))});
        if (!eng::DisplayServer::get().has_window()) eng::start(play_alone());
    }

private:
    Boss_Cachorro* dog() const {
        const auto* stretch = dynamic_cast<const LevelBossCachorro*>(get_current_sub_level());
        return stretch ? stretch->get_dog() : nullptr;
    }

    eng::Coro<> play_alone() {
        do co_await eng::next_frame();
        while (step());
    }

    bool step() {
        if (const auto* arena = dynamic_cast<const LevelBossHand*>(get_current_sub_level()))
            return boss_lvl4_scene::follow_the_hand(arena->get_hand(), _finger);
        return boss_lvl4_scene::feed_the_dog(dog(), _finger);
    }

    test_scenes::ScriptedFinger _finger{FINGER};
};

}  // namespace

bool boss_lvl4_scene::follow_the_hand(const Boss_EvilHand* hand, test_scenes::ScriptedFinger& finger) {
    const Health* health = hand ? hand->health.get() : nullptr;
    const eng::CharacterBody3D* body = hand ? hand->body.get() : nullptr;
    if (!health || !body || !health->is_alive()) {
        if (finger.down) finger.touch(false, finger.at);
        return !(health && !health->is_alive());
    }
    const eng::Vector3 origin = hand->get_global_position();
    const eng::Vector3 at = body->get_global_position();
    const eng::Vector3 wanted(std::clamp(at.x, origin.x - HAND_REACH_X, origin.x + HAND_REACH_X), 0.0f,
                              origin.z + HAND_AHEAD);
    if (!finger.down) {
        finger.touch(true, wanted);
        return true;
    }
    eng::Vector3 step = wanted - finger.at;
    step.x = std::clamp(step.x, -FINGER_STEP, FINGER_STEP);
    step.z = std::clamp(step.z, -FINGER_STEP, FINGER_STEP);
    if (!step.is_zero_approx()) finger.drag_to(finger.at + step);
    return true;
}

bool boss_lvl4_scene::feed_the_dog(Boss_Cachorro* d, test_scenes::ScriptedFinger& finger) {
    const Boss_Cachorro_Disco* plate = d ? d->disco.get() : nullptr;
    const Health* health = d ? d->health.get() : nullptr;
    const bool fighting = plate && health && health->is_alive() && d->follow_camera;
    if (!fighting) {
        if (finger.down) finger.touch(false, finger.at);
        return !(d && health && !health->is_alive());
    }
    const eng::Vector3 centre = plate->get_global_position();
    // While an item is pulled or eaten, the suction and the mouth do the rest; an item left in the suction
    // is turned out of it, and is taken when it comes in again.
    const bool pulled = d->sucked.get() || is_eating(*d);
    const eng::Node3D* left = pulled ? nullptr : item_left_in_suction(*d);
    float turn = 0.0f;
    if (left)
        turn = turn_of(*d, centre, *left) < 0.0f ? PUSH_OUT : -PUSH_OUT;
    else if (!pulled)
        turn = wanted_turn(*d, centre);
    if (std::abs(turn) < ON_LINE) {
        if (finger.down) finger.touch(false, finger.at);
        return true;
    }
    // Moving to the right below the centre turns the plate the positive way.
    const float step = std::clamp(eng::rad_to_deg(turn) / plate->angle_velocity, -FINGER_STEP, FINGER_STEP);
    const eng::Vector3 near_side = centre + eng::Vector3(0.0f, 0.0f, FINGER_RADIUS);
    const bool in_reach =
        std::abs((finger.at + eng::Vector3(step, 0.0f, 0.0f) - near_side).x) <= FINGER_SWEEP;
    if (finger.down && in_reach)
        finger.drag_to(finger.at + eng::Vector3(step, 0.0f, 0.0f));
    else if (finger.down)
        finger.touch(false, finger.at);
    else
        finger.touch(true, near_side - eng::Vector3(step > 0.0f ? FINGER_SWEEP : -FINGER_SWEEP, 0.0f, 0.0f));
    return true;
}

namespace {

std::unique_ptr<eng::Node> build_arena(std::string info_path) {
    auto level = std::make_unique<BossLvl4Arena>();
    level->set_name("lvl_boss_lvl4_arena");
    level->info_path = std::move(info_path);
    level->_game_pack_scene =
        std::make_shared<eng::PackedScene>([] { return test_scenes::make_boss_pack(EYE); });
    test_scenes::add_arena_environment(*level, SKY, OUTSIDE_SUN,
                                       {{"inside", INSIDE_SUN}, {"mid_boss", MID_BOSS_SUN}});
    auto road = std::make_shared<eng::PlaneMesh>();
    road->set_size(eng::Vector2(40.0f, 160.0f));
    auto* ground = level->add_new<eng::MeshInstance3D>("Road", road);
    ground->set_material_override(std::make_shared<eng::StandardMaterial3D>(ROAD));
    ground->set_position(eng::Vector3(0.0f, -0.05f, -50.0f));
    return level;
}

std::shared_ptr<eng::Resource> make_set(std::string info_path, std::string_view stretch) {
    auto set = std::make_shared<LevelSet>();
    set->parent_level = std::make_shared<eng::PackedScene>([info_path] { return build_arena(info_path); });
    set->sub_levels = {eng::load<eng::PackedScene>(stretch)};
    return set;
}

std::shared_ptr<eng::Resource> make_info(const char* id, std::string_view set_path) {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = id;
    info->lvl_resource_path = std::string(set_path);
    return info;
}

const eng::ResourceRegistration dog_set{
    boss_lvl4_scene::DOG_SET_PATH,
    [] { return make_set(std::string(boss_lvl4_scene::DOG_INFO_PATH), LevelBossCachorro::SCENE_PATH); }};
const eng::ResourceRegistration dog_info{
    boss_lvl4_scene::DOG_INFO_PATH, [] { return make_info("lvl_boss_dog", boss_lvl4_scene::DOG_SET_PATH); }};
const eng::ResourceRegistration hand_set{
    boss_lvl4_scene::HAND_SET_PATH,
    [] { return make_set(std::string(boss_lvl4_scene::HAND_INFO_PATH), LevelBossHand::SCENE_PATH); }};
const eng::ResourceRegistration hand_info{
    boss_lvl4_scene::HAND_INFO_PATH,
    [] { return make_info("lvl_boss_hand", boss_lvl4_scene::HAND_SET_PATH); }};

}  // namespace
