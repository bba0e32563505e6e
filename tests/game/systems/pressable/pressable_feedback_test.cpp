/*
 * Times the flash that a PressableFeedback plays over the meshes it finds, by stepping the tree a
 * counted number of frames. The fixture builds a crate with a box and a hint outside the tree;
 * `enter` hands it over, which makes the hint look for meshes and begin its wait. The flash is
 * followed through the `InstanceAlpha` parameter of the box.
 */
#include "game/systems/pressable/pressable_feedback.h"

#include <gtest/gtest.h>

#include "engine/render/box_mesh.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

constexpr int FPS = 60;

struct PressableFeedbackTest : testing::Test {
    eng::SceneTree tree;
    std::unique_ptr<eng::Node3D> crate = std::make_unique<eng::Node3D>();
    eng::MeshInstance3D* box = nullptr;
    PressableFeedback* hint = nullptr;

    eng::MeshInstance3D* add_box(eng::Node* parent, const char* name) {
        auto* mesh = parent->add_new<eng::MeshInstance3D>(name, std::make_shared<eng::BoxMesh>());
        mesh->set_material_override(std::make_shared<eng::StandardMaterial3D>(eng::Color::RED));
        return mesh;
    }
    // A crate whose box flashes one second after every entry.
    PressableFeedbackTest() {
        box = add_box(crate.get(), "Box");
        auto made = std::make_unique<PressableFeedback>();
        made->mesh_getter = {crate.get()};
        // Equal bounds take the chance out of the wait: it lasts 60 frames.
        made->random_wait_before_min = 1.0f;
        made->random_wait_before_max = 1.0f;
        hint = crate->add_child(std::move(made));
    }
    // Leaves `crate` null, so further nodes have to be added before this call; `box` and `hint`
    // stay valid in the tree.
    eng::Node3D* enter() { return tree.get_root()->add_child(std::move(crate)); }
    // -1 stands for a parameter that was never set, which a faded-out 0 could not show.
    float alpha() const { return box->get_instance_shader_parameter<float>("InstanceAlpha").value_or(-1); }
};

TEST_F(PressableFeedbackTest, ItFindsTheMeshesWithinItsDepthAndSkipsCancelledBranches) {
    eng::Node3D* deep = crate.get();
    // Five levels put the box six steps below the crate, beyond the reach of the search.
    for (int level = 1; level <= 5; ++level) deep = deep->add_new<eng::Node3D>("Level");
    add_box(deep, "TooDeep");
    auto* skipped = crate->add_new<eng::Node3D>("Shadow Parts");
    add_box(skipped, "Hidden");
    eng::MeshInstance3D* outlined = add_box(crate.get(), "Outlined");
    auto outline = std::make_shared<eng::StandardMaterial3D>(eng::Color::BLACK);
    outlined->set_material_overlay(outline);
    hint->cancel_names = {"Shadow"};
    enter();
    const auto overlay = eng::load<eng::Material>(PressableFeedback::MATERIAL_PATH);
    ASSERT_EQ(hint->get_meshes().size(), 2u);
    EXPECT_EQ(box->get_material_overlay(), overlay);
    EXPECT_EQ(outlined->get_material_overlay(), outline);
    // An overlay already in place is kept, and the flash is chained behind it as the next pass.
    EXPECT_EQ(outline->get_next_pass(), overlay);
}

TEST_F(PressableFeedbackTest, TheFlashFadesTheOverlayAloneUpAndDownAfterTheWait) {
    enter();
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    tree.step_frames(FPS - 2);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
    // This reaches frame 72: 60 of waiting and 12, a fifth of a second, of fading in.
    tree.step_frames(2 + FPS / 5);
    EXPECT_NEAR(alpha(), 1.0f, 0.02f);
    const eng::ShaderParams& params = box->get_instance_shader_parameters();
    EXPECT_FLOAT_EQ(box->get_material_override()->get_look(&params).albedo.a, 1.0f);
    EXPECT_NEAR(box->get_material_overlay()->get_look(&params).albedo.a, 0.65f, 0.02f);
    tree.step_frames(FPS / 2);
    // Halfway through a fade of one second, a linear one would be at 0.5, while quadratic easing
    // gives 1 - 0.25 = 0.75.
    EXPECT_GT(alpha(), 0.5f) << "quadratic, easing in";
    tree.step_frames(FPS / 2 + 2);
    EXPECT_FLOAT_EQ(alpha(), 0.0f);
}

TEST_F(PressableFeedbackTest, APooledHintFlashesOnEveryEntryUnlessItNeedsACall) {
    for (const bool needs_call : {false, true}) {
        SCOPED_TRACE(needs_call);
        hint->needs_call = needs_call;
        eng::Node3D* in_tree = enter();
        tree.step_frames(FPS * 3);
        // Takes the crate back from the tree so that `enter` can hand over the same nodes again,
        // as a pool would.
        crate = std::unique_ptr<eng::Node3D>(static_cast<eng::Node3D*>(in_tree->detach().release()));
        enter();
        tree.step_frames(FPS + FPS / 5 + 2);
        EXPECT_NEAR(alpha(), needs_call ? 0.0f : 1.0f, 0.02f);
        crate = std::unique_ptr<eng::Node3D>(static_cast<eng::Node3D*>(in_tree->detach().release()));
        tree.step_frames(FPS * 2);
    }
    enter();
    // `needs_call` is still true from the last round, so this flash comes from the call alone, and
    // it peaks after 13 frames without the one-second wait.
    eng::start(hint->do_effect());
    tree.step_frames(FPS / 5 + 1);
    EXPECT_NEAR(alpha(), 1.0f, 0.02f);
}

}  // namespace
