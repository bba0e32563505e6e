#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/callable.h"
#include "engine/core/object.h"
#include "engine/core/run_state.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/scene/node.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/packed_scene.h"
#include "game/systems/level/level.h"

class Health;

/// The per-level spawner of what level commands create (enemies, props, altars, bosses): every object goes
/// into a named object group, a plain node made on demand under the controller, so that level scripts can
/// count a group, wait until it is down to a number, wait for an object of it to be added, killed or
/// removed, and free it whole. Objects of the empty group name go straight under the controller and count
/// in no group.
///
/// A plain node, like its group nodes, so the objects below sit in world coordinates. Objects are new
/// instances of their scenes; the object pool is not involved. Group nodes and group signals are never
/// removed: a group's count falls as its objects are freed or taken out of it.
class LevelObjectsController : public eng::Clones<LevelObjectsController, eng::Node> {
public:
    /// What happens to a group, for waits on single objects.
    struct GroupSignals {
        eng::Signal<> added;    ///< an object was created in the group
        eng::Signal<> killed;   ///< a subscribed object of the group died
        eng::Signal<> removed;  ///< a child is about to leave the group's node (it still counts)
    };

    /// A list of healths that tells when all of them died and when the last of them left the tree.
    class EnemyGroup : public eng::Object {
    public:
        /// Adds a health (none is ignored) and follows its death and its leaving the tree.
        void add_health(Health* health);
        /// Adds the first health found in the node.
        void add_enemy(eng::Node* node);
        /// The members that have not died, in order of addition (gone ones answer null).
        const std::vector<eng::Weak<Health>>& get_members() const { return _members; }

        /// The death of a member emptied the list.
        eng::Signal<> killed_all;
        /// Once, when a member leaves the tree while no other member of the list is still inside it: a
        /// member that died has left the list already, one that leaves without dying is still in it.
        eng::Signal<> finished;

    private:
        void on_member_dead(Health* health);
        void on_member_leaving(Health* health);

        std::vector<eng::Weak<Health>> _members;
        bool _finished = false;
    };

    LevelObjectsController() = default;
    /// A copy has its own groups, made again on demand.
    LevelObjectsController(const LevelObjectsController& other) = default;

    /// The controller that became ready last; it stays set after it leaves.
    static eng::Weak<LevelObjectsController> instance;

    // ---------------------------------------------------------------- creating

    /// Instances `obj_scene` in `level_group` (under the controller for the empty name), subscribes the
    /// group's `killed` once to the death of its first health when asked, emits `added` and only then
    /// places it: at `obj_position` in world coordinates and, for a forward that is not zero, with its
    /// model front (+Z) along `obj_forward`, +Y up and scale 1. So the object became ready at the
    /// position its scene gives it. None, with an error, without a scene or for a root that is no 3-D node.
    eng::Node3D* create_object(const std::shared_ptr<eng::PackedScene>& obj_scene,
                               const std::string& level_group = "", eng::Vector3 obj_position = {},
                               eng::Vector3 obj_forward = {}, bool subscribe_to_killed_element = false);
    /// `create_object` with the other defaults.
    eng::Node3D* create_object_scn(const std::shared_ptr<eng::PackedScene>& obj_scene,
                                   const std::string& level_group = "");
    /// A command that, when it runs, asks `pos_vec3` for the position, creates the object and hands it to
    /// `callable` when one is given.
    Level::CmdRef cmd_create_object(std::shared_ptr<eng::PackedScene> obj_scene, std::string group,
                                    eng::Callable<eng::Vector3()> pos_vec3, eng::Vector3 fwd = {},
                                    bool subscribe = false, eng::Callable<void(eng::Node3D*)> callable = {});
    /// `cmd_create_object` at the stage grid cell (`pos_grid.x`, `pos_grid.y`) of the level's stage as it
    /// stands when the command runs.
    Level::CmdRef cmd_create_object_grid(std::shared_ptr<eng::PackedScene> obj_scene, eng::Vector2 pos_grid,
                                         Level* lvl, eng::Vector3 fwd = {}, std::string group = "",
                                         bool subscribe = false,
                                         eng::Callable<void(eng::Node3D*)> callable = {});
    /// Moves an object that has a parent under the group's node, keeping its global transform.
    void add_to_group_node(eng::Node* obj, const std::string& group_name);
    /// Adds an object without a parent to the group's node; answers it.
    eng::Node* add_to_group_node(std::unique_ptr<eng::Node> obj, const std::string& group_name);
    /// The group's node, made on demand.
    eng::Node* get_group_node(const std::string& group_name);

    // ---------------------------------------------------------------- counting and waiting

    /// The number of children of the group's node; 0 with a warning for a group that has no node.
    int get_group_elements_count(const std::string& level_group);
    /// Whether that count is above 0.
    bool has_any_objects(const std::string& level_group);
    /// Finishes in the first step in which the group counts at most `amount_zero`.
    Level::CmdRef cmd_wait_group(const std::string& level_group, int amount_zero = 0);
    /// That wait or `time` seconds, whichever finishes first.
    Level::CmdRef cmd_wait_group_or_time(const std::string& level_group, double time, int amount_zero = 0);
    /// That wait and `time` seconds, both.
    Level::CmdRef cmd_wait_group_and_time(const std::string& level_group, double time, int amount_zero = 0);
    /// Waits for the group's `added` (emissions after the wait became the running command).
    Level::CmdRef cmd_wait_group_element_added(const std::string& level_group);
    /// Waits for the group's `killed`.
    Level::CmdRef cmd_wait_group_element_killed(const std::string& level_group);
    /// Waits for the group's `removed`.
    Level::CmdRef cmd_wait_group_element_remove(const std::string& level_group);
    /// Returns once the group counts at most the amount, checking once per frame; at once, with a log
    /// line, for a group that has no node.
    eng::Coro<> wait_until_group_empty(std::string level_group, int amount_of_objects_is_empty = 0);
    /// The group's signals, made on demand (also for groups without a node).
    GroupSignals& get_group_signals(const std::string& group_name);

    // ---------------------------------------------------------------- freeing and lookup

    /// Frees every child of the group's node at the end of the frame; answers how many (0, with a log line,
    /// for a group that has no node).
    int free_group_elements(const std::string& level_group);
    /// A command that calls `free_group_elements`.
    Level::CmdRef cmd_free_group(const std::string& level_group);
    /// The first health in the node's subtree, inactive ones included.
    static Health* find_health_from_node(eng::Node* node);

    /// The count of a group without the warning: -1 for a group that has no node.
    int peek_group_elements_count(const std::string& level_group) const;

protected:
    // See Node::_ready
    void _ready() override;

private:
    eng::Node* find_group_node(const std::string& group_name) const;
    void subscribe_killed(eng::Node* obj, const std::string& group_name);

    struct Run {
        std::map<std::string, eng::Weak<eng::Node>> _level_groups_dict;
        // Held by pointer: commands wait on these signals by reference.
        std::map<std::string, std::unique_ptr<GroupSignals>> _level_groups_state_dict;
    };
    eng::RunState<Run> _run;
};
