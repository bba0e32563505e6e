/*
 * Builds level commands that fill a stage: rows of altars, lines of walkers, a hold-to-start
 * semaphore and a strip of waves. Building a command mostly captures its arguments; positions,
 * conditions and node lookups are settled when the command runs, so they follow the camera and
 * stage of that moment. The altar commands share one row maker and the walker commands one walker
 * maker, and both create their objects through the level's objects controller under a group name.
 * Some commands then wait on that group. The semaphore's steps share a single run object, which
 * carries the progress and outcome from one step to the next.
 */
#include "game/systems/level/level_cmd_utils.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "game/elements/ui/hud/hud.h"
#include "game/systems/level/commands/cmd_branch.h"
#include "game/systems/level/commands/cmd_callable.h"
#include "game/systems/level/commands/cmd_parallel.h"
#include "game/systems/level/commands/cmd_process.h"
#include "game/systems/level/commands/cmd_sequence.h"
#include "game/systems/level/commands/cmd_wait_objs_group.h"
#include "game/systems/level/commands/cmd_wait_seconds.h"
#include "game/systems/level/level_altar.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_walker.h"
#include "game/systems/level/level_walking_altar.h"
#include "game/systems/level/level_wave.h"
#include "game/systems/stage/level_stage_controller.h"
#include "game/systems/ui/display_semaphor.h"
#include "game/systems/utils/log_utils.h"

namespace {

// The rows that cross the screen start below its bottom edge, off to one side, and walk mostly across it.
constexpr double ROW_DELAY = 0.5;
// These are offsets from the camera's position. With the camera at (10, 0, -40) the first altar
// stands at (17.5, 0, -18) and the second at (19.5, 0, -23), so later altars start further out and
// further up the screen.
const eng::Vector3 RIGHT_TO_LEFT_FIRST(7.5f, 0.0f, 22.0f);
const eng::Vector3 RIGHT_TO_LEFT_STEP(2.0f, 0.0f, -5.0f);
// Normalized before use, so the ratio of the two parts counts and not their size: the direction
// comes out near (-0.99, 0, -0.11).
const eng::Vector3 RIGHT_TO_LEFT_WALK(-4.5f, 0.0f, -0.5f);
const eng::Vector3 LEFT_TO_RIGHT_FIRST(-7.5f, 0.0f, 22.0f);
const eng::Vector3 LEFT_TO_RIGHT_STEP(-2.0f, 0.0f, -5.0f);
const eng::Vector3 LEFT_TO_RIGHT_WALK(4.5f, 0.0f, -0.5f);

using CarriedThing = Level_Cmd_Utils::CarriedThing;
using CarriedChoice = Level_Cmd_Utils::CarriedChoice;

// Without a level or a rig this answers a default vector, so a row is still placed, by its offsets
// alone.
eng::Vector3 camera_position(const Level* level) {
    const LevelCameraController* rig = level ? level->cam() : nullptr;
    return rig ? rig->get_pos() : eng::Vector3();
}

// A scene or a callable has made no node yet, so there is nothing to give up for those two kinds;
// a node that is already gone is passed over.
void free_if_node(const CarriedThing& thing) {
    if (const auto* node = std::get_if<eng::Weak<eng::Node>>(&thing))
        if (eng::Node* alive = node->get()) alive->queue_free();
}

// The thing an entry stands for, a choice settled: the side not taken gives up its node.
CarriedThing settle(const Level_Cmd_Utils::CarriedItem& item) {
    if (const auto* thing = std::get_if<CarriedThing>(&item)) return *thing;
    const auto& choice = std::get<CarriedChoice>(item);
    // A null condition takes the object. The condition is asked here, while the row is being made,
    // and not when the command is built.
    const bool take_object = choice.condition.is_null() || choice.condition.call();
    // The losing side must be released here because the caller gets the winner alone and would
    // have no way left to reach the other node.
    free_if_node(take_object ? choice.fallback : choice.object);
    return take_object ? choice.object : choice.fallback;
}

// The node an altar carries: made, called for or taken as it is.
eng::Node* make_carried(const CarriedThing& thing, LevelObjectsController& controller) {
    // The three kinds differ in when the node comes to be: a scene is created now through the
    // controller, a callable builds it now, and a weak handle refers to one made earlier. An
    // invalid callable or a node that has gone gives null, and the altar then stays empty.
    if (const auto* scene = std::get_if<std::shared_ptr<eng::PackedScene>>(&thing))
        return controller.create_object(*scene);
    if (const auto* callable = std::get_if<eng::Callable<eng::Node*()>>(&thing))
        return callable->is_valid() ? callable->call() : nullptr;
    if (const auto* node = std::get_if<eng::Weak<eng::Node>>(&thing)) return node->get();
    return nullptr;
}

Level::CmdRef wait(double seconds) {
    return std::make_shared<Level::CMD_Wait_Seconds>(seconds);
}

// The objects controller is looked up while the command is being built, unlike the row's own
// lookup, which happens when the row is made.
Level::CmdRef group_wait(const Level* level, const std::string& group) {
    return std::make_shared<Level::CMD_Wait_ObjsGroup>(level ? level->objs() : nullptr, group);
}

// A row made when the command runs, its first altar where `first` says then.
Level::CmdRef make_row(std::shared_ptr<eng::PackedScene> altar_scene, Level_Cmd_Utils::CarriedItems items,
                       Level* level, std::string group, eng::Callable<eng::Vector3()> first,
                       eng::Vector3 distance_between, eng::Vector3 speed) {
    // The lambda owns its copies of the scene, items and group, since the caller's arguments are
    // gone by the time the command runs. `first` is kept as a callable for the same reason:
    // calling it early would pin the row to an old camera position.
    auto row = [altar_scene = std::move(altar_scene), items = std::move(items), level,
                group = std::move(group), first = std::move(first), distance_between, speed] {
        Level_Cmd_Utils::create_multiple_altars(altar_scene, items, level, group, first.call(),
                                                distance_between, speed);
    };
    return std::make_shared<Level::CMD_Callable>(
        eng::Callable<void()>::bind(level, std::move(row), "make_altars"));
}

}  // namespace

// ---------------------------------------------------------------- altar rows

void Level_Cmd_Utils::create_multiple_altars(const std::shared_ptr<eng::PackedScene>& altar_scene,
                                             const CarriedItems& objects_in_altars, Level* level,
                                             const std::string& group, eng::Vector3 pos_first,
                                             eng::Vector3 distance_between, eng::Vector3 speed) {
    eng::print_line("[Altar_cmd] making altar on ", pos_first, " while camera is on ",
                    camera_position(level));
    LevelObjectsController* controller = level ? level->objs() : nullptr;
    if (!controller) {
        LogUtils::log_error("[Altar_cmd] No objects controller to make the altars in");
        return;
    }
    eng::Vector3 position = pos_first;
    for (const CarriedItem& item : objects_in_altars) {
        // Settled before the altar is created, so the side not taken is released even when the
        // creation below fails.
        const CarriedThing thing = settle(item);
        eng::Node3D* altar = controller->create_object(altar_scene, group, position);
        // The step is taken before the null check, so a failed altar leaves a gap and the others
        // keep their places: from (0, 0, 0) with a step of (2, 0, -5), the third stands at (4, 0,
        // -10) even if the second was not made.
        position += distance_between;
        if (!altar) {
            // No altar will carry this node, so it is released; a scene or callable is simply not
            // used.
            free_if_node(thing);
            continue;
        }
        if (eng::Node* carried = make_carried(thing, *controller)) {
            if (auto* carrier = dynamic_cast<LevelAltar*>(altar)) {
                carrier->carry(carried);
            } else {
                LogUtils::log_error(
                    eng::str("[Altar_cmd] ", altar->get_name(), " is no altar: it carries nothing"));
            }
        }
        // The vector is assigned as given, without normalizing it here. Altars of another type
        // ignore `speed` and stay where they were put.
        if (auto* walking = dynamic_cast<LevelWalkingAltar*>(altar)) walking->direction = speed;
    }
}

Level::CmdRef Level_Cmd_Utils::cmd_multiple_altars(std::shared_ptr<eng::PackedScene> altar_scene,
                                                   CarriedItems objects_in_altars, Level* level,
                                                   std::string group, eng::Vector2 pos_first_grid,
                                                   eng::Vector3 distance_between, eng::Vector3 speed) {
    // The grid cell is turned into a world position when the row is made, so a stage that has
    // moved on by then is taken into account.
    auto first = eng::Callable<eng::Vector3()>::bind(
        level, [level, pos_first_grid] { return level->stage_grid(pos_first_grid.x, pos_first_grid.y); },
        "get_grid");
    // Has to be built before the list below: the elements of a braced list are evaluated left to
    // right, and the first one moves `group` away, which would leave the wait with a moved-from
    // name.
    Level::CmdRef wait_for_group = group_wait(level, group);
    return std::make_shared<Level::CMD_Sequence>(
        Level::CmdList{make_row(std::move(altar_scene), std::move(objects_in_altars), level, std::move(group),
                                std::move(first), distance_between, speed),
                       std::move(wait_for_group)});
}

Level::CmdRef Level_Cmd_Utils::cmd_multiple_altars_in_camera(std::shared_ptr<eng::PackedScene> altar_scene,
                                                             CarriedItems objects_in_altars, Level* level,
                                                             std::string group, eng::Vector2 pos_first_grid,
                                                             eng::Vector3 distance_between,
                                                             eng::Vector3 speed) {
    // Here the grid gives a distance that is added to the camera's position, rather than a place
    // on the stage. Without a stage controller the distance is a default vector.
    auto first = eng::Callable<eng::Vector3()>::bind(
        level,
        [level, pos_first_grid] {
            const LevelStageController* stage = level->stage();
            const eng::Vector3 distance =
                stage ? stage->get_grid_distance(pos_first_grid.x, pos_first_grid.y) : eng::Vector3();
            return camera_position(level) + distance;
        },
        "get_stage_grid_pos");
    // No wait on the group follows, so the sequence is over once the row is made, with its altars
    // still around.
    return std::make_shared<Level::CMD_Sequence>(
        Level::CmdList{make_row(std::move(altar_scene), std::move(objects_in_altars), level, std::move(group),
                                std::move(first), distance_between, speed)});
}

Level::CmdRef Level_Cmd_Utils::cmd_multiple_altars_right_to_left(
    std::shared_ptr<eng::PackedScene> altar_scene, CarriedItems objects_in_altars, Level* level,
    std::string group, eng::Vector3 offset) {
    auto first = eng::Callable<eng::Vector3()>::bind(
        level, [level, offset] { return camera_position(level) + RIGHT_TO_LEFT_FIRST + offset; }, "camera");
    // `offset` moves the whole row, because every later altar is placed by steps from the first.
    // The camera is read after the delay, so a move during that half second counts.
    return std::make_shared<Level::CMD_Sequence>(
        Level::CmdList{wait(ROW_DELAY),
                       make_row(std::move(altar_scene), std::move(objects_in_altars), level, std::move(group),
                                std::move(first), RIGHT_TO_LEFT_STEP, RIGHT_TO_LEFT_WALK.normalized())});
}

Level::CmdRef Level_Cmd_Utils::cmd_multiple_altars_left_to_right(
    std::shared_ptr<eng::PackedScene> altar_scene, CarriedItems objects_in_altars, Level* level,
    std::string group) {
    auto first = eng::Callable<eng::Vector3()>::bind(
        level, [level] { return camera_position(level) + LEFT_TO_RIGHT_FIRST; }, "camera");
    // The two waits add up to 1 s, half a second more than the row from the right; started
    // together, the two rows appear one after the other.
    return std::make_shared<Level::CMD_Sequence>(
        Level::CmdList{wait(ROW_DELAY), wait(ROW_DELAY),
                       make_row(std::move(altar_scene), std::move(objects_in_altars), level, std::move(group),
                                std::move(first), LEFT_TO_RIGHT_STEP, LEFT_TO_RIGHT_WALK.normalized())});
}

// ---------------------------------------------------------------- walk-and-do lines

void Level_Cmd_Utils::make_walker(Level* level, const std::shared_ptr<eng::PackedScene>& scene,
                                  eng::Vector3 at, eng::Vector3 dir, const std::string& group,
                                  float vel_multiplier, const Level::EachCallback& each) {
    LevelObjectsController* controller = level ? level->objs() : nullptr;
    if (!controller) {
        LogUtils::log_error("[Level_Cmd_Utils] No objects controller to make the walkers in");
        return;
    }
    eng::Node3D* enemy = controller->create_object(scene, group, at);
    if (!enemy) return;
    if (auto* walker = dynamic_cast<LevelWalker*>(enemy)) {
        // The direction comes from `dir` and the pace from the walker's own scene: a walker of
        // speed 3 with `dir` (0, 0, 2) and a multiplier of 1.5 gets (0, 0, 4.5).
        walker->walkVelocity = dir.normalized() * walker->walkVelocity.length() * vel_multiplier;
    } else {
        LogUtils::log_error(
            eng::str("[Level_Cmd_Utils] ", enemy->get_name(), " is no walker: it keeps its way"));
    }
    // Called last, so the callback sees the new velocity and may change it. It is also called for
    // an object that is no walker, but not when the creation failed.
    if (each.is_valid()) each.call(enemy);
}

void Level_Cmd_Utils::make_enemy_wad_line_instant(Level* level,
                                                  const std::shared_ptr<eng::PackedScene>& walk_and_do_scene,
                                                  eng::Vector3 where, eng::Vector3 dir, int quantity,
                                                  const std::string& group, float interval,
                                                  float vel_multiplier, const Level::EachCallback& each) {
    // The line trails behind its leader: `interval` is a distance here.
    const eng::Vector3 spacing = -dir * interval;
    // `dir` is not normalized for the spacing, so its length scales the gaps: with `dir` (0, 0,
    // -2) and an interval of 1.5 the walkers stand at z offsets 0, 3 and 6. A quantity of 0 or
    // less makes none.
    for (int i = 0; i < quantity; ++i)
        make_walker(level, walk_and_do_scene, where + spacing * float(i), dir, group, vel_multiplier, each);
}

Level::CmdRef Level_Cmd_Utils::cmd_enemy_wad_line_instant(Level* level,
                                                          std::shared_ptr<eng::PackedScene> walk_and_do_scene,
                                                          eng::Vector3 where, eng::Vector3 dir, int quantity,
                                                          std::string group, float interval,
                                                          float vel_multiplier, Level::EachCallback each) {
    // The level is held weakly because the command may run later; if the level is gone,
    // `make_walker` gets null, logs an error and creates nothing.
    eng::Weak<Level> weak_level = level;
    auto line = [this, weak_level, walk_and_do_scene = std::move(walk_and_do_scene), where, dir, quantity,
                 group = std::move(group), interval, vel_multiplier, each = std::move(each)] {
        make_enemy_wad_line_instant(weak_level.get(), walk_and_do_scene, where, dir, quantity, group,
                                    interval, vel_multiplier, each);
    };
    return std::make_shared<Level::CMD_Callable>(
        eng::Callable<void()>::bind(this, std::move(line), "make_enemy_wad_line_instant"));
}

Level::CmdRef Level_Cmd_Utils::cmd_enemy_wad_line_timed(Level* level,
                                                        std::shared_ptr<eng::PackedScene> walk_and_do_scene,
                                                        eng::Vector3 where, eng::Vector3 dir, int quantity,
                                                        std::string group, float interval,
                                                        float vel_multiplier, Level::EachCallback each) {
    eng::Weak<Level> weak_level = level;
    Level::CmdList commands;
    // The waits go between walkers, not before the first: three walkers at an interval of 0.5
    // appear at 0, 0.5 and 1 s. A quantity of 0 or less leaves the sequence empty.
    for (int i = 0; i < quantity; ++i) {
        // `interval` is a time here: every walker starts at the same point.
        if (i > 0) commands.push_back(wait(interval));
        // The scene, group and callback are copied and not moved, since the next turn of the loop
        // needs them again.
        auto one = [weak_level, walk_and_do_scene, where, dir, group, vel_multiplier, each] {
            make_walker(weak_level.get(), walk_and_do_scene, where, dir, group, vel_multiplier, each);
        };
        commands.push_back(std::make_shared<Level::CMD_Callable>(
            eng::Callable<void()>::bind(this, std::move(one), "make_walker")));
    }
    return std::make_shared<Level::CMD_Sequence>(std::move(commands));
}

// ---------------------------------------------------------------- hold-to-start semaphore

namespace {

// One run of a semaphore: its display and its outcome, made afresh every time it starts.
struct SemaphoreRun {
    std::shared_ptr<eng::PackedScene> scene;
    std::string text;
    // Weak because the display belongs either to the heads-up display's tree or to `orphan`, and
    // the tree may free it first.
    eng::Weak<DisplaySemaphor> display;
    std::unique_ptr<eng::Node> orphan;  // the display while there is no heads-up display to hold it
    // Share of the needed holding time, from 0 up; reaching 1 arms the semaphore, and the last
    // step may carry it above 1.
    double progress = 0.0;
    bool armed = false;
    bool success = false;

    void start() {
        // Comes first so that a restart does not leave the display of the previous run on screen.
        free_display();
        progress = 0.0;
        armed = false;
        success = false;
        std::unique_ptr<eng::Node> made = scene ? scene->instantiate() : nullptr;
        auto* shown = dynamic_cast<DisplaySemaphor*>(made.get());
        // Covers a missing scene, a failed instantiation and a node of the wrong type, which
        // `made` destroys on return. The run still goes on without a display, since `show` does
        // nothing then.
        if (!shown) {
            LogUtils::log_error("[SEMAPHOR] The semaphore scene makes no semaphore display");
            return;
        }
        display = shown;
        shown->set_display_id(text);
        if (HUD* hud = HUD::instance.get()) {
            // Moving `made` hands over ownership and leaves the node where it is, so the weak
            // handle taken above still finds it.
            hud->add_child(std::move(made));
        } else {
            LogUtils::log_error("[SEMAPHOR] No heads-up display to show the semaphore on");
            orphan = std::move(made);
        }
    }
    void show(bool condition, double shown_progress, bool inside) const {
        DisplaySemaphor* shown = display.get();
        if (!shown) return;
        shown->set_condition(condition);
        shown->set_display_progress(shown_progress);
        shown->set_inside_semaphor(inside);
    }
    void free_display() {
        // A display in the tree is queued for deletion, while an orphan is destroyed at once by
        // the reset below; the check on `orphan` keeps one node from being released both ways. A
        // second call finds both handles empty and does nothing.
        if (DisplaySemaphor* shown = display.get(); shown && !orphan) shown->queue_free();
        orphan.reset();
        display = eng::Weak<DisplaySemaphor>();
    }
};

}  // namespace

Level::CmdRef Level_Cmd_Utils::cmd_show_semaphor(std::shared_ptr<eng::PackedScene> semaphor_scene,
                                                 Level* level, std::string text,
                                                 eng::Callable<bool()> condition_on,
                                                 Level::CmdRef if_ends_then_semaphor_success,
                                                 Level::CmdRef success_cmd, Level::CmdRef fail_cmd,
                                                 double onDurationNeeded) {
    // Shared by all the lambdas below, which outlive this call: arming, watching and the final
    // branch have to see the same progress and outcome.
    auto run = std::make_shared<SemaphoreRun>();
    run->scene = std::move(semaphor_scene);
    run->text = std::move(text);
    auto bound = [level](auto function, const char* name) {
        return eng::Callable<void()>::bind(level, std::move(function), name);
    };
    // Holding has to be unbroken, as one step without the condition sets the progress back to 0.
    // With 2 s needed and steps of 0.5 s, each step adds 0.25 and the fourth arms it. A needed
    // time of 0 or less arms on the first step that holds, which also avoids dividing by zero.
    auto arming = [run, condition_on, onDurationNeeded](double delta) {
        const bool holds = condition_on.call();
        if (!holds)
            run->progress = 0.0;
        else if (onDurationNeeded <= 0.0)
            run->progress = 1.0;
        else
            run->progress += delta / onDurationNeeded;
        run->armed = run->progress >= 1.0;
        run->show(holds, run->progress, run->armed);
        return run->armed;
    };
    // Reports the end as soon as the condition breaks, with no time of grace; the elapsed time is
    // therefore not used.
    auto holding = [run, condition_on](double) {
        const bool holds = condition_on.call();
        run->show(holds, holds ? 1.0 : 0.0, holds);
        return !holds;
    };
    auto free_display = bound([run] { run->free_display(); }, "free_semaphor");
    // The order carries the logic: `start` resets the run, arming fills the progress, and then the
    // watch and the body run side by side. Both sides remove the display and write `success`, so
    // when both finish in one step the later write decides. The branch reads the flag at the end,
    // when the outcome is known.
    return std::make_shared<Level::CMD_Sequence>(Level::CmdList{
        std::make_shared<Level::CMD_Callable>(bound([run] { run->start(); }, "show_semaphor")),
        std::make_shared<Level::CMD_Process>(
            eng::Callable<bool(double)>::bind(level, arming, "semaphor_arming")),
        // The watch is stepped before the body, so a body ending in the step of a break still succeeds.
        std::make_shared<Level::CMD_Parallel>(Level::CmdList{
            std::make_shared<Level::CMD_Sequence>(Level::CmdList{
                std::make_shared<Level::CMD_Process>(
                    eng::Callable<bool(double)>::bind(level, holding, "semaphor_holding")),
                std::make_shared<Level::CMD_Callable>(free_display),
                std::make_shared<Level::CMD_Callable>(
                    bound([run] { run->success = false; }, "semaphor_fail")),
            }),
            std::make_shared<Level::CMD_Sequence>(Level::CmdList{
                std::move(if_ends_then_semaphor_success),
                std::make_shared<Level::CMD_Callable>(free_display),
                std::make_shared<Level::CMD_Callable>(
                    bound([run] { run->success = true; }, "semaphor_success")),
            }),
        }),
        std::make_shared<Level::CMD_Branch>(eng::Callable<bool()>::bind(
                                                level, [run] { return run->success; }, "semaphor_succeeded"),
                                            std::move(success_cmd), std::move(fail_cmd)),
    });
}

// ---------------------------------------------------------------- wave strip

Level::CmdRef Level_Cmd_Utils::cmd_level_waves(Level* level, std::string group,
                                               std::vector<LevelWave*> level_waves,
                                               Level::SceneList stage_pieces,
                                               float camera_velocity_per_distance, float safety_distance) {
    // Weak handles, because a wave may be freed between building the command and running it. A
    // wave that has gone is skipped below and takes no room in the strip.
    std::vector<eng::Weak<LevelWave>> waves(level_waves.begin(), level_waves.end());
    auto strip = [level, group = std::move(group), waves = std::move(waves),
                  stage_pieces = std::move(stage_pieces), camera_velocity_per_distance, safety_distance] {
        // The strip grows towards negative z from the grid's origin. With an origin at z 0 and
        // waves 30 and 20 long, the waves are placed at 0 and -30, `position.z` ends at -50 and
        // `total` at 50.
        eng::Vector3 position = level->stage_grid(0.0f, 0.0f);
        float total = 0.0f;
        for (const eng::Weak<LevelWave>& weak : waves) {
            LevelWave* wave = weak.get();
            if (!wave) continue;
            wave->position_self(position);
            const eng::Vector3 size = wave->get_distance();
            eng::print_line("Found wave ", wave->get_name(), " with distance ", size);
            position.z -= size.z;
            total += size.z;
        }
        eng::print_line("waves: total distance ", total, ", pos.z of the camera ", position.z);
        if (LevelStageController* stage = level->stage()) {
            // The safety distance lengthens the stage but not the sweep, so the stage pieces are
            // asked to cover more than the waves do.
            stage->fill_with(stage_pieces, total + safety_distance);
            stage->repivot();
        }
        // The factor works as seconds per unit of distance, despite its name: a total of 50 with a
        // factor of 0.1 sweeps for 5 s, and a larger factor makes the camera slower.
        const double sweep = double(total) * double(camera_velocity_per_distance);
        if (LevelCameraController* rig = level->cam())
            rig->tween_position(position.z, sweep, LevelCameraController::Z, eng::Trans::Linear);
        // The tween does not hold up this callable, so the level is given a wait as long as the
        // sweep and another on the group.
        level->cmd_array({wait(sweep), group_wait(level, group)}, true);
    };
    return std::make_shared<Level::CMD_Callable>(
        eng::Callable<void()>::bind(level, std::move(strip), "cmd_level_waves"));
}
