#include "game/systems/utils/shake_and_explode.h"

#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/spawn_area.h"

void ShakeAndExplode::_ready() {
    if (Node3DShaker* shake = shaker.get()) shake->set_shake_amplitude_ratio(0.0f);
}

eng::Coro<> ShakeAndExplode::explode() {
    // The tree's tween: the swell goes on if this node goes first.
    if (Node3DShaker* shake = shaker.get())
        get_tree()->create_tween()->tween_property(shake, prop::shake_amplitude_ratio, 1.0f, duration);
    if (SpawnArea* area = exploder.get()) {
        eng::start(area->do_spawn(number_of_explosions, duration));
        // The spread ends, or is killed (with its area, too): either way the explosions are over.
        const std::shared_ptr<eng::Tween> spread = duration == 0.0 ? nullptr : area->curr;
        while (spread && spread->is_valid()) co_await eng::next_frame();
    }
    exploded.emit();
    if (queue_free_on_finish_explode) queue_free();
}
