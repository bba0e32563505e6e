#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/core/variant.h"
#include "engine/scene/node_3d.h"

/// Lets a scene react to one variable of the global bus through signals while it is in the tree.
class GlobalListenerNode3D : public eng::Clones<GlobalListenerNode3D, eng::Node3D> {
public:
    // Variable
    std::string var_id;  ///< the name followed

    /// Publishes `value` under `var_id`.
    void set_var(const eng::Variant& value);

    /// Emitted with the truth of every value the variable takes.
    eng::Signal<bool> var_changed_bool;
    /// Emitted right after, with the value itself.
    eng::Signal<eng::Variant> var_changed_variant;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    void _on_var_changed(const eng::Variant& value);
};
