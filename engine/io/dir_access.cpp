#include "engine/io/dir_access.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"

namespace eng {

namespace {

bool ends_with_extension(const std::string& name, std::string_view extension) {
    if (name.size() <= extension.size() || name[name.size() - extension.size() - 1] != '.') return false;
    return std::equal(extension.begin(), extension.end(), name.end() - static_cast<long>(extension.size()),
                      [](char a, char b) {
                          const auto lower = [](char c) {
                              return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
                          };
                          return lower(a) == lower(b);
                      });
}

// The absolute path with its links, "." and ".." resolved as far as it exists, without a trailing "/";
// empty for an empty path or one that cannot be read.
std::filesystem::path resolved(const std::string& path) {
    if (path.empty()) return {};
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(std::filesystem::absolute(path, ec), ec);
    if (ec) return {};
    if (!real.has_filename() && real.has_parent_path() && real != real.root_path()) real = real.parent_path();
    return real;
}

}  // namespace

bool DirAccess::dir_exists(std::string_view path) {
    const std::string dir = ProjectSettings::globalize_path(path);
    std::error_code ec;
    return !dir.empty() && std::filesystem::is_directory(dir, ec);
}

Error DirAccess::make_dir_recursive(std::string_view path) {
    const std::string dir = ProjectSettings::globalize_path(path);
    if (dir.empty()) return Error::FileBadPath;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (std::filesystem::is_directory(dir, ec)) return Error::Ok;
    push_error(str("[IO] Cannot make the folder ", path, ": ", ec.message()));
    return ec == std::errc::permission_denied || ec == std::errc::read_only_file_system
               ? Error::FileNoPermission
               : Error::FileCantWrite;
}

Error DirAccess::rename(std::string_view from, std::string_view to) {
    const std::string source = ProjectSettings::globalize_path(from);
    const std::string target = ProjectSettings::globalize_path(to);
    if (source.empty() || target.empty()) return Error::FileBadPath;
    std::error_code ec;
    std::filesystem::rename(source, target, ec);
    if (!ec) return Error::Ok;
    if (ec == std::errc::no_such_file_or_directory) return Error::FileNotFound;
    if (ec == std::errc::permission_denied || ec == std::errc::read_only_file_system)
        return Error::FileNoPermission;
    return Error::FileCantWrite;
}

std::filesystem::path DirAccess::resolve_inside(std::string_view path,
                                                const std::vector<std::string>& roots) {
    const std::filesystem::path real = resolved(ProjectSettings::globalize_path(path));
    if (real.empty()) return {};
    for (const std::string& root : roots)
        if (const std::filesystem::path real_root = resolved(root);
            !real_root.empty() && is_within(real, real_root))
            return real;
    return {};
}

bool DirAccess::is_within(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p)
        if (p == path.end() || *p != *r) return false;
    return true;
}

std::vector<std::string> DirAccess::list_files_recursive(std::string_view path, std::string_view extension) {
    std::vector<std::string> files;
    const std::string dir = ProjectSettings::globalize_path(path);
    if (dir.empty()) return files;
    std::error_code ec;
    std::filesystem::recursive_directory_iterator it(
        dir, std::filesystem::directory_options::skip_permission_denied, ec);
    if (ec) {
        push_error(str("[IO] Cannot list the folder ", path, ": ", ec.message()));
        return files;
    }
    for (const std::filesystem::recursive_directory_iterator end; it != end; it.increment(ec)) {
        if (ec) {
            push_error(str("[IO] Stopped listing the folder ", path, ": ", ec.message()));
            break;
        }
        std::error_code type_ec;
        if (!it->is_regular_file(type_ec)) continue;
        std::string relative = it->path().lexically_relative(dir).generic_string();
        if (extension.empty() || ends_with_extension(relative, extension))
            files.push_back(std::move(relative));
    }
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace eng
