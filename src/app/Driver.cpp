/*
 * Plays parsed commands one after another, turning each into calls on the stage, a wait through
 * the pacer or a read through the inspector. Failures travel up as false with a reason in `why`;
 * run() alone adds the line number and command text and picks the exit status, for exceptions too.
 * Time is moved here only through the pacer, by wait and until, so a press and its release come at
 * the same moment unless the script waits between them.
 */
#include "app/Driver.h"

#include <exception>

#include "app/Numbers.h"
#include "platform/backend/sdl/Window.h"

namespace app {

namespace {

const char* opText(Op op) { return op == Op::Eq ? "==" : "!="; }

// A text with spaces, or none, in quotes, so the message shows where it begins and ends.
std::string shownValue(const std::string& v) {
    return v.empty() || v.find_first_of(" \t") != std::string::npos ? "\"" + v + "\"" : v;
}

std::string notHeld(const Condition& c, const Reading& r) {
    return c.subject.text() + " is " + shownValue(r.text) + ", expected " + opText(c.op) + " " + shownValue(c.value);
}

// No finger reaches past the screen's edge, so neither does the driver.
bool onScreen(const std::string& path, plat::Point p, std::string* why) {
    if (plat::Rect::of(0, 0, plat::Stage::kWidth, plat::Stage::kHeight).contains(p)) return true;
    *why = "'" + path + "' is off the screen, its centre at " + formatNumber(p.x) + ", " + formatNumber(p.y);
    return false;
}

}  // namespace

std::string failureLine(int line, const std::string& command, const std::string& reason) {
    return "line " + std::to_string(line) + ": " + command + ": " + reason;
}

// A platform without a host counts as not having asked to exit.
bool Driver::exitRequested() const { return platform_.host && platform_.host->exitRequested(); }

int Driver::run(const std::vector<Command>& commands) {
    for (const auto& c : commands) {
        std::string why;
        bool ok = false;
        try {
            ok = execute(c, &why);
        } catch (const std::exception& e) {
            // What the script printed is flushed first, so the failure line comes last where both
            // streams share a terminal.
            out_.flush();
            err_ << failureLine(c.line, c.text, std::string("the game failed: ") + e.what()) << std::endl;
            return kExitGameFailed;
        }
        if (!ok) {
            out_.flush();
            err_ << failureLine(c.line, c.text, why) << std::endl;
            return kExitFailed;
        }
        // Counted before the exit test, so the command during which the app exited is in the
        // total: an exit in the second of three commands reports 2.
        ++commands_;
        if (exitRequested()) break;
    }
    out_ << "script ok: " << commands_ << " commands, " << expectations_ << " expectations" << std::endl;
    return kExitOk;
}

bool Driver::execute(const Command& c, std::string* why) {
    auto& stage = *platform_.stage;
    switch (c.verb) {
        case Verb::Wait: pacer_.wait(c.ms); return true;
        case Verb::Tap:
        case Verb::Down:
        case Verb::Up:
        case Verb::Move:
        case Verb::Drag: return pointer(c, why);
        case Verb::TapAt:
            stage.pointerDown({c.x, c.y});
            stage.pointerUp({c.x, c.y});
            return true;
        case Verb::KeyBack: stage.keyBack(); return true;
        case Verb::Background: stage.deactivate(); return true;
        case Verb::Foreground: stage.activate(); return true;
        case Verb::Expect:
            // The condition is dereferenced untested, so an expect or until command must carry
            // one, as a print command must carry its subject.
            if (!check(*c.condition, why)) return false;
            ++expectations_;
            return true;
        case Verb::Until:
            if (!until(c, why)) return false;
            ++expectations_;
            return true;
        case Verb::Print: {
            auto r = inspect_.read(*c.subject, why);
            if (!r) return false;
            out_ << c.subject->text() << " = " << r->text << '\n';
            return true;
        }
        case Verb::Tree: {
            if (c.args.empty()) {
                inspect_.tree(out_, stage, "stage");
                return true;
            }
            auto o = inspect_.resolve(c.args[0], why);
            if (!o) return false;
            inspect_.tree(out_, *o, c.args[0]);
            return true;
        }
        case Verb::Shot:
            if (plat::renderToPng(platform_, c.args[0], why)) return true;
            // `why` is empty when a command starts, so if it still is, the renderer gave no reason
            // and the failure line needs this one.
            if (why->empty()) *why = "no picture was written";
            return false;
    }
    *why = "unknown command";
    return false;
}

bool Driver::pointer(const Command& c, std::string* why) {
    auto& stage = *platform_.stage;
    // Both ends are found before anything moves: the press may take the objects away.
    auto from = inspect_.aim(c.args[0], why);
    if (!from || !onScreen(c.args[0], *from, why)) return false;
    switch (c.verb) {
        case Verb::Tap:
            stage.pointerDown(*from);
            stage.pointerUp(*from);
            return true;
        case Verb::Down: stage.pointerDown(*from); return true;
        case Verb::Up: stage.pointerUp(*from); return true;
        case Verb::Move: stage.pointerMove(*from); return true;
        case Verb::Drag: {
            auto to = inspect_.aim(c.args[1], why);
            if (!to || !onScreen(c.args[1], *to, why)) return false;
            constexpr int kMoves = 10;
            stage.pointerDown(*from);
            // Ten equal steps, the last with f = 1, so the pointer has arrived before the release:
            // from x 100 to 200 the moves go to 110, 120 and so on up to 200.
            for (int i = 1; i <= kMoves; ++i) {
                double f = static_cast<double>(i) / kMoves;
                stage.pointerMove({from->x + (to->x - from->x) * f, from->y + (to->y - from->y) * f});
            }
            stage.pointerUp(*to);
            return true;
        }
        default: break;
    }
    *why = "not a pointer command";
    return false;
}

// False means either that the subject could not be read or that the condition does not hold.
// until() treats both alike, so it can wait for an object that does not exist yet.
bool Driver::check(const Condition& c, std::string* why) {
    auto r = inspect_.read(c.subject, why);
    if (!r) return false;
    if (holds(c, *r)) return true;
    *why = notHeld(c, *r);
    return false;
}

// Tests at once and then after each frame, so a state that lasts a single frame is still seen. A
// limit of 0 gives just the first test.
bool Driver::until(const Command& c, std::string* why) {
    const Condition& cond = *c.condition;
    std::string last;
    auto test = [&] {
        last.clear();
        return check(cond, &last);
    };
    if (test()) return true;
    int64_t left = c.ms;
    for (;;) {
        // Asked only after a failed test, so a condition that came true in the same frame as the
        // exit still passes.
        if (exitRequested()) {
            *why = "the app exited before it held: " + last;
            return false;
        }
        int64_t used = pacer_.frame(left);
        if (used <= 0) break;
        left -= used;
        if (test()) return true;
    }
    // The rest of the time up to the limit, after the last frame that fitted.
    if (left > 0) {
        // With frames 40 ms apart and a limit of 100, two frames use 80 and the headless pacer
        // refuses a third; the last 20 ms are waited here and tested once more, since something
        // may fall due between frames.
        pacer_.wait(left);
        if (test()) return true;
    }
    *why = "timed out after " + std::to_string(c.ms) + " ms: " + last;
    return false;
}

}  // namespace app
