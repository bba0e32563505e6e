/*
 * Supplies the default bodies of the storage interface; a storage that does not override the
 * keeping of damaged copies answers that request with "Not supported".
 */
#include "game/modules/file_system/file_system.h"

void FileSystem::_get_data(const std::string&, ReadSuccess, Failure) {}

void FileSystem::_save_data(const std::string&, const std::string&, WriteSuccess, Failure) {}

void FileSystem::_clear_data(const std::string&, WriteSuccess, Failure) {}

void FileSystem::_keep_damaged_copy(const std::string&, const std::string&, KeepSuccess,
                                    Failure fail_callback) {
    if (fail_callback) fail_callback("Not supported");
}
