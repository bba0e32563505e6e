#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/modules/file_system/conflict_resolver.h"

class SaveManager;

/// Asks the player which copy of a slot document to keep; the settings document keeps its newest copy
/// without asking.
class PromptConflictResolver : public ConflictResolver {
public:
    explicit PromptConflictResolver(SaveManager* save_manager);

    // See ConflictResolver::resolve_file_conflicts
    void resolve_file_conflicts(const std::vector<FileInfoRef>& file_infos,
                                ResolvedCallback on_conflict_resolved_callback) override;

    /// The text of the button for one copy: its device, its UTC date and its UTC time, one a line.
    static std::string get_button_text(const FileInfo& file_info);

    /// Whether conflicts are answered at all.
    bool resolver_enabled = true;

private:
    eng::Weak<SaveManager> _save_manager;
    std::set<std::string> _solving_conflicts;
};
