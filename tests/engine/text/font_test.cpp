/*
 * Checks UTF-8 decoding, font loading, measuring, glyph bitmaps and fallback faces, mostly against
 * the DejaVu fonts. Text is decoded into characters, and a width is the sum of their advances and
 * the kerning between neighbours. The font keeps tables per size to measure faster, so many tests
 * compare its results with a sum made character by character, often measuring twice to cover both
 * the first and the later path. Default faces are shared objects, which means that a changed path
 * or an added fallback can reach other tests.
 */
#include "engine/text/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"

using namespace eng;

namespace {

// An absolute path on the machine: the tests that use it fail where this font is not installed.
const std::string kMono = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr char32_t kAlef = 0x05D0;       // in DejaVu Sans, not in DejaVu Sans Mono
constexpr char32_t kTibetanOm = 0x0F00;  // in neither

}  // namespace

TEST(Font, Utf8DecodesCharactersAndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::u32string expected;
    };
    // Two bytes C3 A9 decode to (0x03 << 6) | 0x29 = 0xE9. Malformed input gives U+FFFD instead of
    // being skipped, so the damage stays visible and the lengths still agree.
    const Case cases[] = {
        {"Az", U"Az"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x98\xBA", U"\u263A"},
        {"\xF0\x9F\x98\x80!", U"\U0001F600!"},
        {"\xC3", U"\uFFFD"},                      // cut short
        {"\xE2\x98x", U"\uFFFD\uFFFDx"},          // cut by a plain byte: one replacement per bad byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
        {"\xFF", U"\uFFFD"},
    };
    for (const Case& c : cases) {
        std::u32string decoded;
        // The loop has no step of its own: utf8_next moves pos forward. It must move by at least
        // one byte even on bad input, or the loop would not end.
        for (std::size_t pos = 0; pos < c.text.size();) decoded += utf8_next(c.text, pos);
        EXPECT_EQ(decoded, c.expected) << c.text;
        std::string encoded;
        for (char32_t ch : c.expected) utf8_append(encoded, ch);
        // A replacement character encodes to its own three bytes, not to the bad bytes it stands
        // for, so the round trip holds for well-formed text alone.
        if (c.expected.find(U'\uFFFD') == std::u32string::npos) {
            EXPECT_EQ(encoded, c.text);
        }
        // The length counts characters as the decoder sees them, replacements included: E2 98
        // followed by x counts as 3.
        EXPECT_EQ(utf8_length(c.text), decoded.size());
    }
}

TEST(Font, DefaultFacesAreDejaVuAndSharedByPath) {
    auto regular = Font::get_default();
    auto bold = Font::get_default(Font::Style::Bold);
    ASSERT_TRUE(regular->is_valid());
    ASSERT_TRUE(bold->is_valid());
    EXPECT_EQ(regular->get_family_name(), "DejaVu Sans");
    // Comparing pointers shows that loading the same path gives back the same object, not a second
    // copy of the face.
    EXPECT_EQ(regular.get(), Font::load(Font::get_default_path(Font::Style::Regular)).get());
    EXPECT_NE(regular.get(), bold.get());
    // Bold strokes are wider.
    EXPECT_GT(bold->get_string_width("Hello world", 20), regular->get_string_width("Hello world", 20));
}

TEST(Font, TheDefaultFaceDrawsEmojiThroughTheSymbolFacesAddedOnce) {
    auto font = Font::get_default();
    for (char32_t emoji : {U'\U0001F7E2', U'\U0001F534', U'\U0001F6A7'}) {
        EXPECT_TRUE(font->has_char(emoji)) << std::hex << std::uint32_t(emoji);
        EXPECT_TRUE(font->get_glyph(emoji, 20).found);
        EXPECT_GT(font->get_glyph(emoji, 20).size.x, 0);
    }
    // The default face is shared, so adding the symbol faces on each request would make this list
    // grow. A second request must leave it at two.
    const std::size_t fallbacks = font->get_fallbacks().size();
    EXPECT_EQ(fallbacks, 2u);
    EXPECT_EQ(Font::get_default()->get_fallbacks().size(), fallbacks);
}

TEST(Font, DefaultPathCanBeOverridden) {
    const std::string old = Font::get_default_path(Font::Style::Regular);
    Font::set_default_path(Font::Style::Regular, kMono);
    auto mono = Font::get_default();
    // The default path is static state. Without putting it back, later tests would measure with
    // the monospaced face. The font already obtained keeps its own face.
    Font::set_default_path(Font::Style::Regular, old);
    EXPECT_EQ(mono->get_family_name(), "DejaVu Sans Mono");
    EXPECT_FLOAT_EQ(mono->get_string_width("iiii", 16), mono->get_string_width("MMMM", 16));
}

TEST(Font, VerticalMetricsScaleWithSize) {
    auto font = Font::get_default();
    for (int size : {8, 16, 33, 64}) {
        EXPECT_GT(font->get_ascent(size), font->get_descent(size));
        EXPECT_GT(font->get_descent(size), 0.0f);
        EXPECT_FLOAT_EQ(font->get_height(size), font->get_ascent(size) + font->get_descent(size));
        // At size 64 the ratio 2384 / 2048 gives 74.5 against the expected 74.24, well inside the
        // tolerance of one pixel.
        EXPECT_NEAR(font->get_height(size), size * 1.16f, 1.0f) << size;  // DejaVu: (1901 + 483) / 2048
    }
    // Doubling the size doubles the width almost exactly, which would fail if advances were
    // rounded to whole pixels.
    EXPECT_NEAR(font->get_string_width("Hello", 32), 2.0f * font->get_string_width("Hello", 16), 0.01f);
}

TEST(Font, StringWidthSumsAdvancesAndKerning) {
    auto font = Font::get_default();
    const int size = 24;
    const float a = font->get_char_advance(U'A', size);
    const float v = font->get_char_advance(U'V', size);
    // Kerning is negative here because V tucks under the slope of A. It must be added to the
    // advances, not subtracted.
    EXPECT_LT(font->get_kerning(U'A', U'V', size), -0.5f);
    EXPECT_FLOAT_EQ(font->get_string_width("AV", size), a + v + font->get_kerning(U'A', U'V', size));
    EXPECT_FLOAT_EQ(font->get_string_width("", size), 0.0f);
    // A tab has a fixed width of four spaces and does not align to tab stops.
    EXPECT_FLOAT_EQ(font->get_char_advance(U'\t', size), 4.0f * font->get_char_advance(U' ', size));
    EXPECT_EQ(font->get_string_size("AV", size),
              Vector2(font->get_string_width("AV", size), font->get_height(size)));

    // The width is that of the widest line, and the height is three line heights with no extra gap
    // between them.
    const Vector2 multi = font->get_multiline_string_size("short\nmuch longer line\nmid", size);
    EXPECT_FLOAT_EQ(multi.x, font->get_string_width("much longer line", size));
    EXPECT_FLOAT_EQ(multi.y, 3.0f * font->get_height(size));
}

TEST(Font, WidthsFromTheFlatTablesMatchTheCharacterByCharacterSum) {
    auto font = Font::get_default();
    // A size no other measure used, so that the first measure of each text fills the tables.
    const int size = 29;
    // The texts mix kerning pairs, a tab, a line break, a two-byte character and an empty string,
    // so that both the ASCII and the general route are measured.
    const std::string texts[] = {"AVAT", "Wo\tTy", "AV\nVA", "Tov\xC3\xA9 AV", "A\xC3\xA9", ""};
    for (const std::string& text : texts) {
        float sum = 0.0f;
        char32_t previous = 0;
        for (std::size_t pos = 0; pos < text.size();) {
            const char32_t c = utf8_next(text, pos);
            if (previous) sum += font->get_kerning(previous, c, size);
            sum += font->get_char_advance(c, size);
            // No kerning applies across a line break, so the previous character is cleared. The
            // break's own advance is still counted, since the string width does not split the text
            // into lines.
            previous = c == U'\n' ? 0 : c;
        }
        const float first = font->get_string_width(text, size);
        EXPECT_FLOAT_EQ(first, sum) << text;
        // Exact equality is meant: a text must not change width between its first measure and a
        // later one, or a layout could shift.
        EXPECT_EQ(font->get_string_width(text, size), first) << text;
    }
    EXPECT_LT(font->get_string_width("AV", size),
              font->get_char_advance(U'A', size) + font->get_char_advance(U'V', size));
}

TEST(Font, AsciiWidthsOfShortAndVeryLongTextsAreTheInOrderSumOfKerningAndAdvances) {
    auto font = Font::get_default();
    // Long enough that its sums are rounded, so that adding in another order would change them.
    std::string long_text;
    // Eleven characters repeated 4000 times make 44,000 additions. Float addition is not
    // associative, so summing by blocks would show up in the exact comparison below.
    for (int i = 0; i < 4000; ++i) long_text += "AVAT Wo, y.";
    const std::string texts[] = {"Settings 42", "AVAWAY~", long_text};
    for (const int size : {16, 29}) {
        for (const std::string& text : texts) {
            float sum = 0.0f;
            char previous = 0;
            for (const char c : text) {
                if (previous) sum += font->get_kerning(char32_t(previous), char32_t(c), size);
                sum += font->get_char_advance(char32_t(c), size);
                previous = c;
            }
            // The result is dropped on purpose: this first measure may fill the tables, and the
            // checks below then compare the later ones.
            font->get_string_width(text, size);
            EXPECT_EQ(font->get_string_width(text, size), sum) << size << " " << text.size();
            EXPECT_EQ(font->get_lines_width(text, size).widest, sum) << size << " " << text.size();
        }
    }
}

TEST(Font, EveryPairOfPrintableAsciiOnOneLineOrTwoIsTheInOrderSumOfKerningAndAdvances) {
    auto font = Font::get_default();
    // A size no other test measures, so that the first pair is measured before the size has its tables.
    const int size = 17;
    // The order is part of the expected result: advance of a, then kerning, then advance of b.
    // Regrouping the terms could change the last bit and break the exact comparisons.
    const auto in_order = [&](char32_t a, char32_t b) {
        float sum = font->get_char_advance(a, size);
        sum += font->get_kerning(a, b, size);
        sum += font->get_char_advance(b, size);
        return sum;
    };
    // Space to tilde is 95 characters, so 95 * 95 = 9025 pairs are tried. The assertions stop at
    // the first bad pair instead of printing thousands of failures.
    for (char32_t a = U' '; a <= U'~'; ++a) {
        for (char32_t b = U' '; b <= U'~'; ++b) {
            const std::string pair = {char(a), char(b)};
            // The second line holds the pair reversed, whose kerning may differ, so the widest
            // line can be either one.
            const std::string lines = pair + "\n" + std::string{char(b), char(a)};
            const float width = in_order(a, b);
            ASSERT_EQ(font->get_lines_width(pair, size).widest, width) << pair;
            ASSERT_EQ(font->get_string_width(pair, size), width) << pair;
            const LinesWidth two = font->get_lines_width(lines, size);
            ASSERT_EQ(two.widest, std::max(width, in_order(b, a))) << pair;
            ASSERT_EQ(two.lines, 2u) << pair;
        }
    }
}

TEST(Font, LinesWidthIsTheWidestLineAsTheStringWidthMeasuresIt) {
    auto font = Font::get_default();
    const int size = 23;
    // An empty text counts as one line of width 0. A lone carriage return does not break a line,
    // so the last case has three lines and not four.
    const std::vector<std::string> cases[] = {{"Play 7"},
                                              {""},
                                              {"AV", "WAVE", "To"},
                                              {"Wo\tTy", "x"},
                                              {"Tov\xC3\xA9", "AV"},
                                              {"carriage\rreturn", "", "end"}};
    for (const std::vector<std::string>& lines : cases) {
        std::string text;
        float widest = 0.0f;
        for (const std::string& line : lines) {
            // The first line is recognised by its address, not its text, so an empty or repeated
            // line still gets its separator.
            text += (&line == &lines.front() ? "" : "\n") + line;
            widest = std::max(widest, font->get_string_width(line, size));
        }
        // Twice: the first measure at a size may fill the tables that the second reads.
        for (int pass = 0; pass < 2; ++pass) {
            const LinesWidth measured = font->get_lines_width(text, size);
            EXPECT_EQ(measured.widest, widest) << text;
            EXPECT_EQ(measured.lines, lines.size()) << text;
        }
    }
}

TEST(Font, AsciiOfAFaceWithoutItComesFromAFallbackAddedAfterMeasuring) {
    const std::string upper = "/usr/share/fonts/opentype/unifont/unifont_upper.otf";
    // This font is optional, so the test is skipped without it. It matters because the face has no
    // ASCII of its own.
    if (!std::filesystem::exists(upper)) GTEST_SKIP() << upper << " is not installed";
    auto font = std::make_shared<Font>(upper);
    ASSERT_TRUE(font->is_valid());
    ASSERT_FALSE(font->has_char(U'A'));
    // This measure comes before the fallback on purpose: widths of the missing-glyph boxes may now
    // be stored for size 20, and adding a fallback has to discard them.
    const float boxes = font->get_string_width("AV", 20);
    font->add_fallback(Font::get_default());
    const auto dejavu = Font::get_default();
    const float from_fallback = dejavu->get_char_advance(U'A', 20) + dejavu->get_char_advance(U'V', 20);
    EXPECT_NE(boxes, from_fallback);
    EXPECT_EQ(font->get_string_width("AV", 20), from_fallback);
    EXPECT_EQ(font->get_lines_width("AV\nA", 20).widest, from_fallback);
}

TEST(Font, ShapedGlyphsEndAtTheStringWidth) {
    auto font = Font::get_default();
    const std::string text = "Tov\xC3\xA9 AV";
    const auto placed = font->shape_string(text, 18);
    // One entry per character, not per byte: the text has 8 bytes but 7 characters, which is why
    // index 3 below is the accented letter.
    ASSERT_EQ(placed.size(), utf8_length(text));
    EXPECT_FLOAT_EQ(placed.front().x, 0.0f);
    for (std::size_t i = 1; i < placed.size(); ++i) EXPECT_GT(placed[i].x, placed[i - 1].x);
    // The last position plus the last advance gives the string width, so the positions already
    // include kerning. Drawing and measuring would drift apart otherwise.
    EXPECT_FLOAT_EQ(placed.back().x + placed.back().glyph->advance, font->get_string_width(text, 18));
    EXPECT_EQ(placed[3].glyph->codepoint, U'\u00E9');
}

TEST(Font, GlyphBitmapsHoldCoverageAboveTheBaseline) {
    auto font = Font::get_default();
    // The reference is read again after other glyphs have been fetched, so the cache must not move
    // its entries when it grows.
    const Glyph& a = font->get_glyph(U'A', 32);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(a.font_size, 32);
    ASSERT_GT(a.size.x, 10);
    ASSERT_GT(a.size.y, 15);
    // Y grows downwards from the baseline, so a top above it is negative, and offset.y + size.y is
    // the bottom edge.
    EXPECT_LT(a.offset.y, -15);           // the top sits well above the baseline
    EXPECT_LE(a.offset.y + a.size.y, 1);  // a capital does not go below it
    // Coverage holds one value per pixel, from 0 to 255 for a fully covered one.
    ASSERT_EQ(a.coverage.size(), std::size_t(a.size.x * a.size.y));
    EXPECT_EQ(*std::max_element(a.coverage.begin(), a.coverage.end()), 255);
    EXPECT_EQ(&a, &font->get_glyph(U'A', 32));      // cached
    EXPECT_NE(a.id, font->get_glyph(U'A', 33).id);  // each size its own glyph

    const Glyph& g = font->get_glyph(U'g', 32);
    EXPECT_GT(g.offset.y + g.size.y, 3);  // the descender goes below the baseline

    const Glyph& space = font->get_glyph(U' ', 32);
    // A space has no bitmap but does advance, so a renderer must accept an empty glyph.
    EXPECT_EQ(space.size, Vector2i());
    EXPECT_GT(space.advance, 5.0f);
}

TEST(Font, MissingCharactersComeFromFallbacksInOrder) {
    auto mono = std::make_shared<Font>(kMono);
    ASSERT_TRUE(mono->is_valid());
    EXPECT_FALSE(mono->has_char(kAlef));
    // A glyph is returned even when the character is missing, so callers tell the two cases apart
    // by the found flag.
    EXPECT_FALSE(mono->get_glyph(kAlef, 20).found);

    mono->add_fallback(std::make_shared<Font>("/usr/share/fonts/truetype/dejavu/DejaVuMathTeXGyre.ttf"));
    mono->add_fallback(Font::get_default());
    EXPECT_TRUE(mono->has_char(kAlef));
    const Glyph& alef = mono->get_glyph(kAlef, 20);
    EXPECT_TRUE(alef.found);
    EXPECT_GT(alef.size.x, 0);
    // The advance is that of the default face, although it is the second fallback: the search goes
    // on when an earlier face lacks the character.
    EXPECT_FLOAT_EQ(mono->get_char_advance(kAlef, 20), Font::get_default()->get_char_advance(kAlef, 20));

    // Nobody has it: the missing-glyph box still takes room so text does not collapse.
    EXPECT_FALSE(mono->has_char(kTibetanOm));
    EXPECT_FALSE(mono->get_glyph(kTibetanOm, 20).found);
    EXPECT_GT(mono->get_char_advance(kTibetanOm, 20), 0.0f);
}

TEST(Font, AMissingFileGivesAnInvalidFontThatMeasuresNothing) {
    Log::set_console_enabled(false);
    int errors = 0;
    // The comparison adds 1 for an error line and 0 for others, so other log levels do not disturb
    // the count.
    const int id = Log::add_listener([&](const LogLine& line) { errors += line.level == LogLevel::Error; });
    // A failed load logs one error and leaves an object that can still be asked for sizes and
    // glyphs, which come back as zero or empty.
    Font font("/nonexistent/font.ttf");
    Log::remove_listener(id);
    Log::set_console_enabled(true);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(font.is_valid());
    EXPECT_FLOAT_EQ(font.get_string_width("Hello", 16), 0.0f);
    EXPECT_FLOAT_EQ(font.get_height(16), 0.0f);
    EXPECT_EQ(font.get_glyph(U'H', 16).size, Vector2i());
}
