/*
 * Runs a level as a queue of commands, then its sub-levels one at a time. Callers fill the queue
 * with cmd, cmd_func or cmd_array, and nothing is stepped until play_level marks the level ready.
 * _process hands the frame time to step_queue, which runs the commands in order and calls
 * play_next_sub_level once the queue is empty. That waits for the running sub-level, starts the
 * next one, and finishes the level when none is left.
 */
#include "game/systems/level/level.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/dev_manager/src/dev_manager.h"
#include "game/systems/game/gameplay_root.h"
#include "game/systems/level/commands/cmd.h"
#include "game/systems/level/commands/cmd_callable.h"
#include "game/systems/level/level_camera_controller.h"
#include "game/systems/level/level_objects_controller.h"
#include "game/systems/level/level_set.h"
#include "game/systems/stage/level_stage_controller.h"

namespace {

constexpr const char* CURRENT_TEXT = "Current";
constexpr const char* NEXT_TEXT = "Next";

std::uint64_t physics_frame(const eng::Node& node) {
    const eng::SceneTree* tree = eng::SceneTree::of(node);
    return tree ? tree->get_physics_frames() : 0;
}

}  // namespace

// Shared by all levels, and weak, so it reads as null once the pack node is freed.
eng::Weak<eng::Node> Level::_game_pack_node;

// Takes over the pack scene and the sub-level list but no queued commands: a command holds its own
// progress and cannot be shared between two levels.
Level::Level(const Level& other)
    : Clones(other), _game_pack_scene(other._game_pack_scene), _sub_levels(other._sub_levels) {}

void Level::cmd(CmdRef command, bool front) {
    // Keeps null out of the queue; step_queue and the debug text use queued commands without a
    // check.
    if (!command) return;
    if (front) {
        _cmds.push_front(std::move(command));
    } else {
        _cmds.push_back(std::move(command));
    }
}

void Level::cmd_func(eng::Callable<void()> callable, bool front) {
    cmd(std::make_shared<CMD_Callable>(std::move(callable)), front);
}

void Level::cmd_array(const CmdList& commands, bool front) {
    // The position moves on past each inserted command, so the list keeps its order at the front
    // too: A, B put before C gives A, B, C. It is taken afresh from insert, as inserting may
    // invalidate the old iterator.
    auto at = front ? _cmds.begin() : _cmds.end();
    for (const CmdRef& command : commands)
        if (command) at = std::next(_cmds.insert(at, command));
}

LevelCameraController* Level::cam() const {
    return LevelCameraController::instance.get();
}

LevelStageController* Level::stage() const {
    return LevelStageController::instance.get();
}

LevelObjectsController* Level::objs() const {
    return LevelObjectsController::instance.get();
}

void Level::play_level() {
    // Only opens the gate; the first command runs from _process.
    _level_ready = true;
    eng::print_line("-- playing level ", get_name());
}

void Level::play_sublevel(Level* parent) {
    _parent_level = parent;
    play_level();
}

// Returns without waiting when the level is already ready, and otherwise looks again each frame.
eng::Coro<> Level::await_for_level_ready() {
    while (!_level_ready) co_await eng::next_frame();
}

eng::Coro<> Level::timer(double seconds) {
    co_await eng::seconds(seconds);
}

void Level::set_level_finished() {
    // A level with nothing left to run calls this again on each frame, so repeats must not emit
    // again.
    if (_level_finished) return;
    eng::print_line("[LEVEL] Level finished! [", physics_frame(*this), "]");
    // Set before the signal goes out, so a listener that calls back in here returns at once.
    _level_finished = true;
    level_finished.emit();
}

void Level::add_sub_set(const LevelSet& set, const std::shared_ptr<eng::PackedScene>& starting_scene) {
    // Replaces the list held so far instead of adding to it.
    _sub_levels = set.get_sub_levels_from(starting_scene);
}

std::string Level::get_debug_path(const char* leaf) const {
    // The instance id keeps levels of the same name apart.
    return eng::str("CMD/", get_name(), get_instance_id(), "/", leaf);
}

std::string Level::get_debug_text_current() const {
    return eng::str("LEVEL (", get_name(), "): \n== Current ==\n-> ",
                    _current_cmd ? _current_cmd->_get_text(3) : std::string("null"));
}

std::string Level::get_debug_text_next() const {
    std::string text = eng::str("LEVEL (", get_name(), "): \n== Next =====");
    for (const CmdRef& command : _cmds) text += "\n" + command->_get_text(0);
    return text;
}

void Level::_enter_tree() {
    // The first level to enter the tree while no pack node exists creates one as its child; others
    // find it and skip this.
    if (_game_pack_scene && !_game_pack_node.get()) {
        std::unique_ptr<eng::Node> pack = _game_pack_scene->instantiate();
        if (pack) _game_pack_node = add_child_node(std::move(pack));
    }
    // Kept as registered: the name may change while the level is in the tree.
    _debug_path_current = get_debug_path(CURRENT_TEXT);
    _debug_path_next = get_debug_path(NEXT_TEXT);
    if (DevManager* dev = DevManager::instance.get()) {
        dev->add_debug_callback(
            eng::Callable<std::string()>(this, &Level::get_debug_text_current, "get_debug_text_current"),
            _debug_path_current);
        dev->add_debug_callback(
            eng::Callable<std::string()>(this, &Level::get_debug_text_next, "get_debug_text_next"),
            _debug_path_next);
    }
}

void Level::_exit_tree() {
    if (DevManager* dev = DevManager::instance.get()) {
        dev->remove_debug_callback(_debug_path_current);
        dev->remove_debug_callback(_debug_path_next);
    }
}

void Level::_process(double delta) {
    if (!_level_ready) return;
    // Once the gameplay root has ended the game (cleared or lost), no level steps again.
    if (const GameplayRoot* root = GameplayRoot::current.get(); root && root->is_game_finished()) return;
    // Ends the level without running the commands still queued.
    if (DevManager::get_shortcut_just_pressed(DevManager::ShortcutCommand::FinishLevel)) {
        set_level_finished();
        return;
    }
    step_queue(delta);
}

void Level::step_queue(double delta) {
    // Commands that finish at once are all run in the same frame; the loop stops at the first one
    // that needs more time.
    while (!_current_cmd || _current_cmd->_cmd_process(delta)) {
        // The frame's time is spent by the command that was running; those taken after it start
        // with 0 s.
        delta = 0.0;
        if (_cmds.empty()) {
            // With no current command the next frame comes back here, which is how a running
            // sub-level is polled. Commands queued in the meantime run before the next sub-level
            // starts.
            _current_cmd = nullptr;
            play_next_sub_level();
            return;
        }
        // Taken off the queue before it is prepared and stepped, so commands it adds at the front
        // come right after it.
        _current_cmd = std::move(_cmds.front());
        _cmds.pop_front();
        _current_cmd->_prepare();
    }
}

void Level::play_next_sub_level() {
    if (Level* sub = _current_sub_level.get()) {
        if (!sub->_level_finished) return;
        sub->queue_free();
        // The node is freed later, so the weak reference could still find it; clearing it lets the
        // loop below move on.
        _current_sub_level = nullptr;
    }
    // Passes over entries that give no level until one starts. With 3 entries and the id at 1,
    // entry 2 is tried, and then the list is used up.
    while (!_current_sub_level.get() && _current_sub_level_id + 1 < int(_sub_levels.size())) {
        const std::shared_ptr<eng::PackedScene>& scene = _sub_levels[std::size_t(++_current_sub_level_id)];
        if (!scene) continue;
        std::unique_ptr<eng::Node> instance = scene->instantiate();
        auto* level = dynamic_cast<Level*>(instance.get());
        // Any other root is freed with `instance`.
        if (!level) continue;
        // The tree takes ownership here, and the plain pointer stays usable. Entering the tree
        // comes before play_sublevel.
        add_child_node(std::move(instance));
        _current_sub_level = level;
        level->play_sublevel(this);
    }
    // Nothing is running and the list is used up. A sub-level started just now keeps this level
    // open until a later frame finds it finished.
    if (!_current_sub_level.get()) set_level_finished();
}
