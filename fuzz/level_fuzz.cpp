// Level files: any chunk runs in the sandbox or fails with an error, within its budget.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "platform/Platform.h"
#include "shell/levelfiles/LevelRuntime.h"

namespace {

// The shell as a level sees it: two fields, and operations that do nothing.
struct QuietShell : shell::MemberTable {
    std::optional<shell::Value> getMember(const std::string& name) override {
        if (name == "lev") return shell::Value{15.0};
        if (name == "page") return shell::Value{std::string("addlevel")};
        return std::nullopt;
    }
    bool callMember(const std::string&, const std::vector<shell::Value>&, std::string*) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::ostringstream out;
    plat::PlatformOptions o;
    o.headless = true;
    o.out = &out;
    o.seed = 1;
    plat::Platform platform(o);
    QuietShell shell;
    // Small budgets, so that each input runs quickly.
    shell::levelfiles::Limits limits{200'000, 400'000, 8u << 20};
    auto rt = shell::levelfiles::LevelRuntime::create(platform, shell, 15, limits);
    if (!rt) return 0;
    platform.stage->addChild(rt->display());
    rt->run(std::string_view(reinterpret_cast<const char*>(data), size));
    platform.clock.advanceBy(2000);  // its delays and repeating calls
    return 0;
}
