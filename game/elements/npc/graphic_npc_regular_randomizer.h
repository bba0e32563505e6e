#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite_frames.h"
#include "engine/scene/node.h"

/// Picks the look of a crowd character: the kind of character its sprite (its parent) shows, which also
/// decides the voice its speech bubbles speak with. A look made through `make_type` is made once; later
/// types change the recorded type (and with it the voice) but not the look.
class GraphicNPC_RegularRandomizer : public eng::Clones<GraphicNPC_RegularRandomizer, eng::Node> {
public:
    /// The kind of look (`Magenta` is the follower look).
    enum class Type { None, Believer, Magenta, BelieverFanatic };

    /// The looks of each kind; one is picked at random.
    std::vector<std::shared_ptr<eng::SpriteFrames>> believers_sprite_frames;
    std::vector<std::shared_ptr<eng::SpriteFrames>> followers_sprite_frames;
    std::vector<std::shared_ptr<eng::SpriteFrames>> fanatic_sprite_frames;
    /// The type the look takes when the randomizer becomes ready.
    Type type_on_ready = Type::None;

    /// Records the type and, unless a look was made already, makes a look of it (none for `None`).
    void make_type(Type type);
    /// Records the type and shows `sprite_frames`.
    void make_custom(Type type, std::shared_ptr<eng::SpriteFrames> sprite_frames);
    /// Record their type and show a random look of it; they do not count as a look made.
    void make_believer() { pick(Type::Believer, believers_sprite_frames); }
    void make_follower() { pick(Type::Magenta, followers_sprite_frames); }
    void make_fanatic() { pick(Type::BelieverFanatic, fanatic_sprite_frames); }
    /// The type of the look.
    Type get_type() const { return _type; }

protected:
    // See Node::_ready
    void _ready() override { make_type(type_on_ready); }

private:
    // Records the type and shows a random look of the list; an empty list keeps the look, with a warning.
    void pick(Type type, const std::vector<std::shared_ptr<eng::SpriteFrames>>& looks);
    void show(std::shared_ptr<eng::SpriteFrames> sprite_frames);

    Type _type = Type::None;
    bool _made = false;
};
