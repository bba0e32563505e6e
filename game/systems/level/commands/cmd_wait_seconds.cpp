#include "game/systems/level/commands/cmd_wait_seconds.h"

#include <utility>

#include "engine/core/str.h"

namespace {

// Sums of frame times drift by rounding (120 steps of 1/60 s add up to a hair under 2 s), which must not
// cost a frame: far below any frame, far above that drift.
constexpr double SUM_TOLERANCE = 1e-9;

}  // namespace

Level::CMD_Wait_Seconds::CMD_Wait_Seconds(double duration, eng::Callable<void(double)> progress)
    : _duration(duration), _progress(std::move(progress)) {}

std::string Level::CMD_Wait_Seconds::_get_text(int /*indentation*/) const {
    return eng::str("CMD_Wait_Seconds (", _duration, "): ", _elapsed);
}

bool Level::CMD_Wait_Seconds::_cmd_process(double delta) {
    _elapsed += delta;
    if (_progress.is_valid()) _progress.call(_elapsed);
    return _elapsed >= _duration - SUM_TOLERANCE;
}
