/*
 * Settles which of several copies of one document is kept. The settings document gets its most
 * recent copy at once; for any other name the player chooses in a prompt, and the choice reaches
 * the caller later through its callback. The file name stays in a set between question and answer,
 * so a document being asked about is not asked about twice. After the answer the save manager
 * reloads the open documents except the settings.
 */
#include "game/modules/game_save_system/prompt_conflict_resolver.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/modules/game_save_system/save_manager.h"
#include "game/modules/prompt_system/prompt_window.h"

namespace {
const char* const LOG_PREFIX = "[GaneSaveManager - Prompt ConflictResolver] ";
}

PromptConflictResolver::PromptConflictResolver(SaveManager* save_manager) : _save_manager(save_manager) {}

std::string PromptConflictResolver::get_button_text(const FileInfo& file_info) {
    const eng::DateTime when = eng::Time::datetime_from_unix(file_info.modification_unix_time);
    return file_info.device_name + "\n" + eng::Time::date_string(when) + "\n" + eng::Time::time_string(when);
}

void PromptConflictResolver::resolve_file_conflicts(const std::vector<FileInfoRef>& file_infos,
                                                    ResolvedCallback on_conflict_resolved_callback) {
    if (file_infos.empty()) return;
    const std::string file_name = file_infos.front()->file_name;
    eng::print(eng::str(LOG_PREFIX, file_name, " Recieved nfiles:", file_infos.size()));

    // Tested before `resolver_enabled`, so the settings are settled even while prompts are
    // switched off.
    if (file_name == SaveManager::_GAME_SETTINGS_NAME) {
        FileInfoRef selected = most_recent_of(file_infos);
        eng::print(std::string(LOG_PREFIX) +
                   "It was settings, Selected most recent file: " + selected->to_string());
        if (on_conflict_resolved_callback) on_conflict_resolved_callback(selected);
        return;
    }
    if (!resolver_enabled) {
        eng::print(std::string(LOG_PREFIX) + "Not Resolving Now");
        return;
    }
    // A further report while the question is open is dropped without calling its callback; the
    // open prompt keeps the copies it was made with.
    if (_solving_conflicts.contains(file_name)) {
        eng::print("[PromptConflictResolver] Already had conflict with filename:" + file_name);
        return;
    }
    eng::print(std::string(LOG_PREFIX) + "Will Resolve");
    _solving_conflicts.insert(file_name);

    std::vector<PromptEntry> entries;
    // Each button's id is the index of its copy, so the answer 2 picks the third entry of
    // `file_infos`.
    for (std::size_t i = 0; i < file_infos.size(); ++i)
        entries.push_back(PromptEntry::CreateButton(get_button_text(*file_infos[i]), int(i)));

    // The prompt outlives this call; the resolver lives as long as the save manager keeps it installed.
    std::weak_ptr<PromptConflictResolver> weak_self =
        std::static_pointer_cast<PromptConflictResolver>(shared_from_this());
    PromptWindow::new_prompt_advanced(
        "File Conflict!",
        "File '" + PromptWindow::escape_markup(file_name) +
            "' has conflicted, choose which file to keep from the following options",
        [weak_self, file_infos, file_name, on_conflict_resolved_callback](int entry_id) {
            std::shared_ptr<PromptConflictResolver> self = weak_self.lock();
            if (!self || entry_id < 0 || std::size_t(entry_id) >= file_infos.size()) return;
            const FileInfoRef& selected = file_infos[std::size_t(entry_id)];
            eng::print(eng::str(LOG_PREFIX, "Selected file: ", entry_id, selected->to_string()));
            if (on_conflict_resolved_callback) on_conflict_resolved_callback(selected);
            // Released before the reload, so that a conflict the reload meets under this name can
            // be asked about again.
            self->_solving_conflicts.erase(file_name);
            if (SaveManager* manager = self->_save_manager.get()) manager->reload_game_saves(false);
        },
        std::move(entries), false);
}
