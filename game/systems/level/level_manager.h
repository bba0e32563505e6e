#pragma once

#include <memory>
#include <string_view>

#include "engine/core/instance.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/render/sub_viewport.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/ui/control.h"
#include "game/systems/pooling/current_level_provider.h"

class Level;
class LevelInfo;
class LevelSet;

/// The global node that holds the sub-viewport every level lives in, and changes the level: behind a
/// transition scene that covers the screen it saves, frees the old level, loads and instantiates the new
/// one (a level scene or a level set) and plays it.
///
/// A change passes through: transition started, cover, load, `removing_current_level`, save, free, the
/// middleware's gameplay state reset, the new description recorded, instantiate, play, `level_started`,
/// transition ended. The description is recorded after the old level is gone and before the new one
/// exists, so everything that becomes ready in the new level reads the new one. The manager and the
/// transitions keep working while the tree is paused; the tree is unpaused when the new level is played.
///
/// A load that fails, a resource that is neither a scene nor a set, or a set with nothing to play is
/// reported with its path and the hub is opened in the same cover instead; when that fails too (or the
/// failing level was the hub), the cover lifts over the level that was there and the tree is unpaused.
/// One change runs at a time: a change asked for while another loads or swaps is refused with a warning.
///
/// Interface parts that must draw above the level (heads-up display, level-end menus, screen effects)
/// are its children and free themselves on `removing_current_level`.
class LevelManager : public eng::Clones<LevelManager, eng::Control>, public CurrentLevelProvider {
public:
    /// The scene of the manager with its stretched sub-viewport.
    static constexpr std::string_view SCENE_PATH = "res://systems/level/level_manager";
    /// The default transition scene.
    static constexpr std::string_view LEVEL_TRANSITION = "res://systems/level/level_transition";
    /// The hub's description, opened when a level cannot be.
    static constexpr std::string_view HUB_LEVEL_INFO = "res://elements/levels/lvl_info_hub";

    /// The manager of the running game, once it has entered the tree.
    static eng::Instance<LevelManager> instance;

    LevelManager() = default;
    /// Copies the settings; the copy has no level and runs no change.
    LevelManager(const LevelManager& other);

    eng::Signal<> transition_started;
    eng::Signal<> transition_ended;
    /// The new level has been played.
    eng::Signal<> level_started;

    /// Where levels are added; shares the root's world, so the environment moved to the root lights it.
    eng::Weak<eng::SubViewport> _level_viewport;

    /// True from `inform_transition_started` to `inform_transition_ended`.
    bool is_transitioning = false;
    /// Description of the level being played.
    std::shared_ptr<LevelInfo> current_level_info;
    /// The top level being played.
    eng::Weak<Level> current_level;
    /// Progress of the running load, 0 to 1.
    float loading_progress = 0.0f;

    /// Stops all music and time changes, then changes level behind `transition` (none: a change without
    /// a cover); returns once the transition has reported its end.
    eng::Coro<> change_with_transition(std::shared_ptr<eng::PackedScene> transition,
                                       std::shared_ptr<LevelInfo> level_info);
    /// Loads the description's resource on the loader thread and plays it. Returns when the change has
    /// ended; true when a level was started.
    eng::Coro<bool> change_level_by_info(std::shared_ptr<LevelInfo> level_info,
                                         std::shared_ptr<eng::PackedScene> starting_scene = nullptr);
    /// Plays the set's parent scene with its sub-levels from `starting_scene` on; true when a level was
    /// started.
    eng::Coro<bool> change_level_by_set(std::shared_ptr<LevelSet> level_set,
                                        std::shared_ptr<eng::PackedScene> starting_scene = nullptr,
                                        std::shared_ptr<LevelInfo> level_info = nullptr);
    /// The swap itself; true when a level was started.
    eng::Coro<bool> change_level_by_scene(std::shared_ptr<eng::PackedScene> level_scene,
                                          std::shared_ptr<LevelInfo> level_info = nullptr,
                                          std::shared_ptr<LevelSet> level_set = nullptr,
                                          std::shared_ptr<eng::PackedScene> starting_scene = nullptr);

    /// Progress 0, shown, `is_transitioning`, `transition_started`; refused while transitioning.
    void inform_transition_started();
    /// Not `is_transitioning`, `transition_ended`; refused while not transitioning.
    void inform_transition_ended();
    /// Whether a change is loading or swapping.
    bool is_changing_level() const { return _changing; }

    // See CurrentLevelProvider::get_current_level
    eng::Node* get_current_level() override;
    // See CurrentLevelProvider::get_topmost_node
    eng::Node3D* get_topmost_node() override;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;

private:
    // Refuses a change while one runs; starts the manager's own transition when none runs.
    bool _begin_change();
    // Opens the hub when nothing was started (unpausing when that fails too), then ends the change.
    eng::Coro<bool> _finish_change(bool started, std::shared_ptr<LevelInfo> level_info);
    eng::Coro<bool> _load_and_play(std::shared_ptr<LevelInfo> level_info,
                                   std::shared_ptr<eng::PackedScene> starting_scene);
    eng::Coro<bool> _play_set(std::shared_ptr<LevelSet> level_set,
                              std::shared_ptr<eng::PackedScene> starting_scene,
                              std::shared_ptr<LevelInfo> level_info);
    eng::Coro<bool> _swap(std::shared_ptr<eng::PackedScene> level_scene,
                          std::shared_ptr<LevelInfo> level_info, std::shared_ptr<LevelSet> level_set,
                          std::shared_ptr<eng::PackedScene> starting_scene);

    bool _self_transitioning = false;
    bool _changing = false;
    eng::Weak<eng::Node3D> elements_node;
};
