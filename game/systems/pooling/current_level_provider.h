#pragma once

#include "engine/core/instance.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"

/// What the pool and the spawning functions need of the level manager: where the running level is.
/// The level manager implements it and installs itself; tests install a double.
class CurrentLevelProvider {
public:
    /// The level being played, or null between levels.
    virtual eng::Node* get_current_level() = 0;
    /// The 3-D node named "elements" under the current level that holds loose spawned objects, made on
    /// demand (again once the previous one has left the tree); null without a level.
    virtual eng::Node3D* get_topmost_node() = 0;

    /// A change is about to save and free the current level: what was placed above the level (heads-up
    /// display, menus, screen effects) frees itself.
    eng::Signal<> removing_current_level;

    /// The provider in force (installed with the object whose end removes it), or null.
    static eng::Instance<CurrentLevelProvider> current;

protected:
    ~CurrentLevelProvider() = default;
};
