#include "support/Readable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/display/TextField.h"
#include "platform/display/Timeline.h"

namespace testsupport {

namespace {

struct Shown {
    plat::DisplayObject* object;
    plat::Transform toStage;
    double alpha;
};

// In drawing order, as the renderer walks the tree.
void walk(plat::DisplayObject& o, const plat::Transform& parent, double parentAlpha, std::vector<Shown>& out) {
    if (!o.visible()) return;
    double alpha = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
    plat::Transform t = parent * o.localTransform();
    out.push_back({&o, t, alpha});
    for (const auto& c : o.children()) walk(*c, t, alpha, out);
}

plat::Rect onStage(const plat::Transform& t, const plat::Rect& r) {
    plat::Rect out;
    for (plat::Point p : {plat::Point{r.x, r.y}, plat::Point{r.x + r.w, r.y}, plat::Point{r.x, r.y + r.h},
                          plat::Point{r.x + r.w, r.y + r.h}})
        out.include(t.apply(p));
    return out;
}

// More than a sliver in common.
bool overlap(const plat::Rect& a, const plat::Rect& b) {
    double w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    double h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

bool inside(const plat::Rect& a, const plat::Rect& outer) {
    return a.x >= outer.x && a.y >= outer.y && a.x + a.w <= outer.x + outer.w && a.y + a.h <= outer.y + outer.h;
}

bool pressable(const plat::DisplayObject& o) {
    return o.hasListeners(plat::EventType::Press) || o.hasListeners(plat::EventType::Click);
}

bool within(const plat::DisplayObject* o, const plat::DisplayObject* ancestor) {
    for (; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

std::string pathFrom(const plat::DisplayObject& root, const plat::DisplayObject& o) {
    std::string path;
    for (const plat::DisplayObject* p = &o; p && p != &root; p = p->parent())
        path = (p->name().empty() ? "?" : p->name()) + (path.empty() ? "" : "." + path);
    return path.empty() ? root.name() : path;
}

}  // namespace

std::pair<int, int> Readable::measure(const std::string& text, int px, bool bold, int wrapPx) {
    auto key = std::make_tuple(text, px, bold, wrapPx);
    auto it = sizes_.find(key);
    if (it != sizes_.end()) return it->second;
    std::pair<int, int> size{0, 0};
    if (TTF_Font* font = fonts_.get(px, bold)) {
        // The height is the picture's; a wrapped picture is as wide as its wrap, so the width is
        // that of its widest line, broken at spaces as the font's wrapping breaks it.
        plat::sdl::SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                               static_cast<Uint32>(wrapPx)));
        if (s) size.second = s->h;
        auto width = [font](const std::string& t) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, t.c_str(), &w, &h);
            return w;
        };
        std::string line;
        for (std::size_t at = 0; at <= text.size();) {
            std::size_t end = std::min(text.find_first_of(" \n", at), text.size());
            std::string word = text.substr(at, end - at);
            std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && width(longer) > wrapPx) {
                size.first = std::max(size.first, width(line));
                line = word;
            } else {
                line = longer;
            }
            if (end < text.size() && text[end] == '\n') {
                size.first = std::max(size.first, width(line));
                line.clear();
            }
            at = end + 1;
        }
        size.first = std::max(size.first, width(line));
    }
    return sizes_.emplace(key, size).first->second;
}

std::set<std::string> Readable::faults(plat::Stage& stage, plat::DisplayObject& root) {
    std::vector<Shown> shown;
    walk(stage, plat::Transform{}, 1, shown);
    // Every text as the renderer draws it: its box, and where in the box it goes.
    struct Text {
        std::string text;
        plat::Rect box, drawn;  // drawn: on the stage
        double w = 0, h = 0, y = 0;
        bool centred = true;
    };
    std::vector<Text> texts(shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        Text& t = texts[i];
        if (s.alpha <= 0) continue;
        plat::TextFormat f;
        if (auto* tf = dynamic_cast<const plat::TextField*>(s.object)) {
            t.text = tf->text();
            t.box = tf->ownBounds();
            f = tf->format();
            t.centred = false;
        } else if (s.object->look().hasBox()) {
            const plat::Look& look = s.object->look();
            t.text = look.captionAt(s.object->currentFrame());
            t.box = plat::Rect::of(look.x, look.y, look.w, look.h);
            f.size = look.captionSize;
            f.align = plat::TextFormat::Align::Centre;
        }
        double unit = std::hypot(s.toStage.c, s.toStage.d);
        int px = static_cast<int>(std::lround(f.size * unit));
        if (t.text.empty() || t.box.empty || t.box.w <= 0 || px < 3) {  // nothing drawn
            t.text.clear();
            continue;
        }
        auto [iw, ih] = measure(t.text, px, f.bold, std::max(1, static_cast<int>(std::lround((t.box.w - 4) * unit))));
        t.w = iw / unit, t.h = ih / unit;
        double x = f.align == plat::TextFormat::Align::Centre  ? t.box.x + (t.box.w - t.w) / 2
                   : f.align == plat::TextFormat::Align::Right ? t.box.x + t.box.w - t.w - 2
                                                               : t.box.x + 2;
        t.y = t.centred ? t.box.y + (t.box.h - t.h) / 2 : t.box.y + 2;
        t.drawn = onStage(s.toStage, plat::Rect::of(x, t.y, t.w, t.h));
    }
    std::set<std::string> out;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Shown& s = shown[i];
        const Text& t = texts[i];
        if (t.text.empty() || !within(s.object, &root)) continue;
        plat::Point c = t.drawn.centre();
        if (c.x < 0 || c.y < 0 || c.x > plat::Stage::kWidth || c.y > plat::Stage::kHeight) continue;
        // Covered whole by a box drawn later: hidden, or dimmed as a control that is not there
        // to be used (a backdrop behind a panel, a blocker over an arrow).
        bool covered = false;
        for (std::size_t j = i + 1; j < shown.size() && !covered; ++j) {
            const Shown& above = shown[j];
            const plat::Look& look = above.object->look();
            covered = look.hasBox() && above.alpha > 0 && look.fillAt(above.object->currentFrame()) &&
                      inside(t.drawn, onStage(above.toStage, above.object->ownBounds()));
        }
        if (covered) continue;
        std::string what = pathFrom(root, *s.object) + " '" + t.text + "'";
        // Clear of the box's outline, which is drawn inside the box.
        bool outlined = s.object->look().outline && t.centred;
        if (t.w > t.box.w - (outlined ? 6 : 0) + 0.5 ||
            (t.centred ? t.h > t.box.h - (outlined ? 4 : 0) + 0.5 : t.y + t.h > t.box.y + t.box.h + 0.5))
            out.insert(what + " past its box");
        // The outline of a clip it lies in runs against it.
        for (std::size_t j = 0; j < i; ++j) {
            const Shown& p = shown[j];
            const plat::Look& look = p.object->look();
            if (!within(s.object, p.object) || !look.hasBox() || !look.outline) continue;
            plat::Rect b = onStage(p.toStage, p.object->ownBounds());
            if (overlap(t.drawn, b) && !inside(t.drawn, plat::Rect::of(b.x + 3, b.y + 2, b.w - 6, b.h - 4)))
                out.insert(what + " on the outline of " + pathFrom(root, *p.object));
        }
        // A clip drawn later over the text: a box that covers part of it or draws its outline
        // through it, a text of its own over it, or a clip taking presses that covers part of it
        // (one that frames it whole, see-through, is the place the text names). The text's own
        // clip and the clips it lies in are what it names.
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Shown& p = shown[j];
            if (within(s.object, p.object) || p.alpha <= 0 || !p.object->look().hasBox()) continue;
            const plat::Look& look = p.object->look();
            plat::Rect b = onStage(p.toStage, p.object->ownBounds());
            if (!overlap(t.drawn, b)) continue;
            plat::Rect in = plat::Rect::of(b.x + 2, b.y + 2, b.w - 4, b.h - 4);
            bool takesPresses = false;
            for (const plat::DisplayObject* o = p.object; o && !takesPresses; o = o->parent())
                takesPresses = pressable(*o);
            bool over = look.fillAt(p.object->currentFrame()) || (look.outline && !inside(t.drawn, in)) ||
                        (!texts[j].text.empty() && overlap(t.drawn, texts[j].drawn)) ||
                        (takesPresses && p.object->mouseEnabled() && !inside(t.drawn, b));
            if (over) out.insert(what + " under " + pathFrom(root, *p.object));
        }
    }
    return out;
}

void Readable::collect(plat::Stage& stage, plat::DisplayObject& root, const std::string& where,
                       std::map<std::string, std::string>& found) {
    for (const auto& f : faults(stage, root)) found.emplace(f, where);
}

void eachLook(plat::DisplayObject& root, const std::function<void()>& check) {
    std::vector<std::weak_ptr<plat::DisplayObject>> clips;
    std::function<void(plat::DisplayObject&)> gather = [&](plat::DisplayObject& o) {
        if (!o.visible()) return;
        // Inner clips first: a clip's change of frame may make its children anew.
        for (const auto& c : o.children()) {
            gather(*c);
            if (auto* t = dynamic_cast<plat::Timeline*>(c.get()); t && t->totalFrames() > 1) clips.push_back(c);
        }
    };
    gather(root);
    for (const auto& weak : clips) {
        auto clip = std::dynamic_pointer_cast<plat::Timeline>(weak.lock());
        if (!clip || !clip->onStage()) continue;
        int own = clip->currentFrame();
        for (int f = 1; f <= clip->totalFrames(); ++f) {
            clip->gotoAndStop(f);
            check();
        }
        clip->gotoAndStop(own);
    }
}

void expectOnlyKnown(const std::map<std::string, std::string>& found, const std::vector<std::string>& known) {
    for (const auto& [fault, where] : found)
        EXPECT_NE(std::find(known.begin(), known.end(), fault), known.end()) << where << ": " << fault;
    for (const auto& k : known) EXPECT_TRUE(found.count(k)) << "no longer found, take it off the list: " << k;
}

}  // namespace testsupport
