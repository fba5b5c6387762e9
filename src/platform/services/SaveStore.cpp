#include "platform/services/SaveStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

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

void SaveStore::reload() {
    data_.clear();
    std::error_code ec;
    if (!fs::exists(file_, ec)) return;  // a fresh install

    std::string why;
    std::ifstream in(file_, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in && !in.bad()) {
        auto doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded())
            why = "not JSON";
        else if (!doc.is_object())
            why = "not an object";
        else
            for (auto& [k, v] : doc.items()) data_[k] = v;
    } else {
        why = "cannot be read";
    }
    if (why.empty()) return;

    // Whatever was there may still be worth something to a person: keep it, open empty.
    auto kept = keepAside(file_, ".unreadable-");
    if (kept)
        log_.trace("store " + name_ + ": file " + why + ", opened empty, kept aside as " + kept->filename().string());
    else
        log_.trace("store " + name_ + ": file " + why + ", opened empty, could not keep it aside");
}

bool SaveStore::flush() {
    nlohmann::json doc = nlohmann::json::object();
    for (auto& [k, v] : data_) doc[k] = v;
    // A bad byte in a stored text must not cost the player the whole store.
    std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";

    auto failed = [&](const std::string& why) {
        log_.trace("store " + name_ + ": flush failed: " + why);
        return false;
    };
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return failed("cannot create " + dir_.string() + ": " + ec.message());

    fs::path tmp = file_;
    tmp += ".tmp";
    if (auto err = writeFileSynced(tmp, text)) {
        fs::remove(tmp, ec);
        return failed(*err);
    }
    if (::rename(tmp.c_str(), file_.c_str()) != 0) {
        std::string err = std::strerror(errno);
        fs::remove(tmp, ec);
        return failed("cannot rename over " + file_.filename().string() + ": " + err);
    }
    // The rename itself lives in the folder; without this a crash may bring the old file back.
    if (auto err = syncDir(dir_)) return failed(*err);
    log_.write("store", "flush " + name_);
    return true;
}

fs::path defaultStoreDir() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "roomescape";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "roomescape";
    return fs::current_path() / ".roomescape";
}

}  // namespace plat
