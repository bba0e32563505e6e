/*
 * Builds one command from two branches that run side by side: a coroutine that sends the altars,
 * and a command list that sends the copters. The altar branch draws shuffled X offsets for a wave,
 * spawns one altar per offset, moves the camera, repeats for a second wave and then destroys the
 * leftovers. Both waves share the opening delays and the list of weak altar handles. `_cmd` has to
 * run first, since it fills the left-hand offsets that the waves draw from.
 */
#include "game/elements/levels/lvl_4/level_snippet_challenge_lines.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/coro/await_frame.h"
#include "game/elements/enemy/copter/ai_roboto_copter.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/utils/log_utils.h"

namespace {

// Every altar starts this far below the camera point, off the bottom of the screen.
constexpr float START_BEHIND = 35.0f;
constexpr float SPEED_MIN = 7.0f;
constexpr float SPEED_MAX = 12.0f;
constexpr float LEG_MIN = 25.0f;
constexpr float LEG_MAX = 40.0f;
// Drawn delays stay above 0 because `send_altar` reads 0 as "leave this altar closed".
constexpr double OPEN_MIN = 0.25;
constexpr double OPEN_MAX = 1.0;
constexpr double NEXT_MIN = 0.5;
constexpr double NEXT_MAX = 3.5;
constexpr double CAMERA_MOVE = 2.0;
constexpr float CAMERA_GRID_Z = -5.0f;
const char* const COPTER_GROUP = "copter";

}  // namespace

// With offsets {2, 4.5}, the shuffles may give 4.5, 2 on the right and 2, 4.5 on the left, so the
// result is 4.5, -2, 2, -4.5; an amount of 3 drops the last. Asking for more than both lists hold
// just gives a shorter wave, and a negative amount gives an empty one.
std::vector<float> Level_Snippet_ChallengeLines::make_pos(int amount) {
    eng::shuffle(positions_x_positive);
    eng::shuffle(_positions_x_negative);
    std::vector<float> positions;
    for (std::size_t i = 0; i < positions_x_positive.size(); ++i) {
        positions.push_back(positions_x_positive[i]);
        if (i < _positions_x_negative.size()) positions.push_back(-_positions_x_negative[i]);
    }
    if (int(positions.size()) > amount) positions.resize(std::size_t(std::max(amount, 0)));
    return positions;
}

void Level_Snippet_ChallengeLines::send_altar(Level& level, float offset, double open_delay) {
    eng::Node3D* elements = InstantiateUtils::get_topmost_instantiate_node();
    std::unique_ptr<eng::Node> made = altar_scene ? altar_scene->instantiate() : nullptr;
    // The cast also yields null when nothing was instantiated, so this one test covers a missing
    // scene and a scene of the wrong type.
    if (!elements || !dynamic_cast<AltarTweenable*>(made.get())) {
        LogUtils::log_error("[CHALLENGE LINES] No tweenable altar or no place for loose objects");
        return;
    }
    auto* altar = static_cast<AltarTweenable*>(elements->add_child(std::move(made)));
    if (button_scene) altar->carry(altar->add_child(button_scene->instantiate()));
    _altars.emplace_back(altar);
    // The camera is read anew for each altar, so altars sent while it moves still start relative
    // to where it is then.
    const LevelCameraController* rig = level.cam();
    const eng::Vector3 camera = rig ? rig->get_pos() : eng::Vector3();
    altar->set_global_position(camera + eng::Vector3(offset, 0.0f, START_BEHIND));
    altar->queue_free_on_out_of_screen = true;
    altar->keep_moving(eng::Vector3(0.0f, 0.0f, -1.0f), eng::randf_range(SPEED_MIN, SPEED_MAX),
                       eng::randf_range(LEG_MIN, LEG_MAX), eng::Trans::Sine, eng::Ease::OutIn);
    if (open_delay > 0.0) altar->open(open_delay);
}

// Delays are topped up, never trimmed, so the starting 0.0 survives: in a wave of four with the
// default list, one altar picked by the shuffle stays closed. The pause follows the last altar
// too, so four altars take between 2 and 14 seconds.
eng::Coro<> Level_Snippet_ChallengeLines::send_wave(eng::Weak<Level> level, std::vector<float> positions) {
    while (open_times.size() < positions.size()) open_times.push_back(eng::randf_range(OPEN_MIN, OPEN_MAX));
    eng::shuffle(open_times);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (Level* alive = level.get()) send_altar(*alive, positions[i], open_times[i]);
        co_await eng::seconds(eng::randf_range(NEXT_MIN, NEXT_MAX));
    }
}

eng::Coro<> Level_Snippet_ChallengeLines::send_altars(eng::Weak<Level> level) {
    eng::Coro<> first = send_wave(level, make_pos(amount_first_part));
    co_await std::move(first);
    // The camera move is started but not awaited, so the second wave begins while it is still
    // under way.
    if (Level* alive = level.get())
        if (LevelCameraController* rig = alive->cam())
            rig->tween_position(alive->stage_grid(0.0f, CAMERA_GRID_Z).z, CAMERA_MOVE,
                                LevelCameraController::Z, eng::Trans::Sine, eng::Ease::InOut);
    eng::Coro<> second = send_wave(level, make_pos(amount_second_part));
    co_await std::move(second);
    if (is_inside_tree()) co_await eng::seconds(wait_after_send_all);
    // Altars already freed read as null through their weak handles and are skipped.
    for (const eng::Weak<AltarTweenable>& altar : _altars)
        if (AltarTweenable* left = altar.get()) left->destroy();
}

Level::CmdRef Level_Snippet_ChallengeLines::_cmd(Level* level) {
    _positions_x_negative = positions_x_positive;
    // The grid point is worked out when the callable is called, not while the command is being
    // built.
    auto grid = [this, level](eng::Vector2 at) {
        return eng::Callable<eng::Vector3()>::bind(
            this, [level, at] { return level->stage_grid(at.x, at.y); }, "copters_start");
    };
    const Level::SceneList copter_scenes{copter_ok};
    // The endless wait keeps this branch from finishing by itself, so the end of the altar branch
    // is what completes the parallel command below.
    Level::CmdRef copters = cmd_sequence(
        {cmd_wait_seconds(copter_delay),
         cmd_parallel_complete(
             {AI_Roboto_Copter::cmd_make_copters_quick(level, copter_scenes, copters1, grid(copters_pos1),
                                                       eng::Vector3(1, 0, 0), copters_line1, COPTER_GROUP),
              cmd_sequence({cmd_wait_seconds(copters12_delay),
                            AI_Roboto_Copter::cmd_make_copters_quick(
                                level, copter_scenes, copters2, grid(copters_pos2), eng::Vector3(-1, 0, 0),
                                copters_line2, COPTER_GROUP)}),
              cmd_wait_forever()})});
    auto altars = eng::Callable<eng::Coro<>()>::bind(
        this, [this, weak = eng::Weak<Level>(level)] { return send_altars(weak); }, "send_altars");
    return cmd_parallel({std::move(copters), cmd_await_async_callable(altars, this)}, 1);
}
