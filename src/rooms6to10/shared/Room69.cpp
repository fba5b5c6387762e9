// The machinery shared by the rooms of levels 6 to 9: views and their scripts, the main hot
// spots, the back button, the room start, the held item, the zoom panels, the use table, the
// removals and the end. What a room holds comes from its RoomDef.
#include "rooms6to10/shared/Room69.h"

#include <algorithm>
#include <charconv>

#include "platform/display/Names.h"
#include "shell/Mainclass.h"

namespace rooms6to10 {

using plat::numbered;

namespace {

constexpr double kPanelOpenX = 500, kPanelClosedX = -1037, kPanelY = 330;
constexpr double kSlideSeconds = 0.5;

}  // namespace

// The room keeps a reference to `def`, and links keep references to its acts, so the definition
// has to outlive the room; level 9 passes a function-local static.
Room69::Room69(plat::Platform& platform, const RoomDef& def)
    : roomkit::Room(platform), strip(*this, {}, def.items, kStrip69), def_(def) {
    for (auto name : def_.flags) flags_.emplace(name, false);
    for (int n = 1; n <= def_.picked; ++n) flags_.emplace(numbered("v", n), false);
    for (int n = 1; n <= 7; ++n) flags_.emplace(numbered("use", n), false);
    for (int f = 1; f <= def_.frames; ++f) addFrameScript(f, [this, f] { viewScript(f); });
}

Room69::~Room69() = default;

// Returns a writable pointer, or null for a name that neither the machinery nor the room's tables
// declare.
bool* Room69::flag(std::string_view name) {
    // The machinery's own Booleans answer to their names too (a use row needs `ggvar`).
    if (name == "ggvar") return &ggvar;
    if (name == "panelvar1") return &panelvar1;
    if (name == "gameStart") return &gameStart;
    auto it = flags_.find(name);
    return it == flags_.end() ? nullptr : &it->second;
}

// An unknown name reads as false, so a step whose condition names an undeclared flag is silently
// skipped.
bool Room69::isSet(std::string_view name) const {
    const bool* f = const_cast<Room69*>(this)->flag(name);
    return f && *f;
}

// Runs at each showing of the view, so an item already taken is hidden again. The hiding goes by
// `n`, while `addfun` reads the number from the clip's name; the two must agree.
void Room69::offer(plat::DisplayObject* pickClip, int n) {
    if (!pickClip) return;
    hook(pickClip, "addfun", &Room69::addfun);
    if (isSet(numbered("v", n))) pickClip->setVisible(false);
}

// --- views

void Room69::viewScript(int frame) {
    // Frame 1 has no back button and pushes nothing; it has its own setup.
    if (frame == 1) return mainView();
    auto row = std::find_if(def_.views.begin(), def_.views.end(), [frame](const View& v) { return v.frame == frame; });
    if (row == def_.views.end()) return;
    back.push(row->back);
    hook(find("back_btn"), "backfun", &Room69::backfun);
    // The steps run on every entry and rebuild the view's look from the flags, since a puzzle may
    // have been solved since the last visit.
    run(row->steps, *this);
}

void Room69::mainView() {
    stop();
    laterWhileRoom(0, [this] { startGame(); });
    if (auto* n = find("next_inv"))
        n->on(plat::EventType::Press, "movenext_inv", handler([this](plat::Event&) { strip.movenext_inv(); }));
    if (auto* p = find("prev_inv"))
        p->on(plat::EventType::Press, "moveprev_inv", handler([this](plat::Event&) { strip.moveprev_inv(); }));
    // Entry 0 of `hotSpots` is a filler so that clip numbers index the list directly. Level 9 has
    // 13 entries, hence spots 1 to 12, and "hit3" leads to "s4".
    int spots = static_cast<int>(def_.hotSpots.size()) - 1;
    for (int k = 1; k <= spots; ++k) hook(find(numbered(def_.hotPrefix, k)), "hitfun", &Room69::hitfun);
    auto row = std::find_if(def_.views.begin(), def_.views.end(), [](const View& v) { return v.frame == 1; });
    if (row != def_.views.end()) run(row->steps, *this);
}

void Room69::startGame() {
    if (auto* s = find("stop_mc")) s->setVisible(false);
    // The main view asks for a start on every visit; past this point the work is done once, so the
    // clock, strip and icon handlers are not set up again.
    if (gameStart) return;
    if (auto* s = shell()) s->startClock(def_.level);
    setOphide(false);
    fillnull();
    if (auto* p = find("panel_stop")) p->setVisible(false);
    dummy = 0;
    gameStart = true;
    strip.cacheHomes();
    for (int k = 1; k <= def_.items; ++k) hook(strip.iconClip(k), "selectfn", &Room69::selectfn);
    if (def_.firstStart) def_.firstStart(*this);
}

void Room69::hitfun(plat::Event& e) {
    int n = plat::numberAfter(e.currentTarget->name(), def_.hotPrefix).value_or(0);
    if (n >= 1 && n < static_cast<int>(def_.hotSpots.size())) showView(def_.hotSpots[static_cast<std::size_t>(n)]);
}

// With nothing left to pop, the room stays on the current view.
void Room69::backfun(plat::Event&) {
    if (auto* b = find("back_btn")) b->setAlpha(1);
    if (auto to = back.pop()) showView(*to);
}

// A label without a frame gives 0 and is ignored.
void Room69::showView(std::string_view label) {
    if (frameOf(std::string(label)) != 0) gotoAndStop(std::string(label));
}

void Room69::showFrame(int frame) {
    if (frame >= 1 && frame <= totalFrames()) gotoAndStop(frame);
}

void Room69::tweeningFunc() {
    if (auto* s = shell()) s->showPage("escapepage");
}

// --- pick-up

void Room69::addfun(plat::Event& e) {
    // The clip's name decides the item: "object8" sets `v8` and stores item 8. A name without a
    // number does nothing.
    auto* pick = e.currentTarget;
    int n = plat::numberAfter(pick->name(), "object").value_or(0);
    if (n == 0) return;
    pick->setVisible(false);
    if (n >= 1 && n <= def_.items)
        if (bool* f = flag(numbered("v", n))) *f = true;
    strip.addstore(n);
    strip.move_inv();
}

// Here the number is that of the piece, not of the item. In level 9, "object1" to "object3" set
// `v1` to `v3` but all count towards item 1, and the third makes `ggcout` 3 and sets `ggvar`. That
// flag stays set while placing the pieces counts down again.
void Room69::addfun1(plat::Event& e) {
    auto* pick = e.currentTarget;
    int p = plat::numberAfter(pick->name(), "object").value_or(0);
    if (p == 0 || def_.counted == 0) return;
    pick->setVisible(false);
    ++ggcout;
    if (bool* f = flag(numbered("v", p))) *f = true;
    if (ggcout == def_.fullCount) ggvar = true;
    writeCount();
    // The counted item has had its slot since its first piece.
    if (ggcout <= 1) strip.addstore(def_.counted);
    strip.move_inv();
}

void Room69::writeCount() {
    if (auto* t = dynamic_cast<plat::TextField*>(find(numbered("invent.obj", def_.counted) + ".butt_txt")))
        t->setText(std::to_string(ggcout));
}

// --- held item and zoom panels

void Room69::fillnull() { strip.clearGlows(); }

// An item with a panel opens it only when no panel is open; with one open, the item is just held,
// so it can be used inside the panel.
void Room69::selectfn(plat::Event& e) {
    fillnull();
    auto* icon = e.currentTarget;
    int n = plat::numberAfter(icon->name(), "obj").value_or(0);
    if (n == 0) return;
    strip.glow(n);
    dummy = n;
    if (auto* i = strip.iconAt(n)) i->id = n;
    const Panel* p = panelOf(n);
    if (p && !panelvar1) openPanel(*p);
}

const Panel* Room69::panelOf(int item) const {
    for (const auto& p : def_.panels)
        if (p.item == item) return &p;
    return nullptr;
}

void Room69::openPanel(const Panel& p) {
    setOphide(true);
    if (auto* s = find("panel_stop")) s->setVisible(true);
    // Opening a panel lets go of the item, so the icon that opened it is not also used on a
    // target.
    dummy = 0;
    panelvar1 = true;
    openPanel_ = p.number;
    if (auto* icon = strip.iconClip(p.item)) icon->setVisible(false);
    auto* panel = find(numbered("panel", p.number) + "_mc");
    if (!panel) return;
    platform().tweens.moveTo(panel->self(), kPanelOpenX, kPanelY, kSlideSeconds);
    if (auto* c = panel->child(numbered("close", p.number))) {
        c->setHandCursor(true);
        c->on(plat::EventType::Click, "closefun",
              handler([this, number = p.number](plat::Event&) { closePanel(number); }));
    }
}

void Room69::closePanel(int number) {
    auto row =
        std::find_if(def_.panels.begin(), def_.panels.end(), [number](const Panel& p) { return p.number == number; });
    if (row == def_.panels.end()) return;
    // A late click on a panel that is already closing must not close the one opened since.
    if (panelvar1 && openPanel_ != number) return;
    setOphide(false);
    if (auto* panel = find(numbered("panel", number) + "_mc"))
        platform().tweens.moveTo(panel->self(), kPanelClosedX, kPanelY, kSlideSeconds);
    dummy = 0;
    if (!animating())
        if (auto* s = find("panel_stop")) s->setVisible(false);
    panelvar1 = false;
    openPanel_ = 0;
    run(row->close, *this);
    // A finished puzzle takes its item away at the first close after it: in level 9, panel 1
    // removes item 5 once `v6` is set, and `fr52` stops a second removal. A panel with no `done`
    // flag always takes the first branch.
    bool done = !row->done.empty() && isSet(row->done);
    if (!done) {
        if (row->keepsIcon && !strip.holds(row->item)) {
            strip.addstore(row->item);
            strip.move_inv();
        }
        // A puzzle in the panel may have taken the item meanwhile: then its icon stays hidden.
        if (auto* icon = strip.iconClip(row->item); icon && strip.holds(row->item)) {
            icon->setVisible(true);
            icon->setGlow(std::nullopt);
        }
    } else if (bool* guard = flag(row->guard); guard && !*guard) {
        *guard = true;
        removeItems({row->item});
    }
    fillnull();
}

// --- animations: while one steps, a close leaves the blocker up

void Room69::stepping(plat::DisplayObject& prop, bool on) {
    // The prop's old entry goes first, so a prop passing through several steps is listed once at
    // most. Weak pointers keep the list from holding props alive.
    std::erase_if(stepping_, [&prop](const std::weak_ptr<plat::DisplayObject>& w) {
        auto o = w.lock();
        return !o || o.get() == &prop;
    });
    if (on) stepping_.push_back(prop.weak());
}

// A prop off the stage does not count, so an animation abandoned by a change of view cannot keep
// the blocker up.
bool Room69::animating() const {
    return std::any_of(stepping_.begin(), stepping_.end(), [](const std::weak_ptr<plat::DisplayObject>& w) {
        auto o = w.lock();
        return o && o->onStage();
    });
}

// --- use table and removals

void Room69::hitfunction(plat::Event& e) {
    auto* target = e.currentTarget;
    int bb = plat::numberAfter(target->name(), "hitobj").value_or(0);
    if (dummy == 0) return;
    // The first row that fits wins; later rows for the same item and target are not tried.
    for (const auto& row : def_.uses) {
        if (row.item != dummy || row.target != bb) continue;
        if (!row.needs.empty() && !isSet(row.needs)) continue;
        // Set before the acts run, because they may test it: in level 9 the third letter's acts
        // need `use1`, `use2` and `use3` all true.
        if (bool* u = flag(row.used)) *u = true;
        run(row.acts, *this, target);
        break;
    }
    // The held item is let go even when no row fitted, so each new try needs a new selection.
    stagefix();
}

void Room69::stagefix() {
    fillnull();
    dummy = 0;
}

// A removed item must not stay held, or it could still be used on a target.
void Room69::removeItems(const std::vector<int>& items) {
    if (std::find(items.begin(), items.end(), dummy) != items.end()) dummy = 0;
    strip.remove(items);
}

void Room69::freefun(int k) {
    for (const auto& r : def_.removals) {
        if (r.k != k) continue;
        bool* guard = flag(r.guard);
        // The guard makes each removal happen once; without a declared guard flag nothing is
        // removed.
        if (!guard || *guard) return;
        *guard = true;
        removeItems(r.items);
        return;
    }
}

// --- the acts of the tables

void Room69::run(const std::vector<Act>& acts, plat::DisplayObject& base, plat::DisplayObject* pressed) {
    // A step may take the base off the display (a change of view): it stays alive to the end.
    auto keep = base.self();
    // Each condition is checked as its act comes up, so order matters. Placing level 9's last
    // letter first lowers `ggcout` from 1 to 0, and only then do the acts that wait for zero pass.
    for (const auto& a : acts) runOne(a, base, pressed);
}

void Room69::runOne(const Act& a, plat::DisplayObject& base, plat::DisplayObject* pressed) {
    for (auto f : a.when)
        if (!isSet(f)) return;
    if (a.whenCountZero && ggcout != 0) return;
    // An empty path means the base itself; other paths are searched below it.
    auto clip = [&]() -> plat::DisplayObject* { return a.on.empty() ? &base : base.find(a.on); };
    using D = Act::Do;
    switch (a.what) {
        case D::Set:
            if (bool* f = flag(a.on)) *f = true;
            break;
        case D::Go:
        case D::Play:
            if (auto* t = dynamic_cast<plat::Timeline*>(clip())) {
                if (a.what == D::Go)
                    t->gotoAndStop(a.n);
                else
                    t->gotoAndPlay(a.n);
            }
            break;
        case D::Hide:
        case D::Show:
            if (auto* o = clip()) o->setVisible(a.what == D::Show);
            break;
        case D::HideSelf:
            // Only presses on links and targets supply a clip here; from a frame or view script
            // this does nothing.
            if (pressed) pressed->setVisible(false);
            break;
        case D::View: showView(a.on); break;
        case D::Frame: showFrame(a.n); break;
        case D::Link:
            if (auto* o = clip()) {
                o->setHandCursor(true);
                // The handler refers to the act in its table rather than copying it, so tables
                // must not change while rooms live. The base is held weakly, and a press after it
                // is gone does nothing.
                o->on(plat::EventType::Press, "linkfn", handler([this, home = base.weak(), &a](plat::Event& e) {
                          if (auto b = home.lock()) run(a.press, *b, e.currentTarget);
                      }));
            }
            break;
        case D::Pick: offer(clip(), a.n); break;
        case D::Piece:
            if (auto* o = clip()) {
                hook(o, "addfun1", &Room69::addfun1);
                if (isSet(numbered("v", a.n))) o->setVisible(false);
            }
            break;
        case D::Target: hook(clip(), "hitfunction", &Room69::hitfunction); break;
        case D::Remove: removeItems({a.n}); break;
        case D::CountDown:
            --ggcout;
            writeCount();
            break;
        case D::Advert: advert(); break;
        // `n` 1 shows the blocker and any other value lifts it.
        case D::Blocker:
            // An animation ending under an open panel leaves the panel's blocker up.
            if (auto* s = find("panel_stop"); s && (a.n == 1 || !panelvar1)) s->setVisible(a.n == 1);
            break;
        case D::HideBack:
            if (auto* b = find("back_btn")) b->setVisible(false);
            break;
        case D::Call:
            if (a.call) a.call(*this);
            break;
        case D::Complete:
            completeLevel(def_.level);
            // The escape page follows after the room's own delay, 400 ms in level 9.
            laterWhileShown(base, def_.endDelayMs, [this] { tweeningFunc(); });
            break;
    }
}

}  // namespace rooms6to10
