/*
 * Runs a level's source on a headless platform against a fake shell and gives tests the means to
 * drive it and look at the result. The constructor puts two objects on the stage and publishes
 * them as shell fields; load then makes the runtime, adds its display and runs the chunk, and has
 * to come before obj or any use of rt. Tests act through press and wait, and read shell.calls,
 * traces() and the display objects. Another load replaces the runtime but keeps the platform, the
 * shell's calls and the log.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "shell/MemberTable.h"
#include "shell/levelfiles/LevelRuntime.h"

namespace levelfilestest {

// The shell as a level sees it: a few fields, and operations that only say they were called.
struct FakeShell : shell::MemberTable {
    std::map<std::string, shell::Value> fields;
    // Names starting with scoreFunc are accepted as well, whether listed or not.
    std::vector<std::string> operations{"incFunc", "interAdFun", "showPage", "scoreFunc11"};
    std::vector<std::string> calls;  // "name(arg,...)"
    std::function<void(const std::string&)> onCall;

    std::optional<shell::Value> getMember(const std::string& name) override {
        auto it = fields.find(name);
        if (it == fields.end()) return std::nullopt;
        return it->second;
    }
    // Writes to error only for an unknown name, when it must not be null. Numbers lose their
    // fraction in the record: showPage with 7.0 is kept as "showPage(7)".
    bool callMember(const std::string& name, const std::vector<shell::Value>& args, std::string* error) override {
        bool known = std::find(operations.begin(), operations.end(), name) != operations.end() ||
                     name.rfind("scoreFunc", 0) == 0;
        if (!known) {
            *error = "no operation " + name;
            return false;
        }
        std::string line = name + "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) line += ",";
            if (auto* s = std::get_if<std::string>(&args[i])) line += *s;
            if (auto* d = std::get_if<double>(&args[i])) line += std::to_string(static_cast<long>(*d));
            if (auto* b = std::get_if<bool>(&args[i])) line += *b ? "true" : "false";
        }
        calls.push_back(line + ")");
        // Runs after the call is recorded, so a hook that ends the level still leaves the call in
        // the list.
        if (onCall) onCall(name);
        return true;
    }
};

// A headless platform, the fake shell with its options button and cover on the stage, and
// the level being tested.
class LevelTest : public ::testing::Test {
protected:
    LevelTest() : platform(options()) {
        platform.log.setSink([this](const std::string& line) { lines.push_back(line); });
        double y = 10;
        // The two objects cover x 10 to 140, at y 10 to 60 and y 80 to 130. Objects a test wants
        // to press should have their centre outside them.
        for (const char* name : {"options", "ophide"}) {
            auto o = std::make_shared<plat::DisplayObject>(platform);
            o->setName(name);
            o->setPosition(10, y);
            plat::Look look;
            look.w = 130;
            look.h = 50;
            o->setLook(look);
            platform.stage->addChild(o);
            shell.fields[name] = o;
            y += 70;
        }
        shell.fields["lev"] = 15.0;
        shell.fields["page"] = std::string("addlevel");
        shell.fields["bgClip"] = platform.stage->childPtr("ophide");
    }

    plat::PlatformOptions options() {
        plat::PlatformOptions o;
        o.out = &out;
        o.seed = 1;
        return o;
    }

    // Makes the level and runs its chunk; the chunk's error, if any. The level's display goes
    // on the stage below the options button and the cover, as on the game page.
    std::optional<std::string> load(const std::string& source, int level = 15, shell::levelfiles::Limits limits = {}) {
        std::string whyNot;
        rt = shell::levelfiles::LevelRuntime::create(platform, shell, level, limits, &whyNot);
        if (!rt) return "no runtime: " + whyNot;
        platform.stage->addChildAt(rt->display(), 0);
        auto err = rt->run(source);
        // The runtime itself is kept, so a test can still read its work count after a failure.
        if (err) platform.stage->removeChild(rt->display().get());  // a failed level is never shown
        return err;
    }

    // Follows a dotted path down from the level's display: "backdrop.note" is the child note of
    // the child backdrop. Gives null as soon as one step is missing.
    plat::DisplayObject* obj(const std::string& path) {
        plat::DisplayObject* o = rt->display().get();
        std::size_t from = 0;
        while (o && from <= path.size()) {
            std::size_t dot = path.find('.', from);
            o = o->child(path.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
            if (dot == std::string::npos) break;
            from = dot + 1;
        }
        return o;
    }

    void press(plat::DisplayObject* o) {
        auto c = o->boundsIn(nullptr).centre();
        platform.stage->pointerDown(c);
        platform.stage->pointerUp(c);
    }

    std::vector<std::string> traces() const {
        std::vector<std::string> t;
        for (auto& l : lines) {
            auto at = l.find(" trace ");
            // 7 is the length of the marker, so "t=1000 trace every" gives "every".
            if (at != std::string::npos) t.push_back(l.substr(at + 7));
        }
        return t;
    }

    void wait(int64_t ms) { platform.clock.advanceBy(ms); }

    // Declared before the platform, which is given a pointer to it and a sink that writes to
    // lines; both then outlive the platform.
    std::ostringstream out;
    std::vector<std::string> lines;
    plat::Platform platform;
    FakeShell shell;
    std::shared_ptr<shell::levelfiles::LevelRuntime> rt;
};

}  // namespace levelfilestest
