/*
 * Runs the game binary as a child process and hands back its exit status and both output streams.
 * The public functions put the run's files in a fresh folder, then pass folder, arguments and
 * environment to run(), which builds one shell command, waits for it and reads back the files the
 * streams were redirected to. The folder moves into the returned Run, so a test can still open
 * what the run wrote there.
 */
#include "driver/RunScript.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace drivertest {

namespace fs = std::filesystem;

namespace {

// A single quote cannot stand inside a single-quoted shell word, so it closes the word, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string lastLine(const std::string& text) {
    std::istringstream in(text);
    std::string last;
    for (std::string l; std::getline(in, l);)
        if (!l.empty()) last = l;
    return last;
}

// Standard input is the file `input` of the run's folder when there is one, else empty.
Run run(Folder folder, const std::vector<std::string>& args, const std::vector<std::string>& env) {
    Run r(std::move(folder));
    const fs::path input = r.dir() / "input";
    std::string cmd = "env";
    for (const auto& e : env) cmd += " " + quoted(e);
    cmd += " " + quoted(ROOMESCAPE_BINARY);
    for (const auto& a : args) cmd += " " + quoted(a);
    cmd += " <" + quoted(fs::exists(input) ? input.string() : "/dev/null");
    cmd += " >" + quoted((r.dir() / "out").string()) + " 2>" + quoted((r.dir() / "err").string());
    int rc = std::system(cmd.c_str());
    // system() gives a wait status, which has to be decoded first; -1 means the shell did not exit
    // normally.
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    r.out = slurp(r.dir() / "out");
    r.err = slurp(r.dir() / "err");
    return r;
}

}  // namespace

std::string Run::lastOut() const { return lastLine(out); }
std::string Run::lastErr() const { return lastLine(err); }

Run runScript(const std::string& script, const std::vector<std::string>& args, const std::vector<std::string>& env) {
    Folder folder;
    const std::string dir = folder.path().string();
    std::string text = script;
    // The search resumes after the inserted path, so the path's own text is never scanned.
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at + dir.size()))
        text.replace(at, 5, dir);
    // The temporary stream closes at the end of this statement, so the script is written out
    // before the binary opens it.
    std::ofstream(folder.path() / "test.script") << text;
    std::vector<std::string> all{"--headless", "--script", dir + "/test.script", "--store", dir + "/store"};
    all.insert(all.end(), args.begin(), args.end());
    return run(std::move(folder), all, env);
}

Run runStdin(const std::string& script, const std::vector<std::string>& args) {
    Folder folder;
    std::ofstream(folder.path() / "input") << script;
    std::vector<std::string> all{"--headless", "--script", "-", "--store", (folder.path() / "store").string()};
    all.insert(all.end(), args.begin(), args.end());
    return run(std::move(folder), all, {});
}

Run runBinary(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    return run(Folder{}, args, env);
}

}  // namespace drivertest
