#include "game/modules/file_system/file_system_local.h"

#include <cstdint>
#include <cstdio>

#include "engine/core/str.h"
#include "engine/core/time.h"
#include "engine/io/dir_access.h"
#include "engine/io/file_access.h"

namespace {

std::string open_error(const std::string& file_name, eng::Error error) {
    return eng::str("Error opening file: ", file_name, ".\nError: ", int(error));
}

// A name for a damaged copy of `file_name` that no file has yet.
std::string free_damaged_name(const std::string& file_name) {
    const eng::DateTime now =
        eng::Time::datetime_from_unix(static_cast<std::int64_t>(eng::Time::unix_time_now()));
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02dT%02d%02d%02dZ", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    const std::string base = file_name + ".damaged." + stamp;
    std::string name = base;
    for (int n = 2; eng::FileAccess::file_exists(FileSystemLocal::get_path(name)); ++n)
        name = eng::str(base, "-", n);
    return name;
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

void FileSystemLocal::_keep_damaged_copy(const std::string& file_name, const std::string& data,
                                         KeepSuccess success_callback, Failure fail_callback) {
    const std::string kept_as = free_damaged_name(file_name);
    const std::string path = get_path(file_name);
    // Text read back can differ from the bytes on disk (bytes that are not UTF-8 read as replacements), so
    // the file that was read moves aside itself; text that came from elsewhere is written as it is.
    const bool is_the_file =
        eng::FileAccess::file_exists(path) && eng::FileAccess::get_file_as_string(path) == data;
    const eng::Error error = is_the_file ? eng::DirAccess::rename(path, get_path(kept_as))
                                         : _replace_file(get_path(kept_as), data);
    if (error != eng::Error::Ok) {
        if (fail_callback) fail_callback(open_error(kept_as, error));
        return;
    }
    if (success_callback) success_callback(kept_as);
}
