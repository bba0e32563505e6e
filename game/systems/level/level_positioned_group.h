#pragma once

#include <string>

#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"

/// Hands the objects a level's scene placed by hand over to an objects-controller group: 0.1 s after it
/// becomes ready, every child moves into `group`, keeping its place, and from then on counts in it. It
/// needs a level among its ancestors and a ready objects controller; without them its children stay.
class PositionedLevelGroup : public eng::Clones<PositionedLevelGroup, eng::Node3D> {
public:
    std::string group = "main";  ///< the group the children join

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Coro<> hand_over_later();
};
