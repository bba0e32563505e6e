#include "game/tests/boss_lollipop_scene.h"

#include <cmath>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_player.h"
#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/render/directional_light_3d.h"
#include "engine/render/world_environment.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_hand.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_set.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/tests/player_shots_scene.h"
#include "game/tests/test_scene_level.h"

namespace {

using boss_lollipop_scene::SCRIPT_FINGER;

const eng::Vector3 EYE(0.0f, 16.0f, 9.0f);
const eng::Color SKY(0.6f, 0.45f, 0.7f);
constexpr float DAY_SUN = -1.0f;
constexpr float BOSS_SUN = -0.45f;
constexpr double LOOK_SECONDS = 1.5;
constexpr int HOLD_BLUE = 0;
constexpr int TAP_BLUE = 4;
// The scripted finger: it sweeps across the road below the boss, lifting for a moment every few seconds.
constexpr float SWEEP_HALF_WIDTH = 4.5f;
constexpr float SWEEP_RATE = 1.3f;
constexpr float FINGER_AHEAD = 4.0f;
constexpr double HOLD_SECONDS = 6.0;
constexpr int LIFT_FRAMES = 20;
const eng::Vector3 HAND_AT(-6.0f, 3.0f, 2.0f);
// The scripted finger is never hurt: it plays to the end.
constexpr double IMMUNE_FOR_EVER = 1e9;

class BossLollipopArena : public eng::Clones<BossLollipopArena, Level> {
protected:
    void _ready() override {
        cmd_array({cmd_show_level_info(eng::load<LevelInfo>(boss_lollipop_scene::INFO_PATH)),
                   cmd_callable(eng::Callable<void()>([] {
                       PlayerShotsScene::equip(TAP_BLUE);
                       PlayerShotsScene::equip(HOLD_BLUE);
                   }))});
        eng::start(play_the_finger());
    }

    void _process(double delta) override {
        Level::_process(delta);
        Boss_Pirulito_Hand* hand = _hand.get();
        if (!hand) return;
        hand->point_laser_to(Player::get_closest_position(hand->get_global_position(), true));
        if (!hand->is_using_laser()) hand->use_laser();
    }

private:
    LevelSubBossPirulito* boss_level() const {
        return dynamic_cast<LevelSubBossPirulito*>(get_current_sub_level());
    }

    void touch(bool down, eng::Vector3 at) const {
        eng::Input::parse_input_event(
            eng::InputEventScreenTouch(SCRIPT_FINGER, test_scenes::screen_of(at), down));
    }

    eng::Vector3 sweep_point(double t) const {
        const LevelCameraController* rig = LevelCameraController::instance.get();
        const eng::Vector3 centre = rig ? rig->get_pos() : eng::Vector3();
        return centre + eng::Vector3(SWEEP_HALF_WIDTH * std::sin(SWEEP_RATE * float(t)), 0.0f, FINGER_AHEAD);
    }

    // Waits for the boss, shows the hand beside it, and plays while nobody else does.
    eng::Coro<> play_the_finger() {
        while (!boss_level() || !boss_level()->get_boss()) co_await eng::next_frame();
        if (LevelObjectsController* objects = objs()) {
            auto* hand = dynamic_cast<Boss_Pirulito_Hand*>(
                objects->create_object(eng::load<eng::PackedScene>(Boss_Pirulito_Hand::SCENE_PATH), "",
                                       boss_level()->get_boss()->get_global_position() + HAND_AT));
            _hand = hand;
        }
        double t = 0.0;
        bool down = false;
        int lifted = 0;
        while (!is_level_finished()) {
            co_await eng::next_frame();
            const double delta = 1.0 / 60.0;
            t += delta;
            if (!down && test_scenes::finger_down(SCRIPT_FINGER)) co_return;  // someone plays it
            if (lifted > 0) {
                --lifted;
                continue;
            }
            if (!down) {
                if (Player* player = Player::instance.get()) player->immunity_count = IMMUNE_FOR_EVER;
                touch(true, sweep_point(t));
                down = true;
                continue;
            }
            if (std::fmod(t, HOLD_SECONDS) < delta) {
                touch(false, eng::Vector3());
                down = false;
                lifted = LIFT_FRAMES;
                continue;
            }
            const eng::Vector2 to = test_scenes::screen_of(sweep_point(t));
            eng::Input::parse_input_event(eng::InputEventScreenDrag(SCRIPT_FINGER, to, eng::Vector2()));
        }
        if (down) touch(false, eng::Vector3());
    }

    eng::Weak<Boss_Pirulito_Hand> _hand;
};

std::unique_ptr<eng::Node> build_pack() {
    std::unique_ptr<eng::Node3D> pack = test_scenes::make_game_pack(EYE);
    pack->add_new<LevelStageController>("Stage");
    pack->add_new<LevelObjectsController>("Objects");
    pack->add_child(eng::load<eng::PackedScene>(HUD::SCENE_PATH)->instantiate());
    return pack;
}

std::shared_ptr<eng::Animation> sun_to(float angle) {
    auto animation = std::make_shared<eng::Animation>(LOOK_SECONDS);
    animation->add_value_track("Sun", eng::prop::rotation_x).insert_key(LOOK_SECONDS, angle);
    return animation;
}

std::unique_ptr<eng::Node> build_arena() {
    auto level = std::make_unique<BossLollipopArena>();
    level->set_name("lvl_boss_lollipop_arena");
    level->_game_pack_scene = std::make_shared<eng::PackedScene>(build_pack);
    auto* environment = level->add_new<LevelEnvironment>("LevelEnvironment");
    auto* sun = environment->add_new<eng::DirectionalLight3D>("Sun");
    sun->set_rotation(eng::Vector3(DAY_SUN, 0.6f, 0.0f));
    auto* world = environment->add_new<eng::WorldEnvironment>();
    auto look = std::make_shared<eng::Environment>();
    look->set_background_mode(eng::Environment::BackgroundMode::Color);
    look->set_background_color(SKY);
    look->set_ambient_light_color(SKY);
    look->set_ambient_light_energy(0.45f);
    world->set_environment(look);
    auto* looks = environment->add_new<eng::AnimationPlayer>("Looks");
    looks->add_animation(std::string(LevelSubBossPirulito::BOSS_STATE), sun_to(BOSS_SUN));
    environment->_light = sun;
    environment->_environment = world;
    environment->_animation = looks;
    return level;
}

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    set->parent_level = std::make_shared<eng::PackedScene>(build_arena);
    set->sub_levels = {eng::load<eng::PackedScene>(LevelSubBossPirulito::SCENE_PATH)};
    return set;
}

std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_boss_lollipop";
    info->lvl_resource_path = std::string(boss_lollipop_scene::SET_PATH);
    return info;
}

const eng::ResourceRegistration set{boss_lollipop_scene::SET_PATH, make_set};
const eng::ResourceRegistration info{boss_lollipop_scene::INFO_PATH, make_info};

}  // namespace
