#include "game/modules/file_system/file_system_local.h"

#include "engine/core/str.h"
#include "engine/io/dir_access.h"
#include "engine/io/file_access.h"

namespace {

std::string open_error(const std::string& file_name, eng::Error error) {
    return eng::str("Error opening file: ", file_name, ".\nError: ", int(error));
}

}  // namespace

std::string FileSystemLocal::get_path(const std::string& file_name) {
    return "user://" + file_name;
}

eng::Error FileSystemLocal::_replace_file(const std::string& path, std::string_view content) {
    // The user-data folder is made on the first save.
    const eng::Error folder = eng::DirAccess::make_dir_recursive("user://");
    if (folder != eng::Error::Ok) return folder;
    return eng::FileAccess::write_file_atomic(path, content);
}

void FileSystemLocal::_get_data(const std::string& file_name, ReadSuccess success_callback,
                                Failure fail_callback) {
    const std::string path = get_path(file_name);
    if (!eng::FileAccess::file_exists(path)) {
        if (success_callback) success_callback("");
        return;
    }
    eng::Error error = eng::Error::Ok;
    const std::string text = eng::FileAccess::get_file_as_string(path, &error);
    if (error != eng::Error::Ok) {
        if (fail_callback)
            fail_callback(eng::str("Error loading file: ", file_name, ".\nError: ", int(error)));
        return;
    }
    if (success_callback) success_callback(text);
}

void FileSystemLocal::_save_data(const std::string& file_name, const std::string& data,
                                 WriteSuccess success_callback, Failure fail_callback) {
    // Never empty the document before the new text is safely on disk: a crash, a full disk or a kill
    // in between would lose it.
    const eng::Error error = _replace_file(get_path(file_name), data + "\n");
    if (error != eng::Error::Ok) {
        if (fail_callback) fail_callback(open_error(file_name, error));
        return;
    }
    if (success_callback) success_callback();
}

void FileSystemLocal::_clear_data(const std::string& file_name, WriteSuccess success_callback,
                                  Failure fail_callback) {
    const std::string path = get_path(file_name);
    if (!eng::FileAccess::file_exists(path)) {
        if (fail_callback) fail_callback("File " + file_name + " doesn't exist.");
        return;
    }
    const eng::Error error = _replace_file(path, "\n");
    if (error != eng::Error::Ok) {
        if (fail_callback) fail_callback(open_error(file_name, error));
        return;
    }
    if (success_callback) success_callback();
}
