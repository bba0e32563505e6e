/*
 * Puts an awaited camera move in front of the snippet's content. The content command is built
 * together with the move but runs after it, and it still runs when there is no measure to go to.
 */
#include "game/systems/level/level_snippet_goto_specific_measure.h"

#include <utility>

#include "engine/core/str.h"
#include "game/systems/level/level_commands.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "game/systems/utils/log_utils.h"

Level::CmdRef Level_Snippet_Goto_Specific_Measure::cmd(Level* level) {
    auto go = eng::Callable<eng::Coro<>()>::bind(
        this, [this, weak = eng::Weak<Level>(level)] { return go_to_measure(weak); }, "go_to_measure");
    return cmd_sequence({cmd_await_async_callable(go, this), _cmd(level)});
}

eng::Coro<> Level_Snippet_Goto_Specific_Measure::go_to_measure(eng::Weak<Level> weak_level) {
    // The level is held weakly because the move starts some time after building; if it is gone,
    // the step just ends.
    Level* level = weak_level.get();
    if (!level) co_return;
    if (measure.get()) _measure_in_use = measure;
    // The lookup result replaces the measure even when it is null or of another type, so a bad
    // index ends in the error below.
    if (get_measure_from_index >= 0)
        _measure_in_use = dynamic_cast<StageMeasure*>(level->get_stage_measure(get_measure_from_index));
    StageMeasure* target = _measure_in_use.get();
    if (!target) {
        LogUtils::log_error(eng::str("[SNIPPET] ", get_name(), " has no measure to go to"));
        co_return;
    }
    eng::Coro<> move = target->do_camera_tween(level, wait_multiplier, fixed_duration, set_pivot);
    co_await std::move(move);
}
