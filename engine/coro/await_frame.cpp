/*
 * Awaits one frame per turn; a count of zero or less awaits none.
 */
#include "engine/coro/await_frame.h"

namespace eng {

Coro<> frames(int count) {
    for (int i = 0; i < count; ++i) co_await next_frame();
}

}  // namespace eng
