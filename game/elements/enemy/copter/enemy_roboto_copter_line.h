#pragma once

#include <cstdint>
#include <string>

#include "engine/coro/coro.h"
#include "engine/render/visible_on_screen_notifier_3d.h"

class ChildLine3D;
class Level;

/// A spawner of a copter file in a level scene: once on screen it releases its copters onto its line, one
/// every `time_between_copters` seconds (all in one frame for 0), each `space_between_copters` further back
/// along the line, into the object group `wait_group`. The count it still owes stays across exits and
/// entries; it frees itself when it leaves the screen. Outside a level it makes nothing, with one error.
class Enemy_RobotoCopterLine : public eng::Clones<Enemy_RobotoCopterLine, eng::VisibleOnScreenNotifier3D> {
public:
    double time_between_copters = 1.0;   ///< seconds between copters
    float space_between_copters = 0.0f;  ///< world units between copters along the line
    int numberOfCopters = 5;             ///< copters still to release
    eng::Weak<ChildLine3D> _line;        ///< the line; the first line child when unset
    std::string wait_group;              ///< the object group that receives the copters

protected:
    // See Node::_connect_scene
    void _connect_scene() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    eng::Coro<> release(std::uint64_t behaviour);
    void start_release();

    std::uint64_t behaviourNow = 0;
    eng::Weak<Level> _level;
    bool _reported = false;
};
