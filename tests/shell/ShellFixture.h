#pragma once

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "shell/Mainclass.h"
#include "support/TempDir.h"

namespace shelltest {

// A fresh folder for one test's save store, removed afterwards.
class StoreDir {
public:
    StoreDir();
    ~StoreDir();
    StoreDir(const StoreDir&) = delete;
    StoreDir& operator=(const StoreDir&) = delete;
    const std::filesystem::path& path() const { return dir_.path(); }
    // Writes the store file `Lumbrik` as the shell will find it.
    void write(const std::string& json) const;
    std::string read() const;
    // The number the store file holds under `key`, as a fresh start would read it.
    std::optional<double> number(const std::string& key) const;
    const std::filesystem::path& file() const { return file_; }

private:
    testsupport::TempDir dir_;
    std::filesystem::path file_;
};

// A stand-in room for the shell's own tests: starts its level's clock on its first view, as
// every room does, and can run the level-complete road from a delay of its own scope.
class TestRoom : public plat::Timeline {
public:
    explicit TestRoom(plat::Platform& platform);
    ~TestRoom() override;
    // Hides options, incFunc, scoreFunc, then `pageMs` later "escapepage", like an exit door.
    void escapeAfter(int64_t doorMs, int64_t pageMs);
    int level = 0;
    int serial = 0;  // which room this is, counted from 1 over the whole test run
    static int alive;
    static int made;

private:
    plat::Scope scope_;
};

// The shell on a headless platform with its own layout and the test room as "level3" and
// "level10" (the latter starts its clock 200 ms late).
class ShellFixture {
public:
    explicit ShellFixture(const StoreDir& store, std::optional<uint64_t> seed = 1);
    ~ShellFixture();

    plat::Platform& platform() { return *platform_; }
    shell::Mainclass& shell() { return *shell_; }
    plat::HeadlessHost& host() { return static_cast<plat::HeadlessHost&>(*platform_->host); }
    void wait(int64_t ms) { platform_->clock.advanceBy(ms); }
    // Through the preloader onto the title page.
    void toTitle();
    // From the title page into level n's game page, its room made.
    void playLevel(int n);
    plat::DisplayObject* find(const std::string& dottedPath);
    // A finger's tap at the centre of the object; false when the path does not resolve.
    bool tap(const std::string& dottedPath);
    // Log lines that contain `part`.
    std::vector<std::string> logged(const std::string& part) const;

private:
    std::unique_ptr<plat::Platform> platform_;
    std::shared_ptr<shell::Mainclass> shell_;
    std::ostringstream out_;
    std::vector<std::string> lines_;
};

}  // namespace shelltest
