/*
 * Checks bracket-tag handling on plain strings: one call strips listed tags while keeping the text
 * between them, the other passes the tags it finds to a callback in text order.
 */
#include "engine/access/bbcode.h"

#include <gtest/gtest.h>

#include "engine/core/str.h"

using namespace eng;

// Names match by exact case, so "[Wave]" stays. In "[[wave]z[/wave]" the first bracket opens no
// tag and is kept, giving "[z". An unclosed "[wave" and a closing tag with an argument count as
// ordinary text.
TEST(Bbcode, RemovesListedTagsKeepsTheirTextAndLeavesOtherBracketsAlone) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"[wave amp=50 freq=2]hi[/wave] there", "hi there"},
        {"[shake rate=20]a[/shake][color=#ff00ff]b[/color]", "a[color=#ff00ff]b[/color]"},
        {"[b][wave]x[/wave][/b]", "[b]x[/b]"},
        {"1 [ 2 ] [] [/] [Wave]y[/Wave]", "1 [ 2 ] [] [/] [Wave]y[/Wave]"},
        {"[[wave]z[/wave]", "[z"},
        {"[[[wave]z[[/shake]", "[[z["},
        {"[wave", "[wave"},
        {"[/wave=1]", "[/wave=1]"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remove_bbcode_tags(c.text, {"wave", "shake"}), c.expected) << c.text;
}

TEST(Bbcode, RewriteSeesNameArgumentAndClosingOfEachTag) {
    std::string seen;
    // The argument starts after either "=" or a space, and the separator is not part of it.
    rewrite_bbcode("[font_size=32]a[/font_size][url https://x]b", [&](const BbcodeTag& tag) {
        seen += str(tag.closing ? "/" : "", tag.name, "(", tag.argument, ")");
        return std::string();
    });
    EXPECT_EQ(seen, "font_size(32)/font_size()url(https://x)");
}
