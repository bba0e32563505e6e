#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/systems/qor3d.h"

class Health;
class Poolable;

/// A world object that finds its own health and pool marker when first asked, and tells whether it is
/// still alive in the scene.
class GameElement : public eng::Clones<GameElement, QOR3D> {
public:
    GameElement() = default;
    /// A copy finds its own health and marker.
    GameElement(const GameElement& other) : Clones(other) {}

    /// The first health below the element, depth first in child order, also one that cannot process;
    /// kept once found (while there is none, every call searches again).
    Health* get_health();
    /// The element itself when it is a pool marker, else the first marker below it; kept once found.
    Poolable* get_poolable();

    /// True while the element has a parent and is not queued for deletion; coroutines test it after
    /// every wait.
    bool is_valid() const { return get_parent() && !is_queued_for_deletion(); }
    /// The element's name and those of its ancestors, joined by ", of " inside single quotes:
    /// 'Pizza, of elements, of Level'.
    std::string get_full_name() const;

private:
    eng::Weak<Health> _health;
    eng::Weak<Poolable> _poolable;
};
