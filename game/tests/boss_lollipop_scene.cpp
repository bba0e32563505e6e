/*
 * Registers a level description and set that lead to an arena with the lollipop boss level as its
 * one sub-level. The arena's coroutine waits for the boss, creates the laser hand and then steers
 * a simulated finger by sending touch and drag events. The hand is shared through a weak pointer:
 * the coroutine fills it, and the per-frame update aims it and keeps its laser going. The finger
 * chases a target point that is worked out anew each frame from the camera, the boss and the
 * pizzas in play.
 */
#include "game/tests/boss_lollipop_scene.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_hand.h"
#include "game/elements/enemy/bosses/pirulito/boss_pirulito_pizza.h"
#include "game/elements/levels/lvl_1/lvl_1_sub_boss.h"
#include "game/elements/player/player.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_set.h"
#include "game/tests/player_shots_scene.h"
#include "game/tests/test_scene_level.h"

namespace {

using boss_lollipop_scene::SCRIPT_FINGER;

const eng::Vector3 EYE(0.0f, 16.0f, 9.0f);
const eng::Color SKY(0.6f, 0.45f, 0.7f);
constexpr float DAY_SUN = -1.0f;
constexpr float BOSS_SUN = -0.45f;
constexpr int HOLD_BLUE = 0;
constexpr int TAP_BLUE = 4;
// The scripted finger: below the nearest pizza while a wave is on the road, else sweeping below the boss's
// body; it lifts for a moment every few seconds.
constexpr float SWEEP_HALF_WIDTH = 2.0f;
// Pizzas still sliding in from beyond this are waited for here, inside the screen.
constexpr float REACH_HALF_WIDTH = 4.5f;
// In radians a second: a full sweep takes about 4.8 seconds, and its top speed of 2.6 units a
// second stays well under the finger's 12.
constexpr float SWEEP_RATE = 1.3f;
constexpr float FINGER_AHEAD = 4.0f;
constexpr float FINGER_SPEED = 12.0f;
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
        // Null until the coroutine has created the hand, and again once the hand is freed.
        Boss_Pirulito_Hand* hand = _hand.get();
        if (!hand) return;
        // Aimed before the laser is started, so a new beam begins with a current direction.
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

    // Where the finger heads at `t` seconds: in front of the camera's point, below the pizza nearest to
    // `from` while there is one, else swaying below the boss.
    eng::Vector3 target_point(double t, eng::Vector3 from) const {
        const LevelCameraController* rig = LevelCameraController::instance.get();
        // Without a camera rig the point falls back to the world origin plus the forward offset.
        eng::Vector3 at = (rig ? rig->get_pos() : eng::Vector3()) + eng::Vector3(0.0f, 0.0f, FINGER_AHEAD);
        const Boss_Pirulito* boss = boss_level() ? boss_level()->get_boss() : nullptr;
        const float middle = boss ? boss->get_global_position().x : 0.0f;
        at.x = middle + SWEEP_HALF_WIDTH * std::sin(SWEEP_RATE * float(t));
        LevelObjectsController* objects = objs();
        // The group node is asked for only when the count shows members; otherwise crowd stays
        // null and the loop below runs over an empty list.
        eng::Node* crowd =
            objects && objects->peek_group_elements_count(std::string(Boss_Pirulito::CROWD)) > 0
                ? objects->get_group_node(std::string(Boss_Pirulito::CROWD))
                : nullptr;
        // Negative means no pizza found yet. Distance counts along x only and a tie keeps the
        // earlier child: from x 1, pizzas at 3 and -2 are 2 and 3 away, so the one at 3 wins.
        float nearest = -1.0f;
        for (eng::Node* child : crowd ? crowd->get_children() : std::vector<eng::Node*>()) {
            const auto* pizza = dynamic_cast<const Boss_Pirulito_Pizza*>(child);
            const eng::Node3D* body = pizza ? pizza->body.get() : nullptr;
            if (!body) continue;
            const float x = body->get_global_position().x;
            if (nearest >= 0.0f && std::abs(x - from.x) >= nearest) continue;
            nearest = std::abs(x - from.x);
            // The choice uses the pizza's real x, and only the finger's goal is clamped: with the
            // boss at x 0, a pizza at 7 is awaited at 4.5.
            at.x = std::clamp(x, middle - REACH_HALF_WIDTH, middle + REACH_HALF_WIDTH);
        }
        return at;
    }
    // Waits for the boss, shows the hand beside it, and plays while nobody else does.
    eng::Coro<> play_the_finger() {
        while (!boss_level() || !boss_level()->get_boss()) co_await eng::next_frame();
        // The wait above ended with both level and boss present and nothing has suspended since,
        // so the boss can be used here without another check.
        if (LevelObjectsController* objects = objs()) {
            auto* hand = dynamic_cast<Boss_Pirulito_Hand*>(
                objects->create_object(eng::load<eng::PackedScene>(Boss_Pirulito_Hand::SCENE_PATH), "",
                                       boss_level()->get_boss()->get_global_position() + HAND_AT));
            _hand = hand;
        }
        double t = 0.0;
        bool down = false;
        int lifted = 0;
        // Starts on the target itself, so the first touch does not have to travel there from the
        // origin.
        eng::Vector3 at = target_point(t, eng::Vector3());
        while (!is_level_finished()) {
            co_await eng::next_frame();
            // A fixed step instead of the measured frame time: the finger's path depends on the
            // number of frames, at most 0.2 units in each.
            const double delta = 1.0 / 60.0;
            t += delta;
            // Script and person share one finger index, so the test means something only while the
            // script's own finger is up. That makes the lifts the moments when a person can take
            // over, and the script then ends for good.
            if (!down && test_scenes::finger_down(SCRIPT_FINGER)) co_return;  // someone plays it
            at = at.move_toward(target_point(t, at), FINGER_SPEED * float(delta));
            // The point above keeps moving during the lift, so the finger comes down where the
            // chase has got to, not where it left off.
            if (lifted > 0) {
                --lifted;
                continue;
            }
            if (!down) {
                // Renewed at each touch-down, on whichever player instance exists then.
                if (Player* player = Player::instance.get()) player->immunity_count = IMMUNE_FOR_EVER;
                touch(true, at);
                down = true;
                continue;
            }
            // True for about one frame in six seconds, when t has just passed a multiple of 6. The
            // finger then stays up for 20 counted frames, a third of a second at 60 a second, and
            // touches again on the next.
            if (std::fmod(t, HOLD_SECONDS) < delta) {
                touch(false, at);
                down = false;
                lifted = LIFT_FRAMES;
                continue;
            }
            eng::Input::parse_input_event(
                eng::InputEventScreenDrag(SCRIPT_FINGER, test_scenes::screen_of(at), eng::Vector2()));
        }
        // The level can finish in mid-hold; without this the input system would be left with a
        // finger pressed.
        if (down) touch(false, at);
    }

    eng::Weak<Boss_Pirulito_Hand> _hand;
};

std::unique_ptr<eng::Node> build_arena() {
    auto level = std::make_unique<BossLollipopArena>();
    level->set_name("lvl_boss_lollipop_arena");
    level->_game_pack_scene =
        std::make_shared<eng::PackedScene>([] { return test_scenes::make_boss_pack(EYE); });
    // The look is keyed by the boss level's own constant, so the name registered here matches the
    // one that class declares.
    test_scenes::add_arena_environment(*level, SKY, DAY_SUN,
                                       {{std::string(LevelSubBossPirulito::BOSS_STATE), BOSS_SUN}});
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

// Other scene files use the same names for their registrations; the unnamed namespace keeps them
// from clashing at link time.
const eng::ResourceRegistration set{boss_lollipop_scene::SET_PATH, make_set};
const eng::ResourceRegistration info{boss_lollipop_scene::INFO_PATH, make_info};

}  // namespace
