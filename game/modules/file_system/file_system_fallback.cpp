/*
 * Chains two storages so that a caller sees a single one. Reads and writes go to the main storage
 * first; its failure, or an empty text on a read, starts the same request on the fallback, whose
 * answer then reaches the caller in place of the first. Either storage may be missing. A clear
 * goes to both, while a damaged copy goes to just one.
 */
#include "game/modules/file_system/file_system_fallback.h"

#include "engine/core/log.h"

// The callbacks hold the members by shared pointer: a cloud answer comes in a later frame, and the chain
// must still be there to fall back on.

void FileSystemFallback::_get_data(const std::string& file_name, ReadSuccess success_callback,
                                   Failure fail_callback) {
    eng::print("FILE SYSTEM FALLBACK - _get_data: " + file_name);
    std::shared_ptr<FileSystem> fallback = fallback_file_system;
    // The callbacks are copied, not moved, since the success and failure paths below both need
    // them, though just one will run.
    auto read_fallback = [fallback, file_name, success_callback, fail_callback]() {
        if (fallback)
            fallback->_get_data(file_name, success_callback, fail_callback);
        else if (fail_callback)
            fail_callback("No fallback file system for: " + file_name);
    };
    if (!main_file_system) {
        read_fallback();
        return;
    }
    main_file_system->_get_data(
        file_name,
        [success_callback, read_fallback](const std::string& text) {
            // An empty text means that the main storage holds no document. If it answers "" and
            // the fallback holds "{}", the caller gets "{}"; if both are empty, it gets the
            // fallback's "".
            if (text.empty())
                read_fallback();
            else if (success_callback)
                success_callback(text);
        },
        [read_fallback](const std::string&) { read_fallback(); });
}

void FileSystemFallback::_save_data(const std::string& file_name, const std::string& data,
                                    WriteSuccess success_callback, Failure fail_callback) {
    std::shared_ptr<FileSystem> fallback = fallback_file_system;
    auto write_fallback = [fallback, file_name, data, success_callback, fail_callback]() {
        if (fallback)
            fallback->_save_data(file_name, data, success_callback, fail_callback);
        else if (fail_callback)
            fail_callback("No fallback file system for: " + file_name);
    };
    if (!main_file_system) {
        write_fallback();
        return;
    }
    main_file_system->_save_data(file_name, data, success_callback,
                                 [write_fallback](const std::string&) { write_fallback(); });
}

void FileSystemFallback::_clear_data(const std::string& file_name, WriteSuccess success_callback,
                                     Failure fail_callback) {
    // The fallback must be cleared too: its old text would come back on the next read, once the
    // main storage answers empty. Its own result is ignored.
    if (fallback_file_system) fallback_file_system->_clear_data(file_name, nullptr, nullptr);
    if (main_file_system)
        main_file_system->_clear_data(file_name, std::move(success_callback), std::move(fail_callback));
    else if (fail_callback)
        fail_callback("No main file system for: " + file_name);
}

void FileSystemFallback::_keep_damaged_copy(const std::string& file_name, const std::string& data,
                                            KeepSuccess success_callback, Failure fail_callback) {
    // The choice is final: if the keeper fails, the other storage is not tried.
    FileSystem* keeper = fallback_file_system ? fallback_file_system.get() : main_file_system.get();
    if (keeper)
        keeper->_keep_damaged_copy(file_name, data, std::move(success_callback), std::move(fail_callback));
    else if (fail_callback)
        fail_callback("No file system for: " + file_name);
}
