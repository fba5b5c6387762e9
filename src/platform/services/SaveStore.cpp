#include "platform/services/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/services/EventLog.h"
#include "platform/services/FileOps.h"

namespace plat {

namespace fs = std::filesystem;

SaveStore::SaveStore(fs::path dir, std::string name, EventLog& log)
    : dir_(std::move(dir)), name_(std::move(name)), file_(dir_ / (name_ + ".json")), log_(log) {
    reload();
}

std::optional<nlohmann::json> SaveStore::get(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end()) return std::nullopt;
    return it->second;
}

std::optional<double> SaveStore::number(const std::string& key) const {
    auto it = data_.find(key);
    if (it == data_.end() || !it->second.is_number()) return std::nullopt;
    return it->second.get<double>();
}

void SaveStore::set(const std::string& key, nlohmann::json value) { data_[key] = std::move(value); }

namespace {

// A store is a flat object of a few hundred entries: anything near these is not one of ours.
constexpr std::size_t kMaxStoreBytes = 4u << 20;
constexpr int kMaxDepth = 32;

// The deepest nesting of arrays and objects in JSON text, strings skipped; stops counting past
// the limit, so that no value deeper than that is ever built.
int nestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) return depth;
            deepest = std::max(deepest, depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// A bad byte in a stored text must not cost the player the whole store.
std::string compact(const nlohmann::json& v) {
    return v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Reads a store's text as a start does, into `out`; the reason when it cannot be used.
std::optional<std::string> parseEntries(const std::string& text, std::map<std::string, nlohmann::json>& out) {
    if (nestingDepth(text) > kMaxDepth) return "nested deeper than " + std::to_string(kMaxDepth) + " levels";
    auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) return std::string("not JSON");
    if (!doc.is_object()) return std::string("not an object");
    for (auto& [k, v] : doc.items()) out[k] = v;
    return std::nullopt;
}

using Entry = std::pair<const std::string, nlohmann::json>;

// One entry a line, each value compact, so that a person can read it; or all on one line with
// no space at all, for a store that would otherwise pass the cap.
std::string render(const std::vector<const Entry*>& entries, bool lined) {
    std::string text = "{";
    for (const Entry* e : entries) {
        if (lined)
            text += text.size() == 1 ? "\n  " : ",\n  ";
        else if (text.size() > 1)
            text += ",";
        text += compact(nlohmann::json(e->first)) + (lined ? ": " : ":") + compact(e->second);
    }
    if (lined)
        text += entries.empty() ? "}\n" : "\n}\n";
    else
        text += "}";
    return text;
}

// A value as the reader gives it back: numbers exactly; anything else as its text, since a bad
// byte in a stored text is written as U+FFFD.
bool sameValue(const nlohmann::json& held, const nlohmann::json& back) {
    if (held.is_number() || back.is_number()) return held == back;
    return compact(held) == compact(back);
}

}  // namespace

void SaveStore::reload() {
    data_.clear();
    onDisk_.clear();
    FileRead r = readRegularFile(file_, kMaxStoreBytes);
    if (r.kind == FileRead::Kind::Missing) return;  // a fresh install
    if (r.kind == FileRead::Kind::NotRegular) {
        // Not ours to move or replace; the flushes say they cannot write.
        log_.trace("store " + name_ + ": " + file_.filename().string() + " " + r.why +
                   ", left as it is; opened empty, cannot be saved");
        return;
    }

    std::string why = r.why;
    if (r.kind == FileRead::Kind::Read) {
        if (auto bad = parseEntries(r.bytes, data_)) {
            data_.clear();
            why = *bad;
        }
    }
    if (why.empty()) {
        for (auto& [k, v] : data_) onDisk_.insert(k);
        return;
    }

    // Whatever was there may still be worth something to a person: keep it, open empty.
    auto kept = keepAside(file_, ".unreadable-");
    if (kept)
        log_.trace("store " + name_ + ": file " + why + ", opened empty, kept aside as " + kept->filename().string());
    else
        log_.trace("store " + name_ + ": file " + why + ", opened empty, could not keep it aside");
}

bool SaveStore::flush() {
    auto failed = [&](const std::string& why) {
        log_.trace("store " + name_ + ": flush failed: " + why);
        return false;
    };
    const std::string cap = std::to_string(kMaxStoreBytes) + "-byte cap of the reader";

    std::vector<const Entry*> kept;
    for (auto& e : data_) kept.push_back(&e);
    std::vector<std::string> leftOut;
    std::string text = render(kept, true);
    if (text.size() > kMaxStoreBytes) text = render(kept, false);
    if (text.size() > kMaxStoreBytes) {
        // The game's own entries first, then the others in key order while they fit.
        std::vector<const Entry*> first, rest;
        for (const Entry* e : kept) (first_ && first_(e->first, e->second) ? first : rest).push_back(e);
        kept.clear();
        std::size_t size = 2;  // the braces
        auto add = [&](const Entry* e) {
            std::size_t more = compact(nlohmann::json(e->first)).size() + 1 + compact(e->second).size();
            if (!kept.empty()) ++more;  // the comma
            if (size + more > kMaxStoreBytes) return false;
            size += more;
            kept.push_back(e);
            return true;
        };
        for (const Entry* e : first)
            if (!add(e)) return failed("the entries kept first alone pass the " + cap + "; the old file stays");
        for (const Entry* e : rest)
            if (!add(e)) leftOut.push_back(e->first);
        std::sort(kept.begin(), kept.end(), [](const Entry* a, const Entry* b) { return a->first < b->first; });
        text = render(kept, false);
    }

    // What the next start will make of it, before anything on disk changes.
    std::map<std::string, nlohmann::json> back;
    if (text.size() > kMaxStoreBytes) return failed("it would pass the " + cap + "; the old file stays");
    if (auto why = parseEntries(text, back)) return failed("it would read back " + *why + "; the old file stays");
    bool whole = back.size() == kept.size();
    for (std::size_t i = 0; whole && i < kept.size(); ++i) {
        auto it = back.find(kept[i]->first);
        whole = it != back.end() && sameValue(kept[i]->second, it->second);
    }
    if (!whole) return failed("it would not read back as held; the old file stays");

    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return failed("cannot create " + dir_.string() + ": " + ec.message());

    std::optional<fs::path> copy;
    std::string keptAside;
    // An entry left out whose only copy is the file about to be replaced: keep that file too.
    if (std::any_of(leftOut.begin(), leftOut.end(), [&](auto& k) { return onDisk_.count(k) > 0; })) {
        copy = keepCopyAside(file_, ".trimmed-");
        keptAside = copy ? ", the file before kept aside as " + copy->filename().string()
                         : ", the file before could not be kept aside";
    }
    if (auto err = replaceFileSynced(file_, text)) {
        if (copy) ::unlink(copy->c_str());  // the old file stays as it was
        return failed(*err);
    }
    onDisk_.clear();
    for (const Entry* e : kept) onDisk_.insert(e->first);
    if (!leftOut.empty()) {
        const std::size_t n = leftOut.size();
        log_.trace("store " + name_ + ": " + std::to_string(n) + (n == 1 ? " entry" : " entries") +
                   " left out to stay within the " + cap + keptAside);
    }
    log_.write("store", "flush " + name_);
    return true;
}

namespace {

// Opens and locks the lock file of `dir`; on Held, `fd` holds it.
StoreLock::State lockFolder(const fs::path& dir, int& fd, std::string& why) {
    using State = StoreLock::State;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        why = "cannot create the folder: " + ec.message();
        return State::Unavailable;
    }
    const fs::path file = dir / StoreLock::kFileName;
    const std::string name = StoreLock::kFileName;
    // Never through a link; a folder that refuses writing may still hold an old lock file.
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int opened = ::open(file.c_str(), O_RDWR | O_CREAT | flags, 0644);
    if (opened < 0 && (errno == EACCES || errno == EROFS)) opened = ::open(file.c_str(), O_RDONLY | flags);
    if (opened < 0) {
        why = "cannot open " + name + ": " + std::strerror(errno);
        return State::Unavailable;
    }
    struct stat st {};
    if (::fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(opened);
        why = name + " is not a regular file";
        return State::Unavailable;
    }
    int rc;
    do rc = ::flock(opened, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        fd = opened;
        return State::Held;
    }
    const int err = errno;
    ::close(opened);
    if (err == EWOULDBLOCK) return State::InUse;
    why = "cannot lock " + name + ": " + std::strerror(err);
    return State::Unavailable;
}

}  // namespace

StoreLock::StoreLock(const fs::path& dir) { state_ = lockFolder(dir, fd_, why_); }

StoreLock::~StoreLock() {
    // The lock file stays: removing it could let a third game lock a new file beside a held one.
    if (fd_ >= 0) ::close(fd_);
}

StoreLock::StoreLock(StoreLock&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), state_(std::exchange(o.state_, State::Unavailable)), why_(std::move(o.why_)) {}

StoreLock& StoreLock::operator=(StoreLock&& o) noexcept {
    if (this != &o) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(o.fd_, -1);
        state_ = std::exchange(o.state_, State::Unavailable);
        why_ = std::move(o.why_);
    }
    return *this;
}

fs::path defaultStoreDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "roomescape";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "roomescape";
    return fs::current_path() / ".roomescape";
}

}  // namespace plat
