/*
 * Sends each message twice, as a coloured console line and to the engine's own channel. An error's
 * call stack is printed here, while a warning hands its stack flag to the engine.
 */
#include "game/systems/utils/log_utils.h"

#include <execinfo.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace {

void print_call_stack() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    // The result is null when memory runs out; the loop then prints nothing and freeing null does
    // nothing.
    char** names = backtrace_symbols(frames, count);
    // Frame 0 is this function and frame 1 the logger: start at the logger's caller.
    for (int i = 2; names && i < count; ++i) eng::print(eng::str("   at ", names[i]));
    std::free(names);  // backtrace_symbols hands back one malloc'd block
}

}  // namespace

void LogUtils::log_error(std::string_view message, bool stack) {
    eng::print_rich(error_line(message));
    eng::push_error(message);
    if (stack) print_call_stack();
}

void LogUtils::log_warning(std::string_view message, bool stack) {
    eng::print_rich(warning_line(message));
    eng::push_warning(message, stack);
}

std::string LogUtils::error_line(std::string_view message) {
    return eng::str("[bgcolor=red][color=white]", message, "[/color][/bgcolor]");
}

std::string LogUtils::warning_line(std::string_view message) {
    return eng::str("[color=yellow]", message, "[/color]");
}
