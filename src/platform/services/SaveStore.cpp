#include "platform/services/SaveStore.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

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

}  // namespace

void SaveStore::reload() {
    data_.clear();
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
        if (nestingDepth(r.bytes) > kMaxDepth) {
            why = "nested deeper than " + std::to_string(kMaxDepth) + " levels";
        } else {
            auto doc = nlohmann::json::parse(r.bytes, nullptr, false);
            if (doc.is_discarded())
                why = "not JSON";
            else if (!doc.is_object())
                why = "not an object";
            else
                for (auto& [k, v] : doc.items()) data_[k] = v;
        }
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
    // One entry a line, each value compact: the size stays in step with what the store holds.
    std::string text = "{";
    for (auto& [k, v] : data_) {
        text += text.size() == 1 ? "\n  " : ",\n  ";
        text += compact(nlohmann::json(k)) + ": " + compact(v);
    }
    text += data_.empty() ? "}\n" : "\n}\n";

    auto failed = [&](const std::string& why) {
        log_.trace("store " + name_ + ": flush failed: " + why);
        return false;
    };
    std::error_code ec;
    fs::create_directories(dir_, ec);
    if (ec) return failed("cannot create " + dir_.string() + ": " + ec.message());
    if (auto err = replaceFileSynced(file_, text)) return failed(*err);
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
