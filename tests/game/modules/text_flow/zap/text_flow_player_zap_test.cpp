/*
 * Checks the chat that shows level messages as a phone conversation. First come the rules that
 * sort messages into history and the incoming one, for story levels and for the arcade. Next are
 * the lines themselves: the unread banner, names, typing, pictures and widths. The last tests open
 * the whole scene and check its course and layout. The fixture takes the tree and the saved
 * progress from a MetaSlot and makes random ranges return their middle, so that durations are
 * fixed.
 */
#include "game/modules/text_flow/zap/text_flow_player_zap.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/render/desktop_loop.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/text/translation_server.h"
#include "tests/support/meta_slot.h"

namespace {

using Messages = std::vector<std::string>;
constexpr double FRAME = 0.25;

// The message id is derived from the level id, so level "l1" carries "zap_l1".
std::shared_ptr<LevelInfo> level(const std::string& id, bool unlocked = false) {
    auto made = std::make_shared<LevelInfo>();
    made->lvl_id = id;
    made->dial_zap = "zap_" + id;
    made->always_unlocked = unlocked;
    return made;
}

// The chat scene in a tree with the meta manager of a slot, a contact "zur" and translations of its texts.
struct TextFlowPlayerZapTest : testing::Test {
    // Declared before the tree reference, which is bound to the slot's own tree.
    MetaSlot slot;
    eng::SceneTree& tree = slot.tree;
    std::shared_ptr<eng::Translation> table = std::make_shared<eng::Translation>("en");
    std::shared_ptr<TextFlowZapSpeaker> zur = std::make_shared<TextFlowZapSpeaker>();
    TextFlowPlayerZap* chat = nullptr;

    TextFlowPlayerZapTest() {
        // The slot is opened before the chat scene enters its tree.
        slot.open();
        eng::TranslationServer::clear();
        table->add_message("zap_system_message_singular", "1 new");
        table->add_message("zap_system_messages_plural", "{msg_count} new");
        table->add_message("zap_ui_group_details_typing", "{speaker} types");
        table->add_message("zap_ui_group_details_callout", "Group");
        table->add_message("zap_char_zur_name", "Zur");
        eng::TranslationServer::add_translation(table);
        zur->id = "zur";
        zur->color = eng::Color(1, 0, 0, 1);
        auto made =
            eng::load<eng::PackedScene>(TextFlowPlayerZap::SCENE_PATH)->instantiate_as<TextFlowPlayerZap>();
        // The contacts and the random source are set before the node enters the tree.
        made->zappers = {zur};
        made->random_range = [](float from, float to) { return (from + to) / 2; };
        chat = tree.get_root()->add_child(std::move(made));
    }
    ~TextFlowPlayerZapTest() override { eng::TranslationServer::clear(); }

    std::vector<TextFlowZap*> lines() const {
        std::vector<TextFlowZap*> found;
        // Freed lines remain children until the end of the frame, so those already marked for
        // deletion are left out.
        for (eng::Node* child : chat->_zap_container.get()->get_children())
            if (auto* line = dynamic_cast<TextFlowZap*>(child); line && !line->is_queued_for_deletion())
                found.push_back(line);
        return found;
    }
    static std::string text_of(const TextFlowZap* line) { return line->_label.get()->get_parsed_text(); }
    void run(double seconds) { tree.step_frames(static_cast<int>(seconds / FRAME + 0.5), FRAME); }
};

TEST_F(TextFlowPlayerZapTest, EarlierLevelsAreHistoryAndALockedCurrentOneIsIncoming) {
    auto first = level("l1");
    auto second = level("l2");
    auto third = level("l3");
    // The place in the list decides, not the unlock state: l1 is locked too, but stands before the
    // current level and counts as history. l3 comes after it and is left out.
    chat->zap_set_levels({first, second, third}, second);
    EXPECT_EQ(chat->get_unlocked_messages(), (Messages{"zap_l1"}));
    EXPECT_EQ(chat->get_incoming_message(), "zap_l2");
    EXPECT_TRUE(chat->has_incoming_message());

    second->always_unlocked = true;
    // Levels are read again on each call, so changing the unlock flag has no effect until the
    // levels are set once more.
    chat->zap_set_levels({first, second, third}, second);
    EXPECT_EQ(chat->get_unlocked_messages(), (Messages{"zap_l1", "zap_l2"}));
    EXPECT_FALSE(chat->has_incoming_message());

    // The current level is not in the list, so nothing cuts the history short and it includes l3.
    chat->zap_set_levels({first, second, third}, level("elsewhere"));
    EXPECT_EQ(chat->get_unlocked_messages(), (Messages{"zap_l1", "zap_l2", "zap_l3"}));
}

TEST_F(TextFlowPlayerZapTest, TheArcadeGetsOnePostPerVisitAsTheStarsPassTheirThresholds) {
    auto story = level("l1", true);
    auto arcade = level("arcade", true);
    arcade->is_arcade_mode = true;
    // The arcade is passed as the current level but is not part of the list, so the story messages
    // are all history.
    auto visit = [&] { chat->zap_set_levels({story}, arcade); };
    auto stored = [&] {
        return slot.meta->get_quick_int(TextFlowPlayerZap::QUICK_INT_POST_DIAL_PREVIOUS, -1);
    };
    auto win_stars = [&](int count) {
        // Goes on from the stars already won, so that each id is new: after 3 stars, win_stars(10)
        // adds star_3 to star_9.
        for (int i = slot.meta->get_unlocked_stars_count(); i < count; ++i)
            slot.meta->set_star_unlocked("star_" + std::to_string(i));
    };
    visit();
    EXPECT_EQ(chat->get_incoming_message(), "zap_post_first");
    EXPECT_EQ(stored(), 0);
    win_stars(3);
    // Three stars are not enough for the next post, so this visit has no incoming message and the
    // one shown before has moved to the history.
    visit();
    EXPECT_FALSE(chat->has_incoming_message());
    EXPECT_EQ(chat->get_unlocked_messages(), (Messages{"zap_l1", "zap_post_first"}));
    win_stars(10);
    visit();
    // Ten stars are enough for two posts, but a visit hands out one. The second follows on the
    // next visit without any new star.
    EXPECT_EQ(chat->get_incoming_message(), "zap_post_1");
    EXPECT_EQ(stored(), 4);
    visit();
    EXPECT_EQ(chat->get_incoming_message(), "zap_post_2");
    EXPECT_EQ(chat->get_unlocked_messages(), (Messages{"zap_l1", "zap_post_first", "zap_post_1"}));
}

TEST_F(TextFlowPlayerZapTest, TheUnreadBannerCountsTheLinesBeforeTheFirstDelay) {
    struct Case {
        const char* message;
        const char* banner;  // null: no banner
    };
    const Case cases[] = {
        {"S=zur>>One>>Two>>D=1>>Typed", "2 new"},
        {"S=zur>>One>>D=1>>Typed", "1 new"},
        {"S=zur>>D=1>>Typed", nullptr},
        {"S=zur>>One", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Replaces the text of the same id, so each case starts "live" with its own message.
        table->add_message("live", c.message);
        // Removes the lines of the case before, so that the front of the list belongs to this one.
        for (TextFlowZap* line : lines()) line->queue_free();
        run(FRAME);
        chat->start_flow("live");
        // Covers the typing time of 1 s and leaves the typed line visible.
        run(3);
        const std::vector<TextFlowZap*> shown = lines();
        // Stops the test on an empty list, as front() below needs an element.
        ASSERT_FALSE(shown.empty());
        if (c.banner) {
            EXPECT_EQ(text_of(shown.front()), c.banner);
        } else {
            EXPECT_NE(text_of(shown.front()), "1 new");
            // With no line before the delay there is no banner, and the typed line itself comes
            // first.
            EXPECT_EQ(text_of(shown.front()), "Typed");
        }
    }
}

TEST_F(TextFlowPlayerZapTest, FollowUpsHideTheContactAndTypedLinesShowWhoTypes) {
    // Hi, Again, Who and Notice have no delay and all appear in the first frame. D=1 makes the
    // last line a typed one, which is already in the container but hidden until its second has
    // passed.
    table->add_message("live", "S=zur>>Hi>>Again>>S=stranger>>Who>>S=system>>Notice>>D=1>>S=zur>>Typed");
    std::vector<std::string> finished;
    chat->new_zap_finished.connect(chat, [&](std::shared_ptr<TextFlowZapSpeaker> speaker, std::string text) {
        finished.push_back((speaker ? speaker->id : "none") + ": " + text);
    });
    chat->start_flow("live");
    run(FRAME);
    std::vector<TextFlowZap*> shown = lines();
    ASSERT_EQ(shown.size(), 6u);  // the banner, four lines, the typed one
    EXPECT_EQ(shown[1]->get_speaker(), zur);
    EXPECT_TRUE(shown[1]->_name_label.get()->is_visible());
    // Again follows a line of the same contact, so it gets no speaker and its name stays hidden.
    EXPECT_EQ(shown[2]->get_speaker(), nullptr);
    EXPECT_FALSE(shown[2]->_name_label.get()->is_visible());
    // A speaker id that is not among the contacts is shown as it is.
    EXPECT_EQ(shown[3]->_name_label.get()->get_text(), "stranger");
    EXPECT_EQ(text_of(shown[4]), "Notice");
    EXPECT_EQ(text_of(shown[0]), "3 new") << "system lines are not counted";
    EXPECT_FALSE(shown[5]->is_visible());
    // The colour is that of the contact, red 1, 0, 0, 1 written as ff0000ff, and the name comes
    // from its translation.
    EXPECT_EQ(chat->_group_description.get()->get_text(),
              "[pulse freq=1 ease=10.0][b][color=ff0000ff]Zur[/color][/b] types");
    run(1);
    EXPECT_TRUE(shown[5]->is_visible());
    EXPECT_EQ(text_of(shown[5]), "Typed");
    EXPECT_EQ(chat->_group_description.get()->get_text(), "Group");
    // The signal is given for the typed line and not for those that appeared at once.
    EXPECT_EQ(finished, (std::vector<std::string>{"zur: Typed"}));
}

TEST_F(TextFlowPlayerZapTest, ImageIdsShowTheirPictureAndTheWidthFollowsTheLength) {
    LogCapture& log = slot.log;
    auto images = std::make_shared<ZapImagesInfo>();
    images->img_paths.emplace("pic", "res://modules/text_flow/zap/images/zap_img_church");
    images->img_paths.emplace("lost", "res://nowhere/at_all");
    auto line = [&](const std::string& text) {
        auto made = eng::load<eng::PackedScene>(TextFlowZap::SCENE_PATH)->instantiate_as<TextFlowZap>();
        // The images are set before the line enters the tree, and set_line() looks the id up in
        // them.
        made->images = images;
        TextFlowZap* added = tree.get_root()->add_child(std::move(made));
        added->set_line(text);
        return added;
    };
    // The part before the bar is an image id and is cut from the text. The line below starts with
    // the bar, has no id and keeps its text whole.
    TextFlowZap* picture = line("pic|Hello");
    // The picture comes from the loader thread, which a fast build's frames can outrun for many frames.
    for (int frame = 0; frame < 100000 && !picture->_image.get()->get_texture(); ++frame) tree.step(FRAME);
    EXPECT_NE(picture->_image.get()->get_texture(), nullptr);
    EXPECT_EQ(text_of(picture), "Hello");
    TextFlowZap* plain = line("|Hello");
    EXPECT_EQ(text_of(plain), "|Hello");
    TextFlowZap* unknown = line("nope|Hello");
    EXPECT_EQ(log.count("[TEXT FLOW ZAP] Not sure what to do with this ID: nope"), 1);
    EXPECT_EQ(text_of(unknown), "Hello");
    // An unknown id is logged and its picture node removed, but the text after the bar is still
    // shown.
    EXPECT_TRUE(unknown->_image.get()->is_queued_for_deletion());
    // Here the id is known and the path leads nowhere, which differs from an unknown id: the
    // picture node stays, without a texture.
    TextFlowZap* lost = line("lost|Hello");
    tree.step(FRAME);
    EXPECT_EQ(lost->_image.get()->get_texture(), nullptr)
        << "a picture that cannot load leaves the slot empty";

    const std::pair<int, float> widths[] = {{7, 220}, {28, 440}};
    for (const auto& [characters, width] : widths)
        EXPECT_FLOAT_EQ(line(std::string(characters, 'a'))->_label.get()->get_custom_minimum_size().x, width);
    // From some length on the line no longer has a width of its own: both the label and the line
    // are set to fill the room they get.
    TextFlowZap* full = line(std::string(35, 'a'));
    EXPECT_EQ(full->_label.get()->get_h_size_flags(), eng::Control::SIZE_EXPAND_FILL);
    EXPECT_EQ(full->get_h_size_flags(), eng::Control::SIZE_EXPAND_FILL);
}

// Sets the flag once zap_show() has returned, so a test can see whether the chat is still open.
// The parameters are kept in the coroutine's frame, but what they point to must live until it
// ends.
eng::Coro<> show_and_mark(TextFlowPlayerZap* chat, bool* done) {
    co_await chat->zap_show();
    *done = true;
}

TEST_F(TextFlowPlayerZapTest, OpeningReplaysTheHistoryPlaysTheIncomingMessageAndClosesOnBack) {
    table->add_message("zap_l1", "S=zur>>Old");
    table->add_message("zap_l2", "S=zur>>New>>D=1>>Typed");
    auto empty = level("l0");
    empty->dial_zap = "";
    auto current = level("l2");
    // l2 is current and locked, so its message is the incoming one, while that of l1 is history.
    chat->zap_set_levels({empty, level("l1", true), current}, current);
    bool done = false;
    eng::start(show_and_mark(chat, &done), chat);
    // Covers the opening and the typing time of 1 s.
    run(3);
    EXPECT_TRUE(chat->is_visible());
    std::vector<std::string> texts;
    for (TextFlowZap* line : lines()) texts.push_back(text_of(line));
    // History is replayed without a banner. The banner "1 new" stands between it and the incoming
    // message and counts New but not the typed line.
    EXPECT_EQ(texts, (std::vector<std::string>{"Old", "1 new", "New", "Typed"}));
    EXPECT_EQ(chat->_level_tabs.get()->get_current_tab(), 0);
    // All messages have been played, yet zap_show() waits until the back button is pressed.
    EXPECT_FALSE(done);
    chat->close_pressed.emit();
    run(1);
    EXPECT_TRUE(done);
    EXPECT_FALSE(chat->is_visible());
    // Once played, the incoming message joins the history although its level is still locked.
    EXPECT_EQ(chat->get_unlocked_messages(), (Messages{"", "zap_l1", "zap_l2"}));
}

TEST_F(TextFlowPlayerZapTest, InADesktopWindowThePhoneAndItsLinesStayOnScreen) {
    // The portrait window fitted to a landscape screen.
    eng::fit_root_to_window(*tree.get_root(), eng::Vector2i(405, 720));
    // One line for each way a width is chosen: 28 characters ask for 440, 7 for 220, and 60 are
    // long enough to fill the room.
    const std::string lines_of[] = {std::string(28, 'a'), std::string(7, 'b'), std::string(60, 'c')};
    table->add_message("zap_l1", "S=zur>>" + lines_of[0] + ">>" + lines_of[1] + ">>" + lines_of[2]);
    table->add_message("zap_l2", "S=zur>>Hi");
    auto current = level("l2");
    chat->zap_set_levels({level("l1", true), current}, current);
    bool done = false;
    eng::start(show_and_mark(chat, &done), chat);
    run(3);
    // Guards the loop below, which would pass without checking anything if no line had appeared.
    ASSERT_GE(lines().size(), 3u);
    // The limit is the visible width of the root, not the 405 given for the window.
    const float right = tree.get_root()->get_visible_rect().size.x;
    const auto* app = dynamic_cast<eng::Control*>(chat->find_child("App", false));
    ASSERT_NE(app, nullptr);
    EXPECT_LE(app->get_global_rect().end().x, right);
    for (const TextFlowZap* line : lines())
        EXPECT_LE(line->get_global_rect().end().x, app->get_global_rect().end().x) << text_of(line);
}

TEST_F(TextFlowPlayerZapTest, TheLevelCardShowsTheCurrentLevelWithACardPerBoss) {
    eng::fit_root_to_window(*tree.get_root(), eng::Vector2i(405, 720));
    auto nando = std::make_shared<TextFlowZapSpeaker>();
    nando->id = "nando";
    auto nene = std::make_shared<TextFlowZapSpeaker>();
    nene->id = "nene";
    table->add_message("zap_char_nando_name", "Nando");
    table->add_message("zap_char_nene_name", "Nene");
    auto current = level("l2");
    current->zap_speaker_bosses = {zur, nando, nene};
    chat->zap_set_levels({level("l1", true), current}, current);
    // show() makes the chat visible without playing messages as zap_show() does, so the chat page
    // stays empty for the last check.
    chat->show();
    chat->_level_tabs.get()->set_current_tab(1);
    LevelInfoDisplay* card = chat->_level_display.get();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->_label_level_name.get()->get_text(), "l2");
    const std::vector<eng::Control*> bosses = card->get_bosses_displays();
    ASSERT_EQ(bosses.size(), 3u);
    // Each copy shows its contact on its own parts, by portrait and name, side by side inside the card.
    const std::string names[] = {"zap_char_zur_name", "zap_char_nando_name", "zap_char_nene_name"};
    // Taken while the card's tab is open and kept as a value, so it still holds after the tab
    // changes.
    const eng::Rect2 inside = card->get_global_rect();
    for (std::size_t i = 0; i < bosses.size(); ++i) {
        auto* boss = dynamic_cast<TextFlowZapSpeakerInfoDisplay*>(bosses[i]);
        ASSERT_NE(boss, nullptr);
        EXPECT_TRUE(boss->is_visible());
        // The label holds the message id and not its translation, so the ids are compared.
        EXPECT_EQ(boss->get_node<eng::Label>("Row/Texts/Name")->get_text(), names[i]);
        EXPECT_FALSE(
            boss->get_node<eng::Control>(TextFlowZapSpeakerInfoDisplay::DESCRIPTION_PATH)->is_visible());
        const eng::Rect2 shown = boss->get_global_rect();
        EXPECT_TRUE(inside.encloses(shown)) << names[i];
        // Compares each card with those before it, so the three cards give three pairs and none is
        // checked twice.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(shown.intersects(bosses[j]->get_global_rect())) << names[i] << " over " << names[j];
    }
    // The chat page is empty and takes no more room than its tabs.
    chat->_level_tabs.get()->set_current_tab(0);
    // An empty chat page must not ask for the height of the hidden level card.
    EXPECT_LT(chat->_level_tabs.get()->get_combined_minimum_size().y, inside.size.y);
}

}  // namespace
