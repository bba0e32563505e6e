#pragma once

#include <string>
#include <string_view>

#include "engine/io/error.h"
#include "game/modules/file_system/file_system.h"

/// Files in the user-data folder, named exactly as the documents, without extension, each holding the
/// document's text and one line feed. A missing file reads as the empty text. Answers inside the call.
class FileSystemLocal : public FileSystem {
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
    /// Keeps the copy as "<name>.damaged.<UTC time>", for instance "game_settings.damaged.20240501T120000Z",
    /// with "-2", "-3"... added when a copy of that second exists. When the damaged text is the document's
    /// own file, that file is moved there whole, so that its bytes stay exactly as they were.
    void _keep_damaged_copy(const std::string& file_name, const std::string& data,
                            KeepSuccess success_callback, Failure fail_callback) override;

    /// The path of a document's file.
    static std::string get_path(const std::string& file_name);

protected:
    /// Replaces a whole file so that a crash leaves either the old or the new content.
    virtual eng::Error _replace_file(const std::string& path, std::string_view content);
};
