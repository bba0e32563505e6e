/*
 * Swaps the level shown in a viewport for another, loading it in the background and saving the
 * game before the old one goes. The three change_level_by_ entries share one frame: _begin_change
 * claims the manager, a loading step ends in _swap, and _finish_change falls back to the hub on
 * failure and releases the claim. _changing guards against overlapping swaps, while
 * is_transitioning tells the rest of the game that a change is being covered. A cover scene may
 * drive that second flag itself; without one, the change raises and lowers it on its own.
 */
#include "game/systems/level/level_manager.h"

#include <utility>

#include "engine/audio/sound_engine.h"
#include "engine/core/log.h"
#include "engine/core/str.h"
#include "engine/coro/await_frame.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_registration.h"
#include "engine/scene/scene_tree.h"
#include "engine/ui/sub_viewport_container.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/systems/audio_sonvex/audio_manager.h"
#include "game/systems/level/level.h"
#include "game/systems/level/level_info.h"
#include "game/systems/level/level_set.h"
#include "game/systems/level/level_transition.h"
#include "game/systems/time/time_manager.h"

namespace {

constexpr const char* ELEMENTS_NAME = "elements";

std::unique_ptr<eng::Node> build_scene() {
    auto manager = std::make_unique<LevelManager>();
    manager->set_name("LevelManager");
    manager->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    // The manager fills the screen, so it must let the mouse through to what lies beneath.
    manager->set_mouse_filter(eng::Control::MouseFilter::Ignore);
    // Shown by the first transition.
    manager->set_visible(false);
    auto* container = manager->add_new<eng::SubViewportContainer>("LevelViewportContainer");
    container->set_anchors_and_offsets_preset(eng::Control::LayoutPreset::FullRect);
    container->set_stretch(true);
    // Kept in a member because _swap adds the new level under this viewport.
    manager->_level_viewport = container->add_new<eng::SubViewport>("LevelViewport");
    return manager;
}

// Accepts null because a change by set or by scene may come without a description, and the error
// report still needs a text.
std::string path_of(const std::shared_ptr<LevelInfo>& level_info) {
    return level_info ? level_info->lvl_resource_path : std::string("<no level description>");
}

}  // namespace

eng::Instance<LevelManager> LevelManager::instance;

// Visibility is carried over explicitly, so a copy of the hidden scene starts hidden as well.
LevelManager::LevelManager(const LevelManager& other) : Clones(other) {
    set_visible(other.is_visible());
}

// The same object is registered twice, as the manager and as the provider of the current level,
// for as long as it is in the tree.
void LevelManager::_enter_tree() {
    instance.set(this);
    CurrentLevelProvider::current.set(this, this);
}

void LevelManager::_exit_tree() {
    instance.clear(this);
    CurrentLevelProvider::current.clear(this);
}

eng::Coro<> LevelManager::change_with_transition(std::shared_ptr<eng::PackedScene> transition,
                                                 std::shared_ptr<LevelInfo> level_info) {
    if (AudioManager* audio = AudioManager::instance.get()) audio->music_stop_all();
    if (TimeManager* time = TimeManager::instance.get()) time->remove_all_time_changes();
    std::unique_ptr<LevelTransition> made =
        transition ? transition->instantiate_as<LevelTransition>() : nullptr;
    // Without a usable cover the change is started but not awaited: this coroutine returns while
    // the level may still be loading, and the change's result is dropped.
    if (!made) {
        if (transition) eng::push_error("[LEVEL MANAGER] The transition scene is not a LevelTransition");
        eng::start(change_level_by_info(std::move(level_info)));
        co_return;
    }
    // The cover goes under the root and not under the level, so it outlives the old level that
    // _swap frees.
    LevelTransition* cover = get_tree()->get_root()->add_child(std::move(made));
    // The loop below ends as soon as is_transitioning is false, so it relies on the cover having
    // raised the flag by the first check.
    eng::start(cover->transition_in(std::move(level_info)));
    while (is_transitioning) co_await eng::next_frame();
}

eng::Coro<bool> LevelManager::change_level_by_info(std::shared_ptr<LevelInfo> level_info,
                                                   std::shared_ptr<eng::PackedScene> starting_scene) {
    if (!_begin_change()) co_return false;
    // The description is copied here, not moved, because _finish_change needs it to name a level
    // that failed and to recognise the hub.
    const bool started = co_await _load_and_play(level_info, std::move(starting_scene));
    co_return co_await _finish_change(started, std::move(level_info));
}

eng::Coro<bool> LevelManager::change_level_by_set(std::shared_ptr<LevelSet> level_set,
                                                  std::shared_ptr<eng::PackedScene> starting_scene,
                                                  std::shared_ptr<LevelInfo> level_info) {
    if (!_begin_change()) co_return false;
    const bool started = co_await _play_set(std::move(level_set), std::move(starting_scene), level_info);
    co_return co_await _finish_change(started, std::move(level_info));
}

eng::Coro<bool> LevelManager::change_level_by_scene(std::shared_ptr<eng::PackedScene> level_scene,
                                                    std::shared_ptr<LevelInfo> level_info,
                                                    std::shared_ptr<LevelSet> level_set,
                                                    std::shared_ptr<eng::PackedScene> starting_scene) {
    if (!_begin_change()) co_return false;
    const bool started =
        co_await _swap(std::move(level_scene), level_info, std::move(level_set), std::move(starting_scene));
    co_return co_await _finish_change(started, std::move(level_info));
}

// Claims the manager for one change. Each true answer must be followed by _finish_change, or
// _changing stays set and later changes are refused. If no cover has announced a transition, the
// change announces its own and notes that in _self_transitioning, so that only a transition opened
// here is closed at the end.
bool LevelManager::_begin_change() {
    // A second swap over the first would free a level that is still being set up.
    if (_changing) {
        eng::push_warning("[LEVEL MANAGER] Already changing level, will ignore!");
        return false;
    }
    _changing = true;
    if (!is_transitioning) {
        _self_transitioning = true;
        inform_transition_started();
    }
    return true;
}

// Closes a change begun by _begin_change. The result tells whether some level started, not which:
// if the requested level fails and the hub opens in its place, the answer is true.
eng::Coro<bool> LevelManager::_finish_change(bool started, std::shared_ptr<LevelInfo> level_info) {
    if (!started) {
        eng::push_error(eng::str("[LEVEL MANAGER] Could not open the level ", path_of(level_info)));
        // When the hub itself has just failed, trying it again is pointless, so the fallback is
        // left out.
        const bool is_hub = level_info && level_info->get_path() == HUB_LEVEL_INFO;
        std::shared_ptr<LevelInfo> hub = !is_hub && eng::ResourceLoader::exists(HUB_LEVEL_INFO)
                                             ? eng::load<LevelInfo>(HUB_LEVEL_INFO)
                                             : nullptr;
        if (hub) started = co_await _load_and_play(hub, nullptr);
        // Nothing could be opened: the cover lifts over the level that is still there.
        if (!started) get_tree()->set_paused(false);
    }
    // Both flags are lowered before the end is announced, so a listener of transition_ended can
    // begin another change at once.
    _changing = false;
    if (_self_transitioning) {
        _self_transitioning = false;
        inform_transition_ended();
    }
    co_return started;
}

// Loads the description's resource on a thread and polls it once per frame, so the game keeps
// running and loading_progress can be shown meanwhile. The type of the loaded resource then
// decides how it is played.
eng::Coro<bool> LevelManager::_load_and_play(std::shared_ptr<LevelInfo> level_info,
                                             std::shared_ptr<eng::PackedScene> starting_scene) {
    if (!level_info) {
        eng::push_error("[LEVEL MANAGER] No level description to open");
        co_return false;
    }
    // A local copy keeps the request, the polling and the final fetch on the same path, even if
    // the description is altered during the frames between them.
    const std::string path = level_info->lvl_resource_path;
    loading_progress = 0.0f;
    if (!eng::ResourceLoader::load_threaded_request(path)) co_return false;
    while (true) {
        float progress = 0.0f;
        const auto status = eng::ResourceLoader::load_threaded_get_status(path, &progress);
        loading_progress = progress;
        // A failed load leaves the loop too; a null resource then matches neither cast below and
        // ends in the error report.
        if (status != eng::ResourceLoader::ThreadLoadStatus::InProgress) break;
        co_await eng::next_frame();
    }
    std::shared_ptr<eng::Resource> loaded = eng::ResourceLoader::load_threaded_get(path);
    if (auto set = std::dynamic_pointer_cast<LevelSet>(loaded))
        co_return co_await _play_set(std::move(set), std::move(starting_scene), std::move(level_info));
    // A plain scene has no set to start within, so starting_scene plays no part here.
    if (auto scene = std::dynamic_pointer_cast<eng::PackedScene>(loaded))
        co_return co_await _swap(std::move(scene), std::move(level_info), nullptr, nullptr);
    eng::push_error(eng::str("[LEVEL MANAGER] Level resource type not supported for LevelInfo: ",
                             level_info->get_path()));
    co_return false;
}

// Chooses the scene to instantiate; level_set must not be null. With a parent level, the parent is
// instantiated and the starting scene is passed along with the set, the parent standing in when
// none was given. Without a parent, the starting scene is played alone and the set is dropped.
// With neither, there is nothing to play.
eng::Coro<bool> LevelManager::_play_set(std::shared_ptr<LevelSet> level_set,
                                        std::shared_ptr<eng::PackedScene> starting_scene,
                                        std::shared_ptr<LevelInfo> level_info) {
    if (!starting_scene) starting_scene = level_set->parent_level;
    if (!starting_scene) {
        eng::push_error(
            eng::str("[LEVEL MANAGER] The level set has nothing to play: ", level_set->get_path()));
        co_return false;
    }
    if (!level_set->parent_level)
        co_return co_await _swap(std::move(starting_scene), std::move(level_info), nullptr, nullptr);
    // Taken out beforehand because the call below moves level_set away, and the order in which
    // arguments are evaluated is not fixed.
    std::shared_ptr<eng::PackedScene> parent = level_set->parent_level;
    co_return co_await _swap(std::move(parent), std::move(level_info), std::move(level_set),
                             std::move(starting_scene));
}

eng::Coro<bool> LevelManager::_swap(std::shared_ptr<eng::PackedScene> level_scene,
                                    std::shared_ptr<LevelInfo> level_info,
                                    std::shared_ptr<LevelSet> level_set,
                                    std::shared_ptr<eng::PackedScene> starting_scene) {
    // Checked before anything is saved or freed, so a bad scene leaves the running level
    // untouched.
    if (!level_scene || !level_scene->can_instantiate()) {
        eng::push_error("[LEVEL MANAGER] No level scene to instantiate");
        co_return false;
    }
    loading_progress = 1.0f;
    eng::print_line("[LEVEL MANAGER] Will save and wait for it");
    // Emitted ahead of the save, so changes that listeners make while handling it can still be
    // saved.
    removing_current_level.emit();
    if (SaveManager* saves = SaveManager::instance.get()) co_await saves->save();

    eng::print_line("[LEVEL MANAGER] Will remove current level!");
    // The deletion is only queued, and the wait for the next frame gives it time to happen before
    // the new level is built.
    if (Level* old = current_level.get()) old->queue_free();
    co_await eng::next_frame();

    eng::SoundEngine::of(*get_tree())
        .set_state(ZK::STATES::GAMEPLAY::GROUP, ZK::STATES::GAMEPLAY::STATE::NONE);
    // Set before the level is instantiated, so code that runs while it is built or enters the tree
    // already finds its description.
    current_level_info = std::move(level_info);

    eng::print_line("[LEVEL MANAGER] Will instantiate new level!");
    std::unique_ptr<Level> made = level_scene->instantiate_as<Level>();
    if (!made) {
        current_level = nullptr;
        co_return false;
    }
    Level* level = made.get();
    // Recorded before the level enters the tree, so get_current_level already answers with it
    // during its setup.
    current_level = level;
    // The set is handed over while the level is still outside the tree, so the level has it on
    // entering.
    if (level_set && starting_scene) level->add_sub_set(*level_set, starting_scene);
    _level_viewport.get()->add_child(std::move(made));
    co_await eng::next_frame();

    eng::print_line("[LEVEL MANAGER] Will play new level!");
    // The handle is asked again instead of using the local pointer, because the level could have
    // been freed during the frame just waited for.
    if (Level* played = current_level.get()) played->play_level();
    get_tree()->set_paused(false);
    level_started.emit();
    co_return true;
}

// The manager stays visible after the transition ends, since the level is shown inside it. The
// flag is raised before the signal, so listeners already see the transition as running.
void LevelManager::inform_transition_started() {
    if (is_transitioning) {
        eng::push_error("[LEVEL MANAGER] Already transitioning, will ignore!");
        return;
    }
    loading_progress = 0.0f;
    set_visible(true);
    is_transitioning = true;
    transition_started.emit();
}

void LevelManager::inform_transition_ended() {
    if (!is_transitioning) {
        eng::push_error("[LEVEL MANAGER] Wasn't transitioning, will ignore!");
        return;
    }
    is_transitioning = false;
    transition_ended.emit();
}

eng::Node* LevelManager::get_current_level() {
    return current_level.get();
}

// Gives the node under which level elements are placed, creating it on demand below the current
// level. As it belongs to that level, it goes when the level is freed, and the next call makes
// another under the new one. Callers must expect null while there is no level.
eng::Node3D* LevelManager::get_topmost_node() {
    eng::Node3D* elements = elements_node.get();
    // A node that has been taken out of the tree would hide whatever is added to it, so it is
    // discarded and replaced.
    if (elements && !elements->is_inside_tree()) {
        elements->queue_free();
        elements = nullptr;
    }
    if (!elements) {
        Level* level = current_level.get();
        if (!level) return nullptr;
        elements = level->add_new<eng::Node3D>(ELEMENTS_NAME);
        elements_node = elements;
    }
    return elements;
}

// Ties the scene path to build_scene, so the manager's scene comes from code.
const eng::SceneRegistration registration{LevelManager::SCENE_PATH, build_scene};
