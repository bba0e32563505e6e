#pragma once

#include <vector>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "game/elements/levels/lvl_hub/hub_elements/hub_letter.h"

/// The hub's welcome area, made by the hub for its receptions: the ending letter and the crowd. It thins
/// its crowd to the current level's size and frees itself 3 s after the hub leaves it, unless the hub comes
/// back meanwhile.
class HUBWelcome : public eng::Clones<HUBWelcome, eng::Node3D> {
public:
    /// Seconds between `set_to_destroy` and the freeing.
    static constexpr double DESTROY_SECONDS = 3.0;

    eng::Weak<HUBLetter> letter;
    /// The crowd characters.
    std::vector<eng::Weak<eng::Node3D>> npcs;

    /// Frees the characters beyond `count` (and, with chance one half, one more), picked at random.
    void set_npc_max_count(int count);
    /// Frees the area in 3 s unless `cancel_destroy` comes first; nothing while a removal is pending.
    void set_to_destroy();
    void cancel_destroy() { _destroy_pending = false; }
    bool is_destroy_pending() const { return _destroy_pending; }

private:
    eng::Coro<> destroy_later();

    bool _destroy_pending = false;
};
