#pragma once

#include "game/modules/file_system/file_system.h"

/// Cloud copies through the social platform manager. Every request first waits for the manager's
/// initialisation, then goes to the games service when it supports cloud saves; otherwise it fails with
/// "Not supported".
class FileSystemSocial : public FileSystem {
public:
    // See FileSystem::_get_data
    void _get_data(const std::string& file_name, ReadSuccess success_callback,
                   Failure fail_callback) override;
    // See FileSystem::_save_data
    void _save_data(const std::string& file_name, const std::string& data, WriteSuccess success_callback,
                    Failure fail_callback) override;
    // See FileSystem::_clear_data
    void _clear_data(const std::string& file_name, WriteSuccess success_callback,
                     Failure fail_callback) override;
};
