#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/display/Look.h"
#include "platform/display/Timeline.h"

namespace plat {

struct Symbol;

// What the layout says about a text child.
struct TextSpec {
    double w = 100, h = 30;
    std::string text;
    TextFormat format;
};

// One child placed on a symbol's timeline over the frames [from, to].
struct Placement {
    std::string name;       // instance name (may be empty)
    std::string symbol;     // symbol or class name; empty for an inline symbol or a text child
    std::string className;  // a registered class whose behaviour it gets, drawn by its own symbol
    std::shared_ptr<Symbol> inlineSymbol;
    std::optional<TextSpec> text;
    int from = 1, to = 1;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool handCursor = false;
    bool holds(int frame) const { return frame >= from && frame <= to; }
};

struct Symbol {
    std::string name;
    std::string file;  // the layout file it came from
    int frames = 1;
    std::map<int, std::string> labels;  // frame -> label
    bool plays = false;
    Look look;
    std::vector<Placement> children;
};

struct LayoutError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct RegistryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Makes objects of the registered classes by name. Every object made here is handed the
// platform (and through it the game), so it can reach the game without a global.
class Registry {
public:
    using Factory = std::function<std::shared_ptr<Timeline>(Platform&)>;
    // Throws RegistryError naming the class when the name is registered already: two rooms
    // must never fight over one class name, the later silently winning.
    void add(const std::string& className, Factory f) {
        if (!factories_.emplace(className, std::move(f)).second)
            throw RegistryError("class \"" + className + "\" is registered twice");
    }
    template <class T>
    void add(const std::string& className) {
        add(className, [](Platform& p) { return std::make_shared<T>(p); });
    }
    bool has(const std::string& className) const { return factories_.count(className) > 0; }
    const Factory* find(const std::string& className) const {
        auto it = factories_.find(className);
        return it == factories_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Factory> factories_;
};

// The symbol library read from assets/layout/*.json.
class Library {
public:
    // Reads every *.json file of the folder. Throws LayoutError naming the file and the symbol
    // on the first malformed entry, or on a reference to a symbol that exists nowhere.
    void loadDir(const std::filesystem::path& dir, const Registry& registry);
    // Reads one layout document (used by tests with small fixtures).
    void loadText(const std::string& json, const std::string& fileName);
    // Checks that every placement names a known symbol or a registered class.
    void validate(const Registry& registry) const;

    const Symbol* find(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }
    std::vector<std::string> symbolNames() const;

private:
    std::map<std::string, std::shared_ptr<Symbol>> symbols_;
};

// Creates an object by class or symbol name: a registered class gets its behaviour, a symbol
// of that name gets its frames and children; null (never a throw) when the name is neither.
// The object's frame 1 is entered when it is first put under a parent.
std::shared_ptr<Timeline> createByName(Platform& platform, const std::string& name);

// Creates the object for one placement of a symbol (used by timelines entering frames).
ObjectPtr createPlaced(Platform& platform, const Placement& pl);

}  // namespace plat
