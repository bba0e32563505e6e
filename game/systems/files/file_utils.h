#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Listing files.
class FileUtils {
public:
    /// `files` with every file below the folder `path` appended as "path/sub/name", sub-folders included;
    /// with a `file_ext` (no dot) only the files whose extension is exactly that. `get_file_path` has no
    /// effect. A folder that cannot be opened is reported on the console and adds nothing.
    static std::vector<std::string> get_all_files(std::string_view path, std::string_view file_ext = "",
                                                  bool get_file_path = false,
                                                  std::vector<std::string> files = {});
};
