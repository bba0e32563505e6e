#pragma once

#include <string>

#include "engine/scene/node.h"
#include "game/systems/time/time_manager.h"

/// Holds one change of the speed of time: while it is in the tree, or when told to.
class TimeSlowdown : public eng::Clones<TimeSlowdown, eng::Node> {
public:
    /// When the change is held.
    enum class Style { WhileInTree, Manual };

    /// A slowdown with factor 1 that has made no change yet.
    TimeSlowdown() = default;
    /// Copies the settings; the copy makes a change of its own.
    TimeSlowdown(const TimeSlowdown& other)
        : Clones(other), style(other.style), time_delta(other.time_delta) {}

    // Slowdown
    Style style = Style::WhileInTree;  ///< held exactly while in the tree, or only through `set_slowdown`
    double time_delta = 1.0;           ///< the factor of its change

    /// Its change, made on first use and kept, so it stays the same change across exits and entries.
    TimeManager::Change tc;

    /// Holds the change (`true`) or drops it (`false`).
    void set_slowdown(bool slowdown);
    /// The label of its change: its own name followed by its parent's.
    std::string get_id() const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_exit_tree
    void _exit_tree() override;
};
