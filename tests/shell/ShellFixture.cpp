/*
 * Runs the shell on a headless platform, with a temporary folder as its save store, and lets a
 * test drive it by clock steps and taps. A StoreDir has to exist first, because the platform takes
 * its path at construction. The shell, once on the stage, gets a TestRoom for the names level3 and
 * level10. The rooms reach the shell through their platform and call into it for the clock, the
 * score and the escape page. Log lines gather in one vector, which logged() searches.
 */
#include "shell/ShellFixture.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/Files.h"
#include "support/Taps.h"

namespace shelltest {

StoreDir::StoreDir() {
    // The store names its own file; ask it once while the folder is still empty.
    plat::Clock clock;
    std::ostringstream sink;
    plat::EventLog log(clock, sink);
    file_ = plat::SaveStore(path(), "Lumbrik", log).file();
}

StoreDir::~StoreDir() = default;

void StoreDir::write(const std::string& json) const {
    // The stream is a temporary, closed at the end of this statement, so the text is written out
    // before a test's next step.
    std::ofstream(file_, std::ios::binary | std::ios::trunc) << json;
}

std::string StoreDir::read() const { return testsupport::readFile(file_); }

std::optional<double> StoreDir::number(const std::string& key) const {
    plat::Clock clock;
    std::ostringstream sink;
    plat::EventLog log(clock, sink);
    return plat::SaveStore(path(), "Lumbrik", log).number(key);
}

int TestRoom::alive = 0;
int TestRoom::made = 0;

TestRoom::TestRoom(plat::Platform& platform) : plat::Timeline(platform), scope_(platform.clock) {
    ++alive;
    serial = ++made;
    setFrames(1);
    addFrameScript(1, [this] {
        auto* s = shell::shellOf(this->platform());
        level = s->lev;
        if (level == 10)
            this->platform().clock.after(scope_, 200, [this] { shell::shellOf(this->platform())->startClock(level); });
        else
            s->startClock(level);
    });
}

TestRoom::~TestRoom() { --alive; }

void TestRoom::escapeAfter(int64_t doorMs, int64_t pageMs) {
    auto& clock = platform().clock;
    // The two delays add up: escapeAfter(100, 400) scores the level at 100 ms and shows the page
    // at 500 ms.
    clock.after(scope_, doorMs, [this, pageMs] {
        auto* s = shell::shellOf(platform());
        if (s->options()) s->options()->setVisible(false);
        s->incFunc();
        s->scoreFunc(level);
        platform().clock.after(scope_, pageMs, [this] { shell::shellOf(platform())->showPage("escapepage"); });
    });
}

ShellFixture::ShellFixture(const StoreDir& store, std::optional<uint64_t> seed) {
    plat::PlatformOptions o;
    o.headless = true;
    o.out = &out_;
    o.storeDir = store.path();
    o.adsLoadMs = -1;  // no advert ever covers the screen here; the driver scripts play with them
    o.seed = seed;
    platform_ = std::make_unique<plat::Platform>(o);
    platform_->log.setSink([this](const std::string& l) { lines_.push_back(l); });
    shell::defineSettings(platform_->settings);
    shell::registerClasses(platform_->registry);
    platform_->registry.add<TestRoom>("level3");
    platform_->registry.add<TestRoom>("level10");
    platform_->library.loadText(testsupport::readFile(plat::defaultAssetDir() / "layout" / "shell.json"), "shell.json");
    shell_ = std::dynamic_pointer_cast<shell::Mainclass>(platform_->createByName("Mainclass"));
    platform_->game = shell_;
    platform_->stage->addChild(shell_);
}

ShellFixture::~ShellFixture() {
    // Both go while out_ and lines_ still exist, since the platform has a pointer to the first and
    // its log sink appends to the second; left to member destruction, those two would end before
    // the platform.
    shell_.reset();
    platform_.reset();
}

void ShellFixture::toTitle() {
    wait(4400);
    ASSERT_EQ(shell_->page(), "playPage");
}

void ShellFixture::playLevel(int n) {
    ASSERT_TRUE(tap("play_btn"));
    shell_->levelSelected(n);
    wait(0);
}

plat::DisplayObject* ShellFixture::find(const std::string& dottedPath) {
    plat::DisplayObject* o = shell_.get();
    std::stringstream ss(dottedPath);
    std::string part;
    // An empty path gives the shell itself. Only at the root is bgClip read from the shell's weak
    // pointer; an expired one gives null, which ends the walk.
    while (o && std::getline(ss, part, '.'))
        o = part == "bgClip" && o == shell_.get() ? shell_->bgClip.lock().get() : o->child(part);
    return o;
}

bool ShellFixture::tap(const std::string& dottedPath) {
    auto* o = find(dottedPath);
    if (!o) return false;
    testsupport::tapCentre(*platform_->stage, *o);
    return true;
}

std::vector<std::string> ShellFixture::logged(const std::string& part) const {
    std::vector<std::string> found;
    for (auto& l : lines_)
        if (l.find(part) != std::string::npos) found.push_back(l);
    return found;
}

}  // namespace shelltest
