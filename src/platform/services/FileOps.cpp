#include "platform/services/FileOps.h"

#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace plat {

namespace {

namespace fs = std::filesystem;

std::string reason(const std::string& what, const fs::path& p) {
    return what + " " + p.filename().string() + ": " + std::strerror(errno);
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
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
bool renameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that flag: a hard link refuses an existing name just the same.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

std::optional<std::string> writeAll(int fd, std::string_view bytes, const fs::path& file) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return reason("cannot write", file);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return std::nullopt;
}

std::optional<std::string> syncDir(const fs::path& dir) {
    Fd fd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() < 0) return reason("cannot open folder", dir);
    if (::fsync(fd.get()) != 0) return reason("cannot sync folder", dir);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> replaceFileSynced(const fs::path& file, std::string_view bytes) {
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return file.filename().string() + " is " + kindOf(st.st_mode) + ", not a regular file";

    // mkostemp creates with O_CREAT | O_EXCL: a planted link or file at the name is refused,
    // and another name is tried.
    std::string pattern = file.string() + ".tmp-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    Fd fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) return reason("cannot create a temporary file for", file);
    const fs::path tmp(name.data());
    auto failed = [&](std::string why) {
        ::unlink(tmp.c_str());
        return std::optional<std::string>(std::move(why));
    };
    if (auto err = writeAll(fd.get(), bytes, tmp)) return failed(*err);
    if (::fsync(fd.get()) != 0) return failed(reason("cannot sync", tmp));
    if (!fd.close()) return failed(reason("cannot close", tmp));
    if (::rename(tmp.c_str(), file.c_str()) != 0) return failed(reason("cannot rename over", file));
    // The rename itself lives in the folder; without this a crash may bring the old file back.
    return syncDir(file.has_parent_path() ? file.parent_path() : fs::path("."));
}

FileRead readRegularFile(const fs::path& file, std::size_t cap) {
    FileRead r;
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.kind = FileRead::Kind::Failed;
        r.why = std::string("cannot be examined: ") + std::strerror(errno);
        return r;
    }
    auto notRegular = [&](mode_t mode) {
        r.kind = FileRead::Kind::NotRegular;
        r.why = "is " + kindOf(mode);
        return r;
    };
    auto tooLarge = [&] {
        r.kind = FileRead::Kind::TooLarge;
        r.bytes.clear();
        r.why = "is larger than " + std::to_string(cap) + " bytes";
        return r;
    };
    if (!S_ISREG(st.st_mode)) return notRegular(st.st_mode);
    if (static_cast<std::uintmax_t>(st.st_size) > cap) return tooLarge();

    // Non-blocking, so that a FIFO swapped in since the look cannot hold the open.
    Fd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0) {
        r.kind = FileRead::Kind::Failed;
        r.why = std::string("cannot be read: ") + std::strerror(errno);
        return r;
    }
    if (!S_ISREG(st.st_mode)) return notRegular(st.st_mode);
    // The file may grow while it is read: never more than the cap, whatever it says.
    std::vector<char> buf(64 * 1024);
    for (;;) {
        ssize_t n = ::read(fd.get(), buf.data(), buf.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            r.kind = FileRead::Kind::Failed;
            r.why = std::string("cannot be read: ") + std::strerror(errno);
            r.bytes.clear();
            return r;
        }
        if (n == 0) break;
        r.bytes.append(buf.data(), static_cast<std::size_t>(n));
        if (r.bytes.size() > cap) return tooLarge();
    }
    r.kind = FileRead::Kind::Read;
    return r;
}

namespace {

// Places `file` under the first free name `file` + infix + n by `place`, which must refuse an
// existing name with EEXIST. Bounded, so a folder full of kept files cannot hold the start-up
// for ever.
template <typename Place>
std::optional<fs::path> firstFreeName(const fs::path& file, const std::string& infix, Place place) {
    for (int n = 1; n <= 10000; ++n) {
        fs::path to = file;
        to += infix + std::to_string(n);
        if (place(to)) return to;
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

std::optional<fs::path> keepAside(const fs::path& file, const std::string& infix) {
    return firstFreeName(file, infix, [&](const fs::path& to) { return renameNoReplace(file, to); });
}

std::optional<fs::path> keepCopyAside(const fs::path& file, const std::string& infix) {
    return firstFreeName(file, infix, [&](const fs::path& to) { return ::link(file.c_str(), to.c_str()) == 0; });
}

}  // namespace plat
