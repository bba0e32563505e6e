#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/scene/node_3d.h"

class Level;
class LevelWave;

/// A node inside a wave whose children go to an objects-controller group once the wave starts, so that
/// level commands can wait for them to be cleared. It remembers the outermost wave among its ancestors up to
/// the nearest level; with no wave or no level above it, it does nothing.
class LevelWaveGroup : public eng::Clones<LevelWaveGroup, eng::Node3D> {
public:
    std::string group_name;                  ///< the group for the children
    bool use_group_from_level_wave = false;  ///< take the wave's `default_group_name` instead

    /// Moves each child into the controller's group `group`, keeping its world transform.
    void put_elements_in_group(Level* level, const std::string& group);

protected:
    // See Node::_ready
    void _ready() override;

private:
    void on_wave_started();

    eng::Weak<LevelWave> _wave;
    eng::Weak<Level> _level;
};
