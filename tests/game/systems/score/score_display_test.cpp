/*
 * Puts a score display into a running scene tree and checks what its letters show, when they flip,
 * how strongly they glow and how high they sit. A test sets a text and then steps frames, because
 * the letters take over a new text during later frames and not inside set_text. The wave test also
 * raises the boost of the manager in the same tree and pins the engine clock, so that the expected
 * height can be computed.
 */
#include "game/systems/score/score_display.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/game/systems/score/score_world.h"
#include "tests/support/log_capture.h"

namespace {

class ScoreDisplayTest : public ::testing::Test {
protected:
    LogCapture log;
    eng::SceneTree tree;
    // Built from the tree, so it must be declared after it.
    ScoreWorld world{tree};
    ScoreDisplay* display = nullptr;

    void SetUp() override {
        // The letter scene and the container are set while the display is still outside the tree,
        // so both are in place when it enters. From then on the tree owns the display and the
        // fixture only borrows it.
        auto made = std::make_unique<ScoreDisplay>();
        made->_score_letter_scene = eng::load<eng::PackedScene>(ScoreDisplayLetter::SCENE_PATH);
        made->_score_letters_container = made->add_new<eng::Control>("Letters");
        display = tree.get_root()->add_child(std::move(made));
    }

    std::string shown() const {
        std::string text;
        for (ScoreDisplayLetter* letter : display->get_letters()) text += letter->get_shown_letter();
        return text;
    }
    std::vector<bool> flipping() const {
        std::vector<bool> playing;
        for (ScoreDisplayLetter* letter : display->get_letters())
            playing.push_back(letter->_animation_player.get()->is_playing());
        return playing;
    }
    eng::Control* feedback(std::size_t i) const {
        return display->get_letters()[i]->_to_set_leading_zero_feedback.get();
    }
};

TEST_F(ScoreDisplayTest, LettersFlipFromTheFirstChangeOnwardEachAfterTheOneBefore) {
    display->set_text("0000120");
    world.step_seconds(1.0);
    display->set_text("0000150");
    EXPECT_EQ(shown(), "0000120");
    tree.step_frames(1);
    EXPECT_EQ(shown(), "0000150");
    EXPECT_EQ(flipping(), (std::vector<bool>{false, false, false, false, false, true, false}));
    const std::vector<ScoreDisplayLetter*> letters = display->get_letters();
    // The glow is the digit divided by nine: 1 gives 1/9 and 5 gives 5/9. The list stops at six
    // letters because the seventh has not flipped yet.
    const std::vector<float> intensities{0, 0, 0, 0, 1.0f / 9, 5.0f / 9};
    for (std::size_t i = 0; i < intensities.size(); ++i) {
        EXPECT_FLOAT_EQ(letters[i]->get_intensity(), intensities[i]) << i;
        EXPECT_EQ(letters[i]->is_leading_zero(), i < 4) << i;
    }
    // The last letter shows 0 before and after, yet it flips too, six frames behind the 5. Five
    // frames are therefore one too few. It then glows at 5/9 like the letter before it, although
    // its own digit would give 0.
    tree.step_frames(5);
    EXPECT_FALSE(flipping()[6]);
    tree.step_frames(1);
    EXPECT_TRUE(flipping()[6]);
    EXPECT_FLOAT_EQ(letters[6]->get_intensity(), 5.0f / 9);
    EXPECT_FALSE(letters[6]->is_leading_zero());
    // The glow fades by a tenth a second.
    world.step_seconds(2.0);
    EXPECT_NEAR(letters[6]->get_intensity(), 5.0f / 9 - 0.2f, 0.01f);
}

TEST_F(ScoreDisplayTest, LeadingZerosAreDimmedAndALongerScoreKeepsItsLetter) {
    display->set_text("0000000");
    world.step_seconds(1.0);
    EXPECT_EQ(shown(), "0000000");
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_FLOAT_EQ(feedback(i)->get_modulate().a, 0.5f);
        EXPECT_EQ(feedback(i)->get_scale(), eng::Vector2(0.8f, 0.8f));
    }
    display->set_text("10000000");
    world.step_seconds(1.0);
    EXPECT_EQ(shown(), "10000000");
    EXPECT_FLOAT_EQ(feedback(0)->get_modulate().a, 1.0f);
    // Seven digits rewrite only the first seven letters. The eighth keeps the 0 it had, so the row
    // reads 00000050.
    display->set_text("0000005");
    world.step_seconds(1.0);
    EXPECT_EQ(display->get_letters().size(), 8u);
    EXPECT_EQ(shown(), "00000050");
}

TEST_F(ScoreDisplayTest, TheNewestChangeOfALetterWinsOverAnOlderOneThatWaitsLonger) {
    display->set_text("0000000");
    world.step_seconds(1.0);
    display->set_text("0010000");
    // The change at the third letter also queues a flip to 0 for the last one, four letters
    // further on. The next text gives that letter a 1 with no wait, so the older flip would come
    // due later and must not put the 0 back.
    tree.step_frames(3);
    display->set_text("0010001");
    world.step_seconds(1.0);
    EXPECT_EQ(shown(), "0010001");
}

TEST_F(ScoreDisplayTest, LettersRideAWaveOnlyInMaximumBoost) {
    // A fixed clock makes the sine predictable: 1,234,000 ticks enter the formula below as 1.234
    // seconds.
    eng::Time::set_ticks_source([] { return std::uint64_t(1'234'000); });
    display->set_text("0000123");
    tree.step_frames(1);
    auto heights = [&] {
        std::vector<float> y;
        for (ScoreDisplayLetter* letter : display->get_letters())
            y.push_back(letter->_to_set_letter_position.get()->get_position().y);
        return y;
    };
    EXPECT_EQ(heights(), std::vector<float>(7, 0.0f));
    world.manager->gain_boost(3.0);
    tree.step_frames(1);
    const std::vector<float> waving = heights();
    const ScoreDisplayLetter& third = *display->get_letters()[2];
    // The letter's index, here 2, shifts its phase, which is why its neighbour stands at another
    // height.
    EXPECT_NEAR(
        waving[2],
        third._height_multiplier * std::sin(2.0f * third._position_multiplier + 1.234f * third._wave_speed),
        1e-4);
    EXPECT_NE(waving[2], waving[3]);
    // The tick source is static, so it is cleared here instead of staying fixed for tests that run
    // later.
    eng::Time::set_ticks_source({});
}

}  // namespace
