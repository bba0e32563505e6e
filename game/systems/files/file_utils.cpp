/*
 * Lists the files below a folder, filters them by extension and puts the given folder in front of
 * each path.
 */
#include "game/systems/files/file_utils.h"

#include "engine/core/log.h"
#include "engine/io/dir_access.h"

namespace {

// The extension of a file name without its dot ("" without one).
std::string_view extension_of(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    const std::size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/readme" has no extension, while
    // "a.tar.gz" has "gz".
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    return name.substr(dot + 1);
}

}  // namespace

std::vector<std::string> FileUtils::get_all_files(std::string_view path, std::string_view file_ext,
                                                  [[maybe_unused]] bool get_file_path,
                                                  std::vector<std::string> files) {
    if (!eng::DirAccess::dir_exists(path)) {
        eng::print(eng::str("[FILE UTILS] Error when trying to access ", path, "."));
        eng::print(eng::error_name(eng::Error::FileCantOpen));
        return files;
    }
    for (const std::string& relative : eng::DirAccess::list_files_recursive(path)) {
        // The comparison is exact, so "PNG" does not match "png"; an empty `file_ext` lets every
        // file through.
        if (!file_ext.empty() && extension_of(relative) != file_ext) continue;
        files.push_back(eng::str(path, "/", relative));
    }
    return files;
}
