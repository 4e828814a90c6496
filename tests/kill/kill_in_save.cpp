// Preloaded into the windowed game to kill it in the middle of a save, as a
// flat battery or the task killer would: DENTIST_KILL_AT=CALL:N sends SIGKILL
// right after the Nth open/write/fsync/rename (CALL) that touches a path
// under DENTIST_KILL_UNDER. Other files (the X socket, the GL driver) are
// left alone. DENTIST_STALL_UNDER=DIR makes the first open of a file under
// DIR take a minute, as a start-up stuck on a huge asset would.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

namespace {

std::set<int>& watchedFds() {
    static std::set<int> fds;
    return fds;
}

bool under(const char* path) {
    const char* prefix = std::getenv("DENTIST_KILL_UNDER");
    return path && prefix && *prefix && std::strncmp(path, prefix, std::strlen(prefix)) == 0;
}

// Counts a call by name; at the chosen one, the process dies on the spot.
void counted(const char* call) {
    static int seen = 0;
    const char* at = std::getenv("DENTIST_KILL_AT");
    if (!at) return;
    const char* colon = std::strchr(at, ':');
    if (!colon || std::string(at, colon) != call) return;
    if (++seen == std::atoi(colon + 1)) ::kill(::getpid(), SIGKILL);
}

template <class F>
F next(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

void stallOnce(const char* path) {
    static bool stalled = false;
    const char* prefix = std::getenv("DENTIST_STALL_UNDER");
    if (stalled || !path || !prefix || !*prefix) return;
    if (std::strncmp(path, prefix, std::strlen(prefix)) != 0) return;
    stalled = true;
    // A signal cuts a sleep short; the stall goes on regardless, as busy work would.
    for (unsigned left = 60; left > 0;) left = ::sleep(left);
}

int openWatched(const char* name, const char* path, int flags, mode_t mode) {
    using Open = int (*)(const char*, int, ...);
    static Open real = next<Open>(name);
    stallOnce(path);
    const int fd = real(path, flags, mode);
    if (fd >= 0 && under(path)) {
        watchedFds().insert(fd);
        counted("open");
    }
    return fd;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return openWatched("open", path, flags, mode);
}

int open64(const char* path, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const mode_t mode = (flags & O_CREAT) ? static_cast<mode_t>(va_arg(args, int)) : 0;
    va_end(args);
    return openWatched("open64", path, flags, mode);
}

ssize_t write(int fd, const void* buffer, size_t bytes) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static Write real = next<Write>("write");
    const ssize_t done = real(fd, buffer, bytes);
    if (watchedFds().count(fd)) counted("write");
    return done;
}

int fsync(int fd) {
    using Fsync = int (*)(int);
    static Fsync real = next<Fsync>("fsync");
    const int done = real(fd);
    if (watchedFds().count(fd)) counted("fsync");
    return done;
}

int close(int fd) {
    using Close = int (*)(int);
    static Close real = next<Close>("close");
    watchedFds().erase(fd);
    return real(fd);
}

int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static Rename real = next<Rename>("rename");
    const int done = real(from, to);
    if (under(from)) counted("rename");
    return done;
}

}  // extern "C"
