/*
 * Picks the copy with the latest modification time in one pass over the list and hands it to the
 * callback.
 */
#include "game/modules/file_system/conflict_resolver.h"

#include "engine/core/log.h"

void ConflictResolver::resolve_file_conflicts(const std::vector<FileInfoRef>& file_infos,
                                              ResolvedCallback on_conflict_resolved_callback) {
    FileInfoRef selected = most_recent_of(file_infos);
    // An empty list, or a null pick, ends here without the callback being called.
    if (!selected) return;
    eng::print("[FileManager - Default ConflictResolver] Selected most recent file: " +
               selected->to_string());
    if (on_conflict_resolved_callback) on_conflict_resolved_callback(selected);
}

const FileInfoRef& ConflictResolver::get_most_recent_file(const FileInfoRef& file1,
                                                          const FileInfoRef& file2) {
    // Both arguments must be non-null. The result refers to one of them, so it lives no longer
    // than they do.
    return file1->modification_unix_time > file2->modification_unix_time ? file1 : file2;
}

FileInfoRef ConflictResolver::most_recent_of(const std::vector<FileInfoRef>& file_infos) {
    if (file_infos.empty()) return nullptr;
    FileInfoRef selected = file_infos.front();
    // Times 5, 9, 9 select the third copy, as a tie goes to the later one.
    for (std::size_t i = 1; i < file_infos.size(); ++i)
        selected = get_most_recent_file(selected, file_infos[i]);
    return selected;
}
