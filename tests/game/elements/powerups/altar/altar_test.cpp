/*
 * Exercises a single altar: carrying an object, opening and closing after delays, being destroyed,
 * moving its body by tweens, and being found by id among the altars on screen. The altar node
 * itself stays where it was put while its body moves, and the walking character's animation speed
 * follows that movement. Most requests take effect over frames, so the tests step the tree before
 * they look. Screen entries and exits are called by hand, since they decide which altars the
 * static lookups can return.
 */
#include "game/elements/powerups/altar/altar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/powerups/altar/altar_tweenable.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/log_capture.h"

namespace {

using Lines = std::vector<std::string>;

// Lives longer than the tree, whose nodes may still signal while it goes.
struct Heard {
    LogCapture log;
    Lines heard;
};

struct AltarTest : testing::Test, Heard {
    eng::SceneTree tree;
    TestLevelProvider level{tree.get_root()};

    // The list of visible altars is static, so entries left in it would reach into the next test.
    ~AltarTest() override { AltarTweenable::visible_altars.clear(); }

    // Returned outside the tree, so that a test can act on an altar that is not ready yet.
    static std::unique_ptr<AltarTweenable> make_altar(const std::string& id = "") {
        auto altar =
            eng::load<eng::PackedScene>(AltarTweenable::SCENE_PATH)->instantiate_as<AltarTweenable>();
        altar->id = id;
        return altar;
    }
    AltarTweenable* add_altar(const std::string& id = "") {
        return tree.get_root()->add_child(make_altar(id));
    }
    eng::Node3D* add_box(const char* name = "Box") { return tree.get_root()->add_new<eng::Node3D>(name); }
    void step_seconds(double seconds) { tree.step_frames(int(seconds * 60 + 0.5)); }
};

TEST_F(AltarTest, ACarriedObjectMovesIntoTheGraphicOnceTheAltarIsReady) {
    auto made = make_altar();
    // Kept because ownership moves to the tree below, while the node stays the same object.
    AltarTweenable* altar = made.get();
    eng::Node3D* box = altar->add_new<eng::Node3D>("Box");
    box->set_position(eng::Vector3(4, 0, 0));
    // Before the altar is ready this is only remembered. On entering the tree the box moves into
    // the graphic's place and loses its offset of 4.
    altar->carry(box);
    EXPECT_EQ(box->get_parent(), altar) << "not ready yet";
    tree.get_root()->add_child(std::move(made));
    EXPECT_EQ(box->get_parent(), altar->get_graphic()->get_instantiate_place());
    EXPECT_EQ(box->get_position(), eng::Vector3::ZERO);
    EXPECT_EQ(altar->carried.get(), box);
    EXPECT_FALSE(altar->is_pressed()) << "it carries no pressable";
}

TEST_F(AltarTest, CarryingNothingFreesTheOldObjectAndLeavesTheAltarEmpty) {
    AltarTweenable* altar = add_altar();
    eng::Weak<eng::Node3D> box = add_box();
    altar->carry(box.get());
    // Replacing the box with nothing also frees it. The weak handle shows this after a frame,
    // where a plain pointer could not be checked.
    altar->carry(nullptr);
    tree.step_frames(1);
    EXPECT_EQ(box.get(), nullptr);
    EXPECT_EQ(altar->carried.get(), nullptr);
}

TEST_F(AltarTest, OpenWaitsItsDelayAndAnnouncesItCloseWaitsToo) {
    AltarTweenable* altar = add_altar();
    altar->opened.connect([this] { heard.push_back("opened"); });
    // Checked at 0.4 and 0.6 s around the delay of 0.5, then at 0.2 and 0.3 s around the closing
    // delay of 0.25. The single line heard shows that closing does not announce an opening.
    altar->open(0.5);
    step_seconds(0.4);
    EXPECT_FALSE(altar->is_open());
    step_seconds(0.2);
    EXPECT_TRUE(altar->is_open());
    altar->close(0.25);
    step_seconds(0.2);
    EXPECT_TRUE(altar->is_open());
    step_seconds(0.1);
    EXPECT_FALSE(altar->is_open());
    EXPECT_EQ(heard, Lines{"opened"});
}

TEST_F(AltarTest, DestroyingSpawnsTheEffectAtTheBodyAnnouncesAndFrees) {
    eng::Weak<AltarTweenable> altar = add_altar();
    // The body is moved and the altar stays at the origin, so the effect's position tells which of
    // the two was used.
    altar.get()->get_body()->set_position(eng::Vector3(2, 0, 1));
    altar.get()->destroyed.connect([this] { heard.push_back("destroyed"); });
    altar.get()->destroy();
    tree.step_frames(1);
    EXPECT_EQ(altar.get(), nullptr);
    EXPECT_EQ(heard, Lines{"destroyed"});
    // The effect belongs to the level's topmost node and not to the altar, and so remains after
    // the altar is freed.
    auto* effect = dynamic_cast<eng::Node3D*>(level.get_topmost_node()->get_child(0));
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->get_global_position(), eng::Vector3(2, 0, 1));
}

TEST_F(AltarTest, MovesRefuseAVelocityOfZeroOrLessAndMoveNothing) {
    AltarTweenable* altar = add_altar();
    auto path = std::make_unique<eng::Path3D>();
    eng::Path3D* road = tree.get_root()->add_child(std::move(path));
    road->get_curve()->add_point(eng::Vector3(0, 0, 0));
    road->get_curve()->add_point(eng::Vector3(10, 0, 0));
    for (const float velocity : {0.0f, -2.0f}) {
        SCOPED_TRACE(velocity);
        // Cleared for each velocity, so the count of 3 is one logged problem for each refused
        // move.
        log.problems.clear();
        EXPECT_EQ(altar->keep_moving(eng::Vector3(1, 0, 0), velocity), nullptr);
        EXPECT_EQ(altar->tween_distance(nullptr, eng::Vector3(3, 0, 0), velocity), nullptr);
        EXPECT_EQ(altar->tween_path(road, velocity), nullptr);
        EXPECT_EQ(log.problems.size(), 3u);
    }
    tree.step_frames(10);
    EXPECT_EQ(altar->get_body()->get_position(), eng::Vector3::ZERO);
}

TEST_F(AltarTest, TweensMoveTheBodyOnForEverByADistanceOrAlongAPathAndBack) {
    AltarTweenable* looping = add_altar();
    // At 2 units a second the body is at z = 6 after 3 s. The loop is 4 units long, so it must
    // carry on from where the first one ended instead of jumping back.
    looping->keep_moving(eng::Vector3(0, 0, 2), 2.0f, 4.0f, eng::Trans::Linear);
    AltarTweenable* once = add_altar();
    // The way to (-3, 0, 4) is 5 units long and takes 2 s at 2.5 a second.
    once->tween_distance(nullptr, eng::Vector3(-3, 0, 4), 2.5f);
    AltarTweenable* walker = add_altar();
    eng::Path3D* road = tree.get_root()->add_new<eng::Path3D>("Road");
    // The road is moved away from the altar, so a body that took the curve's points as world
    // positions would show z = 0 and not 5.
    road->set_position(eng::Vector3(0, 0, 5));
    road->get_curve()->add_point(eng::Vector3(0, 0, 0));
    road->get_curve()->add_point(eng::Vector3(10, 0, 0));
    // Ten units at 5 a second: 2 s there and 2 s back, so x is 5, 10 and 0 after 1, 2 and 4 s.
    walker->tween_path(road, 5.0f, AltarTweenable::Style::PING_PONG);
    step_seconds(1.0);
    EXPECT_NEAR(walker->get_body()->get_global_position().x, 5.0f, 0.1f);
    EXPECT_NEAR(walker->get_body()->get_global_position().z, 5.0f, 1e-3f) << "on the path where it lies";
    step_seconds(1.0);
    EXPECT_NEAR(once->get_body()->get_position().distance_to(eng::Vector3(-3, 0, 4)), 0.0f, 1e-3f);
    EXPECT_NEAR(walker->get_body()->get_global_position().x, 10.0f, 0.1f);
    step_seconds(1.0);
    EXPECT_NEAR(looping->get_body()->get_position().z, 6.0f, 0.05f) << "one loop and a half";
    step_seconds(1.0);
    EXPECT_NEAR(walker->get_body()->get_global_position().x, 0.0f, 0.1f) << "back along the path";
    // Two frames without movement bring the animation back to its resting speed of 0.5.
    tree.step_frames(2);
    EXPECT_NEAR(walker->get_npc()->get_animation_speed(), 0.5, 1e-6) << "standing at the end";
}

TEST_F(AltarTest, TheCharacterWalksFasterTheFurtherTheBodyMovesAFrame) {
    AltarTweenable* altar = add_altar();
    EXPECT_EQ(altar->get_npc()->get_animation(), "walk");
    // A jump of 0.1 within one frame stands in for walking: 0.5 + 0.5 × 0.1 × 10 = 1.0, twice the
    // speed at rest.
    altar->get_body()->set_position(eng::Vector3(0.1f, 0, 0));
    tree.step_frames(1);
    EXPECT_NEAR(altar->get_npc()->get_animation_speed(), 0.5 + 0.5 * 0.1 * 10, 1e-5);
}

TEST_F(AltarTest, VisibleAltarsAreFoundByIdIgnoringCaseAndPickedWhenUnopened) {
    AltarTweenable* shop = add_altar("Shop");
    AltarTweenable* loud = add_altar("SHOP");
    AltarTweenable* other = add_altar("other");
    AltarTweenable* hidden = add_altar("shop");
    // The fourth altar has a matching id but is left out here. It never counts as visible, so the
    // lookup below returns two and not three.
    for (AltarTweenable* altar : {shop, loud, other}) altar->_on_screen_entered();
    EXPECT_EQ(AltarTweenable::get_altars_by_id("sHoP"), (std::vector<AltarTweenable*>{shop, loud}));
    for (AltarTweenable* altar : {shop, loud, other}) altar->open(0);
    tree.step_frames(1);
    AltarTweenable::close_all_altars_with_id("shop");
    tree.step_frames(1);
    EXPECT_FALSE(shop->is_open());
    EXPECT_FALSE(loud->is_open());
    EXPECT_TRUE(other->is_open());
    EXPECT_FALSE(hidden->is_open());
    // Five are asked for and two qualify, so the answer is shorter than the request. The choice is
    // random, hence the sorting of both lists before they are compared.
    std::vector<AltarTweenable*> unopened = AltarTweenable::get_random_unopened_altars(5);
    std::sort(unopened.begin(), unopened.end());
    std::vector<AltarTweenable*> closed{shop, loud};
    std::sort(closed.begin(), closed.end());
    EXPECT_EQ(unopened, closed) << "visible and not open";
    EXPECT_EQ(AltarTweenable::get_random_unopened_altars(1).size(), 1u);
    loud->_on_screen_exited();
    // Of the visible altars "other" is open and "loud" has just left, so the random pick has a
    // single candidate.
    EXPECT_EQ(AltarTweenable::get_random_unopened_altar(), shop);
    shop->queue_free();
    // Once freed, the altar must also be out of the static list, or this lookup would return a
    // dangling pointer.
    tree.step_frames(1);
    EXPECT_EQ(AltarTweenable::get_random_unopened_altar(), nullptr);
    other->queue_free_on_out_of_screen = true;
    other->_on_screen_exited();
    tree.step_frames(1);
    EXPECT_TRUE(AltarTweenable::get_altars_by_id("OTHER").empty()) << "it freed itself";
}

}  // namespace
