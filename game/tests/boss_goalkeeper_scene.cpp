/*
 * Registers a level description and a level set by path, so that loading the description leads to
 * an arena whose one sub-level is the goalkeeper's match. The description holds the set's path,
 * the set holds a builder for the arena, and the arena loads the description again to show its
 * sign. Once ready, the arena runs a coroutine that watches ball and keeper frame by frame and
 * feeds made-up touch and drag events into the input system, the same entry a real finger's events
 * would use.
 */
#include "game/tests/boss_goalkeeper_scene.h"

#include <memory>

#include "engine/coro/await_frame.h"
#include "engine/events/input_event.h"
#include "engine/input/input.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/resource_registration.h"
#include "game/elements/enemy/bosses/goleiro/ai_boss_goleiro.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_ball.h"
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_level.h"
#include "game/elements/levels/lvl_2/lvl_2_sub_boss.h"
#include "game/elements/player/player.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_set.h"
#include "game/tests/player_shots_scene.h"
#include "game/tests/test_scene_level.h"

namespace {

const eng::Vector3 EYE(0.0f, 14.0f, 9.0f);
const eng::Color SKY(0.5f, 0.72f, 0.92f);
constexpr float DAY_SUN = -1.0f;
constexpr float BOSS_SUN = -0.45f;
constexpr int HOLD_BLUE = 0;
constexpr int TAP_BLUE = 4;
// The scripted finger: it strikes a slow ball from this far behind it, through it to this far beyond,
// in this many frames, and waits between strikes longer than the ball ignores fingers.
constexpr int FINGER = 0;
constexpr float SLOW_BALL = 4.0f;
constexpr float RUN_UP = 2.5f;
constexpr float FOLLOW_THROUGH = 2.5f;
constexpr int STRIKE_FRAMES = 4;
constexpr double BETWEEN_STRIKES = 0.6;
// It aims this far to the side of the goal's centre, away from Ju.
constexpr float AIM_SIDE = 1.8f;
constexpr double IMMUNE_FOR_EVER = 1e9;

void touch(bool down, eng::Vector3 at) {
    eng::Input::parse_input_event(eng::InputEventScreenTouch(FINGER, test_scenes::screen_of(at), down));
}

// The relative motion is left at zero, so the stroke is told by the successive positions alone.
void drag(eng::Vector3 to) {
    eng::Input::parse_input_event(
        eng::InputEventScreenDrag(FINGER, test_scenes::screen_of(to), eng::Vector2()));
}

// The arena level: the sign, the weapons, then its only sub-level; a scripted finger plays while no
// person does.
class BossGoalkeeperArena : public eng::Clones<BossGoalkeeperArena, Level> {
protected:
    void _ready() override {
        cmd_array({cmd_show_level_info(eng::load<LevelInfo>(boss_goalkeeper_scene::INFO_PATH)),
                   cmd_callable(eng::Callable<void()>([] {
                       PlayerShotsScene::equip(TAP_BLUE);
                       PlayerShotsScene::equip(HOLD_BLUE);
                   }))});
        // Started beside the command array, not queued in it: the coroutine idles until match()
        // finds the sub-level with its ball and keeper.
        eng::start(strike());
    }

private:
    // The ball of the match, while one plays and is slow enough to strike on the ground.
    Boss_Goleiro_Level* match() const { return dynamic_cast<Boss_Goleiro_Level*>(get_current_sub_level()); }

    // Level, ball and keeper are looked up afresh on each pass. Across the waits inside a strike
    // only copied positions are used, so a ball or keeper freed in mid-stroke is not touched.
    eng::Coro<> strike() {
        while (!is_level_finished()) {
            co_await eng::next_frame();
            Boss_Goleiro_Level* level = match();
            Boss_Goleiro_Ball* ball = level ? level->ball.get() : nullptr;
            const Boss_Goleiro* keeper = level ? level->boss.get() : nullptr;
            if (!ball || !keeper || !keeper->get_target() || keeper->dead) continue;
            // The script lifts its own finger before it comes back here, so a finger found down
            // belongs to someone else.
            if (test_scenes::finger_down(FINGER)) continue;  // someone plays
            const eng::Vector3 at = ball->get_global_position();
            if (ball->get_speed().length() > SLOW_BALL || at.y > 0.2f) continue;
            if (Player* player = Player::instance.get()) player->immunity_count = IMMUNE_FOR_EVER;
            const eng::Vector3 goal = keeper->origin_global;
            // With the goal's centre at x 0 and the keeper at x 1, side is -1.8; a keeper exactly
            // on the centre gives +1.8.
            const float side = keeper->get_global_position().x > goal.x ? -AIM_SIDE : AIM_SIDE;
            eng::Vector3 aim = goal + eng::Vector3(side, 0.0f, 0.0f) - at;
            // Flattened before normalizing, so the stroke keeps the ball's height and its lengths
            // are true distances on the ground.
            aim.y = 0.0f;
            aim = aim.normalized();
            touch(true, at - aim * RUN_UP);
            // The path is 5 units long, so each frame advances 1.25: from 2.5 behind the ball to
            // 1.25 behind, onto it, 1.25 past and 2.5 past. It follows the position noted before
            // the touch, not the ball as it moves.
            for (int frame = 1; frame <= STRIKE_FRAMES; ++frame) {
                co_await eng::next_frame();
                drag(at - aim * RUN_UP +
                     aim * ((RUN_UP + FOLLOW_THROUGH) * float(frame) / float(STRIKE_FRAMES)));
            }
            // Gives the last drag a frame of its own before the finger lifts.
            co_await eng::next_frame();
            touch(false, eng::Vector3());
            co_await eng::seconds(BETWEEN_STRIKES);
        }
    }
};

std::unique_ptr<eng::Node> build_arena() {
    auto level = std::make_unique<BossGoalkeeperArena>();
    level->set_name("lvl_boss_goalkeeper_arena");
    level->_game_pack_scene =
        std::make_shared<eng::PackedScene>([] { return test_scenes::make_boss_pack(EYE); });
    test_scenes::add_arena_environment(*level, SKY, DAY_SUN, {{"boss", BOSS_SUN}});
    return level;
}

std::shared_ptr<eng::Resource> make_set() {
    auto set = std::make_shared<LevelSet>();
    set->parent_level = std::make_shared<eng::PackedScene>(build_arena);
    set->sub_levels = {eng::load<eng::PackedScene>(lvl_2_sub_boss::SCENE_PATH)};
    return set;
}

// Names the set by path instead of loading it, so description and set do not load each other while
// being built.
std::shared_ptr<eng::Resource> make_info() {
    auto info = std::make_shared<LevelInfo>();
    info->lvl_id = "lvl_boss_goalkeeper";
    info->lvl_resource_path = std::string(boss_goalkeeper_scene::SET_PATH);
    return info;
}

const eng::ResourceRegistration set{boss_goalkeeper_scene::SET_PATH, make_set};
const eng::ResourceRegistration info{boss_goalkeeper_scene::INFO_PATH, make_info};

}  // namespace
