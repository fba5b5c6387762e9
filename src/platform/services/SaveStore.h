#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

namespace plat {

class EventLog;

// A named persistent key-value store, written only on flush(). The file is a JSON object.
// A flush writes a new file beside the old one, syncs it and renames it over, so a crash
// leaves the old or the new store, never a torn one. A file that cannot be read (damaged, too
// large, nested too deep) opens as an empty store and is moved aside (never overwritten); a
// folder, FIFO or device in the file's place is left alone and the store cannot be saved. A
// trace line says so. A flush writes only what the next start reads back whole: it is checked
// against the reader before the rename, and a store that cannot be made so keeps its old file.
class SaveStore {
public:
    SaveStore(std::filesystem::path dir, std::string name, EventLog& log);

    // The stored value, as it was read or set (a number, but a damaged file may hold any kind).
    std::optional<nlohmann::json> get(const std::string& key) const;
    // The value when it is a number, else nothing.
    std::optional<double> number(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    bool has(const std::string& key) const { return data_.count(key) > 0; }
    // Writes the store; returns false (with a trace line) when the disk refused, or when not
    // even the entries kept first fit what the reader takes.
    bool flush();
    // The entries a flush keeps before any other when the store would pass the reader's cap.
    using EntryTest = std::function<bool(const std::string& key, const nlohmann::json& value)>;
    void keepFirst(EntryTest first) { first_ = std::move(first); }
    // Reads the file again, dropping unflushed changes.
    void reload();

    const std::filesystem::path& file() const { return file_; }
    const std::string& name() const { return name_; }

private:
    std::filesystem::path dir_;
    std::string name_;
    std::filesystem::path file_;
    EventLog& log_;
    std::map<std::string, nlohmann::json> data_;
    EntryTest first_;
    // The keys the file on disk holds, as last read or written: an entry a flush leaves out
    // that is among them still has its only copy there.
    std::set<std::string> onDisk_;
};

// An exclusive hold on a store folder for a whole run, so that two games never write one store
// over each other. The lock file in the folder is held open under flock: the system lets go
// when the process ends, however it ends, so a lock file left behind never blocks.
class StoreLock {
public:
    enum class State { Held, InUse, Unavailable };
    static constexpr const char* kFileName = "roomescape.lock";

    StoreLock() = default;
    // Creates the folder when it is missing.
    explicit StoreLock(const std::filesystem::path& dir);
    ~StoreLock();
    StoreLock(StoreLock&& o) noexcept;
    StoreLock& operator=(StoreLock&& o) noexcept;
    StoreLock(const StoreLock&) = delete;
    StoreLock& operator=(const StoreLock&) = delete;

    State state() const { return state_; }
    // Why the lock could not be had at all (the folder or the lock file refused).
    const std::string& why() const { return why_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
    std::string why_;
};

// Default folder of the save store: $XDG_DATA_HOME/roomescape or ~/.local/share/roomescape.
std::filesystem::path defaultStoreDir();

}  // namespace plat
