#include "game/modules/prompt_system/prompt_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/button.h"

namespace {

eng::Button* button_with_text(eng::Node* window, const std::string& text) {
    for (eng::Button* button : window->find_children_of_type<eng::Button>())
        if (button->get_text() == text) return button;
    return nullptr;
}

TEST(PromptWindow, AButtonAnswersOnceWithItsIndexAndTheWindowCloses) {
    eng::SceneTree tree;
    std::vector<int> answers;
    PromptWindow* prompt =
        PromptWindow::new_prompt("Title", "Text", [&](int id) { answers.push_back(id); }, {"No", "Yes"});
    ASSERT_NE(prompt, nullptr);
    eng::Weak<PromptWindow> handle(prompt);
    eng::Button* yes = button_with_text(prompt, "Yes");
    ASSERT_NE(yes, nullptr);
    yes->pressed.emit();
    button_with_text(prompt, "No")->pressed.emit();
    tree.step_frames(1);
    EXPECT_EQ(answers, (std::vector<int>{1}));
    EXPECT_EQ(handle.get(), nullptr);
}

TEST(PromptWindow, TheCloseButtonReportsTheCheckedEntryOrMinusOne) {
    eng::SceneTree tree;
    struct Case {
        bool check_second;
        int expected;
    };
    for (const Case& c : {Case{false, -1}, Case{true, 7}}) {
        int answer = -100;
        PromptWindow* prompt = PromptWindow::new_prompt_advanced(
            "Options", "Pick one", [&](int id) { answer = id; },
            {PromptEntry::CreateButton("A", 3, false, true), PromptEntry::CreateButton("B", 7, false, true)});
        if (c.check_second) button_with_text(prompt, "B")->set_pressed(true);
        button_with_text(prompt, "X")->pressed.emit();
        EXPECT_EQ(answer, c.expected);
        tree.step_frames(1);
    }
}

TEST(PromptWindow, WithoutExitThereIsNoCloseButton) {
    eng::SceneTree tree;
    PromptWindow* prompt = PromptWindow::new_prompt("T", "x", nullptr, {"Only"}, false);
    EXPECT_EQ(button_with_text(prompt, "X"), nullptr);
    EXPECT_NE(button_with_text(prompt, "Only"), nullptr);
}

}  // namespace
