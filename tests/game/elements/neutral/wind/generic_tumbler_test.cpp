/*
 * Runs a whole prop in a scene tree to see wind and hits arrive at its model. The wind reaches the
 * receiver, the tumbler takes the force from there and tilts the model, and a hit signal of the
 * health adds a knock and a short tremble. The tests read either the model's transform or the
 * tumbler's moment, whose tumble must stay zero while the tumbler is held back by the screen
 * notifier or the quality setting. A last test runs a tumbler with no tumble data.
 */
#include "game/elements/neutral/wind/generic_tumbler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/neutral/wind/force_generator_omni_present.h"
#include "game/modules/graphic_settings/graphic_settings_manager.h"
#include "tests/support/graphic_settings.h"
#include "tests/support/log_capture.h"

namespace {

// Differs from zero, so a model put back at rest can be told from one put at the origin.
const eng::Vector3 REST(0.0f, 0.2f, 0.0f);

// A prop whose model sways by a generic tumbler that feels the forces of its receiver.
struct GenericTumblerTest : testing::Test {
    // The model, receiver and health are made first and handed over before the tumbler enters the
    // tree, so it finds its parts in place from the start.
    GenericTumblerTest() {
        settings = add_graphic_settings(tree);
        auto* prop = tree.get_root()->add_new<eng::Node3D>("Prop");
        model = prop->add_new<eng::Node3D>("Model");
        model->set_position(REST);
        receiver = prop->add_new<ForceReceiver>("Receiver");
        health = prop->add_new<Health>("Health");
        auto made = std::make_unique<GenericTumbler>();
        made->set_name("GenericTumbler");
        made->to_tumble = model;
        made->receiver = receiver;
        made->health = health;
        made->tumble_radius = 0.0f;
        made->tumble_data = std::make_shared<ForceTumbleData>();
        tumbler = prop->add_child(std::move(made));
    }
    // A steady wind blows along +x for some frames, then stops.
    void blow(int frames) {
        auto* wind = tree.get_root()->add_new<ForceGenerator_OmniPresent>("Wind");
        wind->direction = eng::Vector3(1, 0, 0);
        // 0.6 of the full strength of 10 is a force of 6.
        wind->force_percentage = 0.6f;
        tree.step_frames(frames);
        tree.get_root()->remove_child(wind);
    }
    // The body of the destructor runs before the members are destroyed, so the settings are reset
    // while the tree still exists.
    ~GenericTumblerTest() override { reset_graphic_settings(); }

    eng::SceneTree tree;
    GraphicSettingsManager* settings = nullptr;
    eng::Node3D* model = nullptr;
    ForceReceiver* receiver = nullptr;
    Health* health = nullptr;
    GenericTumbler* tumbler = nullptr;
};

TEST_F(GenericTumblerTest, WindTiltsTheModelUntilDeactivatedThenItStandsAtRest) {
    tree.step_frames(1);
    blow(20);
    // Wind along +x tips the model over in that direction, which is a negative turn about z.
    EXPECT_LT(model->get_rotation().z, -0.01f);
    tumbler->deactivate();
    // No frame is stepped after deactivate(), so the call itself has to restore the rest pose. The
    // second wind then shows that it stays inactive.
    EXPECT_TRUE(model->get_rotation().is_zero_approx());
    EXPECT_TRUE(model->get_position().is_equal_approx(REST));
    blow(20);
    EXPECT_TRUE(model->get_rotation().is_zero_approx());
}

TEST_F(GenericTumblerTest, OffScreenOrAtLowQualityTheMomentStandsStill) {
    auto* notifier = tree.get_root()->add_new<eng::VisibleOnScreenNotifier3D>("Notifier");
    tumbler->only_in_screen = notifier;
    tree.step_frames(1);
    // The notifier counts as off screen here, so 20 frames of wind must leave no trace in the
    // moment.
    blow(20);
    EXPECT_TRUE(tumbler->get_moment().current_tumble.is_zero_approx());
    // Lifts the first restriction, so that in the next part the low quality alone can hold the
    // tumble back.
    tumbler->only_in_screen = nullptr;
    settings->set_quality(GraphicSettingsManager::Quality::Low);
    blow(20);
    EXPECT_TRUE(tumbler->get_moment().current_tumble.is_zero_approx());
    // A change of quality takes effect on a running tumbler: five frames of wind are enough to
    // move it again.
    settings->set_quality(GraphicSettingsManager::Quality::Mid);
    blow(5);
    EXPECT_FALSE(tumbler->get_moment().current_tumble.is_zero_approx());
}

TEST_F(GenericTumblerTest, AHitKnocksItAwayAndJittersForHalfASecondFadingLinearly) {
    tree.step_frames(1);
    auto* origin = tree.get_root()->add_new<eng::Node3D>("Shooter");
    origin->set_position(eng::Vector3(0, 0, 5));
    // The signal is emitted directly, so no damage is dealt and only the tumbler's reaction is
    // tested.
    health->hit.emit(std::make_shared<Health::DamageData>(1.0f, origin), health);
    // The shooter stands at z = 5, so the knock points to -z, and it is there before any frame has
    // run.
    EXPECT_LT(tumbler->get_moment().current_tumble.z, 0.0f);
    for (int frame = 1; frame <= 30; ++frame) {
        tree.step_frames(1);
        // After 15 frames 0.25 s are left, which limits the jitter to 0.0125 on each side; after
        // 30 frames nothing is left. The maximum keeps rounding from making it negative.
        const float left = std::max(0.0f, 0.5f - frame / 60.0f);
        EXPECT_NEAR(tumbler->get_tremble_left(), left, 1e-4f);
        const eng::Vector3 offset = (model->get_position() - REST).abs();
        EXPECT_LE(offset.x, 0.025f * left / 0.5f + 1e-6f);
        EXPECT_LE(offset.z, 0.025f * left / 0.5f + 1e-6f);
    }
    EXPECT_TRUE(model->get_position().is_equal_approx(REST));
}

TEST(GenericTumblerSetup, WithoutTumbleDataItReportsOnceAndDoesNothing) {
    // Capturing starts before the tumbler is added, so a report made on entering the tree counts
    // as well. Ten frames later there must still be just one.
    LogCapture log;
    eng::SceneTree tree;
    auto* tumbler = tree.get_root()->add_new<GenericTumbler>("GenericTumbler");
    tree.step_frames(10);
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_TRUE(tumbler->get_rotation().is_zero_approx());
}

}  // namespace
