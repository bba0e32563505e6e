#pragma once

#include <functional>
#include <memory>

#include "engine/core/signal.h"
#include "engine/scene/node.h"
#include "engine/scene/packed_scene.h"

/// The marker a pooled scene may carry anywhere in its tree: it hears when the pool hands its instance
/// out again and whenever the instance leaves the scene. The pool works without it.
class Poolable : public eng::Clones<Poolable, eng::Node> {
public:
    /// Emitted by `startPooled`.
    eng::Signal<> started;
    /// Emitted by `endPooled`.
    eng::Signal<> ended;

    /// True from creation and after `startPooled`; false after `endPooled`.
    bool inObjectPooling = true;
    /// The scene the instance came from, when someone sets it (the pool does not).
    std::shared_ptr<eng::PackedScene> creator;

    /// A flag the scene keeps for itself; the pool does not read it.
    void set_can_be_used(bool can_be_used) { _canBeUsed = can_be_used; }
    bool get_can_be_used() const { return _canBeUsed; }
    /// Records the scene the instance came from.
    void set_creator_packed_scene(std::shared_ptr<eng::PackedScene> scene) { creator = std::move(scene); }
    /// Always true: whether the instance may be used is the pool's business.
    bool can_be_used() const { return true; }

    /// The pool hands this instance out again.
    virtual void startPooled();
    /// The instance left the scene (handed back, or freed with its parent).
    virtual void endPooled();

    /// `node` itself when it is a marker, else the first marker depth-first among its children in child
    /// order (internal children only with `includeInternal`), else null; `debug` prints every step.
    static Poolable* FindPoolable(eng::Node* node, bool includeInternal = false, bool debug = false);

    /// Tells whether a node is a health component, for the debug lines of `FindPoolable`; the health
    /// module installs it (without it every node answers false).
    static std::function<bool(const eng::Node&)> is_health_component;

protected:
    // Subclasses that override it call it: the pool's bookkeeping of a life depends on it.
    void _exit_tree() override;

private:
    bool _canBeUsed = true;
};
