#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/io/error.h"

namespace eng {

/// An open file. Paths may be "res://", "user://" or plain file-system paths. Nothing here throws: an
/// open that fails answers null and leaves its reason in `get_open_error`, and each operation reports
/// whether it worked.
class FileAccess {
public:
    /// How a file is opened.
    enum class ModeFlags {
        Read,       ///< Reading an existing file.
        Write,      ///< Writing a new or emptied file.
        ReadWrite,  ///< Reading and writing an existing file, kept as it is.
        WriteRead,  ///< Reading and writing a new or emptied file.
    };

    /// Opens a file, or answers null (see `get_open_error`).
    static std::unique_ptr<FileAccess> open(std::string_view path, ModeFlags mode);
    /// Why the last `open` on this thread failed (`Error::Ok` when it did not).
    static Error get_open_error();
    /// Whether a regular file exists at the path.
    static bool file_exists(std::string_view path);
    /// The whole file as UTF-8 text (invalid bytes become U+FFFD); empty on failure, with `error` set.
    static std::string get_file_as_string(std::string_view path, Error* error = nullptr);
    /// Replaces the file's content so that a crash or power loss leaves either the old or the new text,
    /// never a mix: the text goes to a temporary file in the same folder, is synced, then renamed over.
    static Error write_file_atomic(std::string_view path, std::string_view text);

    FileAccess(const FileAccess&) = delete;
    FileAccess& operator=(const FileAccess&) = delete;
    ~FileAccess();

    /// The whole file as UTF-8 text from its start (invalid bytes become U+FFFD); the position moves to the
    /// end.
    std::string get_as_text();
    /// Writes text at the current position; returns whether all of it was written.
    bool store_string(std::string_view text);
    /// Cuts or extends the file to `length` bytes.
    Error resize(std::uint64_t length);
    /// The file's length in bytes.
    std::uint64_t get_length() const;
    /// Moves the read and write position.
    void seek(std::uint64_t position);
    /// The current read and write position.
    std::uint64_t get_position() const;
    /// The first error met by an operation on this file since it was opened.
    Error get_error() const { return _error; }
    /// Pushes what was written to the storage device.
    Error flush();
    /// Closes the file; later operations fail.
    void close();
    /// Whether the file is open.
    bool is_open() const { return _fd >= 0; }
    /// The path the file was opened with.
    const std::string& get_path() const { return _path; }

private:
    FileAccess(int fd, std::string path) : _fd(fd), _path(std::move(path)) {}
    Error fail(Error error);

    int _fd = -1;
    std::string _path;
    Error _error = Error::Ok;
};

}  // namespace eng
