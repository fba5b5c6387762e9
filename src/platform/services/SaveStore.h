#pragma once

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace plat {

class EventLog;

// A named persistent key-value store, written only on flush(). The file is a JSON object.
// A flush writes a new file beside the old one, syncs it and renames it over, so a crash
// leaves the old or the new store, never a torn one. A file that cannot be read (damaged, too
// large, nested too deep) opens as an empty store and is moved aside (never overwritten); a
// folder, FIFO or device in the file's place is left alone and the store cannot be saved. A
// trace line says so.
class SaveStore {
public:
    SaveStore(std::filesystem::path dir, std::string name, EventLog& log);

    // The stored value, as it was read or set (a number, but a damaged file may hold any kind).
    std::optional<nlohmann::json> get(const std::string& key) const;
    // The value when it is a number, else nothing.
    std::optional<double> number(const std::string& key) const;
    void set(const std::string& key, nlohmann::json value);
    bool has(const std::string& key) const { return data_.count(key) > 0; }
    // Writes the store; returns false (with a trace line) when the disk refused.
    bool flush();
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
};

// Default folder of the save store: $XDG_DATA_HOME/roomescape or ~/.local/share/roomescape.
std::filesystem::path defaultStoreDir();

}  // namespace plat
