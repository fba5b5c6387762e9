// The scripted props of level 1, by class: what each of their frames does.
#include "rooms1to5/level1/Props.h"

#include "platform/layout/Library.h"
#include "roomkit/PropTable.h"
#include "rooms1to5/level1/level1.h"

namespace rooms1to5 {

namespace {

using plat::EventType;
using PropScript = roomkit::PropScript<level1>;

const PropScript kProps[] = {
    // Opening props: a press in their view sends them to frame 2.
    {"IU7_3296", {{2, {.flag = &level1::clock, .offerPath = "thing1", .offerItem = 1}}}},  // the clock
    {"Symbol29copy3_3260", {{2, {.flag = &level1::color1}}}},                              // the lamp
    {"Symbol30copy3_3268",
     {{2, {.flag = &level1::mirror1, .offerPath = "pap.po.thing7", .offerItem = 7}}}},                // the drawer
    {"Symbol33copy3_3276", {{2, {.flag = &level1::cloth, .offerPath = "thing8", .offerItem = 8}}}},   // the mat
    {"Y68_3341", {{2, {.flag = &level1::dr, .offerPath = "dra.thing9", .offerItem = 9}}}},            // cabinet drawer
    {"Symbol3copy_3496", {{2, {.flag = &level1::pillow, .offerPath = "thing13", .offerItem = 13}}}},  // the pillow
    // The magazine: opened by a press, finished by the use table once its symbols are placed.
    {"Symbol47copy3_3238",
     {{2,
       {.flag = &level1::mega,
        .marks = {{7, "sym1_mc"}, {8, "sym3_mc"}, {9, "sym2_mc"}, {10, "sym4_mc"}},
        .targets = {{"hitstobj5", EventType::Click},
                    {"hitstobj9", EventType::Click},
                    {"hitstobj10", EventType::Click},
                    {"hitstobj11", EventType::Click}}}},
      {3, {.stepTo = 4}},
      {4, {.flag = &level1::last1, .call = &level1::mapfree, .offerPath = "maz.thing17", .offerItem = 17}}}},

    // Timed animations, started by a use.
    {"dsf45_3499",  // the toy box
     {{2, {.lockBack = true, .stepTo = 3}},
      {3, {.lockBack = true, .stepTo = 4}},
      {4,
       {.unlockBack = true,
        .flag = &level1::toy,
        .hideTarget = "hitstobj1",
        .offerPath = "toyin.thing15",
        .offerItem = 15}}}},
    {"K__NJ__3483",  // the coat
     {{2, {.stepTo = 3}},
      {3, {.flag = &level1::coat, .hideTarget = "hitstobj7", .offerPath = "thing6", .offerItem = 6}}}},
    {"Symbol27copy3_3510",
     {{2, {.stepTo = 3}},
      {3, {.flag = &level1::coat, .hideTarget = "hitstobj7", .offerPath = "thing6", .offerItem = 6}}}},
    {"gyjkub_3255",  // the coat seen from the main view: it leaves target 7 alone
     {{2, {.stepTo = 3}}, {3, {.flag = &level1::coat, .offerPath = "thing6", .offerItem = 6}}}},
    {"t456copy_3334", {{3, {.stepTo = 4}}, {4, {.flag = &level1::xylo}}}},                     // the xylophone
    {"rejejcopy_3418", {{2, {.stepTo = 3}}, {3, {.offerPath = "thing16", .offerItem = 16}}}},  // the teddy
    {"zv_3423", {{3, {.stepTo = 4}}, {4, {.flag = &level1::c5}}}},                             // the map's paper
    {"vcfbn_3380", {{3, {.offerPath = "boxt.thing18", .offerItem = 18}}}},  // the box of three sockets
    {"ST4_3220",                                                            // the exit door
     {{2, {.lockBack = true, .stepTo = 3}}, {3, {.lockBack = true, .stepTo = 4}}, {4, {.toEnd = true}}}},

    // Panels: they hook their own use targets.
    {"dgfdhfkjglkl__3417", {{1, {.targets = {{"hitstobj2", EventType::Press}}}}}},
    {"bngj_gfds_3422", {{1, {.targets = {{"hitstobj4", EventType::Click}}}}}},
    {"sfgtyjutku_3425",
     {{1,
       {.targets =
            {{"hitstobj3", EventType::Click}, {"hitstobj13", EventType::Click}, {"hitstobj14", EventType::Click}}}}}},

    // Far-view copies: they take no presses and show the state the flags give.
    {"TY56_3363", {{2, {.flag = &level1::pillow, .picturePath = "sobj13_mc", .pictureItem = 13}}}},
    {"chgvj_3352", {{4, {.flag = &level1::toy, .picturePath = "thing15", .pictureItem = 15}}}},
    {"ghgfh_3491", {{4, {.flag = &level1::toy}}}},
    {"tgrfik_3319", {{2, {.stepTo = 3}}, {3, {.flag = &level1::puzx, .picturePath = "thing2", .pictureItem = 2}}}},
    {"tyutycopy2_3492", {{1, {.picturePath = "thing15", .pictureItem = 15}}}},  // the toy inside the toy box

    // Item 3's holder, inside the open xylophone.
    {"dfgey5copy2_3337", {{1, {.offerPath = "thing3", .offerItem = 3}}}},
};

}  // namespace

void registerLevel1Props(plat::Registry& registry) { roomkit::registerTableProps<level1>(registry, kProps); }

}  // namespace rooms1to5
