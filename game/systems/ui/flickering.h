#pragma once

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

/// Blinks a 3-D node for as long as it is in the tree: shown for `time_on`, hidden for `time_off`. Every
/// entry into the tree starts the rhythm afresh.
class Flickering : public eng::Clones<Flickering, eng::Node3D> {
public:
    eng::Weak<eng::Node3D> flickering;  ///< the node that blinks; this node when unset
    double time_on = 0.5;               ///< seconds shown
    double time_off = 0.2;              ///< seconds hidden

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;

private:
    void restart();
    eng::Coro<> blink();

    eng::CoroRef _loop;
};
