#pragma once

#include "engine/ui/control.h"

/// A warning shown while the slot has won stars and has spent none of them on an upgrade; it looks each
/// time it enters the tree.
class UnusedStarsWarning : public eng::Clones<UnusedStarsWarning, eng::Control> {
protected:
    // See Node::_enter_tree
    void _enter_tree() override;
};
