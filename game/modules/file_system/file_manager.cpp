/*
 * Forwards each storage request to whichever file system is installed, and answers through the
 * failure callback when there is none. The installed system, the conflict resolver and the
 * external-change callback sit in one process-wide state object behind static methods, so a
 * replacement affects the next call made from anywhere. A main system has to be installed before
 * the first request, while the resolver and the callback start with defaults. Answers go straight
 * from the storage to the caller's callbacks and do not pass through here again.
 */
#include "game/modules/file_system/file_manager.h"

#include "engine/core/log.h"

namespace {

void log_changed_externally(const FileInfoRef& file_info) {
    eng::print("[FileManager] File has changed externally! " + (file_info ? file_info->to_string() : "null"));
}

struct FileManagerState {
    std::shared_ptr<FileSystem> main_system;
    std::shared_ptr<ConflictResolver> conflict_resolver = std::make_shared<ConflictResolver>();
    FileManager::FileChangedCallback files_changed_externally_callback = log_changed_externally;
};

// Built on first use, so a call made during the static initialisation of another source file finds
// it ready.
FileManagerState& state() {
    static FileManagerState s;
    return s;
}

}  // namespace

void FileManager::set_main_system(std::shared_ptr<FileSystem> system) {
    state().main_system = std::move(system);
}

// The pointer does not own: installing another system or calling reset() may destroy the object
// behind it, so it must not be kept.
FileSystem* FileManager::get_main_system() {
    return state().main_system.get();
}

void FileManager::get_data(const std::string& file_name, ReadSuccess success_callback,
                           Failure fail_callback) {
    // Held for the call: a request may install another system before it answers.
    std::shared_ptr<FileSystem> system = state().main_system;
    if (!system) {
        // Callbacks are optional, and calling an empty std::function would throw. For "slot" the
        // caller is told "File System not defined when loading file: slot".
        if (fail_callback) fail_callback("File System not defined when loading file: " + file_name);
        return;
    }
    system->_get_data(file_name, std::move(success_callback), std::move(fail_callback));
}

void FileManager::save_data(const std::string& file_name, const std::string& data,
                            WriteSuccess success_callback, Failure fail_callback) {
    std::shared_ptr<FileSystem> system = state().main_system;
    if (!system) {
        if (fail_callback) fail_callback("File System not defined when saving file: " + file_name);
        return;
    }
    system->_save_data(file_name, data, std::move(success_callback), std::move(fail_callback));
}

void FileManager::clear_data(const std::string& file_name, WriteSuccess success_callback,
                             Failure fail_callback) {
    std::shared_ptr<FileSystem> system = state().main_system;
    if (!system) {
        if (fail_callback) fail_callback("File System not defined when removing file: " + file_name);
        return;
    }
    system->_clear_data(file_name, std::move(success_callback), std::move(fail_callback));
}

void FileManager::keep_damaged_copy(const std::string& file_name, const std::string& data,
                                    KeepSuccess success_callback, Failure fail_callback) {
    std::shared_ptr<FileSystem> system = state().main_system;
    if (!system) {
        if (fail_callback) fail_callback("File System not defined when keeping a copy of file: " + file_name);
        return;
    }
    system->_keep_damaged_copy(file_name, data, std::move(success_callback), std::move(fail_callback));
}

void FileManager::set_conflict_resolver(std::shared_ptr<ConflictResolver> resolver) {
    state().conflict_resolver = std::move(resolver);
}

void FileManager::resolve_file_conflicts(const std::vector<FileInfoRef>& file_infos,
                                         ConflictResolver::ResolvedCallback on_conflict_resolved_callback) {
    // The local pointer keeps the resolver alive should it be replaced while it is still working.
    std::shared_ptr<ConflictResolver> resolver = state().conflict_resolver;
    if (!resolver) {
        eng::push_error("[FileManager] No Conflict Resolver found!");
        return;
    }
    resolver->resolve_file_conflicts(file_infos, std::move(on_conflict_resolved_callback));
}

void FileManager::set_files_changed_externally_callback(FileChangedCallback callback) {
    state().files_changed_externally_callback = std::move(callback);
}

void FileManager::call_file_changed_externally_callback(const FileInfoRef& file_info) {
    if (state().files_changed_externally_callback) state().files_changed_externally_callback(file_info);
}

void FileManager::reset() {
    // Assigning a fresh state releases the installed system and brings back the member defaults,
    // unlike set_conflict_resolver(nullptr), which leaves no resolver at all.
    state() = FileManagerState{};
}
