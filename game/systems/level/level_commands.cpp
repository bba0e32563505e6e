/*
 * Builds the commands a level script is made of: each function moves its arguments into a newly
 * allocated command and hands back shared ownership of it. No builder calls a callable or steps a
 * command, so composing a script has no effect on the level until something runs it. The concrete
 * return type lets a caller keep a typed pointer to a command and still place it in a list beside
 * commands of other classes.
 */
#include "game/systems/level/level_commands.h"

#include <utility>

std::shared_ptr<Level::CMD_Nop> cmd_nop() {
    return std::make_shared<Level::CMD_Nop>();
}

std::shared_ptr<Level::CMD_Wait_Forever> cmd_wait_forever() {
    return std::make_shared<Level::CMD_Wait_Forever>();
}

// An omitted if_false reaches the command as null, since nothing is put in its place here.
std::shared_ptr<Level::CMD_Branch> cmd_branch(eng::Callable<bool()> condition, Level::CmdRef if_true,
                                              Level::CmdRef if_false) {
    return std::make_shared<Level::CMD_Branch>(std::move(condition), std::move(if_true), std::move(if_false));
}

std::shared_ptr<Level::CMD_Process> cmd_process(eng::Callable<bool(double)> function) {
    return std::make_shared<Level::CMD_Process>(std::move(function));
}

// With three commands and a finish_count of 2, the command ends once two of them have finished,
// whichever two they are. The default of 1 makes it a race that the first finisher ends.
std::shared_ptr<Level::CMD_Parallel> cmd_parallel(Level::CmdList commands, int finish_count) {
    return std::make_shared<Level::CMD_Parallel>(std::move(commands), finish_count);
}

std::shared_ptr<Level::CMD_Parallel_Complete> cmd_parallel_complete(Level::CmdList commands) {
    return std::make_shared<Level::CMD_Parallel_Complete>(std::move(commands));
}

// The count covers the passes after the first: 0 plays the list once, 2 plays it three times, and
// -1 never ends, so a command placed after it in an enclosing sequence is not reached.
std::shared_ptr<Level::CMD_Sequence> cmd_sequence(Level::CmdList commands, int extra_repeats) {
    return std::make_shared<Level::CMD_Sequence>(std::move(commands), extra_repeats);
}

std::shared_ptr<Level::CMD_Sequence_Random> cmd_sequence_random(Level::CmdList commands, int extra_repeats) {
    return std::make_shared<Level::CMD_Sequence_Random>(std::move(commands), extra_repeats);
}

// Unlike the random sequence, which runs the whole list in a shuffled order, this runs a single
// entry.
std::shared_ptr<Level::CMD_Selector_Random> cmd_selector_random(Level::CmdList commands) {
    return std::make_shared<Level::CMD_Selector_Random>(std::move(commands));
}

std::shared_ptr<Level::CMD_Repeat_While> cmd_repeat_while(eng::Callable<bool()> condition,
                                                          Level::CmdList commands,
                                                          bool break_between_commands) {
    return std::make_shared<Level::CMD_Repeat_While>(std::move(condition), std::move(commands),
                                                     break_between_commands);
}

std::shared_ptr<Level::CMD_Callable> cmd_callable(eng::Callable<void()> callable) {
    return std::make_shared<Level::CMD_Callable>(std::move(callable));
}

// The owner is a plain pointer, so passing it here does not keep the object alive.
std::shared_ptr<Level::CMD_Await_AsyncCallable> cmd_await_async_callable(
    eng::Callable<eng::Coro<>()> callable, eng::Object* owner) {
    return std::make_shared<Level::CMD_Await_AsyncCallable>(std::move(callable), owner);
}

std::shared_ptr<Level::CMD_Wait_Int> cmd_wait_int(int threshold) {
    return std::make_shared<Level::CMD_Wait_Int>(threshold);
}

std::shared_ptr<Level::CMD_Wait_Seconds> cmd_wait_seconds(double duration,
                                                          eng::Callable<void(double)> progress) {
    return std::make_shared<Level::CMD_Wait_Seconds>(duration, std::move(progress));
}

// The length is asked for at the start of the wait, so it may depend on values unknown while the
// script is being built.
std::shared_ptr<Level::CMD_Wait_Seconds_Dynamic> cmd_wait_seconds_dynamic(
    eng::Callable<double()> duration, eng::Callable<void(double)> progress) {
    return std::make_shared<Level::CMD_Wait_Seconds_Dynamic>(std::move(duration), std::move(progress));
}

std::shared_ptr<Level::CMD_Print_Log> cmd_print_log(std::string text, std::string color) {
    return std::make_shared<Level::CMD_Print_Log>(std::move(text), std::move(color));
}

// With the defaults, the wait ends when the callable answers true.
std::shared_ptr<Level::CMD_Wait_Callable> cmd_wait_callable(eng::Callable<eng::Variant()> callable,
                                                            eng::Variant waited,
                                                            Level::CMD_Wait_Callable::Operator op) {
    return std::make_shared<Level::CMD_Wait_Callable>(std::move(callable), std::move(waited), op);
}

std::shared_ptr<Level::CMD_Show_Level_Info> cmd_show_level_info(std::shared_ptr<LevelInfo> info) {
    return std::make_shared<Level::CMD_Show_Level_Info>(std::move(info));
}

std::shared_ptr<Level::CMD_Music_Event> cmd_music_event(eng::SoundId event_id) {
    return std::make_shared<Level::CMD_Music_Event>(event_id);
}

std::shared_ptr<Level::CMD_Level_Environment> cmd_level_environment(std::string state) {
    return std::make_shared<Level::CMD_Level_Environment>(std::move(state));
}
