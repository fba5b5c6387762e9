/*
 * Runs the real binary on small scripts or bare arguments and checks what a caller can see: the
 * exit status, the two streams and a file it wrote. The statuses checked are 0 for a run that
 * succeeds, 1 for a command that fails while the script runs, 2 for a malformed script or bad
 * usage, and 3 for a malformed layout. The helpers start a new process in its own folder for each
 * run, so no test depends on what another left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "driver/RunScript.h"

using drivertest::Folder;
using drivertest::runBinary;
using drivertest::runScript;
using drivertest::runStdin;

namespace {

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One script with the status and the message it should end in; the name only labels a failed
// check.
struct Case {
    const char* name;
    const char* script;
    int status;
    const char* lastLine;  // a fragment of the last line: of stdout on success, of stderr otherwise
};

}  // namespace

// Scripts that only reach the stage, so they hold whatever the game's pages show.
TEST(Driver, ExitStatusesAndTheirLastLines) {
    const Case cases[] = {
        {"empty script", "# nothing\n\n", 0, "script ok: 0 commands, 0 expectations"},
        {"wait 0 runs what is due", "wait 0\nwait 250\n", 0, "script ok: 2 commands, 0 expectations"},
        {"exists of a missing path is false, not an error",
         "expect stage.nosuch.exists == false\nexpect stage.exists == true\nexpect stage.nosuch.exists != true\n", 0,
         "script ok: 3 commands, 3 expectations"},
        {"numbers compare as numbers", "expect stage.x == 0.0\nexpect stage.alpha != 0.5\nexpect stage.scaleX == 1\n",
         0, "script ok: 3 commands, 3 expectations"},
        {"until that holds at once", "until stage.visible == true\n", 0, "script ok: 1 commands, 1 expectations"},
        {"expectation that does not hold", "wait 10\nexpect stage.visible == false\n", 1,
         "line 2: expect stage.visible == false: stage.visible is true, expected == false"},
        {"unknown path names the path", "tap stage.nosuch.button\n", 1,
         "line 1: tap stage.nosuch.button: no object at 'stage.nosuch.button'"},
        {"other property of a missing path fails", "\n# lead\nexpect stage.nosuch.visible == true\n", 1,
         "line 3: expect stage.nosuch.visible == true: no object at 'stage.nosuch'"},
        {"until that times out", "until stage.nosuch.exists == true 300\n", 1,
         "line 1: until stage.nosuch.exists == true 300: timed out after 300 ms"},
        {"until without a limit waits 5000 ms", "wait 10\nuntil stage.nosuch.exists == true\n", 1,
         "line 2: until stage.nosuch.exists == true: timed out after 5000 ms"},
        {"unknown shell member", "print $noSuchMember\n", 1, "line 1: print $noSuchMember: the shell has no member"},
        {"text of an object that is not a text field", "print stage.text\n", 1, "is not a text field"},
        {"!= that does not hold, as text", "expect stage.visible != true\n", 1,
         "line 1: expect stage.visible != true: stage.visible is true, expected != true"},
        {"!= that does not hold, as numbers", "wait 10\nexpect stage.x != 0.0\n", 1,
         "line 2: expect stage.x != 0.0: stage.x is 0, expected != 0.0"},
        // The exit panel waits below the screen and the more-games list runs off its foot.
        {"tap off the screen", "wait 10\ntap gamesClose_mc.yes_btn\n", 1,
         "line 2: tap gamesClose_mc.yes_btn: 'gamesClose_mc.yes_btn' is off the screen"},
        {"down off the screen", "down gamesPanel_mc.clip_mc.link17\n", 1,
         "line 1: down gamesPanel_mc.clip_mc.link17: 'gamesPanel_mc.clip_mc.link17' is off the screen"},
        {"up off the screen", "up gamesPanel_mc.clip_mc.link17\n", 1,
         "line 1: up gamesPanel_mc.clip_mc.link17: 'gamesPanel_mc.clip_mc.link17' is off the screen"},
        {"move off the screen", "move gamesPanel_mc.clip_mc.link17\n", 1,
         "line 1: move gamesPanel_mc.clip_mc.link17: 'gamesPanel_mc.clip_mc.link17' is off the screen"},
        {"drag from off the screen", "drag gamesClose_mc.yes_btn stage.adBanner\n", 1,
         "line 1: drag gamesClose_mc.yes_btn stage.adBanner: 'gamesClose_mc.yes_btn' is off the screen"},
        {"drag to off the screen", "drag stage.adBanner gamesPanel_mc.clip_mc.link17\n", 1,
         "line 1: drag stage.adBanner gamesPanel_mc.clip_mc.link17: 'gamesPanel_mc.clip_mc.link17' is off the screen"},
        {"pointer on the screen", "move gamesPanel_mc.clip_mc.link1\ndrag stage.adBanner gamesPanel_mc.header\n", 0,
         "script ok: 2 commands, 0 expectations"},
    };
    for (const auto& c : cases) {
        auto r = runScript(c.script);
        EXPECT_EQ(r.status, c.status) << c.name << "\nstdout:\n" << r.out << "\nstderr:\n" << r.err;
        // A success ends in a line on stdout and a failure in one on stderr, so the status the
        // case expects picks the stream.
        const std::string last = c.status == 0 ? r.lastOut() : r.lastErr();
        EXPECT_TRUE(has(last, c.lastLine)) << c.name << ": last line is '" << last << "'";
    }
}

TEST(Driver, MalformedLineExitsTwoWithItsLineNumberBeforeAnythingRuns) {
    // Pairs a bad line with part of the reason to be given for it. The last four hold control
    // characters, which are reported by their decimal code: \f is 12, \v is 11 and octal \033 is
    // 27. A line of \f alone is an error too, not a blank line.
    const std::pair<const char*, const char*> bad[] = {
        {"frobnicate", "unknown command"},
        {"wait", "expected wait MS"},
        {"wait -5", "bad milliseconds"},
        {"wait soon", "bad milliseconds"},
        {"tap", "expected one PATH"},
        {"drag a.b", "expected drag PATH TARGET"},
        {"tapat 10", "expected tapat X Y"},
        {"tapat 10 y", "bad y"},
        {"key front", "expected key back"},
        {"background now", "expected no arguments"},
        {"expect stage.exists = true", "unknown operator"},
        {"expect stage.colour == red", "unknown property 'colour'"},
        {"expect stage == true", "expected PATH.PROP or $NAME"},
        {"expect stage.exists ==", "missing value"},
        {"until $lev", "expected SUBJECT OP VALUE"},
        {"print", "expected print PATH.PROP"},
        {"tree a b", "expected tree [PATH]"},
        {"shot", "expected shot FILE"},
        {"\f", "control character 12"},
        {"\v", "control character 11"},
        {"wait\f0", "control character 12"},
        {"tap a\033[2J", "control character 27"},
    };
    for (const auto& [line, reason] : bad) {
        // Line 4, after a comment and a blank line; the good command before it never runs.
        auto r = runScript(std::string("# a script\n\nexpect stage.exists == false\n") + line + "\n");
        // 2 rather than 1: the fault lies in the script's form, not in what the game did.
        EXPECT_EQ(r.status, 2) << line << "\n" << r.err;
        // rfind limited to position 0 matches only at the very start, so the message has to open
        // with the line number and the line as written, control characters included.
        EXPECT_EQ(r.lastErr().rfind(std::string("line 4: ") + line + ": ", 0), 0u) << r.lastErr();
        EXPECT_TRUE(has(r.lastErr(), reason)) << line << ": " << r.lastErr();
        EXPECT_FALSE(has(r.out, "script ok")) << line;
    }
}

TEST(Driver, BadUsageExitsTwo) {
    // The fresh folder has no input file, so with "--script -" standard input is empty, and an
    // empty script succeeds by itself. The 2 in those cases therefore has to come from the option
    // that follows, not from the script.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},
        {"--headless", "--script"},
        {"--headless", "--script", "/nonexistent/folder/x.script"},
        {"--headless", "--script", "/"},  // a folder, not a script
        {"--headless", "--script", "-", "--ads", "sometimes"},
        {"--headless", "--script", "-", "--seed", "-3"},
        {"--headless", "--script", "-", "--set", "noequals"},
        {"--headless", "--script", "-", "--set", "noSuchSetting=1"},
        {"--headless", "--script", "-", "--frobnicate"},
    };
    for (const auto& args : bad) {
        auto r = runBinary(args);
        std::string shown;
        for (auto& a : args) shown += a + " ";
        EXPECT_EQ(r.status, 2) << shown << "\n" << r.err;
        EXPECT_FALSE(r.err.empty()) << shown;
    }
    // The loop accepts any message; for an unknown setting the message must also name it.
    auto r = runBinary({"--headless", "--script", "-", "--set", "noSuchSetting=1"});
    EXPECT_TRUE(has(r.err, "noSuchSetting")) << r.err;
}

// Usage that was asked for goes to stdout and leaves stderr empty, the reverse of bad usage, where
// stderr must hold something.
TEST(Driver, HelpPrintsTheUsageAndExitsZero) {
    for (const char* flag : {"--help", "-h"}) {
        auto r = runBinary({flag});
        EXPECT_EQ(r.status, 0) << flag << "\n" << r.err;
        EXPECT_TRUE(has(r.out, "usage: roomescape [--headless]")) << flag << ": " << r.out;
        EXPECT_TRUE(r.err.empty()) << flag;
    }
}

TEST(Driver, PrintAndTreeWriteToStandardOutput) {
    // The first prints come before $page and the trees, so the patterns below that begin with \n
    // have a line in front of them to match.
    auto r = runScript(
        "print stage.x\nprint stage.visible\nprint stage.nosuch.exists\nprint $page\ntree\n"
        "tree stage.adBanner\n");
    // ASSERT, since the output checks below mean little after a failed run.
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "stage.x = 0\n"));
    EXPECT_TRUE(has(r.out, "stage.visible = true\n"));
    EXPECT_TRUE(has(r.out, "stage.nosuch.exists = false\n"));
    // The preloader's page has no label: $page is its frame number, as the event log says.
    EXPECT_TRUE(has(r.out, "\n$page = 1\n")) << r.out;
    // The leading \n pins the match to the start of a line: the stage stands unindented and its
    // child Mainclass two spaces in.
    EXPECT_TRUE(has(r.out, "\nstage Stage frame=1/1 x=0 y=0 visible=true alpha=1\n")) << r.out;
    EXPECT_TRUE(has(r.out, "\n  Mainclass Mainclass frame=1/7 ")) << r.out;
    // Below a PATH, the tree starts at that object, named as the script named it.
    EXPECT_TRUE(has(r.out, "\nstage.adBanner ")) << r.out;
}

TEST(Driver, ReadsTheScriptFromStandardInput) {
    auto r = runStdin("print stage.visible\nexpect $page == 1\n", {"--ads", "never"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, "stage.visible = true\n")) << r.out;
    // The print counts as a command but not as an expectation, hence 2 and 1.
    EXPECT_EQ(r.lastOut(), "script ok: 2 commands, 1 expectations");

    // A malformed script on standard input gets the same status and line prefix as one in a file.
    auto bad = runStdin("wait 10\nwait later\n");
    EXPECT_EQ(bad.status, 2) << bad.err;
    EXPECT_EQ(bad.lastErr().rfind("line 2: wait later: ", 0), 0u) << bad.lastErr();
}

TEST(Driver, KnownSettingAndOptionsAreTaken) {
    // levelServer is a setting the binary knows, so --set passes here, where noSuchSetting ends in
    // 2.
    auto r = runScript("wait 100\n", {"--ads", "instant", "--seed", "7", "--set", "levelServer=http://127.0.0.1:9/"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.lastOut(), "script ok: 1 commands, 0 expectations");
}

TEST(Driver, ShotWritesAPictureOrFails) {
    auto r = runScript("wait 100\nshot {dir}/screen.png\n");
    ASSERT_EQ(r.status, 0) << r.err;
    // r still holds the run's folder, the one {dir} stood for in the script.
    std::ifstream png(r.dir() / "screen.png", std::ios::binary);
    // Zero-filled, so a missing or shorter file gives a mismatch instead of undefined bytes.
    char sig[4] = {};
    png.read(sig, 4);
    // A PNG file starts with byte 0x89 and the letters PNG; the hex escape ends before P, which is
    // no hex digit.
    EXPECT_EQ(std::string(sig, 4), "\x89PNG");

    // The line is well formed and only the writing fails, so the status is 1, not 2.
    auto bad = runScript("shot {dir}/no/such/folder/screen.png\n");
    EXPECT_EQ(bad.status, 1) << bad.err;
    EXPECT_TRUE(has(bad.lastErr(), "line 1: shot ")) << bad.lastErr();
}

TEST(Driver, MalformedLayoutExitsThreeNamingTheFile) {
    Folder assets;
    std::filesystem::create_directory(assets.path() / "layout");
    // The only layout in the folder, valid JSON but with text where frames is expected to be
    // something else.
    std::ofstream(assets.path() / "layout" / "broken.json") << R"({"symbols": {"Thing": {"frames": "many"}}})";
    auto r = runScript("wait 0\n", {}, {"ROOMESCAPE_ASSETS=" + assets.path().string()});
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_TRUE(has(r.err, "broken.json")) << r.err;
    // Even "wait 0" must not be reported as done when the layout is malformed.
    EXPECT_FALSE(has(r.out, "script ok"));
}
