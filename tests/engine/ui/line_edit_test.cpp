/*
 * Drives a line edit through the tree's input, as a user would, and compares its text with the
 * signals it emits. A tap or grab_focus must come first, because typed characters reach it only
 * while it has the focus.
 */
#include "engine/ui/line_edit.h"

#include <gtest/gtest.h>

#include "engine/events/input_event.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {
InputEventKey typed(char32_t c) {
    InputEventKey e(Key::None, true);
    e.unicode = c;
    return e;
}
}  // namespace

TEST(LineEdit, TypingEditsAtTheCaretAndEnterSubmits) {
    SceneTree tree;
    auto* edit = tree.get_root()->add_new<LineEdit>();
    edit->set_rect(Rect2(0, 0, 300, 40));
    std::vector<std::string> changes;
    std::string submitted;
    edit->text_changed.connect([&](const std::string& t) { changes.push_back(t); });
    edit->text_submitted.connect([&](const std::string& t) { submitted = t; });
    tree.push_input(typed(U'x'));  // not focused yet: nothing
    tree.push_input(InputEventScreenTouch(0, {5, 20}, true));
    tree.push_input(InputEventScreenTouch(0, {5, 20}, false));
    ASSERT_TRUE(edit->has_focus());
    for (char32_t c : {U'a', U'c', U'\u00e9'}) tree.push_input(typed(c));
    // Two steps back take the caret from column 3 to 1, so the b lands between the a and the c.
    tree.push_input(InputEventKey(Key::Left, true));
    tree.push_input(InputEventKey(Key::Left, true));
    tree.push_input(typed(U'b'));
    tree.push_input(InputEventKey(Key::End, true));
    tree.push_input(InputEventKey(Key::Backspace, true));
    tree.push_input(typed(U'\n'));  // control characters stay out
    tree.push_input(InputEventKey(Key::Enter, true));
    EXPECT_EQ(edit->get_text(), "abc");
    EXPECT_EQ(submitted, "abc");
    EXPECT_EQ(changes, (std::vector<std::string>{"a", "ac", "ac\u00e9", "abc\u00e9", "abc"}));
    // Text set from code emits no text_changed, so the count stays at the five edits above.
    edit->set_text("quiet");
    EXPECT_EQ(changes.size(), 5u);
}

TEST(LineEdit, MaxLengthCutsTextAndTyping) {
    SceneTree tree;
    auto* edit = tree.get_root()->add_new<LineEdit>();
    edit->set_max_length(3);
    edit->set_text("abcdef");
    EXPECT_EQ(edit->get_text(), "abc");
    edit->grab_focus();
    // With the caret at the end and three characters present, the z has no room and is dropped.
    edit->set_caret_column(3);
    tree.push_input(typed(U'z'));
    EXPECT_EQ(edit->get_text(), "abc");
}
