/*
 * Moves a full frame list into a larger array (64 places, then 128, 256) and keeps each waiter's
 * index.
 */
#include "engine/coro/wait_list.h"

#include <algorithm>

namespace eng::detail {

void FrameSlots::park_growing(Parking* waiter) {
    const std::uint32_t larger = std::max<std::uint32_t>(64, capacity * 2);
    auto moved = std::make_unique<Parking*[]>(larger);
    std::copy(waiters.get(), waiters.get() + count, moved.get());
    waiters = std::move(moved);
    capacity = larger;
    park(waiter);
}

}  // namespace eng::detail
