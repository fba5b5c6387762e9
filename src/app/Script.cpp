/*
 * Turns script text into a list of commands and runs none of them. parseScript reads line by line
 * and hands each line to parseLine, which splits it into words and fills one Command. The helpers
 * report a fault by throwing Bad; parseScript catches it, stores it as the script's one error and
 * stops reading. A level header is expanded by levelOpening into command lines that pass through
 * the same parseLine.
 */
#include "app/Script.h"

#include <array>
#include <sstream>
#include <utility>

#include "app/Numbers.h"

namespace app {

namespace {

// Serves both directions of the lookup. The count must match the rows: a spare row would hold a
// null name, which propByName would then compare with a string.
constexpr std::array<std::pair<Prop, const char*>, 13> kProps{{
    {Prop::Exists, "exists"},
    {Prop::Visible, "visible"},
    {Prop::Shown, "shown"},
    {Prop::Frame, "frame"},
    {Prop::Label, "label"},
    {Prop::X, "x"},
    {Prop::Y, "y"},
    {Prop::Alpha, "alpha"},
    {Prop::ScaleX, "scaleX"},
    {Prop::ScaleY, "scaleY"},
    {Prop::Text, "text"},
    {Prop::Glow, "glow"},
    {Prop::Cursor, "cursor"},
}};

// Holds only the reason; the catch in parseScript adds the line number and the text. It does not
// derive from std::exception, so main's handler would not catch one that escaped.
struct Bad {
    std::string reason;
};

// Stripping \r lets lines with Windows endings parse like the others. A blank line gives an empty
// text.
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

double number(const std::string& s, const char* what) {
    auto v = parseNumber(s);
    if (!v) throw Bad{std::string("bad ") + what + " '" + s + "'"};
    return *v;
}

// n leaves out the verb, which is w[0].
void arity(const std::vector<std::string>& w, std::size_t n, const char* usage) {
    if (w.size() != n + 1) throw Bad{std::string("expected ") + usage};
}

// Splits at the last dot, since a path has dots of its own: coml.comlevel.x gives the path
// coml.comlevel and the property x. A lone $ is not a member and fails the dot check.
Subject subjectOf(const std::string& word) {
    Subject s;
    if (word.size() > 1 && word[0] == '$') {
        s.member = true;
        s.path = word.substr(1);
        return s;
    }
    auto dot = word.rfind('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == word.size())
        throw Bad{"expected PATH.PROP or $NAME, got '" + word + "'"};
    auto prop = propByName(word.substr(dot + 1));
    if (!prop) throw Bad{"unknown property '" + word.substr(dot + 1) + "'"};
    s.path = word.substr(0, dot);
    s.prop = *prop;
    if (s.path.find("..") != std::string::npos) throw Bad{"empty path segment in '" + word + "'"};
    return s;
}

// `SUBJECT OP VALUE [MS]`. The value is the rest of the line, so a text may hold spaces; in
// double quotes it may also be empty. For `until` a last whole number after the value is the
// limit.
Condition conditionOf(const std::string& rest, bool withLimit, int64_t& limit) {
    auto w = words(rest);
    if (w.size() < 2) throw Bad{"expected SUBJECT OP VALUE"};
    Condition c;
    c.subject = subjectOf(w[0]);
    if (w[1] == "==")
        c.op = Op::Eq;
    else if (w[1] == "!=")
        c.op = Op::Ne;
    else
        throw Bad{"unknown operator '" + w[1] + "' (== or !=)"};
    // The value is cut from the raw line and not joined from the words, which would lose repeated
    // spaces. The search starts behind the subject, so an operator's characters inside the subject
    // are not taken for it.
    auto opAt = rest.find(w[1], w[0].size());
    std::string value = trim(rest.substr(opAt + w[1].size()));
    // Four words are the least that can hold a limit: in `until $page == 3` the 3 stays the value.
    // `until $page == playPage 10000` gives playPage and a limit of 10000, but an unquoted text
    // ending in a number loses that number to the limit.
    if (withLimit && w.size() >= 4) {
        int64_t ms = 0;
        if (parseWhole(w.back(), ms)) {
            limit = ms;
            // Cutting by length needs the value to end in exactly the last word. The control
            // character check in parseScript ensures that trim() and words() agree on where it
            // ends.
            value = trim(value.substr(0, value.size() - w.back().size()));
        }
    }
    // The quotes come off after the limit, so `"" 500` means an empty text within 500 ms. The size
    // check keeps a single quote mark from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    } else if (value.empty()) {
        throw Bad{"missing value (write \"\" for an empty text)"};
    }
    c.value = value;
    return c;
}

// Needs trimmed text, because the rest is cut off by the verb's length from the front. Most verbs
// work on the split words; expect, until and shot take the rest, where spaces matter.
Command parseLine(const std::string& text) {
    Command c;
    c.text = text;
    auto w = words(text);
    if (w.empty()) throw Bad{"no command"};
    const std::string& verb = w[0];
    auto rest = trim(text.substr(verb.size()));
    if (verb == "wait") {
        c.verb = Verb::Wait;
        arity(w, 1, "wait MS");
        if (!parseWhole(w[1], c.ms)) throw Bad{"bad milliseconds '" + w[1] + "'"};
    } else if (verb == "tap" || verb == "down" || verb == "up" || verb == "move") {
        c.verb = verb == "tap" ? Verb::Tap : verb == "down" ? Verb::Down : verb == "up" ? Verb::Up : Verb::Move;
        arity(w, 1, "one PATH");
        c.args = {w[1]};
    } else if (verb == "drag") {
        c.verb = Verb::Drag;
        arity(w, 2, "drag PATH TARGET");
        c.args = {w[1], w[2]};
    } else if (verb == "tapat") {
        c.verb = Verb::TapAt;
        arity(w, 2, "tapat X Y");
        c.x = number(w[1], "x");
        c.y = number(w[2], "y");
    } else if (verb == "key") {
        c.verb = Verb::KeyBack;
        if (w.size() != 2 || w[1] != "back") throw Bad{"expected key back"};
    } else if (verb == "background" || verb == "foreground") {
        c.verb = verb == "background" ? Verb::Background : Verb::Foreground;
        arity(w, 0, "no arguments");
    } else if (verb == "expect" || verb == "until") {
        bool until = verb == "until";
        c.verb = until ? Verb::Until : Verb::Expect;
        // The default goes in first, and conditionOf overwrites it only when the line ends in a
        // limit.
        c.ms = kUntilDefaultMs;
        c.condition = conditionOf(rest, until, c.ms);
    } else if (verb == "print") {
        c.verb = Verb::Print;
        arity(w, 1, "print PATH.PROP or print $NAME");
        c.subject = subjectOf(w[1]);
    } else if (verb == "tree") {
        c.verb = Verb::Tree;
        if (w.size() > 2) throw Bad{"expected tree [PATH]"};
        if (w.size() == 2) c.args = {w[1]};
    } else if (verb == "shot") {
        c.verb = Verb::Shot;
        // The whole rest is the file name, so it may hold spaces.
        if (rest.empty()) throw Bad{"expected shot FILE"};
        c.args = {rest};
    } else {
        throw Bad{"unknown command"};
    }
    return c;
}

}  // namespace

std::optional<Prop> propByName(const std::string& name) {
    for (auto& [p, n] : kProps)
        if (name == n) return p;
    return std::nullopt;
}

const char* propName(Prop p) {
    for (auto& [q, n] : kProps)
        if (p == q) return n;
    return "?";
}

std::string Subject::text() const { return member ? "$" + path : path + "." + propName(prop); }

// Expects n from 1 to 24, which openingOf checks. Level 15 is on page 7, two pages below 9: it
// takes two taps on nextlevel, waiting for x at -8050 and then -7050. Level 24 is on page 11 and
// takes two taps on prevlevel, to -10050 and -11050. Levels 19 and 20 are on page 9 and need no
// turn.
std::vector<std::string> levelOpening(int n) {
    // Two levels a page; the play button opens the strip on page 9.
    constexpr int kHomePage = 9;
    const int page = (n - 1) / 2;
    std::vector<std::string> lines{"until $page == playPage 10000", "tap play_btn", "wait 0"};
    for (int p = kHomePage; p != page; p += page < kHomePage ? -1 : 1) {
        const int next = p + (page < kHomePage ? -1 : 1);
        lines.push_back(page < kHomePage ? "tap nextlevel" : "tap prevlevel");
        lines.push_back("wait 1000");  // the strip's slide
        // Headless the slide is over by now; a replay in the window may lag a frame behind.
        lines.push_back("until coml.comlevel.x == " + std::to_string(-9050 + 1000 * (kHomePage - next)));
    }
    lines.push_back("tap coml.comlevel.levl" + std::to_string(n));
    lines.push_back("wait 0");
    return lines;
}

namespace {

constexpr std::string_view kLevelHeader = "# level:";

// The opening of the level a `# level: N` header names, as commands of the header's line.
std::vector<Command> openingOf(const std::string& header, int lineNo) {
    int64_t n = 0;
    // The range is checked before the cast to int below, so the cast cannot cut the number short.
    if (!parseWhole(trim(header.substr(kLevelHeader.size())), n) || n < 1 || n > 24)
        throw Bad{"the level must be a number from 1 to 24"};
    std::vector<Command> out;
    for (const auto& text : levelOpening(static_cast<int>(n))) {
        Command c = parseLine(text);
        c.line = lineNo;
        // A failing opening command then shows both itself and the header that caused it.
        c.text = text + " (" + header + ")";
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace

Script parseScript(std::istream& in) {
    Script s;
    int lineNo = 0;
    bool opened = false;
    for (std::string raw; std::getline(in, raw);) {
        ++lineNo;
        auto text = trim(raw);
        // Tested before the comment check below, which would otherwise skip the header because it
        // starts with # too.
        if (text.rfind(kLevelHeader, 0) == 0) {
            try {
                if (opened || !s.commands.empty()) throw Bad{"one level header, before the first command"};
                s.commands = openingOf(text, lineNo);
                opened = true;
            } catch (const Bad& b) {
                s.error = ScriptError{lineNo, text, b.reason};
                break;
            }
            continue;
        }
        if (text.empty() || text[0] == '#') continue;
        // The characters are read as unsigned: as signed ones, UTF-8 bytes from 0x80 up would be
        // negative and count as control characters.
        try {
            // A form feed or another control character would split words where trim() does not.
            for (unsigned char ch : text)
                if ((ch < 0x20 && ch != '\t') || ch == 0x7F)
                    throw Bad{"control character " + std::to_string(ch) + " in the line"};
            Command c = parseLine(text);
            c.line = lineNo;
            s.commands.push_back(std::move(c));
        } catch (const Bad& b) {
            // The commands before the bad line stay in the result. The stream may not have reached
            // its end here, which readScript accepts only because the error is set.
            s.error = ScriptError{lineNo, text, b.reason};
            break;
        }
    }
    return s;
}

}  // namespace app
