#pragma once

#include <memory>
#include <string>

#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/coro/coro.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/commands/cmd_await_async_callable.h"
#include "game/systems/level/commands/cmd_branch.h"
#include "game/systems/level/commands/cmd_callable.h"
#include "game/systems/level/commands/cmd_level_environment.h"
#include "game/systems/level/commands/cmd_music_event.h"
#include "game/systems/level/commands/cmd_nop.h"
#include "game/systems/level/commands/cmd_parallel.h"
#include "game/systems/level/commands/cmd_parallel_complete.h"
#include "game/systems/level/commands/cmd_print_log.h"
#include "game/systems/level/commands/cmd_process.h"
#include "game/systems/level/commands/cmd_repeat_while.h"
#include "game/systems/level/commands/cmd_selector_random.h"
#include "game/systems/level/commands/cmd_sequence.h"
#include "game/systems/level/commands/cmd_sequence_random.h"
#include "game/systems/level/commands/cmd_show_level_info.h"
#include "game/systems/level/commands/cmd_wait_callable.h"
#include "game/systems/level/commands/cmd_wait_forever.h"
#include "game/systems/level/commands/cmd_wait_int.h"
#include "game/systems/level/commands/cmd_wait_seconds.h"
#include "game/systems/level/commands/cmd_wait_seconds_dynamic.h"
#include "game/systems/level/commands/cmd_wait_signal.h"
#include "game/systems/level/level.h"

// The builders of level commands, one per command class, so that a level script reads as the list it
// runs:
//
//     cmd_array({
//         cmd_print_log("the gate opens"),
//         cmd_parallel({cmd_wait_signal(gate->opened, gate, "opened"), cmd_wait_seconds(5)}),
//         cmd_callable(eng::Callable(this, &GateLevel::spawn_guards, "spawn_guards")),
//     });

/// A command that finishes on its first step.
std::shared_ptr<Level::CMD_Nop> cmd_nop();
/// A command that never finishes.
std::shared_ptr<Level::CMD_Wait_Forever> cmd_wait_forever();
/// Runs `if_true` or `if_false` as `condition` answers on the first step.
std::shared_ptr<Level::CMD_Branch> cmd_branch(eng::Callable<bool()> condition, Level::CmdRef if_true,
                                              Level::CmdRef if_false = nullptr);
/// A command stepped by `function` until it answers true.
std::shared_ptr<Level::CMD_Process> cmd_process(eng::Callable<bool(double)> function);
/// Runs `commands` side by side until `finish_count` of them have finished.
std::shared_ptr<Level::CMD_Parallel> cmd_parallel(Level::CmdList commands, int finish_count = 1);
/// Runs `commands` side by side until all of them have finished.
std::shared_ptr<Level::CMD_Parallel_Complete> cmd_parallel_complete(Level::CmdList commands);
/// Runs `commands` one after another, `extra_repeats` + 1 times (for ever when negative).
std::shared_ptr<Level::CMD_Sequence> cmd_sequence(Level::CmdList commands, int extra_repeats = 0);
/// The same, shuffling the order of every pass.
std::shared_ptr<Level::CMD_Sequence_Random> cmd_sequence_random(Level::CmdList commands,
                                                                int extra_repeats = 0);
/// Runs one of `commands`, picked at random when it starts.
std::shared_ptr<Level::CMD_Selector_Random> cmd_selector_random(Level::CmdList commands);
/// Repeats `commands` while `condition` holds.
std::shared_ptr<Level::CMD_Repeat_While> cmd_repeat_while(eng::Callable<bool()> condition,
                                                          Level::CmdList commands,
                                                          bool break_between_commands = false);
/// Calls `callable` once and finishes.
std::shared_ptr<Level::CMD_Callable> cmd_callable(eng::Callable<void()> callable);
/// Runs the coroutine `callable` starts and finishes when it has returned (or its owner is gone).
std::shared_ptr<Level::CMD_Await_AsyncCallable> cmd_await_async_callable(
    eng::Callable<eng::Coro<>()> callable, eng::Object* owner = nullptr);
/// Waits until its counter reaches `threshold`.
std::shared_ptr<Level::CMD_Wait_Int> cmd_wait_int(int threshold = 1);
/// Waits `duration` seconds of game time.
std::shared_ptr<Level::CMD_Wait_Seconds> cmd_wait_seconds(double duration,
                                                          eng::Callable<void(double)> progress = {});
/// Waits as long as `duration` answers at the start.
std::shared_ptr<Level::CMD_Wait_Seconds_Dynamic> cmd_wait_seconds_dynamic(
    eng::Callable<double()> duration, eng::Callable<void(double)> progress = {});
/// Prints a coloured console line and finishes.
std::shared_ptr<Level::CMD_Print_Log> cmd_print_log(std::string text, std::string color = "white");
/// Waits for `signal` of `owner` (null for a signal that lives for the run).
template <class... Args>
std::shared_ptr<Level::CMD_Wait_Signal> cmd_wait_signal(eng::Signal<Args...>& signal,
                                                        const eng::Object* owner, std::string name) {
    return std::make_shared<Level::CMD_Wait_Signal>(signal, owner, std::move(name));
}
/// Waits until `callable` answers `op` `waited`.
std::shared_ptr<Level::CMD_Wait_Callable> cmd_wait_callable(
    eng::Callable<eng::Variant()> callable, eng::Variant waited = true,
    Level::CMD_Wait_Callable::Operator op = Level::CMD_Wait_Callable::EQUAL);
/// Shows the name sign of `info` on the heads-up display and finishes.
std::shared_ptr<Level::CMD_Show_Level_Info> cmd_show_level_info(std::shared_ptr<LevelInfo> info);
/// Posts the music event `event_id` and finishes.
std::shared_ptr<Level::CMD_Music_Event> cmd_music_event(eng::SoundId event_id);
/// Sets the state `state` of the main level environment and finishes.
std::shared_ptr<Level::CMD_Level_Environment> cmd_level_environment(std::string state);
