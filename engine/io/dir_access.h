#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/error.h"

namespace eng {

/// Folder operations on "res://", "user://" or plain file-system paths.
class DirAccess {
public:
    /// Whether a folder exists at the path.
    static bool dir_exists(std::string_view path);
    /// Makes the folder and every missing folder above it; a folder that already exists is fine.
    static Error make_dir_recursive(std::string_view path);
    /// The regular files below the folder, as paths relative to it ("a/b.csv"), sorted; with an
    /// extension ("csv", no dot) only the files that end in it, case ignored. Linked folders are not
    /// entered, so a link loop cannot trap the walk.
    static std::vector<std::string> list_files_recursive(std::string_view path,
                                                         std::string_view extension = "");
    /// Moves the file or folder at `from` to `to`, replacing a file already there.
    static Error rename(std::string_view from, std::string_view to);
    /// The path with its links, "." and ".." resolved (the part that does not exist yet taken as written),
    /// when it is one of `roots` or lies below one (the roots resolved too); empty otherwise.
    static std::filesystem::path resolve_inside(std::string_view path, const std::vector<std::string>& roots);
    /// Whether the resolved `path` is the resolved `root` or lies below it, compared by whole parts.
    static bool is_within(const std::filesystem::path& path, const std::filesystem::path& root);
};

}  // namespace eng
