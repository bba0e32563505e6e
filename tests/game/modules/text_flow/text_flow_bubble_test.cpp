/*
 * Checks one text bubble over a followee: its width, how it follows on screen, what it sends to
 * the sound and speech services, and how it ends. show() puts the followee behind a chosen screen
 * point, builds the bubble from its scene and starts it. The tests then move or free the followee,
 * step frames and read the bubble's position, visibility or signals.
 */
#include "game/modules/text_flow/text_flow_bubble.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/access/accessibility.h"
#include "engine/access/silent_tts_backend.h"
#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/render/camera_3d.h"
#include "engine/scene/packed_scene.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/Sonvex/resources/sonvex_ids.h"
#include "tests/support/sound_posts.h"

namespace {

constexpr double FRAME = 1.0 / 60.0;
// Distance from the camera at which place() puts the followee. A screen point alone would name a
// whole ray and not one position.
constexpr float DEPTH = 10;

struct TextFlowBubbleTest : testing::Test {
    eng::SceneTree tree;
    eng::Camera3D* camera = tree.get_root()->add_new<eng::Camera3D>();
    eng::Node3D* followee = tree.get_root()->add_new<eng::Node3D>("Followee");
    std::shared_ptr<TextFlowBubbleSpeaker> speaker = std::make_shared<TextFlowBubbleSpeaker>(followee);

    TextFlowBubbleTest() { eng::SoundEngine::of(tree).load_bank("SFX_NPC"); }

    // A bubble saying `text` over the followee, standing at `screen_point`.
    TextFlowBubble* show(const std::string& text, eng::Vector2 screen_point = {360, 640}) {
        // The followee is placed first, because the bubble takes its first point at the start,
        // without smoothing. Speaker and text are likewise set before the bubble enters the tree
        // and starts.
        place(screen_point);
        auto made = eng::load<eng::PackedScene>(TextFlowBubble::SCENE_PATH)->instantiate_as<TextFlowBubble>();
        made->bubble_speaker = speaker;
        made->text = text;
        TextFlowBubble* bubble = tree.get_root()->add_child(std::move(made));
        bubble->start();
        return bubble;
    }
    void place(eng::Vector2 screen_point) {
        followee->set_global_position(camera->project_position(screen_point, DEPTH));
    }
    float width_of(const TextFlowBubble* bubble) const {
        // Reads the width the bubble asks for, which does not depend on a layout pass having run.
        return bubble->_panel.get()->get_custom_minimum_size().x;
    }
};

// The width is 250 at 5 characters and changes by 250/95 for each one, up to 450. That limit is
// reached at 81: 250 + 250 * 76 / 95 = 450. Thirty characters would give about 316, but as a
// single word they take the full 450. Tags do not count: "[b]tag[/b]s" has 4 characters and is one
// step below 250.
TEST_F(TextFlowBubbleTest, TheWidthRampsWithTheCharactersAndTheLongestWordUpToItsLargest) {
    struct Case {
        std::string text;
        float width;
    };
    const std::string thirty(30, 'w');
    std::string words81;
    while (words81.size() < 81) words81 += "ab ";
    words81.resize(81);
    std::string words100;
    while (words100.size() < 100) words100 += "ab ";
    words100.resize(100);
    const Case cases[] = {
        {"a", 250 - 250 * 4 / 95.0f},      {"abcde", 250}, {words81, 450}, {words100, 450}, {thirty, 450},
        {"[b]tag[/b]s", 250 - 250 / 95.0f}};
    for (const float ratio : {1.0f, 1.5f}) {
        // The ratio scales the whole width, so the limit of 450 becomes 675 at 1.5.
        eng::Accessibility::of(tree).set_font_size_ratio(ratio);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text + " at " + std::to_string(ratio));
            EXPECT_NEAR(width_of(show(c.text)), c.width * ratio, 0.01f);
        }
    }
}

TEST_F(TextFlowBubbleTest, SmallMovesAreSmoothedAndJumpsFollowedAtOnce) {
    TextFlowBubble* bubble = show("Hello", {300, 600});
    EXPECT_EQ(bubble->get_smoothed_point(), eng::Vector2(300, 600));
    eng::Vector2 expected(300, 600);
    for (int frame = 1; frame <= 4; ++frame) {
        const eng::Vector2 target(300 + 10.0f * frame, 600);
        place(target);
        tree.step(FRAME);
        // Each frame covers half of the distance left: 305, 312.5, 321.25, 330.625. The distance
        // before each step grows to 18.75 at most here and is still smoothed.
        expected += (target - expected) * 0.5f;
        EXPECT_NEAR(bubble->get_smoothed_point().x, expected.x, 0.01f) << frame;
    }
    // A distance of 40 counts as a jump, so one frame is enough to arrive.
    place({expected.x + 40, 600});
    tree.step(FRAME);
    EXPECT_NEAR(bubble->get_smoothed_point().x, expected.x + 40, 0.01f);
    EXPECT_NEAR(bubble->get_global_position().x, expected.x + 40, 0.01f);
}

TEST_F(TextFlowBubbleTest, TheBubbleStaysOnScreenOnlyInsideTheInnerRectangle) {
    std::string line;
    while (line.size() < 81) line += "ab ";
    // 150 px from the left edge a 450 px panel would stick out: it is moved to touch the edge.
    TextFlowBubble* inside = show(line, {150, 640});
    // 225 is half of the 450 px panel, which is centred on the bubble's position.
    EXPECT_NEAR(inside->get_global_position().x, 225, 0.01f);
    // Within 140 px of the edge the bubble follows its speaker out.
    TextFlowBubble* near_edge = show(line, {100, 640});
    EXPECT_NEAR(near_edge->get_global_position().x, 100, 0.01f);
    // Near the top a tall panel is pushed down until it has its room above.
    while (line.size() < 300) line += "ab ";
    TextFlowBubble* high = show(line, {360, 150});
    const float height = high->_panel.get()->get_size().y;
    // The height comes from the laid out panel, since it depends on how the text wraps. The bubble
    // was asked to stand at 150 and goes down until the panel's height and 50 px more fit above
    // it.
    EXPECT_NEAR(high->get_global_position().y, height + 50, 0.01f);
    EXPECT_TRUE(high->is_visible());
}

TEST_F(TextFlowBubbleTest, WithoutACameraTheBubbleStaysHidden) {
    // place() still works afterwards, as it uses the camera object itself and not the viewport's
    // current camera.
    camera->clear_current();
    EXPECT_FALSE(show("Hello")->is_visible());
}

TEST_F(TextFlowBubbleTest, ALineTheSpeechServiceSpeaksPostsNoVoice) {
    SoundPosts sounds(tree, "SFX_NPC");
    // A cast to a reference throws if the tree has another backend, so the test cannot go on with
    // a wrong one.
    auto& record = dynamic_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
    speaker->set_voice(SpeakerVoice::Zur);
    show("[b]Hello[/b] you");
    EXPECT_EQ(sounds.posts(), (std::vector<std::string>{"PLAY_NPC_VOICE on SfxBubble"}));
    std::vector<std::string> settings;
    for (const std::string& call : record.calls())
        if (call.starts_with("parameter") || call.starts_with("switch")) settings.push_back(call);
    EXPECT_EQ(settings.size(), 4u);

    auto tts = std::make_unique<eng::SilentTtsBackend>();
    tts->set_voices({{"gmw/en", "English", "en", 2}});
    // Ownership moves to the accessibility service below, so a plain pointer is kept to read what
    // was spoken.
    eng::SilentTtsBackend* spoken = tts.get();
    eng::Accessibility& access = eng::Accessibility::of(tree);
    access.set_tts_backend(std::move(tts));
    access.set_tts_dialogues_enabled(true);
    // Drops the post of the first bubble, so that the empty list below speaks for the second one
    // alone.
    sounds.clear();
    show("[b]Hello[/b] you");
    EXPECT_TRUE(sounds.posts().empty());
    ASSERT_EQ(spoken->get_spoken().size(), 1u);
    // The service gets the text without its tags, and as variant the same voice type that the
    // sound switch would use for Zur.
    EXPECT_EQ(spoken->get_spoken()[0].text, "Hello you");
    EXPECT_EQ(spoken->get_spoken()[0].variant, ZK::SWITCHES::NPC_VOICE_TYPE::SWITCH::CHAR_ZUR);
}

TEST_F(TextFlowBubbleTest, FinishTellsTheSpeakerEveryTimeAndFreesTheBubbleOnce) {
    int started = 0;
    int finished = 0;
    speaker->bubble_started.connect(followee, [&] { ++started; });
    speaker->bubble_finished.connect(followee, [&] { ++finished; });
    // A weak pointer, because the bubble frees itself and the test has to see it become null. It
    // is still valid between the two finish() calls.
    eng::Weak<TextFlowBubble> bubble = show("Hello");
    bubble.get()->finish();
    bubble.get()->finish();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(finished, 2);
    tree.step_frames(60, FRAME);
    EXPECT_EQ(bubble.get(), nullptr);

    // A bubble whose followee is gone finishes by itself.
    bubble = show("Again");
    // Must stay the last use of the followee: place() and show() need it alive.
    followee->queue_free();
    tree.step_frames(60, FRAME);
    EXPECT_EQ(bubble.get(), nullptr);
}

}  // namespace
