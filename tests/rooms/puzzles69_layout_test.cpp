// The puzzles' symbols: a player sees what every piece shows and reaches it with a tap.
#include <gtest/gtest.h>

#include <algorithm>

#include "puzzles69_fixture.h"
#include "rooms6to10/shared/puzzles/DialLock.h"
#include "rooms6to10/shared/puzzles/PressPuzzle.h"
#include "rooms6to10/shared/puzzles/SlidingTiles.h"
#include "rooms6to10/shared/puzzles/TileSwap.h"

namespace {

using puzzles69::PuzzleRoom;

struct Pieces {
    std::string name;
    std::string prefix;
    int count;
    int frames;  // 0: any
};

std::vector<Pieces> allPuzzles() {
    std::vector<Pieces> all;
    for (const auto& s : rooms6to10::DialLock::sets())
        all.push_back({s.name, "s", static_cast<int>(s.all.size()) - 1, s.faces});
    for (const auto& s : rooms6to10::SlidingTiles::sets()) {
        // As many pictures as a layout of the board ever shows.
        const auto& b = s.board;
        int pictures = b.start.empty() ? b.tiles
                                       : std::max(*std::max_element(b.start.begin(), b.start.end()),
                                                  *std::max_element(b.solved.begin(), b.solved.end()));
        all.push_back({b.name, "s", b.tiles, pictures});
    }
    for (const auto& s : rooms6to10::TileSwap::sets()) all.push_back({s.name, "s", s.tiles, 0});
    for (const auto& s : rooms6to10::PressPuzzle::sets()) all.push_back({s.name, s.prefix, s.pieces, 0});
    all.push_back({"buttonpzl", "s", 16, 2});  // the cells, which show and do not take presses
    return all;
}

// The object a tap at the centre of `o` lands on is `o` or lies inside it.
bool reaches(plat::Stage& stage, plat::DisplayObject& o) {
    plat::Rect b = o.boundsIn(nullptr);
    for (auto* hit = stage.hitTest({b.x + b.w / 2, b.y + b.h / 2}); hit; hit = hit->parent())
        if (hit == &o) return true;
    return false;
}

// Cases print by their names, so the tests keep their names from build to build.
void PrintTo(const Pieces& p, std::ostream* os) { *os << p.name << "_" << p.prefix; }

class EachPuzzle : public ::testing::TestWithParam<Pieces> {};

TEST_P(EachPuzzle, EveryPieceShowsACaptionedBoxAndTakesATapOnEveryFrame) {
    const auto& p = GetParam();
    PuzzleRoom r;
    auto& puzzle = r.place<plat::Timeline>(p.name);
    EXPECT_EQ(puzzle.symbol() ? puzzle.symbol()->name : "", p.name);
    for (int k = 1; k <= p.count; ++k) {
        auto* piece = puzzle.childAs<plat::Timeline>(p.prefix + std::to_string(k));
        ASSERT_TRUE(piece) << p.prefix << k;
        if (p.frames) {
            EXPECT_EQ(piece->totalFrames(), p.frames) << p.prefix << k;
        }
        for (int f = 1; f <= piece->totalFrames(); ++f) {
            piece->gotoAndStop(f);
            EXPECT_TRUE(piece->look().hasBox()) << p.prefix << k << " frame " << f;
            // A cell of the symbol rows shows its symbol, which lies inside it; a wheel's
            // turns are a text of their own, not its caption.
            plat::DisplayObject* shown = piece;
            for (const auto& c : piece->children())
                if (c->look().hasBox()) shown = c.get();
            EXPECT_FALSE(shown->look().captionAt(shown->currentFrame()).empty()) << p.prefix << k << " frame " << f;
            EXPECT_TRUE(reaches(*r.platform().stage, *piece)) << p.prefix << k << " frame " << f;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Levels6to9, EachPuzzle, ::testing::ValuesIn(allPuzzles()),
                         [](const auto& c) { return c.param.name + "_" + c.param.prefix; });

// The symbols of a row keep their faces while the row's cell changes its mark.
TEST(SymbolRowsLayout, SymbolOutlivesItsCellsMark) {
    PuzzleRoom r;
    auto& rows = r.place<plat::Timeline>("buttonpzl");
    auto* cell = rows.childAs<plat::Timeline>("s5");
    auto* symbol = cell->childAs<plat::Timeline>("h5");
    ASSERT_TRUE(symbol);
    symbol->gotoAndStop(3);
    cell->gotoAndStop(2);
    ASSERT_EQ(cell->childAs<plat::Timeline>("h5"), symbol);
    EXPECT_EQ(symbol->currentFrame(), 3);
}

}  // namespace
