#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "game/systems/condition/condition.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

/// Makes nodes and switches follow a condition: shown, processing and switched on while it is true.
class ConditionDependency : public eng::Clones<ConditionDependency, eng::Node> {
public:
    // Dependency
    eng::Weak<Condition> _condition;  ///< required; the condition followed
    std::vector<eng::Weak<eng::Node3D>> _node3d_to_set_visibility_and_process;      ///< shown and processing
    std::vector<eng::Weak<eng::Node>> _node_to_set_process;                         ///< processing
    std::vector<eng::Weak<Switch_Oning_Offing_AnimationPlayer>> _to_set_animation;  ///< switched on

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void apply(bool value, bool immediate);
};
