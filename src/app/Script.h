#pragma once

// The driver's script language: one command a line, parsed whole before the game starts, so a
// malformed line stops the run before anything has happened.

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Prop { Exists, Visible, Shown, Frame, Label, X, Y, Alpha, ScaleX, ScaleY, Text, Glow, Cursor };

// The name a script uses for a property, and back.
std::optional<Prop> propByName(const std::string& name);
const char* propName(Prop p);

// What `expect`, `until` and `print` look at: `PATH.PROP`, or `$NAME` for a shell member.
struct Subject {
    bool member = false;
    std::string path;  // the PATH, or the NAME without its `$`
    Prop prop = Prop::Exists;
    // As the script wrote it, for messages and `print`.
    std::string text() const;
};

enum class Op { Eq, Ne };

struct Condition {
    Subject subject;
    Op op = Op::Eq;
    std::string value;
};

enum class Verb {
    Wait,
    Tap,
    Down,
    Up,
    Move,
    Drag,
    TapAt,
    KeyBack,
    Background,
    Foreground,
    Expect,
    Until,
    Print,
    Tree,
    Shot
};

struct Command {
    int line = 0;
    std::string text;  // the line as written, trimmed
    Verb verb = Verb::Wait;
    std::vector<std::string> args;       // paths (tap .. drag, tree), the file (shot)
    double x = 0, y = 0;                 // tapat
    int64_t ms = 0;                      // wait; until's limit
    std::optional<Condition> condition;  // expect, until
    std::optional<Subject> subject;      // print
};

struct ScriptError {
    int line = 0;
    std::string command;
    std::string reason;
};

struct Script {
    std::vector<Command> commands;
    std::optional<ScriptError> error;  // the first malformed line; commands are then incomplete
};

inline constexpr int64_t kUntilDefaultMs = 5000;

// A header line `# level: N` (1..24), before the first command, opens level N as a player
// would: the taps from the title page through the level-select strip to level N's button,
// run before the script's own first command, which then starts in the room. They carry the
// header's line number.
Script parseScript(std::istream& in);

// The command lines that open level n from the start of the game.
std::vector<std::string> levelOpening(int n);

}  // namespace app
