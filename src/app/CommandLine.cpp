/*
 * Turns the argument list into a CommandLineResult in one pass from left to right, stopping at a
 * help flag or the first bad argument. A repeated option overwrites the earlier one, except --set,
 * whose pairs pile up. The caller must look at `error` and `help` before it uses `line`, which may
 * be only half filled.
 */
#include "app/CommandLine.h"

#include "app/Numbers.h"

namespace app {

CommandLineResult parseCommandLine(const std::vector<std::string>& args) {
    CommandLineResult r;
    auto fail = [&](std::string why) {
        r.error = std::move(why);
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            r.help = true;
            return r;
        }
        if (a == "--headless") {
            r.line.headless = true;
            continue;
        }
        bool takesValue = a == "--script" || a == "--store" || a == "--ads" || a == "--seed" || a == "--set";
        if (!takesValue) return fail("unknown argument '" + a + "'");
        if (i + 1 >= args.size()) return fail(a + " needs a value");
        // Stepping `i` here keeps the value from being read as an option, whatever it looks like:
        // `--script --headless` names a script "--headless".
        const std::string& v = args[++i];
        if (a == "--script") {
            r.line.script = v;
        } else if (a == "--store") {
            r.line.store = v;
        } else if (a == "--ads") {
            int64_t ms = 0;
            if (v == "never")
                r.line.adsLoadMs = -1;
            else if (v == "instant")
                r.line.adsLoadMs = 0;
            else if (parseWhole(v, ms))
                r.line.adsLoadMs = ms;
            else
                return fail("--ads takes never, instant or milliseconds, not '" + v + "'");
        } else if (a == "--seed") {
            uint64_t n = 0;
            if (!parseWhole(v, n)) return fail("--seed takes a whole number, not '" + v + "'");
            r.line.seed = n;
        } else {
            // The first '=' splits, so "a=b=c" sets "a" to "b=c" and "a=" sets it to an empty
            // text.
            auto eq = v.find('=');
            if (eq == std::string::npos || eq == 0) return fail("--set takes KEY=VALUE, not '" + v + "'");
            r.line.settings.emplace_back(v.substr(0, eq), v.substr(eq + 1));
        }
    }
    // Headless, the script is the only thing that moves time; without one nothing would happen.
    if (r.line.headless && !r.line.script) return fail("--headless needs --script FILE (or - for standard input)");
    return r;
}

}  // namespace app
