#pragma once

// The game shell: root of the game's display tree, its pages are the frames of its timeline.
// This header is the contract the rooms, the level files and the driver rely on; the shell's
// own internals may grow behind it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Platform.h"
#include "shell/MemberTable.h"
#include "shell/PerLevel.h"

namespace shell {

class LevelDownload;
struct Progress;

class Mainclass : public plat::Timeline, public MemberTable {
public:
    explicit Mainclass(plat::Platform& platform);
    ~Mainclass() override;

    // --- state shared with the rooms (indexed 1..24 where per level)
    int lev = 19;
    std::weak_ptr<plat::DisplayObject> bgClip;  // the current built-in room
    PerLevel<int> tId;                          // tId1..tId24
    PerLevel<int> timeCount;                    // timeCount1..timeCount24
    PerLevel<int> gameScore;                    // gameScore1..gameScore24
    PerLevel<std::string> min, sec;             // min1..min24, sec1..sec24
    double selectCnt = 19;
    int cc = 0;                  // page of the level-select strip, 0..12
    double aa = 50;              // x of the strip where its last slide ended
    bool pauseSoundVar = false;  // sound switched off (never stored)
    int overallScore = 0, overallTime = 0;
    std::string bannerID, fullID, videoID;

    // --- members the rooms call
    void showPage(const std::string& label);
    void showPage(int frame);
    void interAdFun();
    void incFunc();
    void timerFunc(int n);
    void scoreFunc(int n);
    // The clock's start: stops the interval tId[n] holds, then tId[n] takes a new repeating
    // 1000 ms call of timerFunc(n).
    void startClock(int n);
    // Page objects the rooms show and hide (null when the game page is not shown).
    plat::DisplayObject* ophide() const { return child("ophide"); }
    plat::DisplayObject* options() const { return child("options"); }
    plat::DisplayObject* cont_mc() const { return child("cont_mc"); }
    plat::DisplayObject* loader_mc() const { return child("loader_mc"); }
    // The room in bgClip, as its class (null when it is not one).
    template <class T>
    T* room() const {
        auto r = bgClip.lock();
        return dynamic_cast<T*>(r.get());
    }
    // The scope of the shell's own delays and intervals (level clocks among them).
    plat::Scope& scope() { return scope_; }

    // --- the shell's own handlers and steps
    void playfun();
    void levelSelected(int level);
    void bigf();
    void nextfunction();
    void prevlevelfun();
    void startFunc();
    void nextfunc();
    void againfunc();
    void optionsFunc();
    void closeOptionsPanel();
    void menuFunc();
    void muteFunc();
    void muteFunc1();
    void walkFun();
    void optionsLevSel();
    void handleKeys();
    void yesFunclose1();
    void noFunclose1();
    void onActivate();
    void onDeactivate();
    void interAdFunMain();
    void videoAdFun();
    void totalScrCalculation();
    void final_refresh();
    void rateFun();
    void removeEventFun();
    void decorefun();
    // Stops the interval tId[n] holds.
    void stopClock(int n);
    plat::SaveStore& sharedObj() { return *sharedObj_; }
    // Label of the current page, or its frame number as text when it has none.
    std::string page() const;

    // --- by-name members (MemberTable)
    std::optional<Value> getMember(const std::string& name) override;
    bool callMember(const std::string& name, const std::vector<Value>& args, std::string* error) override;

private:
    void titlePage();
    void levelPage();
    void gamePage();
    void escapePage();
    void gameEndPage();
    void enterPage();
    void hide(const std::string& name);
    void leaveGamePage();
    void toggleSound(plat::Timeline& sw);
    void parkPanel();
    void playTrack();
    void stopSounds();
    void slideStrip(int step);
    Progress progress();

    plat::Scope scope_;
    std::unique_ptr<plat::SaveStore> sharedObj_;
    std::unique_ptr<LevelDownload> download_;
    bool panelPaused_ = false;  // the options panel's opening stopped the level's clock
    uint64_t gameVisit_ = 0;    // entries to the game page, so a stale startFunc does nothing
};

// The shell of the game a platform runs (null before it exists).
inline Mainclass* shellOf(plat::Platform& p) { return p.gameAs<Mainclass>(); }

// Registers the shell's classes (Mainclass, the preloader, the shell's buttons and panels).
void registerClasses(plat::Registry& registry);
// Registers the build settings with their defaults (addresses, advert units, level server).
void defineSettings(plat::Settings& settings);

}  // namespace shell
