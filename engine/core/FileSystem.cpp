// The system-call seam and the capped whole-file reader.
#include "core/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace eng {

// Passes a handful of file operations straight to the system through virtual methods, and builds
// on them a capped reader, a synced writer and a folder sync. These helpers make their calls
// through the object they are given, so a subclass sees them in order and can fail any of them.
// Each closes the descriptor it opened before returning. The reader reports failure as a status
// with a text, the writer through errno, and the folder sync not at all.
FileSystem::~FileSystem() = default;

int FileSystem::open(const std::filesystem::path& path, int flags, mode_t mode) {
    // Without the leading :: the name would resolve to this method, which would call itself
    // forever. The same holds for the wrappers below.
    return ::open(path.c_str(), flags, mode);
}
ssize_t FileSystem::read(int fd, void* buffer, std::size_t bytes) {
    return ::read(fd, buffer, bytes);
}
ssize_t FileSystem::write(int fd, const void* buffer, std::size_t bytes) {
    return ::write(fd, buffer, bytes);
}
int FileSystem::fstat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}
int FileSystem::fsync(int fd) {
    return ::fsync(fd);
}
int FileSystem::close(int fd) {
    return ::close(fd);
}
int FileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str());
}
int FileSystem::unlink(const std::filesystem::path& path) {
    return ::unlink(path.c_str());
}

FileSystem& systemFileSystem() {
    static FileSystem real;
    return real;
}

namespace {

// Leaves bytes empty, so content read before an error is not handed on.
FileBytes failure(FileBytes::Status status, std::string reason) {
    FileBytes out;
    out.status = status;
    out.reason = std::move(reason);
    return out;
}

}  // namespace

FileBytes readRegularFile(const std::filesystem::path& path, std::size_t maxBytes, FileSystem& fs) {
    // Non-blocking, so that opening a FIFO with no writer returns at once.
    const int fd = fs.open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        // A folder on the way that is a file is as much "no such file" as a missing one.
        const bool missing = error == ENOENT || error == ENOTDIR;
        return failure(missing ? FileBytes::Status::Missing : FileBytes::Status::Unreadable,
                       std::strerror(error));
    }
    FileBytes out;
    struct stat info {};
    // Asks about the open descriptor, not the path, so the checks apply to the very file that is
    // read even if the name is changed meanwhile.
    if (fs.fstat(fd, &info) != 0) {
        out = failure(FileBytes::Status::Unreadable, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        out = failure(FileBytes::Status::NotRegular,
                      S_ISDIR(info.st_mode) ? "it is a folder" : "it is not a regular file");
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        out = failure(FileBytes::Status::TooBig,
                      "it is larger than " + std::to_string(maxBytes) + " bytes");
    } else {
        out.status = FileBytes::Status::Ok;
        std::array<char, 8192> buffer;
        for (;;) {
            const ssize_t got = fs.read(fd, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                out = failure(FileBytes::Status::Unreadable, std::strerror(errno));
                break;
            }
            if (got == 0) break;
            // Repeats the size check because the file may have grown since fstat, and does so
            // before appending. With a cap of 10 and 8 bytes held, a chunk of 3 is refused and one
            // of 2 is accepted.
            if (out.bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
                out = failure(FileBytes::Status::TooBig,
                              "it is larger than " + std::to_string(maxBytes) + " bytes");
                break;
            }
            out.bytes.append(buffer.data(), static_cast<std::size_t>(got));
        }
    }
    fs.close(fd);
    return out;
}

bool writeFileSynced(const std::filesystem::path& path, const std::string& bytes, FileSystem& fs) {
    const int fd = fs.open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool ok = true;
    while (ok && done < bytes.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 are taken, the next call offers the
        // 6 from offset 4.
        const ssize_t put = fs.write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the caller to report.
            if (put == 0) errno = ENOSPC;
            ok = false;
        } else {
            done += static_cast<std::size_t>(put);
        }
    }
    ok = ok && fs.fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = fs.close(fd) == 0;
    // close may change errno, so the earlier failure is put back. When close itself fails, its own
    // errno stands.
    if (!ok) errno = savedErrno;
    return ok && closed;
}

void syncFolder(const std::filesystem::path& folder, FileSystem& fs) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const std::filesystem::path dir = folder.empty() ? "." : folder;
    const int fd = fs.open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // Some file systems refuse to sync a folder; the renames have still happened.
    fs.fsync(fd);
    fs.close(fd);
}

}  // namespace eng
