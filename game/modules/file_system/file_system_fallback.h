#pragma once

#include <memory>

#include "game/modules/file_system/file_system.h"

/// Serves from `main_file_system` and falls back to `fallback_file_system`: reads fall back when the main
/// one fails or holds nothing, writes when the main one fails. Damaged copies are kept by the fallback, on
/// the device, whichever of the two the damaged text came from.
class FileSystemFallback : public FileSystem {
public:
    std::shared_ptr<FileSystem> main_file_system;
    std::shared_ptr<FileSystem> fallback_file_system;

    // See FileSystem::_get_data
    void _get_data(const std::string& file_name, ReadSuccess success_callback,
                   Failure fail_callback) override;
    // See FileSystem::_save_data
    void _save_data(const std::string& file_name, const std::string& data, WriteSuccess success_callback,
                    Failure fail_callback) override;
    // See FileSystem::_clear_data
    void _clear_data(const std::string& file_name, WriteSuccess success_callback,
                     Failure fail_callback) override;
    // See FileSystem::_keep_damaged_copy
    void _keep_damaged_copy(const std::string& file_name, const std::string& data,
                            KeepSuccess success_callback, Failure fail_callback) override;
};
