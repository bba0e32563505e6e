#pragma once

namespace eng {
class Node;
}

/// What the level's altar rows need of an altar: it carries an object. Powerup altars implement it; the
/// rows find it on the created object by a cast.
class LevelAltar {
public:
    virtual ~LevelAltar() = default;

    /// Takes `node` (a node in the tree) from its parent and carries it; none leaves the altar empty.
    virtual void carry(eng::Node* node) = 0;
};
