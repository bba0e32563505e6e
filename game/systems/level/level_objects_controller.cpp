/*
 * Creates objects from packed scenes under named group nodes and lets level commands count, await
 * and free them by group name. Two maps in `_run`, one to the group's node and one to its signals,
 * are filled independently, so a wait can be built on a group that has no node yet. The `cmd_`
 * methods only build commands; creating and freeing happen when those run and call back into the
 * immediate methods. Whatever leaves a group node, freed or moved, is announced through one
 * connection made along with that node. `EnemyGroup` is separate: it follows healths, not group
 * nodes.
 */
#include "game/systems/level/level_objects_controller.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/io/os.h"
#include "engine/math/basis.h"
#include "game/systems/health/health.h"
#include "game/systems/level/commands/cmd_callable.h"
#include "game/systems/level/commands/cmd_parallel.h"
#include "game/systems/level/commands/cmd_parallel_complete.h"
#include "game/systems/level/commands/cmd_wait_objs_group.h"
#include "game/systems/level/commands/cmd_wait_seconds.h"
#include "game/systems/level/commands/cmd_wait_signal.h"
#include "game/systems/utils/log_utils.h"

namespace {

constexpr const char* PREFIX = "[LEVEL OBJECTS CONTROLLER] ";

std::string group_not_found(const std::string& name) {
    return eng::str(PREFIX, "Could not find group: ", name);
}

// Turns the object so that its model front (+Z) points along `forward` with +Y up; the basis is a pure
// rotation, so its scale goes back to 1. A vertical forward names no facing: the scene's is kept.
void face_along(eng::Node3D& obj, eng::Vector3 forward) {
    // Only the test is flattened, not the direction used below: (0, 5, 0) flattens to zero and is
    // refused, while (0, 1, 1) passes and leaves the object pitched upwards. A forward parallel to
    // the up vector would give `looking_at` no sideways axis to build from.
    if (eng::Vector3(forward.x, 0.0f, forward.z).is_zero_approx()) {
        LogUtils::log_warning(eng::str(PREFIX, "A vertical forward has no facing, keeping the scene's: ",
                                       forward, " for ", obj.get_name()));
        return;
    }
    obj.set_global_basis(eng::Basis::looking_at(forward, eng::Vector3::UP, true));
}

}  // namespace

eng::Weak<LevelObjectsController> LevelObjectsController::instance;

void LevelObjectsController::_ready() {
    instance = this;
}

// ---------------------------------------------------------------- enemy group

void LevelObjectsController::EnemyGroup::add_health(Health* health) {
    // This check also serves `add_enemy`, which passes on its lookup result untested.
    if (!health) return;
    // Duplicates are not filtered: a health added twice holds two entries, and its first death
    // removes both.
    _members.emplace_back(health);
    // The captured pointer serves only as an identity in both handlers; it is compared and never
    // dereferenced.
    health->dead_damage.connect(this, [this, health] { on_member_dead(health); });
    health->tree_exiting.connect(this, [this, health] { on_member_leaving(health); });
}

void LevelObjectsController::EnemyGroup::add_enemy(eng::Node* node) {
    add_health(Health::FindHealth(node));
}

// The size comparison makes sure that this very death emptied the list. With A and B, A's death
// takes it from 2 to 1 and B's from 1 to 0, which emits; another death signal from B finds 0
// before and after and stays silent. A member that left without dying keeps its entry, so the list
// does not become empty through leaving.
void LevelObjectsController::EnemyGroup::on_member_dead(Health* health) {
    const auto before = _members.size();
    std::erase_if(_members, [health](const eng::Weak<Health>& member) { return member.get() == health; });
    if (_members.size() != before && _members.empty()) killed_all.emit();
}

void LevelObjectsController::EnemyGroup::on_member_leaving(Health* health) {
    if (_finished) return;
    // The leaving health is skipped by identity, so the answer does not depend on whether it still
    // reports being inside the tree. Members already destroyed answer null and do not hold the
    // signal back.
    for (const eng::Weak<Health>& member : _members) {
        const Health* other = member.get();
        if (other && other != health && other->is_inside_tree()) return;
    }
    // Set before emitting, so a handler that makes another member leave cannot trigger a second
    // emission.
    _finished = true;
    finished.emit();
}

// ---------------------------------------------------------------- creating

eng::Node3D* LevelObjectsController::create_object(const std::shared_ptr<eng::PackedScene>& obj_scene,
                                                   const std::string& level_group, eng::Vector3 obj_position,
                                                   eng::Vector3 obj_forward,
                                                   bool subscribe_to_killed_element) {
    if (!obj_scene) {
        LogUtils::log_error(eng::str(PREFIX, "Scene cannot be null!"));
        return nullptr;
    }
    std::unique_ptr<eng::Node> made = obj_scene->instantiate();
    // Checked while `made` still owns the instance, so a wrong root is destroyed on return and
    // never enters the tree. The `static_cast` below relies on this check.
    if (!dynamic_cast<eng::Node3D*>(made.get())) {
        LogUtils::log_error(eng::str(PREFIX, "Scene root is not a 3D node: ", obj_scene->get_path()));
        return nullptr;
    }
    eng::Node* parent = level_group.empty() ? this : get_group_node(level_group);
    auto* obj = static_cast<eng::Node3D*>(parent->add_child_node(std::move(made)));
    // Subscribed before `added` goes out, so an object killed by a listener of `added` is already
    // reported through `killed`.
    if (!level_group.empty() && subscribe_to_killed_element) subscribe_killed(obj, level_group);
    // Emitted for the empty name too, under its own signals record, although such objects have no
    // group node.
    get_group_signals(level_group).added.emit();
    // Placed only now: the object entered the tree, and became ready, where its scene put it.
    obj->set_global_position(obj_position);
    if (!obj_forward.is_zero_approx()) face_along(*obj, obj_forward);
    return obj;
}

eng::Node3D* LevelObjectsController::create_object_scn(const std::shared_ptr<eng::PackedScene>& obj_scene,
                                                       const std::string& level_group) {
    return create_object(obj_scene, level_group);
}

Level::CmdRef LevelObjectsController::cmd_create_object(std::shared_ptr<eng::PackedScene> obj_scene,
                                                        std::string group,
                                                        eng::Callable<eng::Vector3()> pos_vec3,
                                                        eng::Vector3 fwd, bool subscribe,
                                                        eng::Callable<void(eng::Node3D*)> callable) {
    // Everything is captured by value because the command runs after this method has returned.
    // `pos_vec3` is required and is asked again on each run; `callable` is optional and receives
    // null when `create_object` fails, so it must cope with that.
    auto create = [this, obj_scene = std::move(obj_scene), group = std::move(group),
                   pos_vec3 = std::move(pos_vec3), fwd, subscribe, callable = std::move(callable)] {
        eng::Node3D* obj = create_object(obj_scene, group, pos_vec3.call(), fwd, subscribe);
        if (callable.is_valid()) callable.call(obj);
    };
    return std::make_shared<Level::CMD_Callable>(
        eng::Callable<void()>::bind(this, std::move(create), "cmd_create_object"));
}

Level::CmdRef LevelObjectsController::cmd_create_object_grid(std::shared_ptr<eng::PackedScene> obj_scene,
                                                             eng::Vector2 pos_grid, Level* lvl,
                                                             eng::Vector3 fwd, std::string group,
                                                             bool subscribe,
                                                             eng::Callable<void(eng::Node3D*)> callable) {
    auto grid = eng::Callable<eng::Vector3()>::bind(
        lvl, [lvl, pos_grid] { return lvl->stage_grid(pos_grid.x, pos_grid.y); }, "get_grid");
    return cmd_create_object(std::move(obj_scene), std::move(group), std::move(grid), fwd, subscribe,
                             std::move(callable));
}

void LevelObjectsController::add_to_group_node(eng::Node* obj, const std::string& group_name) {
    if (!obj) return;
    // The node is made before the parent check, so even a refused object leaves an empty group
    // behind, which then counts 0 instead of -1. Neither overload emits `added`; within this class
    // `create_object` does that.
    eng::Node* group = get_group_node(group_name);
    if (obj->get_parent() == group) return;
    if (!obj->get_parent()) {
        LogUtils::log_error(
            eng::str(PREFIX, "Hand an object without a parent over with its ownership: ", obj->get_name()));
        return;
    }
    obj->reparent(group, true);
}

eng::Node* LevelObjectsController::add_to_group_node(std::unique_ptr<eng::Node> obj,
                                                     const std::string& group_name) {
    // Tested before the lookup, so a null object does not create a group.
    if (!obj) return nullptr;
    return get_group_node(group_name)->add_child_node(std::move(obj));
}

eng::Node* LevelObjectsController::get_group_node(const std::string& group_name) {
    if (eng::Node* found = find_group_node(group_name)) return found;
    auto group = std::make_unique<eng::Node>();
    // The name is set only where the "editor" feature is present, so groups have to be found
    // through the dictionary and not by node name.
    if (eng::OS::has_feature("editor")) group->set_name(group_name + "_group");
    // A child that leaves (freed, handed back or moved elsewhere) still counts while `removed` goes out.
    group->child_exiting_tree.connect(this,
                                      [this, group_name] { get_group_signals(group_name).removed.emit(); });
    eng::Node* added = add_child_node(std::move(group));
    // The tree owns the node and the map holds a weak reference. If the node were destroyed, the
    // next request would make a new one under the same name, while the signals record and the
    // waits on it would stay.
    _run->_level_groups_dict[group_name] = added;
    return added;
}

eng::Node* LevelObjectsController::find_group_node(const std::string& group_name) const {
    // Uses `find` and not `operator[]`, so asking about a group adds no entry. An unknown name and
    // a destroyed node both answer null.
    const auto found = _run->_level_groups_dict.find(group_name);
    return found == _run->_level_groups_dict.end() ? nullptr : found->second.get();
}

// An object without a health is passed over silently. The handler keeps the group name, not the
// object, so a death counts for the group the object was created in, even if it has since moved to
// another.
void LevelObjectsController::subscribe_killed(eng::Node* obj, const std::string& group_name) {
    Health* health = find_health_from_node(obj);
    if (!health) return;
    health->dead_damage.connect(
        this, [this, group_name] { get_group_signals(group_name).killed.emit(); },
        eng::ConnectFlags::OneShot);
}

// ---------------------------------------------------------------- counting and waiting

int LevelObjectsController::peek_group_elements_count(const std::string& level_group) const {
    const eng::Node* group = find_group_node(level_group);
    return group ? group->get_child_count() : -1;
}

int LevelObjectsController::get_group_elements_count(const std::string& level_group) {
    const int count = peek_group_elements_count(level_group);
    if (count >= 0) return count;
    eng::push_warning(group_not_found(level_group));
    return 0;
}

bool LevelObjectsController::has_any_objects(const std::string& level_group) {
    return get_group_elements_count(level_group) > 0;
}

Level::CmdRef LevelObjectsController::cmd_wait_group(const std::string& level_group, int amount_zero) {
    return std::make_shared<Level::CMD_Wait_ObjsGroup>(this, level_group, amount_zero);
}

Level::CmdRef LevelObjectsController::cmd_wait_group_or_time(const std::string& level_group, double time,
                                                             int amount_zero) {
    // With `time` 10 and `amount_zero` 2, a group down to 2 children after 4 seconds ends the wait
    // at 4; a group still at 3 ends it at 10.
    return std::make_shared<Level::CMD_Parallel>(
        Level::CmdList{std::make_shared<Level::CMD_Wait_Seconds>(time),
                       cmd_wait_group(level_group, amount_zero)},
        1);
}

Level::CmdRef LevelObjectsController::cmd_wait_group_and_time(const std::string& level_group, double time,
                                                              int amount_zero) {
    // With the same numbers, a group down to 2 after 4 seconds still waits until 10, and one that
    // gets there after 12 ends the wait at 12.
    return std::make_shared<Level::CMD_Parallel_Complete>(Level::CmdList{
        std::make_shared<Level::CMD_Wait_Seconds>(time), cmd_wait_group(level_group, amount_zero)});
}

Level::CmdRef LevelObjectsController::cmd_wait_group_element_added(const std::string& level_group) {
    // Asking for the signals here creates their record if needed, so this command can be built
    // before the group's first object exists.
    return std::make_shared<Level::CMD_Wait_Signal>(get_group_signals(level_group).added, this,
                                                    level_group + ".added");
}

Level::CmdRef LevelObjectsController::cmd_wait_group_element_killed(const std::string& level_group) {
    return std::make_shared<Level::CMD_Wait_Signal>(get_group_signals(level_group).killed, this,
                                                    level_group + ".killed");
}

Level::CmdRef LevelObjectsController::cmd_wait_group_element_remove(const std::string& level_group) {
    return std::make_shared<Level::CMD_Wait_Signal>(get_group_signals(level_group).removed, this,
                                                    level_group + ".removed");
}

// The name is taken by value so that it lives in the coroutine's frame; a reference could dangle
// once the first wait suspends.
eng::Coro<> LevelObjectsController::wait_until_group_empty(std::string level_group,
                                                           int amount_of_objects_is_empty) {
    // Separates a missing group (-1) from an empty one (0) for the log line. If the node
    // disappears during the loop, the count turns to -1 and the wait ends for any amount from 0
    // up.
    if (peek_group_elements_count(level_group) < 0) {
        eng::print_line(group_not_found(level_group));
        co_return;
    }
    while (peek_group_elements_count(level_group) > amount_of_objects_is_empty) co_await eng::next_frame();
}

LevelObjectsController::GroupSignals& LevelObjectsController::get_group_signals(
    const std::string& group_name) {
    // A new name first gets an empty pointer, filled on the next line, so callers can use the
    // result unchecked.
    std::unique_ptr<GroupSignals>& signals = _run->_level_groups_state_dict[group_name];
    if (!signals) signals = std::make_unique<GroupSignals>();
    return *signals;
}

// ---------------------------------------------------------------- freeing and lookup

int LevelObjectsController::free_group_elements(const std::string& level_group) {
    eng::Node* group = find_group_node(level_group);
    if (!group) {
        eng::print_line(group_not_found(level_group));
        return 0;
    }
    // Deletion is deferred, so the children still count until the end of the frame: after freeing
    // 3, a count in the same frame says 3, and a second call answers 3 again. Use a wait on the
    // group before relying on it being empty.
    const std::vector<eng::Node*> children = group->get_children();
    for (eng::Node* child : children) child->queue_free();
    return int(children.size());
}

Level::CmdRef LevelObjectsController::cmd_free_group(const std::string& level_group) {
    // The group is looked up when the command runs, so it may be created after the command was
    // built; the number of freed objects is dropped.
    return std::make_shared<Level::CMD_Callable>(eng::Callable<void()>::bind(
        this, [this, level_group] { free_group_elements(level_group); }, "free_group_elements"));
}

Health* LevelObjectsController::find_health_from_node(eng::Node* node) {
    return Health::FindHealth(node, true, true);
}
