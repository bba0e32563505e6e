#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/animation_mixer.h"
#include "engine/anim/animation_node.h"
#include "engine/core/signal.h"
#include "engine/core/variant.h"

namespace eng {

class AnimationPlayer;

/// Plays a graph of animation nodes (state machines, two-way blends, 1-D blend spaces) driven by named
/// parameters: "parameters/conditions/NAME" (booleans the transitions test) and, per blend node,
/// "parameters/NAME/blend_amount" or "parameters/NAME/blend_position". It takes its animations (and the
/// root node their tracks start from) from an animation player when one is set, from its own library
/// otherwise. Game subclasses push their fields into the parameters every frame.
class AnimationTree : public Clones<AnimationTree, AnimationMixer> {
public:
    AnimationTree() = default;
    /// A deep copy of the graph and the parameters.
    AnimationTree(const AnimationTree& other);
    ~AnimationTree() override;

    /// Makes `root` the graph; returns it to build further.
    template <class T>
    T& set_root(std::unique_ptr<T> root) {
        T& ref = *root;
        set_root_node_graph(std::move(root));
        return ref;
    }
    /// The graph, or null.
    AnimationNode* get_root() const { return _root.get(); }
    /// Path of the animation player whose animations the tree plays ("": its own library).
    const std::string& get_animation_player() const { return _player_path; }
    /// Sets the path of the player to take animations from ("": none).
    void set_animation_player(std::string path);
    /// Whether the tree plays.
    bool is_active() const { return _active; }
    /// Starts or stops the tree's playing.
    void set_active(bool active) { _active = active; }

    /// Sets a parameter; an unknown path is an error.
    virtual void set(std::string_view path, const Variant& value);
    /// A parameter's value (false or 0 until set); nil and an error for an unknown path.
    virtual Variant get(std::string_view path) const;
    /// A condition's value (false until set).
    bool get_condition(std::string_view name) const;
    /// A blend parameter's value (0 until set).
    double get_float_parameter(std::string_view path) const;

    /// The animation called `name` of the player (or the tree's library); null, reported once, when missing.
    const Animation* find_animation(std::string_view name);
    /// Emits `animation_started(name)` once the current step has been applied.
    void queue_started(std::string name) { _started.push_back(std::move(name)); }
    /// Emits `animation_finished(name)` once the current step has been applied.
    void queue_finished(std::string name) { _finished.push_back(std::move(name)); }
    // See AnimationMixer::find_root
    Node* find_root() const override;

    /// Emitted when an animation starts from its beginning in the graph (its state entered, or the tree's
    /// first step), the first step in which it weighs anything; before the finishes of the same step.
    Signal<std::string> animation_started;
    /// Emitted when an animation that does not loop reaches its end in the graph.
    Signal<std::string> animation_finished;

protected:
    // See AnimationMixer::_advance
    void _advance(double delta) override;

private:
    void set_root_node_graph(std::unique_ptr<AnimationNode> root);
    AnimationPlayer* find_player() const;

    std::unique_ptr<AnimationNode> _root;
    std::string _player_path;
    std::map<std::string, bool, std::less<>> _conditions;
    std::map<std::string, double, std::less<>> _floats;
    std::unordered_set<std::string> _missing_reported;
    std::vector<std::string> _started;
    std::vector<std::string> _finished;
    bool _active = true;
};

}  // namespace eng
