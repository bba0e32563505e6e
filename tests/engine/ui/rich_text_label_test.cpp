/*
 * Feeds BBCode to rich text labels and checks the result at three levels: the parsed text and
 * styled runs, the glyphs drawn in a frame, and the signal sent when a link is tapped. The parser
 * turns tags into a style on each run and leaves what it doesn't accept in the text. Links keep
 * offsets into the source text, from which their meta is cut. The motion test needs a tree that
 * has been stepped, because glyph positions are read from the last frame drawn.
 */
#include "engine/ui/rich_text_label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/access/accessibility.h"
#include "engine/events/input_event.h"
#include "engine/render/render_service.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// The top-left corners of the glyphs the tree drew in its last frame, in drawing order.
std::vector<Vector2> glyph_corners(SceneTree& tree) {
    std::vector<Vector2> corners;
    for (const auto& submission : RenderService::of(tree).get_last_frame().passes.at(0).canvas) {
        const CanvasDrawList& list = submission.list;
        for (const CanvasBatch& batch : list.get_batches()) {
            // Glyphs are drawn from a texture, so a batch without one holds none.
            if (!batch.texture) continue;
            // Each glyph is a quad of two triangles; its first index is its first corner.
            for (std::uint32_t i = batch.first_index; i < batch.first_index + batch.index_count; i += 6)
                corners.push_back(list.get_vertices()[list.get_indices()[i]].position);
        }
    }
    return corners;
}

}  // namespace

TEST(RichTextLabel, ParsedTextDropsKnownTagsAndKeepsUnknownOnes) {
    struct Case {
        const char* bbcode;
        const char* parsed;
    };
    // A tag with a value it can't read, such as a colour by name, stays in the text together with
    // its closing tag, and so does a closing tag with nothing to close. [lb] and [rb] give literal
    // brackets that are not parsed again, so [lb]b[rb] shows as [b] and opens nothing.
    const Case cases[] = {
        {"[b]Bold[/b] and [i]it[/i]", "Bold and it"},
        {"[color=#ff0000]red[/color][color=#00ff0080]half[/color]", "redhalf"},
        {"[center][font_size=30]Big[/font_size][/center]", "Big"},
        {"[pulse freq=2.0 color=#ffffff40 ease=-2.0]Hi[/pulse] [bgcolor=#000000]x[/bgcolor]", "Hi x"},
        {"[url=shop]Go[/url] [lb]b[rb]", "Go [b]"},
        {"[wave amp=50]w[/wave][shake level=9]s[/shake]", "ws"},
        {"[spin]x[/spin] [color=blue]y[/color] [/b]", "[spin]x[/spin] [color=blue]y[/color] [/b]"},
        {"[b]never closed", "never closed"},
    };
    for (const Case& k : cases) {
        RichTextLabel label;
        label.set_text(k.bbcode);
        EXPECT_EQ(label.get_parsed_text(), k.parsed) << k.bbcode;
    }
}

TEST(RichTextLabel, EffectTagsCarryTheirParametersOrDefaults) {
    RichTextLabel label("[wave amp=50 freq=2]a[/wave][wave]b[/wave][shake rate=10 level=8]c[/shake]");
    const auto& runs = label.get_runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].style.wave);
    EXPECT_EQ(runs[0].style.wave_amp, 50.0f);
    EXPECT_EQ(runs[0].style.wave_freq, 2.0f);
    // The default is read from a fresh Style, so this holds when the default amplitude is retuned.
    EXPECT_EQ(runs[1].style.wave_amp, RichTextLabel::Style{}.wave_amp);
    EXPECT_TRUE(runs[2].style.shake);
    EXPECT_EQ(runs[2].style.shake_rate, 10.0f);
    EXPECT_EQ(runs[2].style.shake_level, 8.0f);
}

// A wave moves the characters up and down, each its own way and from frame to frame; a shake moves
// them by at most a fifth of its level and holds each place for one step of its rate; a plain text, or
// one whose effects the player switched off, holds still.
TEST(RichTextLabel, WaveAndShakeMoveTheCharactersUnlessSwitchedOff) {
    enum class Motion { Still, Wave, Shake };
    struct Case {
        const char* text;
        const char* removed;
        Motion motion;
    };
    // The letters are all alike, so at rest their corners share one height and a difference
    // between them can only come from an effect.
    const Case cases[] = {
        {"aaaaaa", "", Motion::Still},
        {"[wave amp=40 freq=6]aaaaaa[/wave]", "", Motion::Wave},
        {"[shake rate=10 level=10]aaaaaa[/shake]", "", Motion::Shake},
        {"[wave]aaaaaa[/wave]", "wave", Motion::Still},
        {"[shake]aaaaaa[/shake]", "shake", Motion::Still},
    };
    for (const Case& c : cases) {
        // Each case gets its own tree, so a tag switched off in one case is not still off in the
        // next.
        SceneTree tree;
        Accessibility& access = Accessibility::of(tree);
        // The tag must be switched off before parse_bbcode runs below, since the label receives
        // the text that call returns.
        if (*c.removed) access.set_bbcode_removed_tag(c.removed, true);
        auto* label =
            tree.get_root()->add_new<RichTextLabel>("RichTextLabel", access.parse_bbcode(c.text, 16));
        label->set_rect(Rect2(0, 0, 400, 100));
        tree.step(kFrame);
        const std::vector<Vector2> first = glyph_corners(tree);
        tree.step(kFrame);
        const std::vector<Vector2> second = glyph_corners(tree);
        // The three reads fall at about 0.017, 0.033 and 0.133 seconds. At a shake rate of 10 a
        // place lasts 0.1 seconds, so the first two share a place and the third has a new one.
        tree.step(0.1);
        const std::vector<Vector2> later = glyph_corners(tree);
        ASSERT_EQ(first.size(), 6u) << c.text;
        ASSERT_EQ(later.size(), 6u) << c.text;
        bool heights_differ = false;
        bool moved_sideways = false;
        for (std::size_t i = 1; i < first.size(); ++i) heights_differ |= first[i].y != first[0].y;
        for (std::size_t i = 0; i < first.size(); ++i) moved_sideways |= first[i].x != later[i].x;
        switch (c.motion) {
            case Motion::Still:
                EXPECT_EQ(first, later) << c.text;
                EXPECT_FALSE(heights_differ) << c.text;
                break;
            case Motion::Wave:
                EXPECT_TRUE(heights_differ) << c.text;
                EXPECT_NE(first, second) << c.text;
                EXPECT_FALSE(moved_sideways) << c.text;
                // An amplitude of 40 moves a glyph up to 40 / 10 = 4 either way, so two reads can
                // be 8 apart; the 0.01 allows for rounding.
                for (std::size_t i = 0; i < first.size(); ++i)
                    EXPECT_LE(std::abs(first[i].y - later[i].y), 2 * 40 / 10.0f + 0.01f) << c.text;
                break;
            case Motion::Shake:
                EXPECT_EQ(first, second) << c.text;  // both frames fall in the first tenth of a second
                EXPECT_NE(first, later) << c.text;
                // A level of 10 allows 10 / 5 = 2 either way, so two reads differ by 4 at most.
                for (std::size_t i = 0; i < first.size(); ++i)
                    EXPECT_LE(std::abs(first[i].y - later[i].y), 2 * 10 / 5.0f + 0.01f) << c.text;
                break;
        }
    }
}

// Closing the colour inside the bold ends only the colour, so B is still bold and C is plain.
TEST(RichTextLabel, RunsCarryTheirStyle) {
    RichTextLabel label("[b][color=#ff000080]A[/color]B[/b]C");
    const auto& runs = label.get_runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].style.bold && runs[0].style.has_color);
    // The last two hex digits are the alpha: 0x80 is 128 of 255, not exactly a half.
    EXPECT_EQ(runs[0].style.color, Color(1, 0, 0, 128.0f / 255.0f));
    EXPECT_TRUE(runs[1].style.bold && !runs[1].style.has_color);
    EXPECT_FALSE(runs[2].style.bold);
}

TEST(RichTextLabel, FontSizesAreClampedAndNonFiniteOnesStayText) {
    struct Case {
        const char* size;
        int font_size;  // 0: the tag is not taken and stays in the text
    };
    // Finite positive sizes are clamped to 1 through 1024, even 2147483648, which is one more than
    // a 32-bit int can hold. 1e39 is too large for a float and is refused like inf, and a negative
    // size is refused too.
    const Case cases[] = {
        {"30", 30},  {"3e9", 1024}, {"2147483648", 1024}, {"0.25", 1},
        {"1e39", 0}, {"inf", 0},    {"nan", 0},           {"-4", 0},
    };
    for (const Case& c : cases) {
        const std::string tag = std::string("[font_size=") + c.size + "]";
        RichTextLabel label(tag + "x");
        ASSERT_FALSE(label.get_runs().empty()) << c.size;
        EXPECT_EQ(label.get_runs().back().style.font_size, c.font_size) << c.size;
        // A refused tag stays in front of the x exactly as it was written.
        EXPECT_EQ(label.get_parsed_text(), c.font_size ? "x" : tag + "x") << c.size;
    }
}

// A link with a value sends that value, and one without sends the text between its tags.
TEST(RichTextLabel, TapOnAUrlEmitsItsMeta) {
    SceneTree tree;
    auto* label =
        tree.get_root()->add_new<RichTextLabel>("RichTextLabel", "[url=first]one[/url] [url]two[/url]");
    label->set_rect(Rect2(0, 0, 400, 100));
    std::vector<std::string> metas;
    label->meta_clicked.connect([&](const std::string& meta) { metas.push_back(meta); });
    auto tap = [&](float x) {
        tree.push_input(InputEventScreenTouch(0, {x, 8}, true));
        tree.push_input(InputEventScreenTouch(0, {x, 8}, false));
    };
    tap(5);
    // Measured from the end of the content, this point falls in the last letter of the second link
    // whatever the font's widths.
    const float two = label->get_content_width() - 5;
    tap(two);
    tap(390);  // off the links
    EXPECT_EQ(metas, (std::vector<std::string>{"first", "two"}));
}

// The link arrives through append_text and has no closing tag, so its meta runs to the end of the
// text. The meta is source text: the [b] inside it still appears there.
TEST(RichTextLabel, AnUnclosedLinkTakesTheRestOfTheTextAsItsMeta) {
    SceneTree tree;
    auto* label = tree.get_root()->add_new<RichTextLabel>("RichTextLabel", "[url=a]x[/url] ");
    label->append_text("[url]go [b]on");
    label->set_rect(Rect2(0, 0, 400, 100));
    std::vector<std::string> metas;
    label->meta_clicked.connect([&](const std::string& meta) { metas.push_back(meta); });
    const float end = label->get_content_width() - 2;
    tree.push_input(InputEventScreenTouch(0, {end, 8}, true));
    tree.push_input(InputEventScreenTouch(0, {end, 8}, false));
    EXPECT_EQ(metas, (std::vector<std::string>{"go [b]on"}));
}

TEST(RichTextLabel, ALinkWithoutAValueEndsItsMetaAtTheNextClosingUrl) {
    struct Case {
        const char* bbcode;
        const char* meta;
    };
    // Only the full closing tag ends the meta. A bare /url] without its opening bracket, a near
    // miss such as [/ur] and a stray [ before the real closing tag are all kept as part of it.
    // With no closing tag the meta reaches the end of the text, even when that is a single slash.
    const Case cases[] = {
        {"[url]a/b[/url] c/d", "a/b"},
        {"[url]x/url]/[/url]", "x/url]/"},
        {"[url]a[/ur]b[/url]", "a[/ur]b"},
        {"[url]a[b[/url]c", "a[b"},
        {"[url][color=#ff000080]red[/color][/url]", "[color=#ff000080]red[/color]"},
        {"[url]never closed / here", "never closed / here"},
        {"[url]/", "/"},
    };
    for (const Case& k : cases) {
        const RichTextLabel label(k.bbcode);
        ASSERT_FALSE(label.get_runs().empty()) << k.bbcode;
        const RichTextLabel::Style& style = label.get_runs().front().style;
        ASSERT_TRUE(style.is_url) << k.bbcode;
        // meta_begin and meta_end index the text with its tags, as get_text returns it, and not
        // the parsed text.
        EXPECT_EQ(label.get_text().substr(style.meta_begin, style.meta_end - style.meta_begin), k.meta)
            << k.bbcode;
    }
}

// At most 256 tags can be open at once. Of the 300 here the last 44 are left as plain text, and
// the x after them is still bold from those that were taken.
TEST(RichTextLabel, TagsBeyondTheOpenLimitStayText) {
    std::string opened;
    for (int i = 0; i < 300; ++i) opened += "[b]";
    RichTextLabel label(opened + "x");
    std::string beyond;
    for (int i = 256; i < 300; ++i) beyond += "[b]";
    EXPECT_EQ(label.get_parsed_text(), beyond + "x");
    EXPECT_TRUE(label.get_runs().back().style.bold);
}

TEST(RichTextLabel, TextOfOneStyleJoinsOneRunAcrossTagsAndAppends) {
    struct Case {
        std::string bbcode;
        std::string appended;
        std::vector<std::pair<std::string, bool>> runs;  // text, bold
    };
    std::string full;
    for (int i = 0; i < 256; ++i) full += "[b]";
    // Neighbouring text of equal style forms one run even where tags, brackets or appends split
    // it. In the fifth case 256 tags are already open, so the next [b][i] stays text; its two
    // closing tags disappear, yet enough bold remains open to cover the appended c. In the last
    // case a tag left open by the first text styles the appended one.
    const Case cases[] = {
        {"a[lb]b[rb]c", "", {{"a[b]c", false}}},
        {"x[/i]y[spin]z", "", {{"x[/i]y[spin]z", false}}},
        {"[b]x[/b][b]y[/b]z", "", {{"xy", true}, {"z", false}}},
        {"[b]x[/b]y[b]z", "", {{"x", true}, {"y", false}, {"z", true}}},
        {full + "[b][i]a[/b]b[/b]", "c", {{"[b][i]abc", true}}},
        {"ab", "cd", {{"abcd", false}}},
        {"ab[b]", "c[lb]d", {{"ab", false}, {"c[d", true}}},
    };
    for (const Case& k : cases) {
        RichTextLabel label(k.bbcode);
        if (!k.appended.empty()) label.append_text(k.appended);
        std::vector<std::pair<std::string, bool>> runs;
        for (const RichTextLabel::Run& run : label.get_runs()) runs.emplace_back(run.text, run.style.bold);
        EXPECT_EQ(runs, k.runs) << k.bbcode << " + " << k.appended;
    }
}

TEST(RichTextLabel, FitContentSizesTheHeightFromTheWrappedText) {
    SceneTree tree;
    auto* label = tree.get_root()->add_new<RichTextLabel>("RichTextLabel", "word word word word word word");
    label->set_fit_content(true);
    // The width is far more than the words need, which gives the height of a single line to
    // compare with.
    label->set_size({10000, 0});
    const float one_line = label->get_combined_minimum_size().y;
    EXPECT_EQ(label->get_line_count(), 1);
    // The content width is read while the text is still on one line, so half of it forces a wrap.
    label->set_size({label->get_content_width() / 2.0f, 0});
    EXPECT_GE(label->get_line_count(), 2);
    EXPECT_GT(label->get_combined_minimum_size().y, one_line);
    // A height of 0 was asked for, but the minimum from the wrapped text wins.
    EXPECT_EQ(label->get_size().y, label->get_combined_minimum_size().y);
}
