#include "platform/backend/sdl/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

namespace plat::sdl {

namespace {

constexpr uint32_t kBackdrop = 0x1a1a1a;
constexpr double kOutlinePx = 2;
constexpr int kGlowLayers = 4;

SDL_Color colour(uint32_t rgb, double alpha) {
    auto a = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
    return SDL_Color{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), a};
}

// A caption must stay readable on its own box: dark on light fills, light on dark ones;
// on a see-through box it takes the outline's colour.
uint32_t captionColour(const Look& look, std::optional<uint32_t> fill) {
    if (!fill) return look.outline.value_or(0xFFFFFF);
    double lum = 0.299 * ((*fill >> 16) & 0xFF) + 0.587 * ((*fill >> 8) & 0xFF) + 0.114 * (*fill & 0xFF);
    return lum > 140 ? 0x000000 : 0xFFFFFF;
}

double axisX(const Transform& t) { return std::hypot(t.a, t.b); }
double axisY(const Transform& t) { return std::hypot(t.c, t.d); }

SDL_FPoint toF(Point p) { return SDL_FPoint{static_cast<float>(p.x), static_cast<float>(p.y)}; }

}  // namespace

bool Renderer::layOut(const Stage& stage) {
    SDL_GetRendererOutputSize(r_, &outW_, &outH_);
    baseX_ = outW_ / Stage::kWidth;
    baseY_ = outH_ / Stage::kHeight;
    ++generation_;
    std::swap(vertices_, lastVertices_);
    std::swap(steps_, lastSteps_);
    vertices_.clear();
    steps_.clear();
    runStart_ = 0;
    drawObject(stage, Transform{baseX_, 0, 0, baseY_, 0, 0}, 1);
    endRun();
    bool same = steps_ == lastSteps_ && vertices_.size() == lastVertices_.size() &&
                std::memcmp(vertices_.data(), lastVertices_.data(), vertices_.size() * sizeof(SDL_Vertex)) == 0;
    // Texts not on this picture are dropped, so changing counters do not pile up textures.
    // The last picture's steps may still name them, so it is forgotten with them.
    std::erase_if(texts_, [this](const auto& kv) { return kv.second.used != generation_; });
    lastSteps_.clear();
    lastVertices_.clear();
    return !same;
}

void Renderer::submit() {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_Color bg = colour(kBackdrop, 1);
    SDL_SetRenderDrawColor(r_, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(r_);
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    for (const Step& st : steps_) {
        const SDL_Vertex* v = vertices_.data() + st.first;
        if (!st.text) {
            SDL_RenderGeometry(r_, nullptr, v, static_cast<int>(st.count), nullptr, 0);
            continue;
        }
        auto it = texts_.find(*st.text);
        if (it != texts_.end()) SDL_RenderGeometry(r_, it->second.tex.get(), v, 4, kQuad, 6);
    }
}

void Renderer::drawObject(const DisplayObject& o, const Transform& parent, double parentAlpha) {
    if (!o.visible()) return;
    double alpha = parentAlpha * std::clamp(o.alpha(), 0.0, 1.0);
    if (alpha <= 0) return;
    Transform t = parent * o.localTransform();
    if (o.glow()) drawGlow(o, t, alpha);
    const Look& look = o.look();
    if (look.hasBox()) {
        Rect box = Rect::of(look.x, look.y, look.w, look.h);
        int frame = o.currentFrame();
        auto fill = look.fillAt(frame);
        if (fill) quad(t, box, colour(*fill, alpha));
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
    double width = std::clamp(1.2 * std::max(g.blurX, g.blurY), 6.0, 14.0);
    for (int i = 0; i < kGlowLayers; ++i) {
        // Brightest next to the object, fading outwards.
        double layerAlpha = alpha * std::clamp(g.alpha, 0.0, 1.0) * (1.0 - 0.23 * i);
        ring(t, b, width * i / kGlowLayers, width * (i + 1) / kGlowLayers, colour(g.color, layerAlpha));
    }
}

void Renderer::quad(const Transform& t, const Rect& r, SDL_Color c) {
    if (r.w <= 0 || r.h <= 0 || c.a == 0) return;
    SDL_FPoint p[4] = {toF(t.apply({r.x, r.y})), toF(t.apply({r.x + r.w, r.y})), toF(t.apply({r.x + r.w, r.y + r.h})),
                       toF(t.apply({r.x, r.y + r.h}))};
    if (offScreen(p, 4)) return;
    for (int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(SDL_Vertex{p[i], c, SDL_FPoint{0, 0}});
}

bool Renderer::offScreen(const SDL_FPoint* p, int n) const {
    auto all = [&](auto pred) { return std::all_of(p, p + n, pred); };
    return all([](SDL_FPoint q) { return q.x <= 0; }) || all([this](SDL_FPoint q) { return q.x >= outW_; }) ||
           all([](SDL_FPoint q) { return q.y <= 0; }) || all([this](SDL_FPoint q) { return q.y >= outH_; });
}

void Renderer::ring(const Transform& t, const Rect& r, double from, double to, SDL_Color c) {
    // Design pixels into the object's own units, per axis, so a scaled object keeps its line width.
    double ux = baseX_ / std::max(axisX(t), 1e-9), uy = baseY_ / std::max(axisY(t), 1e-9);
    auto grown = [&](double d) {
        double gx = std::max(d * ux, -r.w / 2), gy = std::max(d * uy, -r.h / 2);
        return Rect::of(r.x - gx, r.y - gy, r.w + 2 * gx, r.h + 2 * gy);
    };
    Rect in = grown(from), out = grown(to);
    quad(t, Rect::of(out.x, out.y, out.w, in.y - out.y), c);
    quad(t, Rect::of(out.x, in.y + in.h, out.w, out.y + out.h - (in.y + in.h)), c);
    quad(t, Rect::of(out.x, in.y, in.x - out.x, in.h), c);
    quad(t, Rect::of(in.x + in.w, in.y, out.x + out.w - (in.x + in.w), in.h), c);
}

// Closes the run of plain triangles laid out since the last text.
void Renderer::endRun() {
    if (vertices_.size() > runStart_) steps_.push_back(Step{runStart_, vertices_.size() - runStart_, nullptr});
    runStart_ = vertices_.size();
}

void Renderer::drawText(const Transform& t, const std::string& whole, const TextFormat& f, const TextBox& where,
                        double alpha) {
    if (whole.empty() || where.box.w <= 0) return;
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
    int px = static_cast<int>(std::lround(f.size * unit));
    if (px < 3) return;
    int wrap = std::max(1, static_cast<int>(std::lround((where.box.w - 4) * unit)));
    const std::string* key = nullptr;
    const TextImage* img = textImage(text, px, f, wrap, &key);
    if (!img) return;
    double w = img->w / unit, h = img->h / unit;
    const Rect& b = where.box;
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
    endRun();  // texts go between the boxes laid out before and after them
    steps_.push_back(Step{vertices_.size(), 4, key});
    vertices_.insert(vertices_.end(), v, v + 4);
    runStart_ = vertices_.size();
}

const Renderer::TextImage* Renderer::textImage(const std::string& text, int pixelSize, const TextFormat& f, int wrapPx,
                                               const std::string** keyOut) {
    std::string key = std::to_string(pixelSize) + '/' + std::to_string(f.color) + '/' + (f.bold ? 'b' : 'r') + '/' +
                      std::to_string(static_cast<int>(f.align)) + '/' + std::to_string(wrapPx) + '/' + text;
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        TTF_Font* font = fonts_.get(pixelSize, f.bold);
        if (!font) return nullptr;
        int align = f.align == TextFormat::Align::Centre  ? TTF_WRAPPED_ALIGN_CENTER
                    : f.align == TextFormat::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                          : TTF_WRAPPED_ALIGN_LEFT;
        TTF_SetFontWrappedAlign(font, align);
        SDL_Color c = colour(f.color, 1);
        SurfacePtr s(TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), c, static_cast<Uint32>(wrapPx)));
        if (!s) return nullptr;
        TextImage img;
        img.tex.reset(SDL_CreateTextureFromSurface(r_, s.get()));
        if (!img.tex) return nullptr;
        SDL_SetTextureBlendMode(img.tex.get(), SDL_BLENDMODE_BLEND);
        img.w = s->w;
        img.h = s->h;
        it = texts_.emplace(std::move(key), std::move(img)).first;
    }
    it->second.used = generation_;
    *keyOut = &it->first;
    return &it->second;
}

}  // namespace plat::sdl
