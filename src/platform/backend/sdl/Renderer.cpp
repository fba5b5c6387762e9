#include "platform/backend/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace plat::sdl {

namespace {

constexpr uint32_t kBackdrop = 0x1a1a1a;
constexpr double kOutlinePx = 2;
constexpr int kGlowLayers = 4;
// Past this many changed quads the changes are one rectangle; they are merged down to
// this many rectangles at most.
constexpr std::size_t kManyChanges = 96;
constexpr std::size_t kMostRects = 8;

SDL_Color colour(uint32_t rgb, double alpha) {
    auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), a};
}

// A caption must stay readable on its own box: dark on light fills, light on dark ones;
// on a see-through box it takes the outline's colour.
uint32_t captionColour(const Look& look, std::optional<uint32_t> fill) {
    if (!fill) return look.outline.value_or(0xFFFFFF);
    // Brightness from 0 to 255 with green counting most: pure green gives about 150 and takes
    // black text, pure red about 76 and takes white.
    double lum = 0.299 * ((*fill >> 16) & 0xFF) + 0.587 * ((*fill >> 8) & 0xFF) + 0.114 * (*fill & 0xFF);
    return lum > 140 ? 0x000000 : 0xFFFFFF;
}

// The length a unit step along x has after the transform, so a turn does not hide the scale: a = 0
// with b = 2 still gives 2.
double axisX(const Transform& t) { return std::hypot(t.a, t.b); }
double axisY(const Transform& t) { return std::hypot(t.c, t.d); }

SDL_FPoint toF(Point p) { return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}; }

// The comparisons are strict, so boxes that only share an edge, such as x 0 to 10 and 10 to 20, do
// not meet.
bool meets(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return SDL_Rect{x, y, std::max(a.x + a.w, b.x + b.w) - x, std::max(a.y + a.h, b.y + b.h) - y};
}

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// Overlapping rectangles become one; then the pair whose union adds least is merged until
// few are left.
void merge(std::vector<SDL_Rect>& rects) {
    // The pairwise searches below grow steeply with the count, so a long list goes straight to its
    // bounding box.
    if (rects.size() > kManyChanges) {
        SDL_Rect all = rects.front();
        for (const auto& r : rects) all = unite(all, r);
        rects.assign(1, all);
        return;
    }
    for (bool again = true; again;) {
        again = false;
        // A union may reach a rectangle already passed over, so the search starts again after each
        // join and ends when no two meet.
        for (std::size_t i = 0; i < rects.size() && !again; ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (meets(rects[i], rects[j])) {
                    rects[i] = unite(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                    break;
                }
    }
    // A union made here may overlap a third rectangle. That only costs repeated drawing, since
    // each rectangle starts again from a filled backdrop.
    while (rects.size() > kMostRects) {
        std::size_t bi = 0, bj = 1;
        long best = -1;
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                // The extra pixels a join would draw: two 10 by 10 boxes at x 0 and 20 join to 30
                // by 10, which adds 300 - 200 = 100.
                long added = area(unite(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
                if (best < 0 || added < best) best = added, bi = i, bj = j;
            }
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
}

}  // namespace

bool Renderer::Quad::operator==(const Quad& o) const {
    return textId == o.textId && std::memcmp(v, o.v, sizeof v) == 0;
}

bool Renderer::layOut(const Stage& stage, uint64_t nowMs) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    if (w != outW_ || h != outH_) sizeChanged_ = true;
    outW_ = w;
    outH_ = h;
    baseX_ = outW_ / Stage::kWidth;
    baseY_ = outH_ / Stage::kHeight;
    now_ = nowMs;
    ++generation_;
    quads_.clear();
    specs_.clear();
    drawObject(stage, Transform{baseX_, 0, 0, baseY_, 0, 0}, 1);
    findChanges();
    // Texts neither on this picture nor on the one drawn go after a while, so changing
    // counters do not pile up images, and a text seen again soon is not made again.
    for (auto it = texts_.begin(); it != texts_.end();) {
        const TextImage& t = it->second;
        bool shown = t.generation == generation_ || t.generation == drawnGeneration_;
        auto at = it++;
        if (!shown && now_ > t.usedAt && now_ - t.usedAt > kTextKeepMs) forget(at);
    }
    return sizeChanged_ || !changes_.empty();
}

void Renderer::findChanges() {
    changes_.clear();
    const std::vector<Quad>& was = drawnQuads_;
    const std::vector<Quad>& is = quads_;
    // Equal quads at both ends are trimmed, so an insertion costs only itself: A B C against A X B
    // C leaves head 1 and tail 2, and just X is redrawn.
    std::size_t n = std::min(was.size(), is.size());
    std::size_t head = 0;
    while (head < n && was[head] == is[head]) ++head;
    if (head == was.size() && head == is.size()) return;
    // Bounded by n - head, so that no quad is counted from both ends: A against A A gives head 1
    // and tail 0.
    std::size_t tail = 0;
    while (tail < n - head && was[was.size() - 1 - tail] == is[is.size() - 1 - tail]) ++tail;
    auto add = [this](const Quad& q) {
        // A box clipped away at the edge of the output has no pixels to redraw.
        if (q.box.w > 0 && q.box.h > 0) changes_.push_back(q.box);
    };
    // Same length: quad by quad. Otherwise everything between the common ends.
    if (was.size() == is.size()) {
        // Both boxes count: the old place must be uncovered and the new one painted.
        for (std::size_t i = head; i < is.size() - tail; ++i)
            if (!(was[i] == is[i])) add(was[i]), add(is[i]);
    } else {
        for (std::size_t i = head; i < was.size() - tail; ++i) add(was[i]);
        for (std::size_t i = head; i < is.size() - tail; ++i) add(is[i]);
    }
    merge(changes_);
}

void Renderer::drawAll() {
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_Color bg = colour(kBackdrop, 1);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r_);
    submit(nullptr);
    SDL_RenderPresent(r_);
    drawn_.assign(1, SDL_Rect{0, 0, outW_, outH_});
    sizeChanged_ = false;
    // What was just drawn becomes the list to compare with. The older list lands in quads_, where
    // the next layout clears it and reuses its storage.
    std::swap(drawnQuads_, quads_);
    drawnGeneration_ = generation_;
}

void Renderer::drawChanges() {
    // Rectangles found against a picture of another size say nothing about the rest of the output.
    if (sizeChanged_) return drawAll();
    SDL_Color bg = colour(kBackdrop, 1);
    for (const SDL_Rect& clip : changes_) {
        SDL_RenderSetClipRect(r_, &clip);
        // The backdrop must replace the old pixels, whatever blend mode the last submit left
        // behind.
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(r_, &clip);
        submit(&clip);
    }
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderPresent(r_);
    drawn_ = changes_;
    std::swap(drawnQuads_, quads_);
    drawnGeneration_ = generation_;
}

void Renderer::submit(const SDL_Rect* clip) {
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    // Plain boxes go in runs between the texts, as one call each.
    auto flush = [this] {
        if (batch_.empty()) return;
        SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(r_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr, 0);
        batch_.clear();
    };
    for (const Quad& q : quads_) {
        if (clip && !meets(q.box, *clip)) continue;
        if (q.solid) {
            // The pixels the software renderer gives such a pair of triangles (it cuts the corner
            // and the size to whole pixels), filled without blending, which gives the same colour.
            flush();
            const SDL_Color& c = q.v[0].color;
            SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
            const SDL_FPoint& from = q.v[0].position;
            const SDL_FPoint& to = q.v[2].position;
            SDL_Rect area{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
                          static_cast<int>(to.y - from.y)};
            SDL_RenderFillRect(r_, &area);
            continue;
        }
        if (q.text < 0) {
            for (int i : kQuad) batch_.push_back(q.v[i]);
            continue;
        }
        flush();
        // Its image may have gone to make room for later ones: it is made again, the same.
        if (const TextImage* img = textImage(specs_[static_cast<std::size_t>(q.text)]))
            SDL_RenderGeometry(r_, img->tex.get(), q.v, 4, kQuad, 6);
    }
    flush();
}

void Renderer::addQuad(const SDL_Vertex (&v)[4], const TextImage* image, int text) {
    Quad q;
    std::copy(std::begin(v), std::end(v), q.v);
    q.text = text;
    q.textId = image ? image->id : 0;
    float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
    for (const auto& p : v) {
        x0 = std::min(x0, p.position.x), x1 = std::max(x1, p.position.x);
        y0 = std::min(y0, p.position.y), y1 = std::max(y1, p.position.y);
    }
    // A pixel of slack on every side for the rounding of the rasteriser.
    int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    int right = std::min(outW_, static_cast<int>(std::ceil(x1)) + 1);
    int bottom = std::min(outH_, static_cast<int>(std::ceil(y1)) + 1);
    q.box = SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    // An opaque upright box, corners in order from the top left.
    q.solid = !image && v[0].color.a == 255 && v[0].position.y == v[1].position.y &&
              v[1].position.x == v[2].position.x && v[2].position.y == v[3].position.y &&
              v[3].position.x == v[0].position.x && v[0].position.x < v[2].position.x &&
              v[0].position.y < v[2].position.y;
    quads_.push_back(q);
}

// Adds the object's own quads and then those of its children, and the order in quads_ is the
// stacking order. A hidden or fully clear object takes its whole subtree with it.
void Renderer::drawObject(const DisplayObject& o, const Transform& parent, double parentAlpha) {
    if (!o.visible()) return;
    // Opacity multiplies down the tree: 0.5 inside 0.5 shows at 0.25. The clamp keeps a child from
    // being stronger than its parent.
    double alpha = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (alpha <= 0) return;
    Transform t = parent * o.localTransform();
    // Added first, so the glow lies under the object and its children.
    if (o.glow()) drawGlow(o, t, alpha);
    const Look& look = o.look();
    if (look.hasBox()) {
        Rect box = Rect::of(look.x, look.y, look.w, look.h);
        int frame = o.currentFrame();
        auto fill = look.fillAt(frame);
        if (fill) quad(t, box, colour(*fill, alpha));
        // From -2 to 0 the line lies inside the edge, so an outline does not make the box larger.
        if (look.outline) ring(t, box, -kOutlinePx, 0, colour(*look.outline, alpha));
        TextFormat f;
        f.size = look.captionSize;
        f.color = captionColour(look, fill);
        f.align = TextFormat::Align::Centre;
        drawText(t, look.captionAt(frame), f, TextBox{box, true}, alpha);
    }
    if (auto* tf = dynamic_cast<const TextField*>(&o))
        drawText(t, tf->text(), tf->format(), TextBox{tf->ownBounds(), false}, alpha);
    for (const auto& c : o.children()) drawObject(*c, t, alpha);
}

void Renderer::drawGlow(const DisplayObject& o, const Transform& t, double alpha) {
    Rect b = o.localBounds();
    if (b.empty) return;
    const Glow& g = *o.glow();
    // In design pixels: a blur of 10 gives 12, while one of 20 is held at 14.
    double width = std::clamp(1.2 * std::max(g.blurX, g.blurY), 6.0, 14.0);
    for (int i = 0; i < kGlowLayers; ++i) {
        // Brightest next to the object, fading outwards.
        double layerAlpha = alpha * std::clamp(g.alpha, 0.0, 1.0) * (1.0 - 0.23 * i);
        // The bands join edge to edge. At a width of 12 they run 0 to 3, 3 to 6, 6 to 9 and 9 to
        // 12, with 1, 0.77, 0.54 and 0.31 of the strength.
        ring(t, b, width * i / kGlowLayers, width * (i + 1) / kGlowLayers, colour(g.color, layerAlpha));
    }
}

void Renderer::quad(const Transform& t, const Rect& r, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
    SDL_FPoint p[4] = {toF(t.apply({r.x, r.y})), toF(t.apply({r.x + r.w, r.y})), toF(t.apply({r.x + r.w, r.y + r.h})),
                       toF(t.apply({r.x, r.y + r.h}))};
    if (offScreen(p, 4)) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = SDL_Vertex{p[i], c, SDL_FPoint{0, 0}};
    addQuad(v, nullptr, -1);
}

// True only when the points all lie beyond the same edge. A turned quad that passes a corner of
// the screen may be kept though nothing of it shows, but one that would show is not dropped.
bool Renderer::offScreen(const SDL_FPoint* p, int n) const {
    auto all = [&](auto pred) { return std::all_of(p, p + n, pred); };
    return all([](SDL_FPoint q) { return q.x <= 0; }) || all([this](SDL_FPoint q) { return q.x >= outW_; }) ||
           all([](SDL_FPoint q) { return q.y <= 0; }) || all([this](SDL_FPoint q) { return q.y >= outH_; });
}

void Renderer::ring(const Transform& t, const Rect& r, double from, double to, SDL_Color c) {
    // Design pixels into the object's own units, per axis, so a scaled object keeps its line width.
    double ux = baseX_ / std::max(axisX(t), 1e-9), uy = baseY_ / std::max(axisY(t), 1e-9);
    auto grown = [&](double d) {
        // Shrinking stops at the middle: a box 2 units wide taken in by 5 uses -1 and ends with
        // width 0, not a negative one.
        double gx = std::max(d * ux, -r.w / 2), gy = std::max(d * uy, -r.h / 2);
        return Rect::of(r.x - gx, r.y - gy, r.w + 2 * gx, r.h + 2 * gy);
    };
    Rect in = grown(from), out = grown(to);
    // The top and bottom bands take the full width and the sides only the height between them, so
    // the corners of a see-through ring are not blended twice.
    quad(t, Rect::of(out.x, out.y, out.w, in.y - out.y), c);
    quad(t, Rect::of(out.x, in.y + in.h, out.w, out.y + out.h - (in.y + in.h)), c);
    quad(t, Rect::of(out.x, in.y, in.x - out.x, in.h), c);
    quad(t, Rect::of(in.x + in.w, in.y, out.x + out.w - (in.x + in.w), in.h), c);
}

void Renderer::drawText(const Transform& t, const std::string& whole, const TextFormat& f, const TextBox& where,
                        double alpha) {
    if (whole.empty() || where.box.w <= 0) return;
    const Rect& b = where.box;
    // No image for a text far off the screen: its box with room all round for the lines a
    // text may spill over it.
    double spill = std::max(b.h, 4.0 * f.size);
    Rect reach = Rect::of(b.x - b.w, b.y - spill, 3 * b.w, b.h + 2 * spill);
    SDL_FPoint around[4] = {toF(t.apply({reach.x, reach.y})), toF(t.apply({reach.x + reach.w, reach.y})),
                            toF(t.apply({reach.x + reach.w, reach.y + reach.h})),
                            toF(t.apply({reach.x, reach.y + reach.h}))};
    if (offScreen(around, 4)) return;
    // Laying out text costs more than its length: draw no more than a screenful could hold,
    // cut where a character starts.
    constexpr std::size_t kMostDrawn = 4096;
    std::string cutText;
    if (whole.size() > kMostDrawn) {
        std::size_t cut = kMostDrawn;
        while (cut > 0 && (static_cast<unsigned char>(whole[cut]) & 0xC0) == 0x80) --cut;
        cutText = whole.substr(0, cut);
    }
    const std::string& text = cutText.empty() ? whole : cutText;
    // Glyphs are made at the size they show on the output, so scaled text stays sharp.
    double unit = axisY(t);
    // Past these the fonts have no larger size, and no screen is as wide.
    int px = static_cast<int>(std::lround(std::min(f.size * unit, 1000.0)));
    if (px < 3) return;
    int wrap = static_cast<int>(std::lround(std::clamp((b.w - 4) * unit, 1.0, 1e6)));
    TextSpec spec;
    for (auto n : {px, static_cast<int>(f.color), f.bold ? 1 : 0, static_cast<int>(f.align), wrap})
        spec.key.append(std::to_string(n)).push_back('/');
    spec.textAt = spec.key.size();
    spec.key.append(text);
    spec.pixelSize = px;
    spec.wrapPx = wrap;
    spec.format = f;
    const TextImage* img = textImage(spec);
    if (!img) return;
    double w = img->w / unit, h = img->h / unit;
    double x = b.x + 2;
    if (f.align == TextFormat::Align::Centre) x = b.x + (b.w - w) / 2;
    if (f.align == TextFormat::Align::Right) x = b.x + b.w - w - 2;
    double y = where.centreVertically ? b.y + (b.h - h) / 2 : b.y + 2;
    SDL_Color c = colour(0xFFFFFF, alpha);
    SDL_Vertex v[4] = {{toF(t.apply({x, y})), c, {0, 0}},
                       {toF(t.apply({x + w, y})), c, {1, 0}},
                       {toF(t.apply({x + w, y + h})), c, {1, 1}},
                       {toF(t.apply({x, y + h})), c, {0, 1}}};
    SDL_FPoint corners[4] = {v[0].position, v[1].position, v[2].position, v[3].position};
    if (offScreen(corners, 4)) return;
    specs_.push_back(std::move(spec));
    addQuad(v, img, static_cast<int>(specs_.size() - 1));
}

const Renderer::TextImage* Renderer::textImage(const TextSpec& spec) {
    auto it = texts_.find(spec.key);
    if (it == texts_.end()) {
        TextImage img;
        img.tex = makeTextImage(spec, &img.w, &img.h, &img.bytes);
        if (!img.tex) return nullptr;
        img.id = nextTextId_++;
        it = texts_.emplace(spec.key, std::move(img)).first;
        it->second.lru = lru_.insert(lru_.end(), &it->first);
        textBytes_ += it->second.bytes;
        mostTextBytes_ = std::max(mostTextBytes_, textBytes_);
    } else {
        lru_.splice(lru_.end(), lru_, it->second.lru);
    }
    it->second.generation = generation_;
    it->second.usedAt = now_;
    return &it->second;
}

namespace {

// From above, the bytes TTF takes for `text` wrapped at `wrap` pixels: once it has two lines the
// image is as wide as the wrap (or its widest glyph), two lines together are wider than the
// wrap, and no line is without a character but those the line breaks make.
double mostBytes(TTF_Font* font, const std::string& text, int wrap) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return std::numeric_limits<double>::infinity();
    double breaks = static_cast<double>(std::count(text.begin(), text.end(), '\n'));
    bool wraps = breaks > 0 || w > wrap;
    double width = wraps ? std::max(wrap, 2 * TTF_FontHeight(font)) : w;
    double lines = breaks + 1 + (wraps ? std::min(2.0 * w / wrap, static_cast<double>(text.size())) : 0);
    return width * lines * std::max(h, TTF_FontLineSkip(font)) * 4;
}

}  // namespace

TexturePtr Renderer::makeTextImage(const TextSpec& spec, int* w, int* h, std::size_t* bytes) {
    TTF_Font* font = fonts_.get(spec.pixelSize, spec.format.bold);
    if (!font) return nullptr;
    // A text whose image would be too large is cut, where a character starts, until it is not.
    std::string text = spec.key.substr(spec.textAt);
    for (double most = mostBytes(font, text, spec.wrapPx); most > kMostTextImageBytes;
         most = mostBytes(font, text, spec.wrapPx)) {
        auto cut = static_cast<std::size_t>(static_cast<double>(text.size()) * 0.9 * kMostTextImageBytes / most);
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        if (cut == 0) return nullptr;
        text.resize(cut);
    }
    const TextFormat& f = spec.format;
    int align = f.align == TextFormat::Align::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                : f.align == TextFormat::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                      : TTF_WRAPPED_ALIGN_LEFT;
    TTF_SetFontWrappedAlign(font, align);
    SDL_Color c = colour(f.color, 1);
    SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, static_cast<Uint32>(spec.wrapPx)));
    if (!s) return nullptr;
    *bytes = static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
    if (*bytes > kMostTextImageBytes) return nullptr;
    // Room is made before the copy the renderer keeps.
    while (!lru_.empty() && textBytes_ + *bytes > mostHeld_) forget(texts_.find(*lru_.front()));
    TexturePtr tex(SDL_CreateTextureFromSurface(r_, s.get()));
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex.get(), SDL_BLENDMODE_BLEND);
    *w = s->w;
    *h = s->h;
    return tex;
}

void Renderer::forget(TextMap::iterator it) {
    textBytes_ -= it->second.bytes;
    lru_.erase(it->second.lru);
    texts_.erase(it);
}

}  // namespace plat::sdl
