// The building operations of `Level`: formations, lines of enemies, copter files, camera moves and the walk
// over the stage's measures.

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/math/math_funcs.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/systems/level/commands/cmd_callable.h"
#include "game/systems/level/commands/cmd_print_log.h"
#include "game/systems/level/commands/cmd_sequence.h"
#include "game/systems/level/commands/cmd_wait_seconds.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_copter.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/line3d/child_line_3d.h"
#include "game/systems/score/score_info.h"
#include "game/systems/score/score_manager.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/stage/stage_screen_measure.h"
#include "game/systems/utils/log_utils.h"

namespace {

constexpr const char* COPTER_GROUP_PREFIX = "coptrs_lvl_";
constexpr float FULL_CIRCLE_DEGREES = 360.0f;

// The scene an entry of a map or line names, or none (which `create_object` reports) outside the list.
std::shared_ptr<eng::PackedScene> scene_at(const Level::SceneList& scenes, int index) {
    // The sign is tested before the cast, since a negative index turned into `std::size_t` would
    // become a huge position. A null scene is passed on rather than skipped, so a wrong entry
    // still reaches `create_object`.
    return index >= 0 && index < int(scenes.size()) ? scenes[std::size_t(index)] : nullptr;
}

// The angle between neighbouring places of a circle formation: a full circle shares the arc among the
// entries so that the last place does not fall on the first; a part of one puts entries on both ends.
float circle_step(std::size_t entries, float arc) {
    // One entry sits at the start of the arc. Returning here also keeps the last line from
    // dividing by zero, and an empty map from dividing by zero or wrapping `entries - 1` around.
    if (entries <= 1) return 0.0f;
    // Four entries over 360 degrees give 90, so they stand at 0, 90, 180 and 270. Dividing by
    // three would give 120 and put the last entry at 360, on top of the first.
    if (arc >= FULL_CIRCLE_DEGREES) return arc / float(entries);
    // Three entries over an arc of 180 degrees give 180 / 2 = 90, so they stand at 0, 90 and 180
    // and both ends are taken.
    return arc / float(entries - 1);
}

}  // namespace

// The point is asked of the stage controller on each call and nothing is kept, so the same x and z
// can give another position once the stage has moved. Commands therefore call this when they run,
// not when they are built.
eng::Vector3 Level::stage_grid(float x, float z) const {
    if (const LevelStageController* controller = stage()) return controller->get_grid(x, z);
    LogUtils::log_error(eng::str("[LEVEL] No stage for the grid point (", x, ", ", z, ") in ", get_name()));
    return {};
}

// The shared spawn step of the formations, the instant line and the segment. It can answer null,
// so callers test the result before handing it to a callback.
eng::Node3D* Level::spawn_entry(const SceneList& scenes, int scene_index, const std::string& group,
                                eng::Vector3 at) {
    LevelObjectsController* controller = objs();
    if (!controller) {
        LogUtils::log_error(eng::str("[LEVEL] No objects controller to spawn in for ", get_name()));
        return nullptr;
    }
    return controller->create_object(scene_at(scenes, scene_index), group, at);
}

// ---------------------------------------------------------------- formations

void Level::formation_stage_grid(const std::vector<std::vector<int>>& map, const SceneList& scenes,
                                 int grid_x, int grid_z, const std::string& group,
                                 const FormationCallback& callback) {
    for (std::size_t z = 0; z < map.size(); ++z) {
        for (std::size_t x = 0; x < map[z].size(); ++x) {
            const int entry = map[z][x];
            // Skipped before the grid lookup, so an empty place costs neither a lookup nor a log
            // line.
            if (entry < 1) continue;
            // Rows may differ in length: each column counts from `grid_x`, so a short row is
            // aligned with the others at its first column and not centred as in `formation_grid`.
            // With grid_x 2 and grid_z 5, the entry in row 1, column 3 lands on grid point (5, 6).
            const eng::Vector3 at = stage_grid(float(grid_x + int(x)), float(grid_z + int(z)));
            // Map entries count scenes from 1 because 0 means empty, hence the minus one; the
            // callback gets the entry as written in the map. Lines of enemies count from 0
            // instead, so the two kinds of list are not interchangeable.
            eng::Node3D* obj = spawn_entry(scenes, entry - 1, group, at);
            if (obj && callback.is_valid()) callback.call(entry, obj);
        }
    }
}

void Level::formation_grid(const std::vector<std::vector<int>>& map, const SceneList& scenes,
                           eng::Vector3 center, float cell_size_x, float cell_size_z,
                           const std::string& group, const FormationCallback& callback) {
    const float rows = float(map.size());
    for (std::size_t r = 0; r < map.size(); ++r) {
        // Taken for each row, so rows of unequal length are each centred on `center.x` by
        // themselves.
        const float columns = float(map[r].size());
        for (std::size_t c = 0; c < map[r].size(); ++c) {
            const int entry = map[r][c];
            if (entry < 1) continue;
            // Subtracting half the count less a half puts the middle of the row on the centre.
            // Four columns give factors of -1.5, -0.5, 0.5 and 1.5 times the cell size; three give
            // -1, 0 and 1. Rows work the same way along Z.
            const eng::Vector3 at =
                center + eng::Vector3((float(c) - (columns / 2.0f - 0.5f)) * cell_size_x, 0.0f,
                                      (float(r) - (rows / 2.0f - 0.5f)) * cell_size_z);
            eng::Node3D* obj = spawn_entry(scenes, entry - 1, group, at);
            if (obj && callback.is_valid()) callback.call(entry, obj);
        }
    }
}

void Level::formation_circle(const std::vector<int>& map, const SceneList& scenes, eng::Vector3 center,
                             float radius, float arc_start, float arc_end, const std::string& group,
                             const FormationCallback& callback) {
    // The step comes from the full size of the map, empty entries included, so blanking an entry
    // leaves a gap and does not shift the others.
    const float step = circle_step(map.size(), arc_end - arc_start);
    for (std::size_t i = 0; i < map.size(); ++i) {
        if (map[i] < 1) continue;
        // Degrees are turned into radians here because `std::cos` and `std::sin` take radians.
        const float angle = eng::deg_to_rad(arc_start + float(i) * step);
        const eng::Vector3 at =
            center + eng::Vector3(radius * std::cos(angle), 0.0f, radius * std::sin(angle));
        eng::Node3D* obj = spawn_entry(scenes, map[i] - 1, group, at);
        if (obj && callback.is_valid()) callback.call(map[i], obj);
    }
}

// ---------------------------------------------------------------- lines of enemies

Level::CmdList Level::enemy_line_commands(const std::vector<int>& enemies, const SceneList& scenes, float x,
                                          float z, eng::Vector2 spacing, double wait,
                                          const std::string& group, const EachCallback& each,
                                          const eng::Callable<void()>& after) {
    CmdList commands;
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i] >= 0) {
            // Uses the place in the list, not the number of enemies so far, so negative entries
            // leave a gap. With spacing (0, -1) the entry at index 2 stands 2 units further down
            // Z. The spacing is added to the grid point as a world offset and is not counted in
            // grid cells.
            const eng::Vector3 offset(spacing.x * float(i), 0.0f, spacing.y * float(i));
            // Everything but the level itself is captured by value, because the command runs after
            // this function has returned and the caller's lists may be gone. The scene is picked
            // now, so later changes to the caller's list of scenes do not reach the command.
            auto spawn = [this, scene = scene_at(scenes, enemies[i]), x, z, offset, group, each] {
                LevelObjectsController* controller = objs();
                if (!controller) return;
                // The stage may have moved since the line was built.
                eng::Node3D* enemy = controller->create_object(scene, group, stage_grid(x, z) + offset);
                if (enemy && each.is_valid()) each.call(enemy);
            };
            commands.push_back(std::make_shared<CMD_Callable>(
                eng::Callable<void()>::bind(this, std::move(spawn), "spawn_enemy")));
        }
        // Stands outside the entry test, so an empty place takes as long as a filled one and the
        // rhythm of the line is kept.
        if (wait > 0.0) commands.push_back(std::make_shared<CMD_Wait_Seconds>(wait));
    }
    if (!after.is_null()) commands.push_back(std::make_shared<CMD_Callable>(after));
    return commands;
}

Level::CmdRef Level::cmd_enemy_line_dynamic_enemies(const eng::Callable<std::vector<int>()>& enemies,
                                                    const SceneList& scenes, float x, float z,
                                                    eng::Vector2 spacing, double wait,
                                                    const std::string& group, const EachCallback& each,
                                                    const eng::Callable<void()>& after) {
    // A callable that is not valid counts as an empty list: the sequence then holds only `after`,
    // or nothing if that is not set either.
    const std::vector<int> list = enemies.is_valid() ? enemies.call() : std::vector<int>{};
    return std::make_shared<CMD_Sequence>(
        enemy_line_commands(list, scenes, x, z, spacing, wait, group, each, after));
}

Level::CmdRef Level::cmd_enemy_line(const std::vector<int>& enemies, const SceneList& scenes, float x,
                                    float z, eng::Vector2 spacing, double wait, const std::string& group,
                                    const EachCallback& each, const eng::Callable<void()>& after) {
    return std::make_shared<CMD_Sequence>(
        enemy_line_commands(enemies, scenes, x, z, spacing, wait, group, each, after));
}

Level::CmdList Level::sequence_make_enemy_line(const std::vector<int>& enemies, const SceneList& scenes,
                                               int x, int z, eng::Vector2 spacing, double wait,
                                               const std::string& group, const EachCallback& each,
                                               const eng::Callable<void()>& after) {
    return enemy_line_commands(enemies, scenes, float(x), float(z), spacing, wait, group, each, after);
}

void Level::make_enemy_line_in_cmd(const std::vector<int>& enemies, const SceneList& scenes, int x, int z,
                                   eng::Vector2 spacing, double wait, const std::string& group,
                                   const EachCallback& each, const eng::Callable<void()>& after) {
    // The whole list goes to `cmd_array` in one call because that keeps its order. Putting the
    // commands at the front one by one with `cmd` would leave the last place of the line first in
    // the queue.
    cmd_array(sequence_make_enemy_line(enemies, scenes, x, z, spacing, wait, group, each, after), true);
}

void Level::make_instant_enemy_line(const std::vector<int>& enemies, const SceneList& scenes, int x, int z,
                                    eng::Vector2 spacing, const std::string& group,
                                    const EachCallback& each) {
    // Read once for the whole line, so all places are measured from the same point.
    const eng::Vector3 start = stage_grid(float(x), float(z));
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i] < 0) continue;
        const eng::Vector3 at = start + eng::Vector3(spacing.x * float(i), 0.0f, spacing.y * float(i));
        eng::Node3D* enemy = spawn_entry(scenes, enemies[i], group, at);
        if (enemy && each.is_valid()) each.call(enemy);
    }
}

Level::CmdRef Level::cmd_enemy_segment_ab(const SceneList& scenes, eng::Vector2 a, eng::Vector2 b,
                                          const std::string& group, const EachCallback& callable) {
    // The scene list is copied into the command, which shares ownership of the scenes until it is
    // destroyed.
    auto spawn = [this, scenes, a, b, group, callable] {
        const eng::Vector3 from = stage_grid(a.x, a.y);
        const eng::Vector3 to = stage_grid(b.x, b.y);
        const std::size_t count = scenes.size();
        for (std::size_t i = 0; i < count; ++i) {
            // The weight runs from 0 at `a` to 1 at `b`: three scenes get 0, 0.5 and 1. One scene
            // takes the middle, which also avoids dividing by zero; without scenes the loop never
            // gets here.
            const float weight = count == 1 ? 0.5f : float(i) / float(count - 1);
            eng::Node3D* obj = spawn_entry(scenes, int(i), group, from.lerp(to, weight));
            if (obj && callable.is_valid()) callable.call(obj);
        }
    };
    return std::make_shared<CMD_Callable>(
        eng::Callable<void()>::bind(this, std::move(spawn), "cmd_enemy_segment_ab"));
}

// ---------------------------------------------------------------- copters and camera

void Level::make_copters(const std::shared_ptr<eng::PackedScene>& copter_scene, int amount, ChildLine3D* line,
                         const std::string& group, bool as_value, float distance_between,
                         const EachCallback& callable, const std::string& /*score_group_id*/) {
    // The counter goes up before it is used, so the first file gets "coptrs_lvl_1". It also goes
    // up when the check below turns the call down, so numbers can be skipped but are not used
    // twice in a run.
    const std::string score_group_id = eng::str(COPTER_GROUP_PREFIX, ++_copter_groups_made);
    LevelObjectsController* controller = objs();
    if (!line || !controller) {
        LogUtils::log_error(
            eng::str("[LEVEL] Copters need a line and an objects controller in ", get_name()));
        return;
    }
    std::shared_ptr<ScoreManager::ScoreGroup> score_group;
    // Without a score manager the group stays null; the copters still spawn and fly, and the score
    // steps below are passed over.
    if (ScoreManager* score = ScoreManager::instance.get())
        score_group = score->get_score_group(
            score_group_id, eng::load<ScoreInfo>(std::string(ScoreManager::SCORE_INFO_GROUP_COPTER)));
    for (int i = 0; i < amount; ++i) {
        eng::Node3D* copter = controller->create_object(copter_scene, group, line->get_global_position());
        if (!copter) continue;
        // Moves the copter from the line's own origin to the position the line gives for 0, before
        // the line is attached to it.
        copter->set_global_position(line->get_position_in_line(0.0f));
        if (auto* flying = dynamic_cast<LevelCopter*>(copter)) {
            flying->set_line(line, as_value);
            // The first copter starts at 0 and the others at negative positions: with a distance
            // of 1.5 the third gets -3. The offset uses the loop index, so a copter that failed to
            // spawn leaves its gap in the file.
            flying->offsetLinePosition = -distance_between * float(i);
        } else {
            LogUtils::log_error(eng::str("[LEVEL] ", copter->get_name(), " is no copter: it gets no line"));
        }
        if (callable.is_valid()) callable.call(copter);
        if (score_group) score_group->add_obj_with_giver_inside(copter);
    }
    // Must stay after the loop, so that the group is declared ready only once the copters that did
    // spawn have been added to it.
    if (score_group) score_group->set_group_ready();
}

Level::CmdRef Level::cmd_camera_go_to_pivot0(double duration, bool wait, eng::Vector2 grid_offset,
                                             eng::Trans transition, eng::Ease easing) {
    auto move = [this, duration, grid_offset, transition, easing] {
        LevelCameraController* rig = cam();
        if (!rig) {
            LogUtils::log_error(eng::str("[LEVEL] No camera rig to move in ", get_name()));
            return;
        }
        // The target is worked out here, when the command runs, so a pivot set by an earlier
        // command in the queue is taken into account.
        rig->tween_position_vector(stage_grid(grid_offset.x, grid_offset.y), duration, transition, easing);
    };
    CmdList commands{std::make_shared<CMD_Callable>(
        eng::Callable<void()>::bind(this, std::move(move), "cmd_camera_go_to_pivot0"))};
    // The wait is a separate command with the same duration, not a link to the tween: it counts
    // its own seconds and does not notice if the rig is moved by something else meanwhile.
    if (wait) commands.push_back(std::make_shared<CMD_Wait_Seconds>(duration));
    return std::make_shared<CMD_Sequence>(std::move(commands));
}

// ---------------------------------------------------------------- measures

std::vector<eng::Node3D*> Level::get_measures() const {
    std::vector<eng::Node3D*> measures;
    eng::SceneTree* tree = get_tree();
    if (!tree) return measures;
    // The group is searched anew on each call and nothing is cached, so measures added or freed in
    // between show up in the next call. Positions are only meaningful for the tree as it stands,
    // and a level and its sub-levels see the same list.
    for (eng::Node* node : tree->get_nodes_in_group(StageMeasure::GROUP))
        if (auto* measure = dynamic_cast<eng::Node3D*>(node)) measures.push_back(measure);
    return measures;
}

int Level::get_amount_of_measures() const {
    return int(get_measures().size());
}

eng::Node3D* Level::get_stage_measure(int index) const {
    const std::vector<eng::Node3D*> measures = get_measures();
    const int count = int(measures.size());
    // With five measures, -1 becomes 4, the last one; -6 becomes -1 and is turned down by the
    // range test. Unlike `get_current_measure`, nothing wraps here.
    const int at = index < 0 ? count + index : index;
    if (at < 0 || at >= count) {
        LogUtils::log_error(eng::str("[LEVEL] No measure ", index, " among the ", count, " of ", get_name()));
        return nullptr;
    }
    return measures[std::size_t(at)];
}

eng::Node3D* Level::get_current_measure(int offset) const {
    const std::vector<eng::Node3D*> measures = get_measures();
    if (measures.empty()) {
        LogUtils::log_error(eng::str("No measures in ", get_name(), " but trying to get one anyway."));
        const LevelStageController* controller = stage();
        return controller ? controller->get_reference_piece() : nullptr;
    }
    // Only the lookup wraps; the stored index keeps its value and may lie outside the list. With
    // five measures a sum of 6 gives position 1 and a sum of -1 gives 4, where the plain %
    // operator would give -1.
    return measures[std::size_t(eng::posmod(current_measure_index + offset, int(measures.size())))];
}

StageMeasure* Level::get_current_stage_measure(int offset) const {
    eng::Node3D* found = get_current_measure(offset);
    auto* measure = dynamic_cast<StageMeasure*>(found);
    // Also reached when `get_current_measure` found nothing, as a cast of null gives null; that
    // case logs two errors. A reference piece standing in for missing measures passes only if it
    // is a stage measure too.
    if (!measure)
        LogUtils::log_error(eng::str("[LEVEL] No stage measure at ", current_measure_index + offset));
    return measure;
}

eng::Node3D* Level::get_next_measure(int walk) {
    walk_measure(walk);
    return get_current_measure();
}

int Level::get_rest_of_measures() const {
    // The index is used unwrapped: five measures at index 1 leave 3, at index 4 leave 0, and at
    // index 6 the result is -2. Test for "none left" with <= 0 rather than == 0.
    return get_amount_of_measures() - 1 - current_measure_index;
}

void Level::clear_measures(bool also_reset_index) {
    // `queue_free` only marks the nodes, so they are still found by `get_measures` until the frame
    // ends. The measures of the whole tree go, not just those below this level.
    for (eng::Node3D* measure : get_measures()) measure->queue_free();
    // Resets this level's index only; a parent or sub-level keeps its own.
    if (also_reset_index) current_measure_index = 0;
}

Level::CmdRef Level::cmd_clear_measures(bool also_reset_index) {
    auto clear = [this, also_reset_index] { clear_measures(also_reset_index); };
    return std::make_shared<CMD_Sequence>(
        CmdList{std::make_shared<CMD_Print_Log>("level: clearing measures! **"),
                std::make_shared<CMD_Callable>(
                    eng::Callable<void()>::bind(this, std::move(clear), "clear_measures"))});
}

Level::CmdRef Level::cmd_set_pivot_to_measure(int walk, int offset) {
    // The walk is part of the command, so the index moves when the command runs, and once more on
    // each further run. Building the command changes nothing.
    auto set_pivot = [this, walk, offset] {
        walk_measure(walk);
        // Looked up after the walk, so `offset` counts from the new index. When nothing is found
        // the pivot stays where it was, but the index has already moved.
        eng::Node3D* measure = get_current_measure(offset);
        if (!measure) return;
        eng::print_line("[LEVEL] next measure is ", current_measure_index, " -> ", measure->get_name(),
                        " and position is ", measure->get_global_position());
        if (LevelStageController* controller = stage())
            controller->set_pivot_offset_to_exactly_node(*measure);
    };
    return std::make_shared<CMD_Sequence>(CmdList{std::make_shared<CMD_Callable>(
        eng::Callable<void()>::bind(this, std::move(set_pivot), "set_pivot"))});
}

Level::CmdRef Level::cmd_set_pivot_to_next_measure(int walk) {
    return cmd_set_pivot_to_measure(walk, 0);
}

Level::CmdRef Level::cmd_set_pivot_to_offset_measure(int offset) {
    // A walk of 0 leaves the index alone: the pivot goes to a measure ahead while the level's
    // place among the measures stays the same.
    return cmd_set_pivot_to_measure(0, offset);
}

Level::CmdRef Level::cmd_go_to_current_measure_using_its_data(int offset, float wait_multiplier,
                                                              float fixed_duration, bool set_pivot) {
    // The measure is looked up while the command is being built, unlike in the pivot commands, so
    // it must already be in the tree at this point.
    eng::Node3D* found = get_stage_measure(offset);
    auto* measure = dynamic_cast<StageMeasure*>(found);
    if (!measure) {
        // Logged only when a node was found but has the wrong type; a missing one was already
        // reported by `get_stage_measure`.
        if (found) LogUtils::log_error(eng::str("[LEVEL] ", found->get_name(), " is no stage measure"));
        return nullptr;
    }
    return measure->cmd_default_camera_tween(this, wait_multiplier, fixed_duration, set_pivot);
}
