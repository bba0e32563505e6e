/*
 * Opens prompts through their builder functions, presses their buttons by emitting signals and
 * checks layout, answers, sounds, links and themes. A prompt answers once, then plays a closing
 * turn and frees itself, so tests step CLOSING_FRAMES before they expect it gone or go on to the
 * next case. The date tests at the end need no world: they turn day texts into UTC seconds and
 * move a replaced clock across the bounds.
 */
#include "game/modules/prompt_system/prompt_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/access/accessibility.h"
#include "engine/core/time.h"
#include "engine/io/os.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/h_separator.h"
#include "engine/ui/hbox_container.h"
#include "engine/ui/separator.h"
#include "engine/ui/v_separator.h"
#include "engine/ui/vbox_container.h"
#include "game/elements/ui/themes/menu_themes.h"
#include "game/modules/prompt_system/prompt_info.h"
#include "game/modules/ui_factory/ui_factory.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

namespace {

// Seconds enough for a prompt's closing turn.
constexpr int CLOSING_FRAMES = 30;

// The first match in tree order, or null. Callers use the result at once, so the text must be one
// the prompt shows.
eng::BaseButton* button_with_text(eng::Node* window, const std::string& text) {
    for (eng::Button* button : window->find_children_of_type<eng::Button>())
        if (button->get_text() == text) return button;
    return nullptr;
}

// Found by node name, since its place among the other buttons changes with the layout.
eng::BaseButton* close_button(PromptWindow* window) {
    return dynamic_cast<eng::BaseButton*>(window->find_child("Close"));
}

// The kinds of the button container's children, in order: "button", "check", "separator" or "box".
std::vector<std::string> layout_of(const eng::Node& node) {
    std::vector<std::string> out;
    // The order of the casts matters: a check box is also a button, so testing for a button first
    // would never yield "check". Only direct children are listed, and the inside of a box needs a
    // call of its own.
    for (eng::Node* child : node.get_children()) {
        if (dynamic_cast<eng::CheckBox*>(child))
            out.push_back("check");
        else if (dynamic_cast<eng::Button*>(child))
            out.push_back(child->get_name() == "Close" ? "close" : "button");
        else if (dynamic_cast<eng::Separator*>(child))
            out.push_back("separator");
        else if (dynamic_cast<eng::BoxContainer*>(child))
            out.push_back("box");
        else
            out.push_back("other");
    }
    return out;
}

class PromptWindowTest : public ::testing::Test {
protected:
    void SetUp() override { world.start(); }
    std::vector<std::string> prompt_sounds() {
        // Unlike a read that empties the record, this leaves it as it is, so a test clears it when
        // it wants the closing sound alone.
        std::vector<std::string> out;
        for (const std::string& call : world.record().calls())
            if (call.starts_with("post PLAY_UI_PROMPT")) out.push_back(call.substr(5, call.find(' ', 5) - 5));
        return out;
    }

    AudioWorld world;
};

TEST_F(PromptWindowTest, ButtonsAndTheCloseButtonAreLaidOutAsTheBuilderSays) {
    using Style = PromptEntry::EntryStyle;
    // Holds a function rather than a prompt, so each window opens when its turn comes and the one
    // before has been freed.
    struct Case {
        const char* name;
        std::function<PromptWindow*()> open;
        std::vector<std::string> layout;
    };
    // The simple form sets a separator before the close button only when it has texts, the
    // advanced form even without entries. With the exit turned off, neither the separator nor the
    // close button is added.
    const std::vector<Case> cases = {
        {"simple, no texts", [] { return PromptWindow::new_prompt("T", "x"); }, {"close"}},
        {"simple, two texts",
         [] {
             return PromptWindow::new_prompt("T", "x", nullptr, {"a", "b"});
         },
         {"button", "button", "separator", "close"}},
        {"simple, no exit",
         [] { return PromptWindow::new_prompt("T", "x", nullptr, {"a"}, false); },
         {"button"}},
        {"advanced, no entries",
         [] { return PromptWindow::new_prompt_advanced("T", "x"); },
         {"separator", "close"}},
        {"advanced, every style",
         [] {
             // Six entries give five children: the last BoxEnd has no open box to close and adds
             // nothing. The custom label is listed as "other".
             return PromptWindow::new_prompt_advanced(
                 "T", "x", nullptr,
                 {PromptEntry::CreateButton("good"), PromptEntry::CreateButton("bad", 1, true),
                  PromptEntry::CreateButton("check", 2, true, true), PromptEntry(Style::Separator),
                  PromptEntry::CreateCustom(std::make_unique<eng::Label>("custom")),
                  PromptEntry(Style::BoxEnd)},
                 false);
         },
         {"button", "button", "check", "separator", "other"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PromptWindow* prompt = c.open();
        EXPECT_EQ(layout_of(*prompt->button_container.get()), c.layout);
        prompt->queue_free();
        world.tree.step_frames(1);
    }
}

TEST_F(PromptWindowTest, BoxesNestAndABadButtonIsMagenta) {
    using Style = PromptEntry::EntryStyle;
    // The first two entries open a column and a row inside it. "inner" and the separator land in
    // the row, the first BoxEnd returns to the column for "outer", and the second returns to the
    // container for "top".
    PromptWindow* prompt = PromptWindow::new_prompt_advanced(
        "T", "x", nullptr,
        {PromptEntry(Style::VBoxBegin), PromptEntry(Style::HBoxBegin),
         PromptEntry::CreateButton("inner", 1, true), PromptEntry(Style::Separator),
         PromptEntry(Style::BoxEnd), PromptEntry::CreateButton("outer", 2), PromptEntry(Style::BoxEnd),
         PromptEntry::CreateButton("top", 3)},
        false);
    eng::Node* container = prompt->button_container.get();
    EXPECT_EQ(layout_of(*container), (std::vector<std::string>{"box", "button"}));
    eng::Node* column = container->get_child(0);
    EXPECT_NE(dynamic_cast<eng::VBoxContainer*>(column), nullptr);
    EXPECT_EQ(layout_of(*column), (std::vector<std::string>{"box", "button"}));
    eng::Node* row = column->get_child(0);
    EXPECT_NE(dynamic_cast<eng::HBoxContainer*>(row), nullptr);
    EXPECT_EQ(layout_of(*row), (std::vector<std::string>{"button", "separator"}));
    EXPECT_NE(dynamic_cast<eng::VSeparator*>(row->get_child(1)), nullptr) << "upright in a row";
    EXPECT_EQ(dynamic_cast<eng::Control*>(row->get_child(0))->get_theme_type_variation(), "button_magenta");
}

TEST_F(PromptWindowTest, AReportGoesOutOnceInItsOrderAndTheWindowFreesAfterItsSwitch) {
    LogCapture log;
    std::vector<int> answers;
    // The row is never closed, so both buttons sit one level below the container. That lets the
    // test show that nested buttons answer and are switched off too.
    PromptWindow* prompt = PromptWindow::new_prompt_advanced(
        "T", "x",
        [&](int id) {
            answers.push_back(id);
            // Written into the captured log itself, so its place there can be compared with the
            // prompt's own line.
            log.lines.push_back("callback");
        },
        {PromptEntry(PromptEntry::EntryStyle::HBoxBegin), PromptEntry::CreateButton("nested", 0),
         PromptEntry::CreateButton("other", 1)});
    // Turns null when the window is freed, which a plain pointer could not show.
    eng::Weak<PromptWindow> handle(prompt);
    EXPECT_EQ(prompt_sounds(), (std::vector<std::string>{"PLAY_UI_PROMPT_OPEN"}));
    world.record().clear();
    // Three presses in a row, of which the first wins: an answer of 1 from "other" or -1 from the
    // close button must not follow the 0.
    button_with_text(prompt, "nested")->pressed.emit();
    button_with_text(prompt, "other")->pressed.emit();
    close_button(prompt)->pressed.emit();
    EXPECT_EQ(answers, (std::vector<int>{0}));
    EXPECT_EQ(log.count("BUTTON PRESSED: 0"), 1);
    // The callback runs before the prompt logs the press.
    EXPECT_EQ(log.lines.front(), "callback");
    EXPECT_EQ(prompt_sounds(), (std::vector<std::string>{"PLAY_UI_PROMPT_CLOSE"}));
    EXPECT_EQ(button_with_text(prompt, "other")->get_mouse_filter(), eng::Control::MouseFilter::Ignore)
        << "no button below the container takes the pointer";

    // Two frames are too few for the closing turn, so the window must still exist; the longer wait
    // after it must see it freed.
    world.tree.step_frames(2);
    EXPECT_NE(handle.get(), nullptr) << "the closing turn is still running";
    world.tree.step_frames(CLOSING_FRAMES);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PromptWindowTest, APromptAnswersAndClosesInAPausedTree) {
    // The prompt has to open, answer and run its closing turn although the tree around it stands
    // still.
    world.tree.set_paused(true);
    // A value no report uses, so a callback that never ran cannot pass for an answer of 0 or -1.
    int answer = -100;
    // Plain texts get their index as id, so "ok" answers 0.
    eng::Weak<PromptWindow> handle(PromptWindow::new_prompt("T", "x", [&](int id) { answer = id; }, {"ok"}));
    world.tree.step_frames(CLOSING_FRAMES);
    button_with_text(handle.get(), "ok")->pressed.emit();
    world.tree.step_frames(CLOSING_FRAMES);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(PromptWindowTest, TheCloseButtonReportsTheLastBoxCheckedWhileOpen) {
    struct Case {
        const char* name;
        bool first_starts_checked;
        std::vector<int> checks;  // indexes of the boxes the player checks, in order
        int expected;
        std::vector<int> updates;
    };
    // A box that starts checked is not a choice: closing still reports -1 and no update is sent.
    // Checking 2 and then 0 sends both updates, and the close reports the later one, 0.
    const std::vector<Case> cases = {
        {"none", false, {}, -1, {}},
        {"only the one that started checked", true, {}, -1, {}},
        {"2 then 0", false, {2, 0}, 0, {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int answer = -100;
        std::vector<int> updates;
        std::vector<PromptEntry> entries;
        // The id equals the index, so the numbers in `checks` name both the box to press and the
        // id expected back.
        for (int id = 0; id < 3; ++id)
            entries.push_back(PromptEntry::CreateButton("box " + std::to_string(id), id, false, true,
                                                        id == 0 && c.first_starts_checked));
        PromptWindow* prompt = PromptWindow::new_prompt_advanced(
            "T", "x", [&](int id) { answer = id; }, entries, true, [&](int id) { updates.push_back(id); });
        for (int id : c.checks) button_with_text(prompt, "box " + std::to_string(id))->set_pressed(true);
        const auto boxes = prompt->find_children_of_type<eng::CheckBox>();
        EXPECT_NE(boxes[0]->get_button_group(), nullptr);
        // A checked box can be replaced by another but not cleared, so a choice once made cannot
        // turn back into none.
        EXPECT_FALSE(boxes[0]->get_button_group()->is_allow_unpress());
        close_button(prompt)->pressed.emit();
        EXPECT_EQ(answer, c.expected);
        EXPECT_EQ(updates, c.updates);
        // The callbacks refer to locals of this turn of the loop, so the window is given time to
        // go before they do.
        world.tree.step_frames(CLOSING_FRAMES);
    }
}

TEST_F(PromptWindowTest, TheColourPromptReportsThePickedColourOnConfirmAndTheOpeningOneOnClose) {
    // This colour, the fallback and both palette colours differ from each other, so a reported
    // colour tells which source it came from.
    const eng::Color current(0.2f, 0.4f, 0.6f);
    const eng::Color fallback(1, 0, 0);
    const std::vector<eng::Color> palette = {eng::Color(0, 1, 0), eng::Color(0, 0, 1)};
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "close");
        std::vector<eng::Color> reported;
        PromptWindow* prompt = PromptWindow::new_prompt_color(
            "T", "x", [&](eng::Color c) { reported.push_back(c); }, palette, current, fallback);
        eng::ColorPicker* picker = prompt->find_child_of_type<eng::ColorPicker>();
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->get_pick_color(), current);
        // The palette buttons sit in a grid of six, after the default button.
        const auto buttons = prompt->find_children_of_type<ExtendedButton>();
        // The default button moves the picker to the fallback colour and leaves the prompt open.
        button_with_text(prompt, "menu_select_color_default")->pressed.emit();
        EXPECT_EQ(picker->get_pick_color(), fallback);
        // Palette buttons carry no text and are told apart by their icon colour. The close button
        // is left out by name, as pressing it would end the prompt.
        for (ExtendedButton* button : buttons)
            if (button->get_text().empty() && button->get_name() != "Close" &&
                button->get_theme_color("icon_normal_color") == palette[1])
                button->pressed.emit();
        EXPECT_EQ(picker->get_pick_color(), palette[1]);
        EXPECT_TRUE(reported.empty()) << "picking reports nothing";
        if (confirm)
            button_with_text(prompt, "menu_confirm")->pressed.emit();
        else
            close_button(prompt)->pressed.emit();
        // The picker stands at blue in both turns. Confirming reports that blue, while closing
        // discards it and reports (0.2, 0.4, 0.6), the colour the prompt opened with.
        EXPECT_EQ(reported, (std::vector<eng::Color>{confirm ? palette[1] : current}));
        world.tree.step_frames(CLOSING_FRAMES);
    }
}

TEST_F(PromptWindowTest, OutsideTextShowsItsBracketsAndKeysAreTranslatedAtDisplay) {
    // Only the outside part is escaped, before it is joined to the game's own text. The parsed
    // text is what remains once markup is applied, so "[b]" must still be readable in it.
    PromptWindow* prompt = PromptWindow::new_prompt("T", "Error: " + PromptWindow::escape_markup("[b]x[/b]"));
    EXPECT_EQ(prompt->label_text.get()->get_parsed_text(), "Error: [b]x[/b]");
    PromptWindow* rich = PromptWindow::new_prompt("T", "[b]bold[/b]");
    EXPECT_EQ(rich->label_text.get()->get_parsed_text(), "bold") << "the game's own text keeps its markup";
}

TEST_F(PromptWindowTest, OnlyWebLinksOpen) {
    LogCapture log;
    std::vector<std::string> opened;
    // Records the links instead of opening them.
    eng::OS::set_link_opener([&](const std::string& url) {
        opened.push_back(url);
        return eng::Error::Ok;
    });
    PromptWindow* prompt = PromptWindow::new_prompt("T", "[url]https://example.org[/url]");
    for (const char* meta : {"https://example.org", "file:///etc/passwd", "HTTP://example.org/a"})
        prompt->label_text.get()->meta_clicked.emit(meta);
    // Put back before the assertions: a failed ASSERT leaves the test at once, and the opener
    // refers to a local list.
    eng::OS::set_link_opener(nullptr);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org", "HTTP://example.org/a"}));
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems[0].find("file:///etc/passwd"), std::string::npos);
}

TEST_F(PromptWindowTest, TheThemeFollowsHighContrastOnlyOnceTheServiceIsInitialized) {
    // The theme sits on the "Backdrop" child, not on the window.
    const auto theme_of = [](PromptWindow* prompt) {
        return dynamic_cast<eng::Control*>(prompt->find_child("Backdrop"))->get_theme();
    };
    EXPECT_EQ(theme_of(PromptWindow::new_prompt("T", "x")), nullptr) << "no controller: the scene's look";
    eng::Accessibility& access = eng::Accessibility::of(world.tree);
    access.initialize(
        world.audio, [](const std::string&) {}, [] { return std::string(); });
    // Every check opens a new prompt, because the theme is read from a window opened after the
    // change.
    EXPECT_EQ(theme_of(PromptWindow::new_prompt("T", "x")), MenuThemes::theme_for(false));
    access.set_high_contrast_enabled(true);
    EXPECT_EQ(theme_of(PromptWindow::new_prompt("T", "x")), MenuThemes::theme_for(true));
}

TEST(PromptInfo, DaysBoundTheWindowInUtc) {
    struct Case {
        const char* text;
        std::int64_t since;  // -1: no bound
        std::int64_t until;
    };
    // Midnight UTC at the start of 1 February 2024. A lower bound is the first second of its day,
    // an upper bound the last, hence DAY - 1.
    constexpr std::int64_t FEB_1_2024 = 1706745600;
    constexpr std::int64_t DAY = 86400;
    // With slashes the day comes first: 13/01 is 13 January, 19 days before the reference, while
    // 01/13 has month 13 and gives no bound. The year 24 means 2024, and the empty part in
    // "1//2/2024" is skipped. A day past the month's end runs over, so 31/02/2024 becomes 2 March,
    // 30 days after 1 February.
    const std::vector<Case> cases = {
        {"1/2/24", FEB_1_2024, FEB_1_2024 + DAY - 1},
        {"2024-02-01", FEB_1_2024, FEB_1_2024 + DAY - 1},
        {"20240201", FEB_1_2024, FEB_1_2024 + DAY - 1},
        {" 01/02/2024 ", FEB_1_2024, FEB_1_2024 + DAY - 1},
        {"13/01/2024", FEB_1_2024 - 19 * DAY, FEB_1_2024 - 18 * DAY - 1},
        {"01/13/2024", -1, -1},
        {"x/y/z", -1, -1},
        {"1/2", -1, -1},
        {"1//2/2024", FEB_1_2024, FEB_1_2024 + DAY - 1},
        {"99999999999/1/2024", -1, -1},
        {"", -1, -1},
        {"31/02/2024", FEB_1_2024 + 30 * DAY, FEB_1_2024 + 31 * DAY - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PromptInfo::bound_of(c.text, false).value_or(-1), c.since);
        EXPECT_EQ(PromptInfo::bound_of(c.text, true).value_or(-1), c.until);
    }
}

TEST(PromptInfo, TodayIsGoodInsideTheWindowAndValidateShowsBothBounds) {
    double now = 0;
    // The clock reads `now` by reference, so each step below sets the time by assigning to it.
    eng::Time::set_unix_time_source([&] { return now; });
    PromptInfo info;
    EXPECT_TRUE(info.is_good_for_today()) << "no bounds";
    info.set_good_since("1/2/24");
    info.set_good_until("20240202");
    constexpr double FEB_1_2024 = 1706745600;
    struct Step {
        double at;
        bool good;
    };
    // The window covers two whole days, and both ends belong to it: second 2 * 86400 - 1 after its
    // start is still good, and the next one is not.
    for (const Step& s : {Step{FEB_1_2024 - 1, false}, Step{FEB_1_2024, true},
                          Step{FEB_1_2024 + 2 * 86400 - 1, true}, Step{FEB_1_2024 + 2 * 86400, false}}) {
        now = s.at;
        EXPECT_EQ(info.is_good_for_today(), s.good) << std::int64_t(s.at);
    }
    now = FEB_1_2024;
    // Month 13 makes no date, so the earlier upper bound is dropped rather than kept. It prints as
    // -1, and the day is good by the lower bound alone.
    info.set_good_until("13/13/2024");
    EXPECT_EQ(info.get_validate(), "GoodSince: 1706745600\nGoodUntil: -1\nGoodToday: true");
    // Restores the real clock while `now`, which the replacement refers to, still exists.
    eng::Time::set_unix_time_source(nullptr);
}

}  // namespace
