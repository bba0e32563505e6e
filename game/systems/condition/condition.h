#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

/// A node that answers true or false on demand and may announce when its answer changes.
class Condition : public eng::Clones<Condition, eng::Node> {
public:
    /// The current answer; the base is always true.
    virtual bool is_condition() const { return true; }

    /// Emitted when the condition announces itself.
    eng::Signal<> condition_changed;
    /// Emitted right after `condition_changed`, with the announced answer.
    eng::Signal<bool> condition_changed_set;

protected:
    /// Announces `new_condition`: `condition_changed`, then `condition_changed_set`.
    void _call_condition_changed(bool new_condition);
};
