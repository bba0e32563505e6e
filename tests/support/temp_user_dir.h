#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/project_settings.h"

// A fresh, empty user-data folder behind "user://" for one test, removed afterwards.
class TempUserDir {
public:
    TempUserDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kv7-user-XXXXXX").string();
        _path = ::mkdtemp(pattern.data());
        eng::ProjectSettings::set_user_data_dir(_path.string());
    }
    ~TempUserDir() {
        eng::ProjectSettings::set_user_data_dir("");
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempUserDir(const TempUserDir&) = delete;
    TempUserDir& operator=(const TempUserDir&) = delete;

    // The folder on disk.
    const std::filesystem::path& path() const { return _path; }
    // The bytes of a file in the folder ("" when there is none).
    std::string bytes_of(const std::string& name) const {
        std::ifstream in(_path / name, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

private:
    std::filesystem::path _path;
};
