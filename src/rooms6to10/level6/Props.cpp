// The scripted props of level 6, by class: what each of their frames does.
#include "platform/layout/Library.h"
#include "rooms6to10/level6/level6.h"
#include "rooms6to10/shared/Props69.h"

namespace rooms6to10 {

const std::vector<Prop69Class>& level6Props() {
    static const std::vector<Prop69Class> table = {
        // Panel contents.
        {"Symbol13copy7_1447",
         {{1, {.acts = {link("clu1", {set("wwq"), go("", 3)})}}}, {2, {.acts = {pick("object4", 4)}}}}},
        {"hjtukkk_1461",
         {{1, {.acts = {link("bok", {set("fds"), go("", 2)})}}}, {2, {.acts = {link("hita201", {go("", 3)})}}}}},
        {"dghghgrj_1464", {{1, {.acts = {link("toy", {set("yu"), go("", 3)})}}}, {2, {.acts = {pick("object7", 7)}}}}},
        {"zcvzcvcopy2_1301", {{1, {.acts = {link("lcupz", {set("bgol"), go("", 2)})}}}}},
        {"sfhgfjhj_1469",
         {{1, {.acts = {link("hhj", {set("fg"), go("", 3)})}}},
          {2, {.acts = {pick("object12", 12)}}},
          {3,
           {.acts = {target("hitobj3"), target("hitobj4"), target("hitobj5"), target("hitobj6"),
                     when("use3", hide("hitobj3")), when("use3", go("h", 2)), when("use4", hide("hitobj4")),
                     when("use4", go("e", 2)), when("use5", hide("hitobj5")), when("use5", go("l", 2)),
                     when("use6", hide("hitobj6")), when("use6", go("o", 2))}}}}},
        {"thgtrryu_1489", {{1, {.acts = {link("hhd", {set("nnc"), go("", 2)})}}}}},
        {"rwgtryjtuk_1492",
         {{1, {.acts = {link("pn", {set("vy"), go("", 2)})}}}, {2, {.acts = {pick("object14", 14)}}}}},
        // The drawer on "s7" and its far views.
        {"sgthyrjuy_1505",
         {{2, {.step = 3}},
          {3, {.step = 4}},
          {4, {.step = 5}},
          {5, {.step = 6}},
          {6, {.step = 7}},
          {7, {.acts = {blocker(false), pick("object3", 3)}}}}},
        {"fghgdjhgj_1216", {{7, {.acts = {when("v3", hide("ddf"))}}}}},
        {"hjk_hl_kl_k_1514", {{7, {.acts = {when("v3", hide("khf"))}}}}},
        // The window and its far view.
        {"fgterujtyiu6k_1516", {{2, {.acts = {pick("object5", 5)}}}}},
        {"dafrhyrujyuj_1257", {{2, {.acts = {when("v5", hide("object5"))}}}}},
        // Far views of item 1's container.
        {"fghrtjtyjuk_1314", {{2, {.acts = {when("v1", hide("brwb"))}}}}},
        {"sdfgfdhgf_1533", {{2, {.acts = {when("v1", hide("brwb1"))}}}}},
        // The holders of three pieces of item 8, and their far views.
        {"bfgdhjgjyuj_1536", {{2, {.acts = {piece("object8", 8)}}}}},
        {"gfjyhkukiyloi_1328", {{2, {.acts = {when("v8", hide("pper"))}}}}},
        {"ugytyg78g_1540", {{2, {.acts = {set("eer1"), piece("object9", 9)}}}}},
        {"sfgdhjyhhj_1343", {{2, {.acts = {when("v9", hide("object9"))}}}}},
        {"tujktukuyku_1549", {{2, {.acts = {set("eer"), piece("object11", 11)}}}}},
        {"Symbol8copy6_1555", {{2, {.acts = {piece("object11", 11)}}}}},
        // The laptop: its frame 3 is the gate of the lock on "s9".
        {"bgxdfhb_1531", {{1, {.acts = {link("llp", {go("", 2)})}}}, {3, {.acts = {set("hoii")}}}}},
        // The exit door, then the level-complete clip on "s10".
        {"sdgsfgthgh_1556",
         {{2, {.step = 3}},
          {3, {.step = 4}},
          {4, {.step = 5}},
          {5, {.acts = {blocker(false), hideBack(), frame(11)}}}}},
        {"sfgtrhytuyiutiu_1518", {{5, {.acts = {complete()}}}}},
    };
    return table;
}

void registerLevel6(plat::Registry& registry) {
    registry.add<level6>("level6");
    registerProps69(registry, level6Props());
}

}  // namespace rooms6to10
