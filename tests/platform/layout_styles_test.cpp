// Layout data: a class drawn by a placement's own symbol, named look styles with a caption per
// placement, and a class name registered twice.
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/support/QuietPlatform.h"

using namespace plat;

namespace {

// Knows which class made it; counts its frame entries.
class Marked : public Timeline {
public:
    // The script on frame 1 counts how often that frame is entered, so a test can tell that a
    // placed object ran its class's behaviour, and ran it once.
    Marked(Platform& p, std::string made) : Timeline(p), cls(std::move(made)) {
        addFrameScript(1, [this] { ++entries; });
    }
    std::string cls;
    int entries = 0;
};

// Each World has its own platform, with Clock added to the registry. Loading and validating are
// separate steps: layout() takes in the JSON, and check(), called after it, holds the library
// against the registry and throws LayoutError for a name that cannot be resolved.
struct World : QuietPlatform {
    World() {
        p.registry.add("Clock", [](Platform& q) { return std::make_shared<Marked>(q, "Clock"); });
    }
    void layout(const std::string& json) { p.library.loadText(json, "fixture.json"); }
    void check() { p.library.validate(p.registry); }
};

TEST(LayoutClass, PlacementGivesTheClassItsOwnDrawing) {
    World w;
    // Clock is both a registered class and a symbol here, so "a" needs no class key: its symbol's
    // name finds the class. "b" keeps that class but takes its frames, labels and children from
    // ClockOfLevel4. "c" has only an inline look, hence a single frame.
    w.layout(R"({"symbols": {
      "Clock": {"frames": 2, "look": {"w": 10, "h": 10, "caption": "clock of level 3"}},
      "ClockOfLevel4": {"frames": 4, "labels": {"open": 4}, "look": {"w": 90, "h": 40, "caption": "clock of level 4"},
                        "children": [{"name": "hand", "look": {"w": 5, "h": 30}}]},
      "Room": {"children": [
        {"name": "a", "symbol": "Clock"},
        {"name": "b", "class": "Clock", "symbol": "ClockOfLevel4"},
        {"name": "c", "class": "Clock", "look": {"w": 20, "h": 20, "caption": "inline"}}
      ]}}})");
    w.check();
    auto room = w.p.createByName("Room");
    w.p.stage->addChild(room);
    struct Case {
        const char* path;
        int frames;
        const char* caption;
        bool hand;
    };
    const Case cases[] = {
        {"a", 2, "clock of level 3", false},
        {"b", 4, "clock of level 4", true},
        {"c", 1, "inline", false},
    };
    for (const auto& c : cases) {
        auto* o = room->findAs<Marked>(c.path);
        ASSERT_NE(o, nullptr) << c.path << " has the class's behaviour";
        EXPECT_EQ(o->cls, "Clock") << c.path;
        // One entry each, even for "b" with its 4 frames: taking another symbol's drawing must
        // neither drop nor repeat the class's frame script.
        EXPECT_EQ(o->entries, 1) << c.path;
        EXPECT_EQ(o->totalFrames(), c.frames) << c.path;
        EXPECT_EQ(o->look().caption, c.caption) << c.path;
        EXPECT_EQ(o->find("hand") != nullptr, c.hand) << c.path;
    }
    // Labels come with the drawing too: "open" is set only in ClockOfLevel4.
    EXPECT_EQ(room->findAs<Marked>("b")->frameOf("open"), 4);
}

TEST(LayoutStyles, StyleIsTheBaseAndThePlacementsOwnKeysWin) {
    World w;
    // A look is either the name of a style, as for hit3, or an object whose style key names the
    // base, as for hit4: its w of 80 replaces 152 while h stays 140. The caption may stand on the
    // placement beside the look, or inside the look as in Gem, whose style reaches the placement
    // through its symbol.
    w.layout(R"({
      "styles": {
        "hotspot": {"w": 152, "h": 140, "outline": "#ffd84a", "captionSize": 15},
        "item": {"w": 136, "h": 44, "fill": "#8a8f99", "outline": "#000000", "captionSize": 13}
      },
      "symbols": {
        "Gem": {"look": {"style": "item", "caption": "item 4: red gem"}},
        "Room": {"children": [
          {"name": "hit3", "look": "hotspot", "caption": "3: colour clock", "x": 484},
          {"name": "hit4", "look": {"style": "hotspot", "w": 80}, "caption": "4: a narrow one"},
          {"name": "plain", "look": "hotspot"},
          {"name": "gem", "symbol": "Gem"}
        ]}}})");
    auto room = w.p.createByName("Room");
    w.p.stage->addChild(room);
    struct Case {
        const char* path;
        double w, h;
        const char* caption;
        double captionSize;
    };
    const Case cases[] = {
        {"hit3", 152, 140, "3: colour clock", 15},
        {"hit4", 80, 140, "4: a narrow one", 15},
        {"plain", 152, 140, "", 15},
        {"gem", 136, 44, "item 4: red gem", 13},
    };
    for (const auto& c : cases) {
        auto* o = room->find(c.path);
        ASSERT_NE(o, nullptr) << c.path;
        EXPECT_EQ(o->look().w, c.w) << c.path;
        EXPECT_EQ(o->look().h, c.h) << c.path;
        EXPECT_EQ(o->look().caption, c.caption) << c.path;
        EXPECT_EQ(o->look().captionSize, c.captionSize) << c.path;
    }
    EXPECT_EQ(room->find("hit3")->x(), 484);
    EXPECT_EQ(room->find("hit3")->look().outline, 0xffd84au);
    // The hotspot style names no fill, so fill has to stay unset rather than turn into some
    // default colour.
    EXPECT_FALSE(room->find("hit3")->look().fill);
}

TEST(LayoutClass, UnknownClassOrDrawingIsRefusedAtStart) {
    struct Case {
        const char* json;
        const char* says;
    };
    // The third row shows that a registered class is not enough for the symbol key: World
    // registers Clock, but this JSON defines no symbol of that name.
    const Case cases[] = {
        {R"({"symbols": {"A": {"children": [{"name": "x", "class": "Nosuch", "look": {}}]}}})",
         "child 1 (x): unknown class \"Nosuch\""},
        {R"({"symbols": {"A": {"children": [{"name": "x", "class": "Clock", "symbol": "Nowhere"}]}}})",
         "\"Nowhere\" is no symbol of the layout"},
        {R"({"symbols": {"A": {"children": [{"name": "x", "class": "Clock", "symbol": "Clock"}]}}})",
         "\"Clock\" is no symbol of the layout"},
    };
    for (const auto& c : cases) {
        World w;
        w.layout(c.json);
        try {
            w.check();
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LayoutError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Registry, ClassRegisteredTwiceIsRefusedByName) {
    Registry r;
    r.add<Timeline>("level3");
    try {
        r.add<Timeline>("level3");
        ADD_FAILURE() << "the second level3 was taken";
    } catch (const RegistryError& e) {
        EXPECT_NE(std::string(e.what()).find("\"level3\""), std::string::npos) << e.what();
    }
    QuietPlatform q;
    // The refused second add must leave the first entry working: it is still found, and its
    // factory builds a Timeline.
    ASSERT_TRUE(r.find("level3"));
    EXPECT_NE(dynamic_cast<Timeline*>((*r.find("level3"))(q.p).get()), nullptr);
}

}  // namespace
