#pragma once

#include <memory>
#include <string_view>

#include "engine/core/object.h"
#include "engine/coro/coro.h"
#include "engine/math/vector3.h"
#include "engine/ui/label.h"
#include "game/systems/level/level.h"
#include "game/systems/pooling/current_level_provider.h"

/// A test level of snippets and challenges: a snippet-driven sub-level walks three measures of street (a
/// row of altars crossing, an element to beat once its guard is down, a plain stop), then the Easy traffic
/// challenge: hold a finger (the mouse) down 1.25 s to arm it, keep it down while the cars pass, and hold a
/// prize until it charges. Without a finger of the player's own, a scripted finger does all of it.
class SnippetsChallengesScene : public eng::Clones<SnippetsChallengesScene, Level>,
                                public CurrentLevelProvider {
public:
    /// Where the scene is registered.
    static constexpr std::string_view SCENE_PATH = "res://tests/snippets_challenges";
    /// Its snippet-driven sub-level.
    static constexpr std::string_view SNIPPETS_PATH = "res://tests/snippets_challenges/snippets";

    /// Builds the scene.
    static std::unique_ptr<eng::Node> build();

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override { return this; }
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_ready
    void _ready() override;
    // See Node::_process
    void _process(double delta) override;

private:
    eng::Coro<> play_next_frame();
    eng::Coro<> finger_script();
    void touch(bool down, eng::Vector3 at) const;

    eng::Weak<eng::Node3D> _elements;
    eng::Weak<eng::Label> _status;
};
