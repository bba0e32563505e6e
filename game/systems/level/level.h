#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/easing.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"

class ChildLine3D;
class LevelCameraController;
class LevelObjectsController;
class LevelSet;
class LevelStageController;
class StageMeasure;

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
///
/// Level scripts build the level with the building operations (level_building.cpp): formations, lines of
/// enemies, copter files and camera moves that spawn through the objects controller (`objs`) at points of
/// the stage grid (`stage`), and the walk over the stage's measures. Operations named cmd_ answer a command
/// to queue or compose and read the stage when the command runs; the others act at once.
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
    class CMD_Wait_ObjsGroup;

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
    /// The objects controller of the level being played.
    LevelObjectsController* objs() const;
    /// The stage grid point (x across, z along the road) as the stage stands now; the origin, with an
    /// error, when the level has no stage.
    eng::Vector3 stage_grid(float x, float z) const;

    // ---------------------------------------------------------------- building: formations

    /// The scenes of a formation or line, addressed by the entries of its map.
    using SceneList = std::vector<std::shared_ptr<eng::PackedScene>>;
    /// Hears every object a formation spawns, with the map entry that spawned it.
    using FormationCallback = eng::Callable<void(int, eng::Node3D*)>;
    /// Hears every object a line or row spawns.
    using EachCallback = eng::Callable<void(eng::Node3D*)>;

    /// Spawns at once: the entry of row z, column x of `map` at the stage grid point (grid_x + x,
    /// grid_z + z). In every formation an entry of 0 leaves its place empty and an entry v of 1 or more
    /// spawns scene v − 1; the callback then hears v and the object.
    void formation_stage_grid(const std::vector<std::vector<int>>& map, const SceneList& scenes,
                              int grid_x = 0, int grid_z = 0, const std::string& group = "",
                              const FormationCallback& callback = {});
    /// Spawns at once, rows along Z and columns along X of the given cell sizes, centred on `center` (the
    /// height is kept).
    void formation_grid(const std::vector<std::vector<int>>& map, const SceneList& scenes,
                        eng::Vector3 center, float cell_size_x, float cell_size_z,
                        const std::string& group = "", const FormationCallback& callback = {});
    /// Spawns at once on a circle about `center`: entry i at the angle arc_start + i × step (degrees),
    /// radius × cosine across and radius × sine along. The step is 0 for one entry, the arc over the
    /// number of entries for a full circle (no place twice), and the arc over the entries less one
    /// otherwise (both ends taken); empty entries keep their place.
    void formation_circle(const std::vector<int>& map, const SceneList& scenes, eng::Vector3 center,
                          float radius, float arc_start = 0.0f, float arc_end = 360.0f,
                          const std::string& group = "", const FormationCallback& callback = {});

    // ---------------------------------------------------------------- building: lines of enemies

    /// A line of enemies spawned one after another: entry e ≥ 0 of the list spawns scene e, a negative
    /// entry keeps its place empty. Places follow each other by `spacing` (x across, y along Z) from the
    /// grid point (x, z), read when each spawn runs; each place's offset is fixed now. With `wait` above 0
    /// a wait of that many seconds follows every place, the empty ones too; `each` hears every enemy and
    /// `after` comes after the last place. The list is asked for once, now.
    CmdRef cmd_enemy_line_dynamic_enemies(const eng::Callable<std::vector<int>()>& enemies,
                                          const SceneList& scenes, float x, float z,
                                          eng::Vector2 spacing = {}, double wait = 0.0,
                                          const std::string& group = "", const EachCallback& each = {},
                                          const eng::Callable<void()>& after = {});
    /// The same with a fixed list.
    CmdRef cmd_enemy_line(const std::vector<int>& enemies, const SceneList& scenes, float x, float z,
                          eng::Vector2 spacing = {}, double wait = 0.0, const std::string& group = "",
                          const EachCallback& each = {}, const eng::Callable<void()>& after = {});
    /// The commands of such a line, for the caller to compose.
    CmdList sequence_make_enemy_line(const std::vector<int>& enemies, const SceneList& scenes, int x, int z,
                                     eng::Vector2 spacing = {}, double wait = 0.0,
                                     const std::string& group = "", const EachCallback& each = {},
                                     const eng::Callable<void()>& after = {});
    /// Those commands queued at once at the front of the queue, in line order.
    void make_enemy_line_in_cmd(const std::vector<int>& enemies, const SceneList& scenes, int x, int z,
                                eng::Vector2 spacing = {}, double wait = 0.0, const std::string& group = "",
                                const EachCallback& each = {}, const eng::Callable<void()>& after = {});
    /// Every place of such a line spawned at once, without waits or an after-callback.
    void make_instant_enemy_line(const std::vector<int>& enemies, const SceneList& scenes, int x, int z,
                                 eng::Vector2 spacing = eng::Vector2(0.0f, -1.0f),
                                 const std::string& group = "", const EachCallback& each = {});
    /// A command that reads grid points a and b when it runs and spawns one object per scene: evenly from
    /// a to b (both ends) for two or more, at the middle for one.
    CmdRef cmd_enemy_segment_ab(const SceneList& scenes, eng::Vector2 a, eng::Vector2 b,
                                const std::string& group = "", const EachCallback& callable = {});

    // ---------------------------------------------------------------- building: copters and camera

    /// Spawns a file of `amount` copters on `line` at once, each a further `distance_between` behind the
    /// one before along it, in a new copter score group "coptrs_lvl_" + a counter shared by all levels
    /// (`score_group_id` does not name it).
    void make_copters(const std::shared_ptr<eng::PackedScene>& copter_scene, int amount, ChildLine3D* line,
                      const std::string& group = "", bool as_value = true, float distance_between = 1.5f,
                      const EachCallback& callable = {}, const std::string& score_group_id = "");
    /// Moves the camera rig to the stage grid point at `grid_offset` (read when it runs) over `duration`,
    /// then, with `wait`, waits as long.
    CmdRef cmd_camera_go_to_pivot0(double duration = 2.0, bool wait = false, eng::Vector2 grid_offset = {},
                                   eng::Trans transition = eng::Trans::Sine,
                                   eng::Ease easing = eng::Ease::InOut);

    // ---------------------------------------------------------------- measures

    /// The level's place among the measures; level scripts and snippets set it directly.
    int current_measure_index = 0;

    /// The measures: the nodes of the group "measure" in the whole tree, in tree order.
    std::vector<eng::Node3D*> get_measures() const;
    /// Their number.
    int get_amount_of_measures() const;
    /// The measure at a position of the list, negative positions counted from the end; none, with an
    /// error, outside it.
    eng::Node3D* get_stage_measure(int index) const;
    /// The measure at (index + offset) modulo their number, wrapping both ways; without measures, with an
    /// error, the stage's reference piece (none, with an error, without one).
    eng::Node3D* get_current_measure(int offset = 0) const;
    /// The same as a stage measure; none, with an error, for anything else.
    StageMeasure* get_current_stage_measure(int offset = 0) const;
    /// Sets the index.
    void set_current_measure(int index) { current_measure_index = index; }
    /// Adds to the index.
    void walk_measure(int walk = 1) { current_measure_index += walk; }
    /// Walks, then answers the current measure.
    eng::Node3D* get_next_measure(int walk = 1);
    /// How many measures lie after the current one: their number less one less the index.
    int get_rest_of_measures() const;
    /// Frees every measure at the end of the frame; the index goes back to 0 when asked.
    void clear_measures(bool also_reset_index = true);
    /// A log line and `clear_measures`.
    CmdRef cmd_clear_measures(bool also_reset_index = true);
    /// Walks, takes the current measure and sets the stage pivot exactly onto it.
    CmdRef cmd_set_pivot_to_next_measure(int walk = 1);
    /// The same without walking, with the measure at index + offset.
    CmdRef cmd_set_pivot_to_offset_measure(int offset = 1);
    /// The camera move of the measure at position `offset` of the list (not counted from the index) with its
    /// own movement data; none, with an error, when there is no such measure.
    CmdRef cmd_go_to_current_measure_using_its_data(int offset = 0, float wait_multiplier = 0.0f,
                                                    float fixed_duration = -1.0f, bool set_pivot = true);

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
    eng::Node3D* spawn_entry(const SceneList& scenes, int scene_index, const std::string& group,
                             eng::Vector3 at);
    CmdList enemy_line_commands(const std::vector<int>& enemies, const SceneList& scenes, float x, float z,
                                eng::Vector2 spacing, double wait, const std::string& group,
                                const EachCallback& each, const eng::Callable<void()>& after);
    CmdRef cmd_set_pivot_to_measure(int walk, int offset);

    // The copter score groups made so far, by every level: each file of copters is a new group.
    static inline int _copter_groups_made = 0;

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
