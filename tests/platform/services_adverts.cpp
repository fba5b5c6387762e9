/*
 * Drives the advert service through a whole platform on a hand-moved clock, checking the log lines
 * and the objects it puts on the stage. An advert is loaded, becomes ready once the clock has
 * passed its delay, is used up by being shown, and leaves the stage when its close button is
 * pressed. The banner needs no load and stays above whatever else is added. The fixture gathers
 * log lines in a vector, so a test can compare the effects with their times.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/Platform.h"

namespace {

using Kind = plat::Adverts::Kind;

// The options keep a pointer to the stream, so the stream must outlive the platform built from
// them.
plat::PlatformOptions logTo(std::ostream& out) {
    plat::PlatformOptions o;
    o.out = &out;
    return o;
}

// Member order matters: out is built before p, which is given its address, and ads and stage are
// references into p.
struct AdvertsTest : ::testing::Test {
    std::ostringstream out;
    plat::Platform p{logTo(out)};
    plat::Adverts& ads = *p.adverts;
    plat::Stage& stage = *p.stage;
    std::vector<std::string> lines;

    AdvertsTest() {
        p.log.setSink([this](const std::string& l) { lines.push_back(l); });
    }
    // Neither lookup is checked for null, so both objects must be on the stage. The centre is
    // worked out again for the release, so the object must also survive the pointer going down.
    void press(const std::string& path1, const std::string& path2) {
        auto* o = stage.child(path1)->child(path2);
        stage.pointerDown(o->boundsIn(nullptr).centre());
        stage.pointerUp(o->boundsIn(nullptr).centre());
    }
    // The last child lies on top. An empty stage gives false, because back() on an empty list is
    // undefined.
    bool topmost(const std::string& name) const {
        return !stage.children().empty() && stage.children().back()->name() == name;
    }
    // Brings an advert to ready by moving the clock exactly its 100 ms delay. A failed ASSERT here
    // leaves this helper but not the test that called it.
    void readyNow(Kind k, const std::string& unit) {
        ads.setLoadMs(100);
        ads.load(k, unit);
        p.clock.advanceBy(100);
        ASSERT_TRUE(ads.isReady(k));
    }
};

TEST_F(AdvertsTest, TheBannerIsABoxAtTheBottomCentreOverEverything) {
    ads.showBanner("banner-unit");
    EXPECT_EQ(lines, std::vector<std::string>{"t=0 ad banner show banner-unit 320x50 bottom-centre"});
    auto* b = stage.child("adBanner");
    ASSERT_NE(b, nullptr);
    // On the 1280x720 stage, centred means (1280 - 320) / 2 = 480, and at the bottom means 720 -
    // 50 = 670.
    EXPECT_EQ(b->x(), 480);
    EXPECT_EQ(b->y(), 670);
    auto r = b->boundsIn(nullptr);
    EXPECT_EQ(r.w, 320);
    EXPECT_EQ(r.h, 50);
    EXPECT_EQ(b->look().caption, "Advert");

    // The game put on the stage afterwards still lies below it.
    auto game = std::make_shared<plat::DisplayObject>(p);
    game->setName("game");
    stage.addChild(game);
    EXPECT_TRUE(topmost("adBanner"));
    EXPECT_EQ(stage.hitTest(r.centre()), b);

    ads.showBanner("banner-unit");  // asked again: still one banner
    int banners = 0;
    for (auto& c : stage.children()) banners += c->name() == "adBanner";
    EXPECT_EQ(banners, 1);
}

TEST_F(AdvertsTest, ALoadCompletesAfterItsDelay) {
    struct Case {
        int64_t loadMs;
        int64_t notYetAt;  // still loading at this moment
        int64_t readyAt;   // ready by this moment (-1: never)
    };
    // 0 ms: ready at the next frame time (33 ms from 0), not inside the asking script.
    const Case cases[] = {{1500, 1499, 1500}, {0, 32, 33}, {-1, 3600 * 1000, -1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.loadMs);
        // A fresh platform starts its clock at 0, so the times in the table are absolute.
        plat::Platform q{logTo(out)};
        q.adverts->setLoadMs(c.loadMs);
        q.adverts->load(Kind::Full, "full-unit");
        EXPECT_FALSE(q.adverts->isReady(Kind::Full));
        q.clock.advanceTo(c.notYetAt);
        EXPECT_FALSE(q.adverts->isReady(Kind::Full));
        if (c.readyAt < 0) continue;
        q.clock.advanceTo(c.readyAt);
        EXPECT_TRUE(q.adverts->isReady(Kind::Full));
        EXPECT_FALSE(q.adverts->isReady(Kind::Video));
    }
}

TEST_F(AdvertsTest, AskingAgainWhileLoadingDoesNotStartOver) {
    ads.setLoadMs(1500);
    ads.load(Kind::Video, "video-unit");
    p.clock.advanceBy(1000);
    ads.load(Kind::Video, "video-unit");
    // 1000 + 500 reaches the 1500 ms of the first request. Had the second one started the delay
    // over, the advert would be ready at 2500.
    p.clock.advanceBy(500);
    EXPECT_TRUE(ads.isReady(Kind::Video));
    // Every request is still an effect of the game.
    EXPECT_EQ(lines, (std::vector<std::string>{"t=0 ad video load video-unit", "t=1000 ad video load video-unit"}));
}

TEST_F(AdvertsTest, ShowingNeedsAReadyAdvert) {
    ads.show(Kind::Full);
    EXPECT_EQ(stage.child("adFull"), nullptr);
    EXPECT_FALSE(ads.showing(Kind::Full));
    EXPECT_TRUE(lines.empty());
}

TEST_F(AdvertsTest, AShownAdvertCoversTheScreenUntilItsCloseIsPressed) {
    struct Case {
        Kind kind;
        std::string word, name;
    };
    const Case cases[] = {{Kind::Full, "full", "adFull"}, {Kind::Video, "video", "adVideo"}};
    // The banner goes up first, so the topmost check below proves that a card added later is still
    // placed under it.
    ads.showBanner("banner-unit");
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        readyNow(c.kind, c.word + "-unit");
        ads.show(c.kind);
        EXPECT_FALSE(ads.isReady(c.kind));  // consumed
        EXPECT_TRUE(ads.showing(c.kind));
        // The clock runs on from case to case, so the time is read from it: 100 for the first
        // card, 200 for the second.
        EXPECT_EQ(lines.back(), "t=" + std::to_string(p.clock.now()) + " ad " + c.word + " show " + c.word + "-unit");
        auto* card = stage.child(c.name);
        ASSERT_NE(card, nullptr);
        auto r = card->boundsIn(nullptr);
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_EQ(r.w, 1280);
        EXPECT_EQ(r.h, 720);
        EXPECT_FALSE(card->look().caption.empty());
        ASSERT_NE(card->child("close"), nullptr);
        EXPECT_TRUE(topmost("adBanner"));
        // The card takes the taps meant for the game below it.
        EXPECT_EQ(stage.hitTest({640, 360}), card);

        press(c.name, "close");
        EXPECT_EQ(stage.child(c.name), nullptr);
        EXPECT_FALSE(ads.showing(c.kind));

        ads.show(c.kind);  // the next one has to be loaded first
        EXPECT_EQ(stage.child(c.name), nullptr);
    }
}

}  // namespace
