#pragma once

#include "engine/scene/node.h"

/// Picks the look of a crowd character: the kind of character its sprite shows, which also decides the
/// voice its speech bubbles speak with.
class GraphicNPC_RegularRandomizer : public eng::Clones<GraphicNPC_RegularRandomizer, eng::Node> {
public:
    /// The kind of look (`Magenta` is the follower look).
    enum class Type { None, Believer, Magenta, BelieverFanatic };

    /// The type the look takes when the randomizer becomes ready.
    Type type_on_ready = Type::None;

    /// Records the type of the look.
    void make_type(Type type) { _type = type; }
    /// The type of the look.
    Type get_type() const { return _type; }

protected:
    // See Node::_ready
    void _ready() override { make_type(type_on_ready); }

private:
    Type _type = Type::None;
};
