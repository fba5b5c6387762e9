/*
 * Reads symbols from JSON, checks them strictly and builds display objects from them. Loading a
 * folder parses each file into symbols and placements, then validates the whole set, because a
 * symbol may name one from a file read later. What is wrong in a layout is thrown as a LayoutError
 * that says where it was found. Creation comes afterwards: it looks names up among the registered
 * classes and the loaded symbols, and the timelines it makes keep pointers to those symbols, so
 * the library has to outlive them.
 */
#include "platform/layout/Library.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/Platform.h"

namespace plat {

using nlohmann::json;

namespace {

// The place in the input that errors are reported against, handed down through the parsing
// functions. The styles pointer leads into the parsed document, so a Where must not outlive that
// document.
struct Where {
    std::string file;
    std::string symbol;
    const json* styles = nullptr;  // the document's named looks
    const char* kind = "symbol";
    [[noreturn]] void fail(const std::string& what) const {
        throw LayoutError("layout error: " + file + ": " + kind + " " + (symbol.empty() ? "?" : symbol) + ": " + what);
    }
};

// Strict on purpose of safety in editing: a misspelt key such as "scalex" stops the load, where a
// lookup by the right name would quietly fall back to the default.
void onlyKeys(const json& j, const std::set<std::string>& allowed, const Where& w, const std::string& ctx) {
    if (!j.is_object()) w.fail(ctx + " must be an object");
    for (auto& [k, v] : j.items())
        if (!allowed.count(k)) w.fail(ctx + ": unknown key \"" + k + "\"");
}

// Only a missing key gives the default. A key that is present with null or a value of another type
// fails.
double num(const json& j, const char* key, double dflt, const Where& w, const std::string& ctx) {
    if (!j.contains(key)) return dflt;
    if (!j[key].is_number()) w.fail(ctx + ": \"" + key + "\" must be a number");
    return j[key].get<double>();
}

bool flag(const json& j, const char* key, bool dflt, const Where& w, const std::string& ctx) {
    if (!j.contains(key)) return dflt;
    if (!j[key].is_boolean()) w.fail(ctx + ": \"" + key + "\" must be true or false");
    return j[key].get<bool>();
}

// A missing key and an empty text both come back empty, so a caller that must tell them apart asks
// contains() first.
std::string text(const json& j, const char* key, const Where& w, const std::string& ctx) {
    if (!j.contains(key)) return {};
    if (!j[key].is_string()) w.fail(ctx + ": \"" + key + "\" must be a text");
    return j[key].get<std::string>();
}

uint32_t colour(const json& j, const Where& w, const std::string& ctx) {
    if (!j.is_string()) w.fail(ctx + " must be a colour \"#rrggbb\"");
    std::string s = j.get<std::string>();
    if (s.size() != 7 || s[0] != '#') w.fail(ctx + ": bad colour \"" + s + "\"");
    // Each digit is checked here because stoul would stop quietly at the first character it cannot
    // use. "#ff8000" passes and gives 0xFF8000.
    for (std::size_t i = 1; i < 7; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) w.fail(ctx + ": bad colour \"" + s + "\"");
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

int frameKey(const std::string& k, int frames, const Where& w, const std::string& ctx) {
    // Frames count from 1, so 0 can stand for every kind of bad key, and one test at the end
    // reports them all.
    int f = 0;
    try {
        std::size_t used = 0;
        f = std::stoi(k, &used);
        // stoi reads "3a" as 3 but uses only one of its two characters, so the key is refused.
        if (used != k.size()) f = 0;
    } catch (...) {
        f = 0;
    }
    if (f < 1 || f > frames) w.fail(ctx + ": frame \"" + k + "\" is not between 1 and " + std::to_string(frames));
    return f;
}

Look parseLook(const json& given, int frames, const Where& w);

// A look that names a style ("look": "hotspot", or "look": {"style": "hotspot", ...}) is the
// style's keys with its own on top.
json withStyle(const json& given, const Where& w) {
    // A bare style name is turned into the object form, so both spellings take the same path.
    // Other values that are no object go back unchanged, for onlyKeys to refuse.
    json j = given.is_string() ? json{{"style", given}} : given;
    if (!j.is_object() || !j.contains("style")) return j;
    if (!j["style"].is_string()) w.fail("look: \"style\" must be a style name");
    std::string name = j["style"].get<std::string>();
    if (!w.styles || !w.styles->contains(name)) w.fail("look: unknown style \"" + name + "\"");
    json merged = (*w.styles)[name];
    // The merge is one level deep. A style of w 80 and h 40 under a look with w 100 gives 100 x
    // 40, but a look's own "captions" replaces the style's whole set.
    for (auto& [k, v] : j.items())
        if (k != "style") merged[k] = v;
    return merged;
}

Look parseLook(const json& given, int frames, const Where& w) {
    // Styles are resolved before the key check, which is why "style" is not among the allowed
    // keys.
    json j = withStyle(given, w);
    onlyKeys(j, {"x", "y", "w", "h", "fill", "outline", "caption", "captionSize", "captions", "fills"}, w, "look");
    Look l;
    l.x = num(j, "x", 0, w, "look");
    l.y = num(j, "y", 0, w, "look");
    l.w = num(j, "w", 0, w, "look");
    l.h = num(j, "h", 0, w, "look");
    // Zero is allowed: such a look has no box, which is also the default.
    if (l.w < 0 || l.h < 0) w.fail("look: negative size");
    // Without the key the colour stays unset, which differs from black.
    if (j.contains("fill")) l.fill = colour(j["fill"], w, "look.fill");
    if (j.contains("outline")) l.outline = colour(j["outline"], w, "look.outline");
    l.caption = text(j, "caption", w, "look");
    l.captionSize = num(j, "captionSize", 18, w, "look");
    if (j.contains("captions")) {
        if (!j["captions"].is_object()) w.fail("look.captions must be an object");
        for (auto& [k, v] : j["captions"].items()) {
            if (!v.is_string()) w.fail("look.captions: frame " + k + " must be a text");
            l.captions[frameKey(k, frames, w, "look.captions")] = v.get<std::string>();
        }
    }
    if (j.contains("fills")) {
        if (!j["fills"].is_object()) w.fail("look.fills must be an object");
        for (auto& [k, v] : j["fills"].items())
            l.fills[frameKey(k, frames, w, "look.fills")] = colour(v, w, "look.fills");
    }
    return l;
}

std::shared_ptr<Symbol> parseSymbol(const std::string& name, const json& j, const Where& w);

// Reads one entry of a "children" list. The index counts from 0 but messages count from 1, and
// frames is the frame count of the symbol that holds the child, which bounds its span. Names of
// symbols and classes are only stored here; whether they exist is settled by validateSymbol once
// everything is loaded.
Placement parsePlacement(const json& c, std::size_t index, int frames, const Where& w) {
    std::string ctx = "child " + std::to_string(index + 1);
    onlyKeys(c,
             {"name", "symbol", "class", "look", "caption", "text", "frame", "frames", "x", "y", "scaleX", "scaleY",
              "rotation", "alpha", "visible", "hand"},
             w, ctx);
    Placement p;
    p.name = text(c, "name", w, ctx);
    // From here on messages carry the name as well, as in "child 2 (door)".
    if (!p.name.empty()) ctx += " (" + p.name + ")";
    // Counting the keys catches both a child with no content and one with two kinds at once.
    int kinds = (c.contains("symbol") ? 1 : 0) + (c.contains("text") ? 1 : 0) + (c.contains("look") ? 1 : 0);
    if (kinds != 1) w.fail(ctx + ": needs exactly one of \"symbol\", \"look\" or \"text\"");
    if (c.contains("class")) {
        p.className = text(c, "class", w, ctx);
        // The key is known to be there, so an empty result means an empty name and not a missing
        // one.
        if (p.className.empty()) w.fail(ctx + ": empty class name");
        if (c.contains("text")) w.fail(ctx + ": a text child takes no \"class\"");
    }
    if (c.contains("caption") && !c.contains("look")) w.fail(ctx + ": \"caption\" goes with \"look\"");
    if (c.contains("symbol")) {
        if (c["symbol"].is_string()) {
            p.symbol = c["symbol"].get<std::string>();
            if (p.symbol.empty()) w.fail(ctx + ": empty symbol name");
        } else if (c["symbol"].is_object()) {
            // An inline symbol is named by its path: child "door" of "room" becomes "room/door",
            // and an unnamed third child "room/3". The styles go along, so looks inside it can use
            // them too.
            Where inner{w.file, w.symbol + "/" + (p.name.empty() ? std::to_string(index + 1) : p.name), w.styles};
            p.inlineSymbol = parseSymbol(inner.symbol, c["symbol"], inner);
        } else {
            w.fail(ctx + ": \"symbol\" must be a name or an object");
        }
    } else if (c.contains("look")) {
        Where inner{w.file, w.symbol + "/" + (p.name.empty() ? std::to_string(index + 1) : p.name), w.styles};
        // A bare look is wrapped in a symbol of one frame, so creation handles it like any inline
        // symbol. Its captions and fills by frame can therefore name frame 1 only.
        auto s = std::make_shared<Symbol>();
        s->name = inner.symbol;
        s->file = w.file;
        s->look = parseLook(c["look"], 1, inner);
        // A caption beside the look wins over one inside the look or from its style.
        if (c.contains("caption")) s->look.caption = text(c, "caption", w, ctx);
        p.inlineSymbol = s;
    } else {
        const json& t = c["text"];
        // This also refuses a "text" that is not an object, before the reads below.
        onlyKeys(t, {"w", "h", "text", "size", "color", "align", "bold"}, w, ctx + ".text");
        TextSpec ts;
        ts.w = num(t, "w", 100, w, ctx + ".text");
        ts.h = num(t, "h", 30, w, ctx + ".text");
        ts.text = text(t, "text", w, ctx + ".text");
        ts.format.size = num(t, "size", 20, w, ctx + ".text");
        if (t.contains("color")) ts.format.color = colour(t["color"], w, ctx + ".text.color");
        ts.format.bold = flag(t, "bold", false, w, ctx + ".text");
        std::string a = text(t, "align", w, ctx + ".text");
        if (a.empty() || a == "left")
            ts.format.align = TextFormat::Align::Left;
        else if (a == "centre" || a == "center")
            ts.format.align = TextFormat::Align::Centre;
        else if (a == "right")
            ts.format.align = TextFormat::Align::Right;
        else
            w.fail(ctx + ".text: align must be left, centre or right");
        p.text = ts;
    }
    // Without "frame" or "frames" the child stays for the whole length of its symbol.
    p.from = 1;
    p.to = frames;
    if (c.contains("frame") && c.contains("frames")) w.fail(ctx + ": give \"frame\" or \"frames\", not both");
    if (c.contains("frame")) {
        if (!c["frame"].is_number_integer()) w.fail(ctx + ": \"frame\" must be a whole number");
        // A single frame is a span that starts and ends on it.
        p.from = p.to = c["frame"].get<int>();
    }
    if (c.contains("frames")) {
        const json& f = c["frames"];
        if (!f.is_array() || f.size() != 2 || !f[0].is_number_integer() || !f[1].is_number_integer())
            w.fail(ctx + ": \"frames\" must be [from, to]");
        p.from = f[0].get<int>();
        p.to = f[1].get<int>();
    }
    // One test covers both spellings. In a symbol of 4 frames, [2, 5] runs past the end and [3, 2]
    // is reversed, so both fail.
    if (p.from < 1 || p.to > frames || p.from > p.to)
        w.fail(ctx + ": frames " + std::to_string(p.from) + ".." + std::to_string(p.to) + " outside 1.." +
               std::to_string(frames));
    p.x = num(c, "x", 0, w, ctx);
    p.y = num(c, "y", 0, w, ctx);
    p.scaleX = num(c, "scaleX", 1, w, ctx);
    p.scaleY = num(c, "scaleY", 1, w, ctx);
    p.rotation = num(c, "rotation", 0, w, ctx);
    p.alpha = num(c, "alpha", 1, w, ctx);
    p.visible = flag(c, "visible", true, w, ctx);
    p.handCursor = flag(c, "hand", false, w, ctx);
    return p;
}

// The frame count is read first, because labels, looks and children are all checked against it.
// Inline symbols come back here through parsePlacement, so the recursion is as deep as the JSON
// nests them.
std::shared_ptr<Symbol> parseSymbol(const std::string& name, const json& j, const Where& w) {
    onlyKeys(j, {"frames", "labels", "plays", "look", "children"}, w, "symbol");
    auto s = std::make_shared<Symbol>();
    s->name = name;
    s->file = w.file;
    if (j.contains("frames")) {
        if (!j["frames"].is_number_integer() || j["frames"].get<int>() < 1)
            w.fail("\"frames\" must be a whole number above 0");
        s->frames = j["frames"].get<int>();
    }
    if (j.contains("labels")) {
        if (!j["labels"].is_object()) w.fail("\"labels\" must be an object of label: frame");
        std::set<int> used;
        for (auto& [label, f] : j["labels"].items()) {
            if (!f.is_number_integer() || f.get<int>() < 1 || f.get<int>() > s->frames)
                w.fail("label \"" + label + "\" must name a frame between 1 and " + std::to_string(s->frames));
            // Labels are stored by frame number, so a second one on the same frame would replace
            // the first.
            if (!used.insert(f.get<int>()).second) w.fail("two labels on frame " + std::to_string(f.get<int>()));
            s->labels[f.get<int>()] = label;
        }
    }
    s->plays = flag(j, "plays", false, w, "symbol");
    if (j.contains("look")) s->look = parseLook(j["look"], s->frames, w);
    if (j.contains("children")) {
        if (!j["children"].is_array()) w.fail("\"children\" must be a list");
        std::size_t i = 0;
        for (auto& c : j["children"]) s->children.push_back(parsePlacement(c, i++, s->frames, w));
    }
    return s;
}

// The JSON nesting a layout may have: far more than any drawing needs, far less than the stack holds.
constexpr int kMaxNesting = 128;

// Checks that the names used by a symbol's children can be resolved. It descends into inline
// symbols only and never follows a name, so it ends even when named symbols hold each other.
void validateSymbol(const Symbol& s, const Library& lib, const Registry& reg) {
    for (std::size_t i = 0; i < s.children.size(); ++i) {
        const Placement& p = s.children[i];
        auto fail = [&](const std::string& what) {
            throw LayoutError("layout error: " + s.file + ": symbol " + s.name + ": child " + std::to_string(i + 1) +
                              (p.name.empty() ? "" : " (" + p.name + ")") + ": " + what);
        };
        if (!p.className.empty() && !reg.has(p.className)) fail("unknown class \"" + p.className + "\"");
        if (p.inlineSymbol) {
            // An inline symbol is not in the library under a name, so it is checked through the
            // child that holds it.
            validateSymbol(*p.inlineSymbol, lib, reg);
        } else if (!p.className.empty() && !p.text && !lib.has(p.symbol)) {
            // With a class given, the symbol supplies the drawing, and createPlaced looks for that
            // in the library alone. A registered class of that name is not enough.
            fail("\"" + p.symbol + "\" is no symbol of the layout, so it cannot draw class \"" + p.className + "\"");
        } else if (!p.text && !lib.has(p.symbol) && !reg.has(p.symbol)) {
            // Without a class the name may be a symbol or a registered class, since createByName
            // takes either.
            fail("unknown symbol \"" + p.symbol + "\"");
        }
    }
}

}  // namespace

void Library::loadText(const std::string& text, const std::string& fileName) {
    Where w{fileName, ""};
    // The keys on the way down to where the parser stands, so that a number it cannot hold
    // names the symbol it was in; and a bound on the nesting, which the loader walks by recursion.
    std::vector<std::string> keys;
    // Called by the parser as it goes, so the depth limit acts before the deep part of the
    // document is built.
    auto track = [&](int depth, json::parse_event_t event, json& parsed) {
        if (depth > kMaxNesting)
            throw LayoutError("layout error: " + fileName + ": nested deeper than " + std::to_string(kMaxNesting) +
                              " levels");
        if (event == json::parse_event_t::key) {
            // Cutting to the depth drops keys of branches already left. Top-level keys arrive at
            // depth 1, so slot 0 stays empty, keys[1] holds "symbols" and keys[2] the symbol's
            // name.
            keys.resize(static_cast<std::size_t>(depth));
            keys.push_back(parsed.get<std::string>());
        }
        // Returning true tells the parser to keep the value.
        return true;
    };
    json doc;
    try {
        doc = json::parse(text, track);
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so its handler has to stand first.
        throw LayoutError("layout error: " + fileName + ": not valid JSON: " + e.what());
    } catch (const json::exception& e) {
        // With fewer than three keys, or outside "symbols", no symbol can be named and the message
        // shows "?".
        std::string symbol = keys.size() >= 3 && keys[1] == "symbols" ? keys[2] : "";
        Where{fileName, symbol}.fail(e.what());
    }
    if (!doc.is_object() || !doc.contains("symbols") || !doc["symbols"].is_object())
        throw LayoutError("layout error: " + fileName + ": needs an object \"symbols\"");
    for (auto& [k, v] : doc.items())
        if (k != "symbols" && k != "styles")
            throw LayoutError("layout error: " + fileName + ": unknown key \"" + k + "\"");
    const json* styles = nullptr;
    if (doc.contains("styles")) {
        styles = &doc["styles"];
        if (!styles->is_object()) throw LayoutError("layout error: " + fileName + ": \"styles\" must be an object");
        for (auto& [name, j] : styles->items()) {
            Where ws{fileName, name, nullptr, "style"};
            if (!j.is_object() || j.contains("style")) ws.fail("must be a look of its own, naming no style");
            // The result is dropped: this only finds mistakes in styles, even in those no look
            // uses. A style has no frame count, so any positive int passes as a frame here; the
            // real limit applies when a symbol takes the style up.
            parseLook(j, std::numeric_limits<int>::max(), ws);
        }
    }
    for (auto& [name, j] : doc["symbols"].items()) {
        Where ws{fileName, name, styles};
        // The map outlives the call, so this also catches a name already defined by another file.
        if (symbols_.count(name)) ws.fail("defined twice (also in " + symbols_[name]->file + ")");
        symbols_[name] = parseSymbol(name, j, ws);
    }
}

void Library::loadDir(const std::filesystem::path& dir, const Registry& registry) {
    std::error_code ec;
    // With the error code a failed lookup returns false instead of throwing a filesystem error, so
    // it ends in a LayoutError too.
    if (!std::filesystem::is_directory(dir, ec)) throw LayoutError("layout error: no layout folder " + dir.string());
    std::vector<std::filesystem::path> files;
    for (auto& e : std::filesystem::directory_iterator(dir))
        if (e.path().extension() == ".json") files.push_back(e.path());
    // The directory gives its entries in no set order. Sorting makes the load, and the file blamed
    // for a double definition, the same on each run.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        if (!in) throw LayoutError("layout error: cannot read " + f.string());
        std::stringstream ss;
        ss << in.rdbuf();
        loadText(ss.str(), f.filename().string());
    }
    // Only now are all names known, so files may refer to each other in either direction.
    validate(registry);
}

namespace {

// A symbol that holds itself, directly or through others, could never be made: making it
// would make it again inside, without end. `path` is the chain of named symbols being made.
void checkNoCycle(const Symbol& s, const Library& lib, std::vector<const Symbol*>& path,
                  std::set<const Symbol*>& done) {
    for (const Placement& p : s.children) {
        if (p.inlineSymbol) {
            // An inline symbol has no name to be referred to by, so it adds nothing to the path,
            // but its children can still close a loop.
            checkNoCycle(*p.inlineSymbol, lib, path, done);
            continue;
        }
        // Null for a text child, and for a name that is only a registered class; neither leads to
        // another symbol.
        const Symbol* next = p.text ? nullptr : lib.find(p.symbol);
        // Symbols in done have been walked to the bottom without a loop, so one that is used in
        // many places is walked once.
        if (!next || done.count(next)) continue;
        auto at = std::find(path.begin(), path.end(), next);
        if (at != path.end()) {
            // The chain starts where the loop does and leaves out the symbols leading to it. If
            // room holds door and door holds room, it reads "room > door > room".
            std::string chain;
            for (auto it = at; it != path.end(); ++it) chain += (*it)->name + " > ";
            throw LayoutError("layout error: " + next->file + ": symbol " + next->name + ": contains itself (" + chain +
                              next->name + ")");
        }
        // The path holds only the symbols above the current one. Without the pop below, two
        // children using the same symbol could look like a loop.
        path.push_back(next);
        checkNoCycle(*next, lib, path, done);
        path.pop_back();
        done.insert(next);
    }
}

}  // namespace

void Library::validate(const Registry& registry) const {
    // Names are checked before loops, so the second walk can take a name it does not find for a
    // registered class.
    for (auto& [name, s] : symbols_) validateSymbol(*s, *this, registry);
    std::set<const Symbol*> done;
    for (auto& [name, s] : symbols_) {
        if (done.count(s.get())) continue;
        std::vector<const Symbol*> path{s.get()};
        checkNoCycle(*s, *this, path, done);
        done.insert(s.get());
    }
}

// Gives null for an unknown name. The library keeps ownership of the symbol.
const Symbol* Library::find(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Library::symbolNames() const {
    std::vector<std::string> out;
    for (auto& [n, s] : symbols_) out.push_back(n);
    return out;
}

// A name may belong to a class, a symbol or both. With both, the class makes the object and the
// symbol gives it its frames and children; a symbol alone gets a plain Timeline, and a class alone
// goes without a symbol. With neither the result is null.
std::shared_ptr<Timeline> createByName(Platform& platform, const std::string& name) {
    std::shared_ptr<Timeline> obj;
    if (const auto* f = platform.registry.find(name)) obj = (*f)(platform);
    const Symbol* s = platform.library.find(name);
    if (!obj && s) obj = std::make_shared<Timeline>(platform);
    if (!obj) return nullptr;
    // Attached before the caller can put the object under a parent, since that enters frame 1 and
    // needs the frames and children in place.
    if (s) obj->attachSymbol(*s);
    return obj;
}

// Builds the object for one child entry. The class case comes first because such an entry also
// carries a symbol, which would otherwise match a later case. Null means that a name could not be
// resolved or a factory gave nothing, and enterFrame then skips the child.
ObjectPtr createPlaced(Platform& platform, const Placement& pl) {
    ObjectPtr o;
    if (!pl.className.empty()) {
        const auto* f = platform.registry.find(pl.className);
        const Symbol* drawing = pl.inlineSymbol ? pl.inlineSymbol.get() : platform.library.find(pl.symbol);
        if (!f || !drawing) return nullptr;
        auto t = (*f)(platform);
        if (!t) return nullptr;
        t->attachSymbol(*drawing);
        o = t;
    } else if (pl.text) {
        auto t = std::make_shared<TextField>(platform);
        t->setSize(pl.text->w, pl.text->h);
        t->setText(pl.text->text);
        t->setFormat(pl.text->format);
        o = t;
    } else if (pl.inlineSymbol) {
        auto t = std::make_shared<Timeline>(platform);
        t->attachSymbol(*pl.inlineSymbol);
        o = t;
    } else {
        o = createByName(platform, pl.symbol);
        if (!o) return nullptr;
    }
    // Set before the object is handed back, so scripts that run on entering frame 1 already find
    // its name and position.
    o->setName(pl.name);
    o->setPosition(pl.x, pl.y);
    o->setScaleX(pl.scaleX);
    o->setScaleY(pl.scaleY);
    o->setRotation(pl.rotation);
    o->setAlpha(pl.alpha);
    o->setVisible(pl.visible);
    o->setHandCursor(pl.handCursor);
    return o;
}

}  // namespace plat
