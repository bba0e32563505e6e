#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// One copy of a stored file, as a games service describes it.
struct FileInfo {
    virtual ~FileInfo() = default;

    /// The file's name, which is the document's name.
    std::string file_name;
    /// The device that wrote this copy.
    std::string device_name;
    /// When the copy was last written, in seconds since the Unix epoch.
    std::int64_t modification_unix_time = 0;

    /// "FileInfo(name on device at 2026-12-31T01:02:03 [1798678923])", for log lines.
    std::string to_string() const;
};

using FileInfoRef = std::shared_ptr<FileInfo>;
