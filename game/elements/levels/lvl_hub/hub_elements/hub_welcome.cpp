/*
 * Thins the crowd at random and frees the area after a delay, when the pending flag is read again.
 */
#include "game/elements/levels/lvl_hub/hub_elements/hub_welcome.h"

#include "engine/core/random.h"
#include "engine/coro/await_frame.h"

void HUBWelcome::set_npc_max_count(int count) {
    std::vector<eng::Node3D*> crowd;
    for (const eng::Weak<eng::Node3D>& npc : npcs)
        if (eng::Node3D* live = npc.get()) crowd.push_back(live);
    int excess = int(crowd.size()) - count;
    if (excess <= 0) return;
    // Drawn after the early return, so a crowd within the limit loses nobody: 10 characters with a
    // count of 7 lose 3 or 4.
    if (eng::randf() < 0.5f) ++excess;
    eng::shuffle(crowd);
    for (; excess > 0 && !crowd.empty(); --excess) {
        crowd.back()->queue_free();
        crowd.pop_back();
    }
    npcs.assign(crowd.begin(), crowd.end());
}

void HUBWelcome::set_to_destroy() {
    if (_destroy_pending) return;
    _destroy_pending = true;
    eng::start(destroy_later());
}

eng::Coro<> HUBWelcome::destroy_later() {
    co_await eng::seconds(DESTROY_SECONDS);
    if (_destroy_pending) queue_free();
}
