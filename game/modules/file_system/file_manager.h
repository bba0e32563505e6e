#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/modules/file_system/conflict_resolver.h"
#include "game/modules/file_system/file_info.h"
#include "game/modules/file_system/file_system.h"

/// The one door through which save documents read and write their whole text by name: forwards every
/// request to the installed file system and keeps the hooks that the cloud back-ends report conflicts and
/// changes made on other devices to. Its state lives for the whole run.
class FileManager {
public:
    /// Called with a copy that another device changed.
    using FileChangedCallback = std::function<void(const FileInfoRef&)>;

    /// Installs the file system that serves every request (none to remove it).
    static void set_main_system(std::shared_ptr<FileSystem> system);
    /// The installed file system, or null.
    static FileSystem* get_main_system();

    /// Reads `file_name` through the main system.
    static void get_data(const std::string& file_name, ReadSuccess success_callback, Failure fail_callback);
    /// Writes `data` under `file_name` through the main system.
    static void save_data(const std::string& file_name, const std::string& data,
                          WriteSuccess success_callback, Failure fail_callback);
    /// Clears `file_name` through the main system.
    static void clear_data(const std::string& file_name, WriteSuccess success_callback,
                           Failure fail_callback);
    /// Keeps a damaged text read under `file_name` aside through the main system.
    static void keep_damaged_copy(const std::string& file_name, const std::string& data,
                                  KeepSuccess success_callback, Failure fail_callback);

    /// Installs the resolver that receives conflicts (none to remove it).
    static void set_conflict_resolver(std::shared_ptr<ConflictResolver> resolver);
    /// Hands conflicting copies of one file to the installed resolver.
    static void resolve_file_conflicts(const std::vector<FileInfoRef>& file_infos,
                                       ConflictResolver::ResolvedCallback on_conflict_resolved_callback);

    /// Replaces the callback for copies changed on another device.
    static void set_files_changed_externally_callback(FileChangedCallback callback);
    /// Reports a copy changed on another device.
    static void call_file_changed_externally_callback(const FileInfoRef& file_info);

    /// Back to the state of a fresh run: no main system, the default resolver and callback.
    static void reset();
};
