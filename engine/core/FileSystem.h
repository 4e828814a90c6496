// The few system calls that reading and saving files make, behind one seam so
// that a test can watch their order or make one of them fail, and the one way
// the engine reads a whole file: regular files only, never more than a cap.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>

namespace eng {

// Each call behaves as the POSIX call of the same name: -1 and errno on failure.
class FileSystem {
  public:
    virtual ~FileSystem();
    virtual int open(const std::filesystem::path& path, int flags, mode_t mode = 0);
    virtual ssize_t read(int fd, void* buffer, std::size_t bytes);
    virtual ssize_t write(int fd, const void* buffer, std::size_t bytes);
    virtual int fstat(int fd, struct stat* info);
    virtual int fsync(int fd);
    virtual int close(int fd);
    virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual int unlink(const std::filesystem::path& path);
};

// The real one.
FileSystem& systemFileSystem();

struct FileBytes {
    enum class Status { Ok, Missing, NotRegular, TooBig, Unreadable };
    Status status = Status::Missing;
    std::string bytes;   // the whole file when Ok
    std::string reason;  // what went wrong, for a message
    bool ok() const { return status == Status::Ok; }
};

// Reads a regular file of at most `maxBytes`. A FIFO, a device or a folder is
// refused without waiting on it; a file that grows past the cap while it is
// read is refused too. Missing means "no such file" and nothing else.
FileBytes readRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                          FileSystem& fs = systemFileSystem());

// Writes `bytes` to a new file at `path` (replacing one there) and syncs it
// to the disk before closing; false, with errno set, when any step fails.
bool writeFileSynced(const std::filesystem::path& path, const std::string& bytes,
                     FileSystem& fs = systemFileSystem());

// Syncs a folder, so that renames inside it survive a power loss.
void syncFolder(const std::filesystem::path& folder, FileSystem& fs = systemFileSystem());

}  // namespace eng
