/*
 * Checks how a Label breaks, trims and translates its text, and that the size it reports stays
 * right after its text or look has changed. Expected sizes are computed from the default font
 * instead of being written as fixed numbers. The tests of a changed look follow one path: measure
 * once so that the label has a size to keep, apply the change, then measure again and compare with
 * the new look. Translations sit in a server shared by the whole process, which its test clears on
 * both sides.
 */
#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/font.h"
#include "engine/text/translation.h"
#include "engine/text/translation_server.h"
#include "engine/ui/style_box_flat.h"
#include "engine/ui/theme.h"

using namespace eng;

namespace {
// Fixed at size 16, so a label compared with it must be at size 16 as well, by override or by
// default.
float width_of(std::string_view text) {
    return Font::get_default()->get_string_width(text, 16);
}
}  // namespace

TEST(Label, AutowrapBreaksIntoTheLinesThatFitTheWidth) {
    SceneTree tree;
    auto* label = tree.get_root()->add_new<Label>("Label", "one two three four five six");
    label->add_theme_font_size_override("font_size", 16);
    label->set_autowrap_mode(AutowrapMode::Word);
    // One pixel of slack keeps rounding from pushing the third word down, and is too little for a
    // fourth. The height of 10 does not limit the number of lines.
    label->set_size({width_of("one two three") + 1, 10});
    const std::vector<std::string> expected = {"one two three", "four five six"};
    EXPECT_EQ(label->get_lines(), expected);
    label->set_text("aaa aaa aaa aaa aaa aaa");
    label->set_size({width_of("aaa aaa") + 1, 10});
    EXPECT_EQ(label->get_line_count(), 3);
    // The height grows with the lines; a wrapped label needs no width.
    const float line = Font::get_default()->get_height(16);
    const float spacing = float(label->get_theme_constant("line_spacing"));
    EXPECT_FLOAT_EQ(label->get_combined_minimum_size().y, std::ceil(3 * line + 2 * spacing));
    EXPECT_EQ(label->get_combined_minimum_size().x, 0);
}

TEST(Label, WordModesDifferOnAWordWiderThanTheLine) {
    struct Case {
        AutowrapMode mode;
        int lines;
    };
    // The line holds about five letters. Off keeps one line; Word breaks at the space and lets
    // abcdefgh stick out; WordSmart breaks there too and then splits the long word, which makes
    // three; Arbitrary reaches three as well, as it may break between letters.
    const Case cases[] = {{AutowrapMode::Off, 1},
                          {AutowrapMode::Word, 2},
                          {AutowrapMode::WordSmart, 3},
                          {AutowrapMode::Arbitrary, 3}};
    for (const Case& k : cases) {
        SceneTree tree;
        auto* label = tree.get_root()->add_new<Label>("Label", "ab abcdefgh");
        label->add_theme_font_size_override("font_size", 16);
        label->set_autowrap_mode(k.mode);
        label->set_size({width_of("abcde") + 1, 10});
        EXPECT_EQ(label->get_line_count(), k.lines) << int(k.mode);
    }
}

TEST(Label, UnwrappedMinimumIsTheWidestLineAndEllipsisDropsIt) {
    SceneTree tree;
    auto* label = tree.get_root()->add_new<Label>("Label", "short\na longer line");
    label->add_theme_font_size_override("font_size", 16);
    EXPECT_EQ(label->get_combined_minimum_size().x, std::ceil(width_of("a longer line")));
    EXPECT_EQ(label->get_line_count(), 2);
    label->set_text_overrun_behavior(OverrunBehavior::TrimEllipsis);
    EXPECT_EQ(label->get_combined_minimum_size().x, 0);
    // The width has to hold the ellipsis as well: it fits "a lon" with its three-byte UTF-8
    // ellipsis and half a pixel more, so the next letter g is dropped with the rest.
    const std::string trimmed = TextLayout::trim_with_ellipsis(*Font::get_default(), 16, "a longer line",
                                                               width_of("a lon\xE2\x80\xA6") + 0.5f);
    EXPECT_EQ(trimmed, "a lon\xE2\x80\xA6");
}

TEST(Label, KeysShowInTheCurrentLocaleAndFollowItsChanges) {
    // The server's state is static: a table left by an earlier test would change the result here,
    // and one left behind would reach later tests.
    TranslationServer::clear();
    for (auto [locale, message] : {std::pair{"en", "Play"}, std::pair{"pt_BR", "Jogar"}}) {
        auto table = std::make_shared<Translation>(locale);
        table->add_message("MENU_PLAY", message);
        TranslationServer::add_translation(table);
    }
    TranslationServer::set_locale("en");
    SceneTree tree;
    auto* label = tree.get_root()->add_new<Label>("Label", "MENU_PLAY");
    EXPECT_EQ(label->get_lines(), std::vector<std::string>{"Play"});
    // The label already has its lines from the English table, so it must drop them when the locale
    // changes, with no call on the label itself.
    TranslationServer::set_locale("pt_BR");
    EXPECT_EQ(label->get_lines(), std::vector<std::string>{"Jogar"});
    EXPECT_EQ(label->get_combined_minimum_size().x, std::ceil(width_of("Jogar")));
    label->set_auto_translate(false);
    EXPECT_EQ(label->get_lines(), std::vector<std::string>{"MENU_PLAY"});
    TranslationServer::clear();
}

namespace {

// A label under a themed control in a tree, and a place for a node taken out of it.
struct ThemedLabel {
    SceneTree tree;
    std::shared_ptr<Theme> theme = std::make_shared<Theme>();
    Control* parent = nullptr;
    Label* label = nullptr;
    // Owns the label while it is out of the tree; without an owner it would be freed and the label
    // pointer would dangle.
    std::unique_ptr<Node> detached;

    ThemedLabel() {
        theme->set_font_size("font_size", "Label", 12);
        parent = tree.get_root()->add_new<Control>();
        parent->set_theme(theme);
        // Two lines, so that the line spacing shows in the height; Settings is the wider and sets
        // the width.
        label = parent->add_new<Label>("Label", "Play\nSettings");
    }
};

}  // namespace

TEST(Label, ALookThatChangesAfterAMeasureGivesTheNewSize) {
    struct Case {
        const char* change;
        std::function<void(ThemedLabel&)> apply;
        int font_size;
        int spacing;
        float margin;  // on each side
    };
    // The last three numbers give the look expected afterwards. A spacing of 3 and a size of 16
    // are what the label falls back on where no theme or override sets them.
    const Case cases[] = {
        {"font size override", [](ThemedLabel& s) { s.label->add_theme_font_size_override("font_size", 30); },
         30, 3, 0},
        {"font size override removed",
         [](ThemedLabel& s) {
             s.label->add_theme_font_size_override("font_size", 30);
             // Measured at size 30 in between, so that taking the override away has a kept size to
             // replace.
             s.label->get_combined_minimum_size();
             s.label->remove_theme_font_size_override("font_size");
         },
         12, 3, 0},
        {"item of the parent's theme",
         [](ThemedLabel& s) { s.theme->set_font_size("font_size", "Label", 24); }, 24, 3, 0},
        {"parent's theme swapped",
         [](ThemedLabel& s) {
             auto other = std::make_shared<Theme>();
             other->set_font_size("font_size", "Label", 20);
             other->set_constant("line_spacing", "Label", 7);
             s.parent->set_theme(other);
         },
         20, 7, 0},
        {"type variation",
         [](ThemedLabel& s) {
             s.theme->set_type_variation("BigLabel", "Label");
             s.theme->set_font_size("font_size", "BigLabel", 28);
             s.label->set_theme_type_variation("BigLabel");
         },
         28, 3, 0},
        {"line spacing override",
         [](ThemedLabel& s) { s.label->add_theme_constant_override("line_spacing", 10); }, 12, 10, 0},
        {"style box override",
         [](ThemedLabel& s) { s.label->add_theme_stylebox_override("normal", StyleBoxFlat::make_empty(5)); },
         12, 3, 5},
        {"moved to an unthemed parent",
         [](ThemedLabel& s) { s.tree.get_root()->add_child(s.parent->remove_child(s.label)); }, 16, 3, 0},
        {"taken out of the tree", [](ThemedLabel& s) { s.detached = s.parent->remove_child(s.label); }, 16, 3,
         0},
        {"moved under a themed control outside the tree",
         [](ThemedLabel& s) {
             auto outside = std::make_unique<Control>();
             auto other = std::make_shared<Theme>();
             other->set_font_size("font_size", "Label", 22);
             outside->set_theme(other);
             outside->add_child(s.parent->remove_child(s.label));
             s.detached = std::move(outside);
         },
         22, 3, 0},
    };
    for (const Case& k : cases) {
        ThemedLabel scene;
        const Font& font = *Font::get_default();
        // Makes the label measure itself with the old look first; a size still kept from here
        // would fail the check after the change.
        EXPECT_EQ(scene.label->get_combined_minimum_size().y, std::ceil(2 * font.get_height(12) + 3))
            << k.change;
        k.apply(scene);
        const float height = font.get_height(k.font_size);
        // Width and height are rounded up before the margins are added on both sides: a margin of
        // 5 adds 10 to each.
        const Vector2 expected = Vector2(std::ceil(font.get_string_width("Settings", k.font_size)),
                                         std::ceil(2 * height + float(k.spacing))) +
                                 Vector2(2 * k.margin, 2 * k.margin);
        EXPECT_EQ(scene.label->get_combined_minimum_size(), expected) << k.change;
        EXPECT_EQ(scene.label->get_line_height(), height + float(k.spacing)) << k.change;
    }
}

TEST(Label, ALabelWithNobodyToTellMeasuresWhenAskedAndAListenerHearsOnlyChanges) {
    Label label("Play");
    label.add_theme_font_size_override("font_size", 16);
    const float play = std::ceil(width_of("Play"));
    EXPECT_EQ(label.get_combined_minimum_size().x, play);
    // Outside any tree and unheard, the change is not measured at once, and the size asked for is the new
    // one.
    label.set_text("Play again");
    EXPECT_EQ(label.get_combined_minimum_size().x, std::ceil(width_of("Play again")));
    int told = 0;
    label.minimum_size_changed.connect([&] { ++told; });
    // With a listener connected the change must be noticed at once, before anyone asks for the
    // size; the shorter text makes the label narrower.
    label.set_text("Play");
    EXPECT_EQ(told, 1);
    EXPECT_EQ(label.get_combined_minimum_size().x, play);
    // A trimmed label needs no width, so another text of one line leaves its size as it was.
    label.set_text_overrun_behavior(OverrunBehavior::TrimEllipsis);
    EXPECT_EQ(told, 2);
    label.set_text("Quit");
    EXPECT_EQ(told, 2);
}

TEST(Label, AOneLineLabelOutsideATreeMeasuresTheHeightOfItsNewLook) {
    struct Case {
        const char* change;
        std::function<void(Label&, Theme&)> apply;
        int font_size;
    };
    const Case cases[] = {
        {"font size override", [](Label& l, Theme&) { l.add_theme_font_size_override("font_size", 30); }, 30},
        {"item of its theme", [](Label&, Theme& t) { t.set_font_size("font_size", "Label", 26); }, 26},
        {"theme swapped",
         [](Label& l, Theme&) {
             auto other = std::make_shared<Theme>();
             other->set_font_size("font_size", "Label", 22);
             l.set_theme(other);
         },
         22},
        {"theme taken away", [](Label& l, Theme&) { l.set_theme(nullptr); }, 16},
    };
    const std::shared_ptr<Font> font = Font::get_default();
    for (const Case& k : cases) {
        auto theme = std::make_shared<Theme>();
        theme->set_font_size("font_size", "Label", 12);
        Label label("Settings");
        label.set_theme(theme);
        EXPECT_EQ(label.get_combined_minimum_size().y, std::ceil(font->get_height(12))) << k.change;
        k.apply(label, *theme);
        // The new text comes after the new look, without a measure between them: a line height
        // kept from size 12 would show up as a wrong height.
        label.set_text("Play");
        const Vector2 expected(std::ceil(font->get_string_width("Play", k.font_size)),
                               std::ceil(font->get_height(k.font_size)));
        EXPECT_EQ(label.get_combined_minimum_size(), expected) << k.change;
    }
}

TEST(Label, ANewTextTakenFromTheOldOneIsCopiedWhole) {
    struct Case {
        std::size_t from;
        std::size_t length;
        const char* expected;
    };
    // Parts of "Settings 42" at its start, in its middle and at its end, and none of it.
    const Case cases[] = {{0, 3, "Set"}, {3, 5, "tings"}, {9, 2, "42"}, {0, 0, ""}};
    for (const Case& c : cases) {
        Label label("Settings 42");
        label.add_theme_font_size_override("font_size", 16);
        // The view points into the label's own text, which the call replaces; overwriting that
        // text before the view has been copied would garble the result. From 3, five characters
        // run from the second t of Settings to its last s: tings.
        label.set_text(std::string_view(label.get_text()).substr(c.from, c.length));
        EXPECT_EQ(label.get_text(), c.expected);
        EXPECT_EQ(label.get_combined_minimum_size().x, std::ceil(width_of(c.expected))) << c.expected;
    }
}
