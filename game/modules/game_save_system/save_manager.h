#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/instance.h"
#include "engine/core/signal.h"
#include "engine/coro/coro.h"
#include "engine/scene/node.h"
#include "game/modules/game_save_system/game_save.h"
#include "game/modules/game_save_system/once_a_second.h"

class PromptConflictResolver;
class Switch_Oning_Offing_AnimationPlayer;

/// Owns every save document opened in the run, in the order of first use; hands documents to their users
/// once loaded, writes them all one after another at the save points, installs the storage chain and the
/// conflict prompt, and saves before the application quits. A global singleton that runs while paused.
class SaveManager : public eng::Clones<SaveManager, eng::Node> {
public:
    /// Receives a loaded document.
    using SaveCallback = std::function<void(GameSave*)>;

    static constexpr const char* _GAME_SETTINGS_NAME = "game_settings";
    static constexpr std::string_view GAME_SAVE_WARNING = "res://modules/game_save_system/game_save_warning";

    SaveManager();
    SaveManager(const SaveManager& other);
    ~SaveManager() override;

    /// The live manager of the run, or null.
    static eng::Instance<SaveManager> instance;

    /// Calls back with the settings document once it has loaded.
    void use_settings(SaveCallback callback);
    /// Calls back with the document `name` once the manager has started and the document has loaded.
    void use_save_by_name(const std::string& name, SaveCallback callback);
    /// Calls back with the active document once there is one and it has loaded.
    void use_save(SaveCallback callback);
    /// The document `name` once loaded, opening it on first use; null for an empty name.
    eng::Coro<GameSave*> get_save_by_name(std::string name);
    /// Makes `name` the active document.
    eng::Coro<> set_active_save(std::string name);
    /// Loads every open document again; the settings only when asked.
    void reload_game_saves(bool include_settings = false);
    /// Writes every open document with unsaved changes, one after another, while the save warning shows.
    eng::Coro<> save();

    /// Whether the storage chain is installed.
    bool is_ready() const { return _is_ready; }
    /// The open documents in the order of first use.
    std::vector<GameSave*> get_available_saves() const;
    /// The resolver installed in the file manager.
    const std::shared_ptr<PromptConflictResolver>& get_conflict_resolver() const { return conflict_resolver; }

    /// Emitted with the old active document (or null) before the active document changes.
    eng::Signal<GameSave*> active_save_will_change;
    /// Emitted with the new active document.
    eng::Signal<GameSave*> active_save_changed;

protected:
    void _ready() override;
    void _enter_tree() override;
    void _exit_tree() override;
    void _notification(int what) override;

private:
    eng::Coro<> _use_save_by_name(std::string name, SaveCallback callback);
    eng::Coro<> _use_save(SaveCallback callback);
    eng::Coro<> _save_and_quit();
    eng::Weak<Switch_Oning_Offing_AnimationPlayer> _show_warning();
    GameSave* _find_save(const std::string& name) const;

    std::vector<std::pair<std::string, eng::Weak<GameSave>>> available_saves;
    std::string _active_save;
    bool _is_ready = false;
    std::shared_ptr<PromptConflictResolver> conflict_resolver;
    OnceASecond _waiting_ready_log;
    OnceASecond _waiting_data_log;
};
