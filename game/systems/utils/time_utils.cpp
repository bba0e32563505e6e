/*
 * Wraps the engine's timed wait in a coroutine for callers to await.
 */
#include "game/systems/utils/time_utils.h"

#include "engine/coro/await_frame.h"

eng::Coro<> TimeUtils::delay(double time) {
    co_await eng::seconds(time);
}
