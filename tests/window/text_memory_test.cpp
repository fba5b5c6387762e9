// What the text images of one drawing may hold, whatever texts a level file puts on the screen.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/backend/sdl/FontSet.h"
#include "platform/backend/sdl/Renderer.h"
#include "shell/levelfiles_fixture.h"
#include "window/Picture.h"

using namespace plat;

namespace {

using testsupport::Picture;

// Long captions, each its own: a 4096-character one fills most of a full-screen box.
constexpr const char* kLongCaption = R"(
local function caption(n)
  local words = {}
  for i = 1, 700 do words[i] = string.format("w%d", (i * 7919 + n) % 1000) end
  return (n .. " " .. table.concat(words, " ")):sub(1, 4096)
end
)";

}  // namespace

class TextMemory : public levelfilestest::LevelTest {};

TEST_F(TextMemory, OneDrawingOfAnyLevelStaysWithinTheTextBudget) {
    sdl::FontSet fonts;
    std::string why;
    ASSERT_TRUE(fonts.open(&why)) << why;
    struct Case {
        const char* what;
        std::string source;
        bool overBudget;  // its images together would hold more than the budget
    };
    const Case cases[] = {
        {"full-screen boxes with long captions, one over the other",
         std::string(kLongCaption) +
             "for n = 1, 30 do level:box{name = 'b' .. n, w = 1280, h = 720, fill = '#335577', caption = "
             "caption(n)} end",
         true},
        {"see-through boxes, every caption showing",
         std::string(kLongCaption) +
             "for n = 1, 24 do level:box{name = 'b' .. n, x = n, w = 1280, h = 720, caption = caption(n)} end",
         true},
        {"a caption of line breaks", "level:box{name = 'b', w = 1280, h = 720, caption = string.rep('W\\n', 2048)}",
         false},
        {"a text at a huge size in a wide field",
         "level:text{name = 't', w = 1e9, h = 720, size = 1e9, text = string.rep('W', 4096)}", false},
        {"a text in a field narrower than a glyph",
         "level:text{name = 't', w = 40, h = 720, size = 300, text = string.rep('W ', 2048)}", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(load(c.source), std::nullopt);
        Picture pic, unbounded;
        sdl::Renderer painter(pic.renderer.get(), fonts);
        painter.draw(*platform.stage);
        EXPECT_GT(painter.textImagesMade(), 0u) << "the text is not drawn";
        EXPECT_LE(painter.mostTextBytes(), sdl::Renderer::kTextBytes);
        EXPECT_LE(painter.textBytes(), sdl::Renderer::kTextBytes);
        // Images let go to make room for later ones are made again: the picture is the one
        // drawn with room for all of them.
        sdl::Renderer roomy(unbounded.renderer.get(), fonts, SIZE_MAX);
        roomy.draw(*platform.stage);
        EXPECT_EQ(roomy.mostTextBytes() > sdl::Renderer::kTextBytes, c.overBudget);
        EXPECT_TRUE(pic.sameAs(unbounded)) << "the picture differs from the one drawn with room for every image";
        EXPECT_GT(pic.pixelsOtherThan(0x1a1a1a), 0);  // the backdrop's colour
        platform.stage->removeChild(rt->display().get());
        rt.reset();
    }
}
