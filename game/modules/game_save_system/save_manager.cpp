/*
 * Opens save documents by name, hands them out once loaded and writes them back, using coroutines
 * that look again each frame instead of blocking. Requests with a callback first wait for `_ready`
 * to set up storage, then go through `get_save_by_name`, which opens a document on first use and
 * shares it with later callers. `save` walks the same list one document at a time. It is started
 * when the application loses focus, and on a close request the quit follows it.
 */
#include "game/modules/game_save_system/save_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/coro/await_frame.h"
#include "engine/io/os.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "game/modules/file_system/file_manager.h"
#include "game/modules/file_system/file_system_fallback.h"
#include "game/modules/file_system/file_system_local.h"
#include "game/modules/file_system/file_system_social.h"
#include "game/modules/game_save_system/prompt_conflict_resolver.h"
#include "game/systems/switchable/switch_oning_offing_animation_player.h"

namespace {

// The save warning stays up at least this long, so that the player can read it.
constexpr std::uint64_t WARNING_MIN_MSEC = 1000;

}  // namespace

SaveManager::SaveManager() {
    set_name("SaveManager");
}

// Copies the base only: the list of documents, the active name, the ready flag and the resolver
// start out empty in the copy.
SaveManager::SaveManager(const SaveManager& other) : Clones(other) {}

SaveManager::~SaveManager() = default;

eng::Instance<SaveManager> SaveManager::instance;

void SaveManager::_enter_tree() {
    instance.set(this);
}

void SaveManager::_exit_tree() {
    instance.clear(this);
}

void SaveManager::_ready() {
    eng::print("[GAME SAVE MANAGER] Readying!");
    set_process_mode(ProcessMode::Always);
    // Quitting is ours: the documents are written first.
    eng::OS::set_auto_accept_quit(false);

    eng::print("[GAME SAVE MANAGER] Starting File System!");
    conflict_resolver = std::make_shared<PromptConflictResolver>(this);
    FileManager::set_conflict_resolver(conflict_resolver);
    // A main system that is already installed is kept; the chain is built only where there is
    // none.
    if (!FileManager::get_main_system()) {
        auto chain = std::make_shared<FileSystemFallback>();
        chain->main_file_system = std::make_shared<FileSystemSocial>();
        chain->fallback_file_system = std::make_shared<FileSystemLocal>();
        FileManager::set_main_system(std::move(chain));
    }
    // Set last, because `_use_save_by_name` polls it and must not open a document before storage
    // is in place.
    _is_ready = true;
}

// ---------------------------------------------------------------------------------------------------------
// Documents

std::vector<GameSave*> SaveManager::get_available_saves() const {
    std::vector<GameSave*> saves;
    for (const auto& [name, save] : available_saves)
        if (GameSave* s = save.get()) saves.push_back(s);
    return saves;
}

GameSave* SaveManager::_find_save(const std::string& name) const {
    for (const auto& [saved_name, save] : available_saves)
        if (saved_name == name) return save.get();
    return nullptr;
}

void SaveManager::use_settings(SaveCallback callback) {
    use_save_by_name(_GAME_SETTINGS_NAME, std::move(callback));
}

void SaveManager::use_save_by_name(const std::string& name, SaveCallback callback) {
    // The coroutine takes its own copies of the name and callback, since it can run on long after
    // the caller's reference is gone.
    eng::start(_use_save_by_name(name, std::move(callback)));
}

void SaveManager::use_save(SaveCallback callback) {
    eng::start(_use_save(std::move(callback)));
}

eng::Coro<> SaveManager::_use_save_by_name(std::string name, SaveCallback callback) {
    while (!_is_ready) {
        if (_waiting_ready_log.ready()) eng::print("[GAME SAVE MANAGER] Use Save Waiting Ready: " + name);
        co_await eng::next_frame();
    }
    GameSave* save = co_await get_save_by_name(name);
    // The callback gets null for an empty name, or when the document was freed during the wait.
    if (callback) callback(save);
}

eng::Coro<> SaveManager::_use_save(SaveCallback callback) {
    while (_active_save.empty()) co_await eng::next_frame();
    // The name is copied here, so a later change of the active document does not redirect a
    // request already under way.
    co_await _use_save_by_name(_active_save, std::move(callback));
}

eng::Coro<GameSave*> SaveManager::get_save_by_name(std::string name) {
    if (name.empty()) co_return nullptr;
    eng::print("[GANE SAVE MANAGER] Getting Save By Name: " + name);
    GameSave* save = _find_save(name);
    if (!save) {
        save = add_new<GameSave>(name);
        // Listed before the load starts: a second request for the same name during the load finds
        // this entry and waits on the same document instead of opening another.
        available_saves.emplace_back(name, save);
        eng::start(save->load_from_file(name));
    }
    // The document can be freed between two frames, so it is looked up through the weak handle at
    // each turn. The wait ends only when a load has succeeded or the document is gone.
    eng::Weak<GameSave> handle(save);
    while (handle.get() && !handle.get()->is_data_ready()) {
        if (_waiting_data_log.ready())
            eng::print("[GANE SAVE MANAGER] Getting Save By Name Waiting Data: " + name);
        co_await eng::next_frame();
    }
    co_return handle.get();
}

eng::Coro<> SaveManager::set_active_save(std::string name) {
    GameSave* old_save = nullptr;
    if (!_active_save.empty()) old_save = co_await get_save_by_name(_active_save);
    // Loading the new document may take many frames, in which the old one can be freed; listeners
    // then get null.
    eng::Weak<GameSave> old_handle(old_save);
    GameSave* new_save = co_await get_save_by_name(name);
    // Emitted with the new document loaded but `_active_save` still naming the old one. On the
    // first call there is no old document and listeners get null.
    active_save_will_change.emit(old_handle.get());
    _active_save = name;
    active_save_changed.emit(new_save);
}

void SaveManager::reload_game_saves(bool include_settings) {
    eng::print(eng::str("[GANE SAVE MANAGER] Reloading game saves, include_settings: ",
                        include_settings ? "true" : "false"));
    // The loop runs over a list of its own, so documents opened while reloading cannot disturb it.
    for (GameSave* save : get_available_saves()) {
        if (!include_settings && save->get_file_name() == _GAME_SETTINGS_NAME) continue;
        save->reload();
    }
}

// ---------------------------------------------------------------------------------------------------------
// Saving

eng::Coro<> SaveManager::save() {
    eng::print("[GAME SAVE MANAGER] Will save!");
    // Counted from before the writing, so time spent on storage is part of it: after 300 ms of
    // writing the badge stays about 700 ms more.
    const std::uint64_t warning_end_msec = eng::Time::ticks_msec() + WARNING_MIN_MSEC;
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> warning = _show_warning();

    // Copied because `available_saves` can grow and move its entries while this coroutine waits.
    // Documents opened after this point are not part of this pass.
    std::vector<eng::Weak<GameSave>> saves;
    for (const auto& [name, save] : available_saves) saves.push_back(save);
    for (const eng::Weak<GameSave>& handle : saves) {
        GameSave* save = handle.get();
        if (!save) continue;
        save->save_to_file();
        // Waiting here keeps the writes one after another. A document with nothing to write falls
        // straight through, unless an earlier write is still unanswered.
        while (handle.get() && handle.get()->is_saving()) {
            eng::print("[GAME SAVE MANAGER] Saving: " + handle.get()->get_file_name());
            co_await eng::next_frame();
        }
    }
    eng::print("[GAME SAVE MANAGER] Saved all!");

    while (warning.get() && eng::Time::ticks_msec() < warning_end_msec) co_await eng::next_frame();
    if (Switch_Oning_Offing_AnimationPlayer* shown = warning.get()) {
        // Connected before switching off so that the signal cannot be missed; the badge then frees
        // itself once.
        shown->turned_off.connect(
            shown, [shown]() { shown->queue_free(); }, eng::ConnectFlags::OneShot);
        shown->set_switch(false);
    }
}

eng::Weak<Switch_Oning_Offing_AnimationPlayer> SaveManager::_show_warning() {
    auto scene = eng::load<eng::PackedScene>(GAME_SAVE_WARNING);
    std::unique_ptr<eng::Node> made = scene ? scene->instantiate() : nullptr;
    // With an empty handle `save` still writes everything, but skips the minimum display time and
    // the switching off.
    if (!made) return {};
    auto* as_switch = dynamic_cast<Switch_Oning_Offing_AnimationPlayer*>(made.get());
    if (!as_switch) return {};  // a warning that cannot switch is dropped at once
    // A child of the manager: it animates while the game is paused, on a layer above the game.
    add_child(std::move(made));
    as_switch->set_switch(true);
    return as_switch;
}

// ---------------------------------------------------------------------------------------------------------
// Application events

void SaveManager::_notification(int what) {
    switch (what) {
        case NOTIFICATION_WM_CLOSE_REQUEST:
            eng::print("[GAME SAVE MANAGER] Quit requested!");
            eng::start(_save_and_quit());
            break;
        case NOTIFICATION_WM_GO_BACK_REQUEST:
            eng::print(
                "[GAME SAVE MANAGER] Back requested! Will ignore because the game doesn't respond to back");
            break;
        case NOTIFICATION_APPLICATION_FOCUS_OUT:
            eng::print("[GAME SAVE MANAGER] App out of focus!");
            eng::start(save());
            break;
        default:
            break;
    }
}

eng::Coro<> SaveManager::_save_and_quit() {
    // The quit waits for the whole pass, including the badge's minimum time, so with a badge up it
    // takes at least a second even when no document has changes.
    co_await save();
    eng::print("[GAME SAVE MANAGER] Will quit!");
    get_tree()->quit();
}
