#pragma once

namespace eng {

/// Outcome of a file, directory or system operation.
enum class Error {
    Ok,
    Failed,
    FileNotFound,
    FileBadPath,
    FileNoPermission,
    FileCantOpen,
    FileCantRead,
    FileCantWrite,
    InvalidParameter,
    Unavailable,
};

/// The name of an error, for log lines.
constexpr const char* error_name(Error error) {
    switch (error) {
        case Error::Ok:
            return "ok";
        case Error::Failed:
            return "failed";
        case Error::FileNotFound:
            return "file not found";
        case Error::FileBadPath:
            return "bad path";
        case Error::FileNoPermission:
            return "no permission";
        case Error::FileCantOpen:
            return "cannot open";
        case Error::FileCantRead:
            return "cannot read";
        case Error::FileCantWrite:
            return "cannot write";
        case Error::InvalidParameter:
            return "invalid parameter";
        case Error::Unavailable:
            return "unavailable";
    }
    return "unknown";
}

}  // namespace eng
