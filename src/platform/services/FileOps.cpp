#include "platform/services/FileOps.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {

namespace {

std::string reason(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.filename().string() + ": " + std::strerror(errno);
}

// A file descriptor closed on every path out.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    // Closes now and tells whether the close succeeded (a late write error shows here).
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Renames without ever replacing `to`: false with errno EEXIST when it exists.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that flag: a hard link refuses an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

std::optional<std::string> writeFileSynced(const std::filesystem::path& file, std::string_view bytes) {
    Fd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.get() < 0) return reason("cannot create", file);
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd.get(), p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return reason("cannot write", file);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (::fsync(fd.get()) != 0) return reason("cannot sync", file);
    if (!fd.close()) return reason("cannot close", file);
    return std::nullopt;
}

std::optional<std::string> syncDir(const std::filesystem::path& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return reason("cannot open folder", dir);
    if (::fsync(fd.get()) != 0) return reason("cannot sync folder", dir);
    return std::nullopt;
}

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& file, const std::string& infix) {
    // Bounded, so a folder full of kept files cannot hold the start-up for ever.
    for (int n = 1; n <= 10000; ++n) {
        std::filesystem::path to = file;
        to += infix + std::to_string(n);
        if (renameNoReplace(file, to)) return to;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace plat
