#pragma once

// A room of levels 6 to 9 is a RoomDef and a table of Prop69Class rows (Props69.h): its views
// with the steps each entry runs, its main hot spots, zoom panels and their closes, use rows
// and removals, all as lists of Acts; the odd step no act says is a Call. Its layout file
// places the views' clips, the lasting clips (strip, arrows and blockers, back button,
// blockers, panels) and the puzzles by their class names.

#include <cstdint>
#include <string_view>
#include <vector>

namespace rooms6to10 {

class Room69;

// One thing a table makes the room (or a prop) do. A table is a list of these, run in order.
// `on` names what the act works on: a clip path, a flag, a view label; `n` a frame or an item.
// Paths are below the object that runs the table (the room, or the prop for a prop's frames);
// an empty path is that object itself.
struct Act {
    enum class Do {
        Set,        // the flag `on` becomes true
        Go,         // clip `on` shows frame `n` (and stops there)
        Play,       // clip `on` plays from frame `n`
        Hide,       // clip `on` hidden
        Show,       // clip `on` shown
        HideSelf,   // the pressed clip hidden
        View,       // the room shows view `on`
        Frame,      // the room shows frame `n`
        Link,       // clip `on` gets the hand cursor; a press runs `press`
        Pick,       // pick clip `on` of item `n`: a press runs addfun; hidden once picked
        Piece,      // pick clip `on` of piece `n` of the counted item: a press runs addfun1
        Target,     // use target `on`: a press runs hitfunction
        Remove,     // item `n` leaves the strip
        CountDown,  // the counted item's count lowered by one and written on its icon
        Advert,     // the shell's interAdFun
        Blocker,    // panel_stop shown (`n` 1) or hidden (`n` 0)
        HideBack,   // back_btn hidden for the rest of the level
        Complete,   // the level-complete calls; the end function after the room's end delay
        Call,       // a room's own step that no other act says
    };
    Do what;
    std::string_view on{};
    int n = 0;
    std::vector<std::string_view> when{};  // runs only while every one of these flags is set
    std::vector<Act> press{};              // Link: what a press does
    bool whenCountZero = false;            // runs only once the counted item's count is 0
    void (*call)(Room69& room) = nullptr;  // Call: the step
};

// Builders, so that a table reads as the room's own steps.
inline Act set(std::string_view flag) { return {Act::Do::Set, flag}; }
inline Act go(std::string_view clip, int frame) { return {Act::Do::Go, clip, frame}; }
inline Act play(std::string_view clip, int frame) { return {Act::Do::Play, clip, frame}; }
inline Act hide(std::string_view clip) { return {Act::Do::Hide, clip}; }
inline Act show(std::string_view clip) { return {Act::Do::Show, clip}; }
inline Act hideSelf() { return {Act::Do::HideSelf}; }
inline Act view(std::string_view label) { return {Act::Do::View, label}; }
inline Act frame(int n) { return {Act::Do::Frame, {}, n}; }
inline Act link(std::string_view clip, std::vector<Act> press) {
    return {Act::Do::Link, clip, 0, {}, std::move(press)};
}
inline Act link(std::string_view clip, std::string_view label) { return link(clip, {view(label)}); }
inline Act pick(std::string_view clip, int item) { return {Act::Do::Pick, clip, item}; }
inline Act piece(std::string_view clip, int piece) { return {Act::Do::Piece, clip, piece}; }
inline Act target(std::string_view clip) { return {Act::Do::Target, clip}; }
inline Act remove(int item) { return {Act::Do::Remove, {}, item}; }
inline Act countDown() { return {Act::Do::CountDown}; }
inline Act advert() { return {Act::Do::Advert}; }
inline Act blocker(bool shown) { return {Act::Do::Blocker, {}, shown ? 1 : 0}; }
inline Act hideBack() { return {Act::Do::HideBack}; }
inline Act complete() { return {Act::Do::Complete}; }
inline Act call(void (*step)(Room69& room)) {
    Act a{Act::Do::Call};
    a.call = step;
    return a;
}
inline Act when(std::vector<std::string_view> flags, Act a) {
    a.when = std::move(flags);
    return a;
}
inline Act when(std::string_view flag, Act a) { return when(std::vector<std::string_view>{flag}, std::move(a)); }
inline Act whenCountZero(Act a) {
    a.whenCountZero = true;
    return a;
}

// A view: the label its entry pushes on the back stack (empty for the main view) and its steps.
struct View {
    int frame;
    std::string_view back;
    std::vector<Act> steps;
};

// A zoom panel `panelJ_mc` with `closeJ`, opened by selecting `item`. Its close runs `close`
// (frames of the icon and the content from the flags), then shows the icon again while `done`
// is false, or removes the item once (guard) when it is true; without `done` it always shows it.
// The icon comes back only while the item still holds its slot, unless `keepsIcon`: then a
// close puts the item a puzzle took back into the strip, its icon the one way into the panel.
struct Panel {
    int number;
    int item;
    std::vector<Act> close;
    std::string_view done{};
    std::string_view guard{};
    bool keepsIcon = false;
};

// A row of the use table: the held item on use target "hitobj" + target.
struct Use {
    int item;
    int target;
    std::string_view needs;  // a further flag the row needs (empty: none)
    std::string_view used;   // the used flag it sets
    std::vector<Act> acts;   // on the room; HideSelf hides the target
};

// freefun1..freefun5: the items a puzzle's solve takes out of the strip, once.
struct Removal {
    int k;
    std::string_view guard;
    std::vector<int> items;
};

// Everything that makes one room of levels 6 to 9 what it is. It outlives its rooms: their
// links keep acts of it.
struct RoomDef {
    int level;                               // 6..9: tId, timerFunc, scoreFunc of that level
    int frames;                              // views: frame 1 "bg1", frame k + 1 "sk"
    std::string_view hotPrefix;              // "nce" or "hit"
    std::vector<std::string_view> hotSpots;  // one-based: the view of main hot spot N at N
    int items;                               // item icons obj1..objK
    int picked;                              // picked flags v1..vN
    int counted = 0;                         // the counted item (0: none)
    int fullCount = 0;                       // ... and its pieces
    int64_t endDelayMs = 400;                // level-complete frame to the end function
    std::vector<std::string_view> flags{};   // the room's own Boolean flags, by name
    std::vector<View> views{};
    std::vector<Panel> panels{};
    std::vector<Use> uses{};
    std::vector<Removal> removals{};
    void (*firstStart)(Room69& room) = nullptr;  // a room's own part of its first start
};

}  // namespace rooms6to10
