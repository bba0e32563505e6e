#include "engine/ui/label.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/text/font.h"
#include "engine/text/translation.h"
#include "engine/text/translation_server.h"

using namespace eng;

namespace {
float width_of(std::string_view text) {
    return Font::get_default()->get_string_width(text, 16);
}
}  // namespace

TEST(Label, AutowrapBreaksIntoTheLinesThatFitTheWidth) {
    SceneTree tree;
    auto* label = tree.get_root()->add_new<Label>("Label", "one two three four five six");
    label->add_theme_font_size_override("font_size", 16);
    label->set_autowrap_mode(AutowrapMode::Word);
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
    const std::string trimmed = TextLayout::trim_with_ellipsis(*Font::get_default(), 16, "a longer line",
                                                               width_of("a lon\xE2\x80\xA6") + 0.5f);
    EXPECT_EQ(trimmed, "a lon\xE2\x80\xA6");
}

TEST(Label, KeysShowInTheCurrentLocaleAndFollowItsChanges) {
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
    TranslationServer::set_locale("pt_BR");
    EXPECT_EQ(label->get_lines(), std::vector<std::string>{"Jogar"});
    EXPECT_EQ(label->get_combined_minimum_size().x, std::ceil(width_of("Jogar")));
    label->set_auto_translate(false);
    EXPECT_EQ(label->get_lines(), std::vector<std::string>{"MENU_PLAY"});
    TranslationServer::clear();
}
