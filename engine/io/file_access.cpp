#include "engine/io/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/project_settings.h"

namespace eng {

namespace {

thread_local Error open_error = Error::Ok;

Error from_errno(int code, Error otherwise) {
    switch (code) {
        case ENOENT:
        case ENOTDIR:
            return Error::FileNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
            return Error::FileNoPermission;
        case ENAMETOOLONG:
        case ELOOP:
            return Error::FileBadPath;
        default:
            return otherwise;
    }
}

// Length of the well-formed UTF-8 sequence at `i`, or 0 when the bytes there are not one.
std::size_t sequence_length(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b = byte(i);
    if (b < 0x80) return 1;
    std::size_t n = 0;
    unsigned lo = 0x80;
    unsigned hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF)
        n = 2;
    else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;
        if (b == 0xED) hi = 0x9F;  // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (std::size_t k = 2; k < n; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return n;
}

std::string valid_utf8(std::string bytes) {
    std::size_t i = 0;
    while (i < bytes.size() && sequence_length(bytes, i) != 0) i += sequence_length(bytes, i);
    if (i == bytes.size()) return bytes;
    std::string out = bytes.substr(0, i);
    while (i < bytes.size()) {
        const std::size_t n = sequence_length(bytes, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes, i, n);
            i += n;
        }
    }
    return out;
}

bool write_all(int fd, std::string_view text) {
    while (!text.empty()) {
        const ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool read_all(int fd, std::string& out) {
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        out.append(buffer, static_cast<std::size_t>(n));
    }
}

std::string parent_of(const std::string& file) {
    const std::size_t slash = file.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : file.substr(0, slash);
}

}  // namespace

std::unique_ptr<FileAccess> FileAccess::open(std::string_view path, ModeFlags mode) {
    const std::string file = ProjectSettings::globalize_path(path);
    if (file.empty()) {
        open_error = Error::FileBadPath;
        return nullptr;
    }
    int flags = O_CLOEXEC;
    switch (mode) {
        case ModeFlags::Read:
            flags |= O_RDONLY;
            break;
        case ModeFlags::Write:
            flags |= O_WRONLY | O_CREAT | O_TRUNC;
            break;
        case ModeFlags::ReadWrite:
            flags |= O_RDWR;
            break;
        case ModeFlags::WriteRead:
            flags |= O_RDWR | O_CREAT | O_TRUNC;
            break;
    }
    const int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) {
        open_error = from_errno(errno, Error::FileCantOpen);
        return nullptr;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        open_error = Error::FileCantOpen;
        return nullptr;
    }
    open_error = Error::Ok;
    return std::unique_ptr<FileAccess>(new FileAccess(fd, std::string(path)));
}

Error FileAccess::get_open_error() {
    return open_error;
}

bool FileAccess::file_exists(std::string_view path) {
    const std::string file = ProjectSettings::globalize_path(path);
    struct stat info {};
    return !file.empty() && ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string FileAccess::get_file_as_string(std::string_view path, Error* error) {
    std::unique_ptr<FileAccess> file = open(path, ModeFlags::Read);
    if (!file) {
        if (error) *error = get_open_error();
        return std::string();
    }
    std::string text = file->get_as_text();
    if (error) *error = file->get_error();
    return file->get_error() == Error::Ok ? text : std::string();
}

Error FileAccess::write_file_atomic(std::string_view path, std::string_view text) {
    const std::string file = ProjectSettings::globalize_path(path);
    if (file.empty()) return Error::FileBadPath;
    std::string temp = file + ".tmp-XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return from_errno(errno, Error::FileCantWrite);
    temp = name.data();
    // mkostemp makes the file private; a save keeps the permissions an ordinary write would give it.
    ::fchmod(fd, 0644);
    bool written = write_all(fd, text) && ::fsync(fd) == 0;
    int code = written ? 0 : errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (!written) {
        ::unlink(temp.c_str());
        return from_errno(code, Error::FileCantWrite);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int rename_errno = errno;
        ::unlink(temp.c_str());
        return from_errno(rename_errno, Error::FileCantWrite);
    }
    // The rename itself lives in the folder: sync it too, or a power loss may bring the old file back.
    const int dir = ::open(parent_of(file).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return Error::Ok;
}

FileAccess::~FileAccess() {
    close();
}

Error FileAccess::fail(Error error) {
    if (_error == Error::Ok) _error = error;
    return error;
}

std::string FileAccess::get_as_text() {
    std::string bytes;
    if (!is_open()) {
        fail(Error::FileCantRead);
        return bytes;
    }
    if (::lseek(_fd, 0, SEEK_SET) < 0 || !read_all(_fd, bytes)) {
        fail(Error::FileCantRead);
        return std::string();
    }
    return valid_utf8(std::move(bytes));
}

bool FileAccess::store_string(std::string_view text) {
    if (is_open() && write_all(_fd, text)) return true;
    fail(Error::FileCantWrite);
    return false;
}

Error FileAccess::resize(std::uint64_t length) {
    if (!is_open() || ::ftruncate(_fd, static_cast<off_t>(length)) != 0) return fail(Error::FileCantWrite);
    return Error::Ok;
}

std::uint64_t FileAccess::get_length() const {
    struct stat info {};
    if (!is_open() || ::fstat(_fd, &info) != 0) return 0;
    return static_cast<std::uint64_t>(info.st_size);
}

void FileAccess::seek(std::uint64_t position) {
    if (!is_open() || ::lseek(_fd, static_cast<off_t>(position), SEEK_SET) < 0) fail(Error::Failed);
}

std::uint64_t FileAccess::get_position() const {
    if (!is_open()) return 0;
    const off_t at = ::lseek(_fd, 0, SEEK_CUR);
    return at < 0 ? 0 : static_cast<std::uint64_t>(at);
}

Error FileAccess::flush() {
    if (!is_open() || ::fsync(_fd) != 0) return fail(Error::FileCantWrite);
    return Error::Ok;
}

void FileAccess::close() {
    if (_fd < 0) return;
    if (::close(_fd) != 0) fail(Error::FileCantWrite);
    _fd = -1;
}

}  // namespace eng
