#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class LevelCameraController;
class LevelSet;
class LevelStageController;

/// The root of every level scene and sub-level scene: it steps a queue of level commands once per frame
/// and, when the queue runs dry, plays the sub-levels a level set gave it one after another as child
/// levels; when none is left it emits `level_finished`, once.
///
/// Stepping starts with `play_level` (the level manager) or `play_sublevel` (the parent level). Every
/// command's first step gets 0 s, and one frame passes through any number of commands that finish at
/// once, stopping at the first that is still running. Level scripts derive from it: a top level queues
/// its commands as soon as it is ready (its first step comes before a script waiting in
/// `await_for_level_ready` resumes); scripts that wait for readiness are played as sub-levels.
///
/// The command classes are inner classes: `Level::CMD_Sequence`, built with the `cmd_` functions of
/// level_commands.h.
class Level : public eng::Clones<Level, eng::Node3D> {
public:
    class CMD;
    class CMD_Nop;
    class CMD_Wait_Forever;
    class CMD_Branch;
    class CMD_Process;
    class CMD_Parallel;
    class CMD_Parallel_Complete;
    class CMD_Sequence;
    class CMD_Sequence_Random;
    class CMD_Selector_Random;
    class CMD_Repeat_While;
    class CMD_Callable;
    class CMD_Await_AsyncCallable;
    class CMD_Wait_Int;
    class CMD_Wait_Seconds;
    class CMD_Wait_Seconds_Dynamic;
    class CMD_Print_Log;
    class CMD_Wait_Signal;
    class CMD_Wait_Callable;
    class CMD_Show_Level_Info;
    class CMD_Music_Event;
    class CMD_Level_Environment;

    /// A command as queues and composites hold it: shared, so one command may sit in several places.
    using CmdRef = std::shared_ptr<CMD>;
    /// A list of commands, in running order.
    using CmdList = std::vector<CmdRef>;

    Level() = default;
    /// Copies the scene's settings (game pack, sub-levels), not the running state.
    Level(const Level& other);

    /// Emitted once, when the queue and the sub-levels have run out (or the finish shortcut was pressed).
    eng::Signal<> level_finished;

    /// The shared gameplay scene (gameplay root, menus, camera rig, controllers, heads-up display, player).
    std::shared_ptr<eng::PackedScene> _game_pack_scene;
    /// The game-pack instance some level made; while it exists no other level makes one.
    static eng::Weak<eng::Node> _game_pack_node;

    /// Puts a command at the front of the queue, or at its back.
    void cmd(CmdRef command, bool front = true);
    /// Queues a `CMD_Callable` of `callable`.
    void cmd_func(eng::Callable<void()> callable, bool front = true);
    /// Queues the list before the queue in its own order, or after it.
    void cmd_array(const CmdList& commands, bool front = true);

    /// Starts stepping; prints "-- playing level <name>".
    void play_level();
    /// Remembers the parent that plays this level, then `play_level`.
    void play_sublevel(Level* parent);
    /// Returns once the level is ready, testing at the start of every frame.
    eng::Coro<> await_for_level_ready();
    /// Returns after `seconds` of game time (a tree timer that follows the time scale and runs while
    /// paused).
    eng::Coro<> timer(double seconds);
    /// The first time only: prints, marks the level finished and emits `level_finished`.
    void set_level_finished();
    /// Fills the sub-levels from `set`, starting at `starting_scene` when it is given (see LevelSet).
    void add_sub_set(const LevelSet& set, const std::shared_ptr<eng::PackedScene>& starting_scene = nullptr);

    /// The camera rig of the level being played.
    LevelCameraController* cam() const;
    /// The stage controller of the level being played.
    LevelStageController* stage() const;

    /// Whether `play_level` has run.
    bool is_level_ready() const { return _level_ready; }
    /// Whether `set_level_finished` has run.
    bool is_level_finished() const { return _level_finished; }
    /// The level that plays this one, or null.
    Level* get_parent_level() const { return _parent_level.get(); }
    /// The sub-level being played, or null.
    Level* get_current_sub_level() const { return _current_sub_level.get(); }
    /// The sub-levels to play, in order.
    const std::vector<std::shared_ptr<eng::PackedScene>>& get_sub_levels() const { return _sub_levels; }
    /// The command being stepped, or null.
    const CmdRef& get_current_cmd() const { return _current_cmd; }
    /// The queue, front first.
    const std::deque<CmdRef>& get_cmds() const { return _cmds; }

    /// The live debug text of the running command.
    std::string get_debug_text_current() const;
    /// The live debug text of the queue.
    std::string get_debug_text_next() const;
    /// Where the two debug texts are registered: "CMD/" + name + instance id + "/Current" or "/Next".
    std::string get_debug_path(const char* leaf) const;

protected:
    // See Node::_enter_tree
    void _enter_tree() override;
    // See Node::_exit_tree
    void _exit_tree() override;
    // See Node::_process
    void _process(double delta) override;

private:
    void step_queue(double delta);
    void play_next_sub_level();

    bool _level_ready = false;
    bool _level_finished = false;
    eng::Weak<Level> _parent_level;
    std::deque<CmdRef> _cmds;
    CmdRef _current_cmd;
    std::vector<std::shared_ptr<eng::PackedScene>> _sub_levels;
    int _current_sub_level_id = -1;
    eng::Weak<Level> _current_sub_level;
    std::string _debug_path_current;
    std::string _debug_path_next;
};
