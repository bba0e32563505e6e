/*
 * Registers a level description and a level set by path, and builds the arena that serves as the
 * set's parent level. Once ready, the arena shows the level info, equips the player and, without a
 * window, starts a coroutine that calls steer once a frame. steer finds Ivo through the current
 * sub-level and leaves the finger to shoot_ivo, whose answer also tells it that the fight has
 * begun. The coroutine ends when Ivo has been met and is gone.
 */
#include "game/tests/boss_final_scene.h"

#include <memory>
#include <string>

#include "engine/coro/await_frame.h"
#include "engine/io/os.h"
#include "engine/render/display_server.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/enemy/bosses/ivo/ai_boss_final_ivo.h"
#include "game/elements/levels/level_structure/level_environment_lvl4_tree.h"
#include "game/elements/levels/lvl_4/lvl_4_sub_final.h"
#include "game/elements/player/player.h"
#include "game/systems/environment/level_environment.h"
#include "game/systems/health/health.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_set.h"
#include "game/tests/player_shots_scene.h"
#include "game/tests/test_scene_level.h"

namespace {

const eng::Vector3 EYE(0.0f, 14.0f, 9.0f);
constexpr int HOLD_BLUE = 0;
constexpr int TAP_BLUE = 4;
constexpr int HOLD_LEVEL = 5;
constexpr int FIRE_RATE_STEPS = 3;
constexpr int FINGER = 0;
// The scripted finger holds this far in front of Ivo, toward the camera.
const eng::Vector3 BELOW_IVO(0.0f, 0.0f, 5.0f);

// The arena level: the sign, the weapons and its only sub-level, with the scripted finger.
class BossFinalArena : public eng::Clones<BossFinalArena, Level> {
protected:
    void _ready() override {
        eng::OS::set_feature_override("editor", true);
        cmd_array({cmd_show_level_info(eng::load<LevelInfo>(boss_final_scene::INFO_PATH)),
                   cmd_callable(eng::Callable<void()>([] {
                       // This body runs as a command of its own, so the player is looked up at
                       // that time and not while the list is being put together.
                       PlayerShotsScene::equip(TAP_BLUE);
                       PlayerShotsScene::equip(HOLD_BLUE);
                       // A player who has come this far has raised the hold weapon all the way.
                       if (Player* player = Player::instance.get()) {
                           player->set_hold_level(HOLD_LEVEL);
                           for (int i = 0; i < FIRE_RATE_STEPS; ++i) player->upgrade_hold_firerate_level();
                       }
                   }))});
        // In a window a person plays: a scripted finger there would stand in the laser's path for good.
        if (!eng::DisplayServer::get().has_window()) eng::start(fight());
    }

private:
    // Null while no sub-level is current, while the current one is of another type, or when the
    // fight has no boss to give, so callers must expect it.
    Boss_Final* boss() const {
        const auto* fight = dynamic_cast<const LevelBossIvo*>(get_current_sub_level());
        return fight ? fight->get_boss() : nullptr;
    }

    eng::Coro<> fight() {
        // Waiting comes first, so the first look at the sub-level is one frame after the start and
        // there is one step of the finger per frame.
        do co_await eng::next_frame();
        while (steer());
    }

    // One frame of the scripted finger; false once Ivo is gone.
    bool steer() {
        Boss_Final* ivo = boss();
        if (boss_final_scene::shoot_ivo(ivo, _finger)) {
            _met = true;
            return true;
        }
        // Before the first meeting a missing Ivo just means he has not come yet, and the loop goes
        // on. After it, a missing Ivo ends the loop. An Ivo who is there but cannot be shot at
        // keeps it running with the finger lifted.
        return !(_met && !ivo);
    }

    test_scenes::ScriptedFinger _finger{FINGER};
    bool _met = false;
};

}  // namespace

// Works from the state of this one frame, so it has to be called again each frame to follow him. A
// touch that was taken away is noticed by asking for the finger's real state as well as its own
// flag.
bool boss_final_scene::shoot_ivo(Boss_Final* ivo, test_scenes::ScriptedFinger& finger) {
    const Health* health = ivo ? ivo->boss_health.get() : nullptr;
    const eng::Node3D* body = ivo ? ivo->body.get() : nullptr;
    if (!ivo || !health || !body || !health->is_alive() || !ivo->follow_camera) {
        // The release is sent at the finger's last place, and only if it was down.
        if (finger.down) finger.touch(false, finger.at);
        return false;
    }
    // With the body at (2, 3, -4) the finger goes to (2, 0, 1): five units along z and down to
    // height 0.
    eng::Vector3 at = body->get_global_position() + BELOW_IVO;
    at.y = 0.0f;
    // A hit takes the finger away; it touches again at once.
    if (finger.down && test_scenes::finger_down(finger.index))
        finger.drag_to(at);
    else
        finger.touch(true, at);
    return true;
}

namespace {

std::unique_ptr<eng::Node> build_arena() {
    auto level = std::make_unique<BossFinalArena>();
    level->set_name("lvl_boss_final_arena");
    // The pack is given as a function that builds it, so making the arena does not yet make the
    // pack.
    level->_game_pack_scene =
        std::make_shared<eng::PackedScene>([] { return test_scenes::make_boss_pack(EYE); });
    level->add_child(eng::load<eng::PackedScene>(Level4_AnimationTree::ENVIRONMENT_SCENE)
                         ->instantiate_as<LevelEnvironment>());
    return level;
}

// The builder loads the fight's scene along with the set, while the arena is handed over as a
// function and built on instantiation.
const eng::ResourceRegistration set{
    boss_final_scene::SET_PATH, [] {
        auto made = std::make_shared<LevelSet>();
        made->parent_level = std::make_shared<eng::PackedScene>(build_arena);
        made->sub_levels = {eng::load<eng::PackedScene>(LevelBossIvo::SCENE_PATH)};
        return std::static_pointer_cast<eng::Resource>(made);
    }};
// Refers to the set by its path, so making the description, which the arena's _ready also loads,
// builds neither the set nor another arena.
const eng::ResourceRegistration info{boss_final_scene::INFO_PATH, [] {
                                         auto made = std::make_shared<LevelInfo>();
                                         made->lvl_id = "lvl_boss_final";
                                         made->lvl_resource_path = std::string(boss_final_scene::SET_PATH);
                                         return std::static_pointer_cast<eng::Resource>(made);
                                     }};

}  // namespace
