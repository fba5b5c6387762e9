#pragma once

// The tables one room of levels 2 to 5 is made of. Flags are named as the room spells them
// ("ph5", "n11", "h10"); names joined with '+' ("ph11+ph12+ph13") hold while all of them do, and
// a name after '!' while the flag is false.

#include <vector>

#include "platform/display/DisplayObject.h"

namespace rooms1to5 {

class Room25;

using RoomHandler = void (*)(Room25& room, plat::Event& e);

// What a restore does with its clip.
inline constexpr int kHide = 0;     // hides the clip
inline constexpr int kOpaque = -1;  // shows the clip at alpha 1 (a filled place)

// Once `flag` holds, the clip at `path` shows `frame` (or is hidden, or opaque).
struct Restore {
    const char* flag;
    const char* path;
    int frame;
};

// A clip of a view hooked to a handler (by its name) for presses, with the hand cursor.
struct Hook {
    const char* path;
    const char* handler;
};

// One view, in frame order: frame 1 is "pg1", the last one "end".
struct ViewRow {
    const char* label;
    const char* back = nullptr;        // the view the back button returns to
    const char* sets = nullptr;        // the flag its entry sets (a clue seen)
    std::vector<int> spots{};          // its in-view hot spots `hits`N
    std::vector<Hook> hooks{};         // its use targets, pick clips and pressable clips
    std::vector<Restore> restores{};   // in order
    void (*extra)(Room25&) = nullptr;  // what is odd about it
};

// A use target or a click-once target, known by its handler's name.
// With an item: only while that item is held, the item is used up; then the clip goes to `now`,
// and 300 ms later the delayed step sets `flag` and sends the clip to `later`.
// Without an item: only while `flag` is false; the clip goes to `now` and the flag is set, at
// once, or by the delayed step when there is a `later` frame.
struct UseRow {
    const char* handler;
    int item;
    const char* clip;
    int now = 2;
    const char* flag = nullptr;
    int later = 0;
    bool hidesBack = false;    // a timed animation of the target shows it again
    bool advertLater = false;  // the delayed step is an advert point
    bool endIfGone = false;    // the delayed step ends the level when the door is no longer shown
    bool clearsGlows = false;  // every press ends by clearing all glows
};

// One place of a several-places target: the item it takes and the flag that marks it filled.
struct Place {
    int number;  // the place clip is `prefix` followed by it
    int item;
    const char* flag;
    const char* handler = nullptr;  // its own handler's name, where it has one
};

// A target of several places, each taking one item; every press on a place schedules the check
// 300 ms later, which runs `whenAll` once every place is filled.
struct PlaceSet {
    const char* handler;
    const char* prefix;  // path of the place clips without their number ("last_mc.s")
    int filledFrame;     // a filled place shows this frame, or kOpaque
    std::vector<Place> places;
    void (*whenAll)(Room25&);
    bool clearsGlowsAfterCheck = false;
};

// A pressable part of a zoom panel, armed at each opening while its flag is false.
struct PanelPart {
    const char* path;  // below the room
    const char* handler;
    const char* flag;
};

// A zoom panel: opened by selecting its item while no panel is open.
struct PanelRow {
    int item;
    const char* panel;         // `panel`J`_mc`
    const char* close;         // its close button, below the panel
    const char* closeHandler;  // `close`J`func`
    std::vector<PanelPart> parts{};
    std::vector<const char*> closesOn{};  // besides its item's selected flag
    std::vector<Restore> icon{};          // the icon's look after closing (paths below the icon; "" the icon)
    const char* emptiedBy = nullptr;      // the picked flag after which closing removes the item
};

// A room handler that is neither a use, nor a place, nor a panel: by name.
struct NamedHandler {
    const char* name;
    RoomHandler fn;
};

struct RoomTable {
    int level;                           // the shell's clock and score of this level
    int items;                           // icons obj1..objM
    int hotSpots;                        // main-view hot spots hit1..hitH
    std::vector<const char*> bg1array;   // index 0 is ""
    std::vector<const char*> zoomarray;  // index 0 is ""
    std::vector<ViewRow> views;
    std::vector<UseRow> uses{};
    std::vector<PlaceSet> places{};
    std::vector<PanelRow> panels{};
    std::vector<NamedHandler> handlers{};
    bool clearsGlows = true;       // removals and panel closes end by clearing all glows
    bool ophideEveryStart = true;  // else only at the first start
    int endDelay = 300;            // from the end view to the end function
    bool countedItem = false;      // item 10 stands for four green pieces
};

}  // namespace rooms1to5
