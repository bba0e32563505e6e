/*
 * Exercises the effect helpers in two fixtures. The first hands a box and plain nodes to the
 * helpers that place effects round a hit or spread them over a region, and compares their places,
 * numbers and moments of creation. The second plays a whole boss explosion as a coroutine, frame
 * by frame: BossDeath notes when the awaiter resumes, while a signal handler, the audio record and
 * FlashRecorder collect what happens on the way. The provider supplies the node that receives the
 * hit effects and the final blast.
 */
#include "game/systems/utils/vfx_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/coro/coro.h"
#include "engine/render/visible_on_screen_notifier_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/pooling/instantiate_utils.h"
#include "game/systems/pooling/object_pool.h"
#include "game/systems/screen/screen_effect_display.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/audio_world.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

constexpr double FRAME = 1.0 / 60.0;

// A scene whose instances are bare Node3D objects, so a test sees just the transform that the
// helper gave them.
std::shared_ptr<PackedScene> plain_scene() {
    return std::make_shared<PackedScene>([] { return std::unique_ptr<Node>(std::make_unique<Node3D>()); });
}

// Records the display's effects.
class FlashRecorder : public Object, public ScreenEffectDisplay {
public:
    // Registers itself as the current display, so the flash that the boss explosion asks for ends
    // up in effects.
    FlashRecorder() { current.set(this, this); }
    void make_screen_effect(ScreenEffect effect, std::optional<Vector3>) override {
        effects.push_back(effect);
    }
    std::vector<ScreenEffect> effects;
};

// Holds a region whose box spans x 9 to 11, y 0 to 4 and z -2 to 2 in global space, with its
// centre at (10, 2, 0).
struct VfxUtilsTest : ::testing::Test {
    SceneTree tree;
    Node3D* level = tree.get_root()->add_new<Node3D>("Level");
    TestLevelProvider provider{level};
    VisibleOnScreenNotifier3D* region = level->add_new<VisibleOnScreenNotifier3D>("Region");

    void SetUp() override {
        region->set_position(Vector3(10, 0, 0));
        region->set_aabb(AABB(Vector3(-1, 0, -2), Vector3(2, 4, 4)));
    }
    int count_under(Node* parent) const { return int(parent->get_children().size()); }
};

}  // namespace

// The number of effects is the damage divided by 0.5 and rounded up: 1.2 / 0.5 = 2.4 gives 3.
// Zero, negative and non-finite amounts give none. The effects lie level with the hit point, at
// the radius of 0.5 passed in.
TEST_F(VfxUtilsTest, HitClusterHasOneEffectPerHalfPointOnTheCircle) {
    const struct {
        float amount;
        int effects;
    } cases[] = {{0.25f, 1},
                 {0.5f, 1},
                 {1.0f, 2},
                 {1.2f, 3},
                 {0.0f, 0},
                 {-1.0f, 0},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 0}};
    auto scene = plain_scene();
    for (const auto& c : cases) {
        Node3D* elements = provider.get_topmost_node();
        const int before = count_under(elements);
        VFX_Utils::instantiate_vfx_set_for_damage(std::make_shared<Health::DamageData>(c.amount),
                                                  Vector3(1, 2, 3), scene, 0.5f);
        EXPECT_EQ(count_under(elements) - before, c.effects) << c.amount;
        for (Node* child : elements->get_children()) {
            const Vector3 offset = static_cast<Node3D*>(child)->get_global_position() - Vector3(1, 2, 3);
            EXPECT_NEAR(offset.y, 0.0f, 1e-5f);
            EXPECT_NEAR(offset.length(), 0.5f, 1e-4f);
        }
        // Gives this case's effects back to the pool before the next amount is tried; before is
        // counted afresh for each case.
        for (Node* child : elements->get_children()) ObjectPool::repool(child);
        tree.step(FRAME);
    }
}

TEST_F(VfxUtilsTest, RegionSpreadMakesAllAtOnceOrTheKthOnceTheValuePassesKOverN) {
    auto scene = plain_scene();
    auto* parent = level->add_new<Node3D>("Parent");
    parent->set_scale(Vector3(2, 3, 1));
    // Without a tween there is nothing to spread over, so all ten are made during the call and
    // null comes back.
    EXPECT_EQ(VFX_Utils::make_vfxs_in_region(nullptr, {scene}, parent, region, 10, 0.0), nullptr);
    EXPECT_EQ(count_under(parent), 10);
    const AABB box = VFX_Utils::get_global_box(*region);
    for (Node* child : parent->get_children()) {
        auto* inst = static_cast<Node3D*>(child);
        EXPECT_TRUE(box.grow(1e-4f).has_point(inst->get_global_position()));
        // The parent is scaled by (2, 3, 1), yet the instances keep an identity basis in global
        // space, so the helper has to cancel that scale.
        EXPECT_TRUE(inst->get_global_basis().is_equal_approx(Basis())) << "no scale from the parent";
    }

    auto* spread = level->add_new<Node3D>("Spread");
    std::shared_ptr<Tween> tween = level->create_tween();
    std::vector<float> made_at;
    float value = 0.0f;
    tween->tween_method<float>(Callable<void(float)>::bind(level, [&](float v) { value = v; }), 0.0f, 1.0f,
                               1.0);
    // Puts the spread beside the value tweener instead of after it. Both then cover the same
    // second, and value tells how far the spread was when an instance was made.
    tween->parallel();
    VFX_Utils::make_vfxs_in_region(tween.get(), {scene}, spread, region, 10, 1.0, true, true,
                                   [&](Node3D*) { made_at.push_back(value); });
    tree.step_frames(70);
    ASSERT_EQ(made_at.size(), 10u);
    // Counting from 0, instance k of 10 waits until the value is past k / 10: the last one comes
    // just after 0.9, with two frames of tolerance, and the first one just after 0 and not at it.
    EXPECT_GT(made_at[9], 0.9f);
    EXPECT_LT(made_at[9], 0.9f + 2.0f / 60.0f);
    EXPECT_GT(made_at[0], 0.0f);
}

// A list of null scenes and an empty list are treated alike: each instance asked for gives one
// warning, 3 + 2 = 5. Asking for 0 gives none.
TEST_F(VfxUtilsTest, MissingScenesWarnAndCountAsOneOfN) {
    LogCapture log;
    auto* parent = level->add_new<Node3D>("Parent");
    VFX_Utils::make_vfxs_in_region(nullptr, {nullptr, nullptr}, parent, region, 3, 0.0);
    VFX_Utils::make_vfxs_in_region(nullptr, {}, parent, region, 2, 0.0);
    VFX_Utils::make_vfxs_in_region(nullptr, {plain_scene()}, parent, region, 0, 0.0);
    EXPECT_EQ(count_under(parent), 0);
    EXPECT_EQ(log.count("[VFX-Utils] trying to make null vfx in 'Parent'"), 5);
}

// Three loops of 0.5 s take 90 of the 100 frames. Making the instances anew in each loop would
// leave 12 children instead of 4.
TEST_F(VfxUtilsTest, LoopingSpreadMakesItsInstancesInTheFirstLoopOnly) {
    auto* parent = level->add_new<Node3D>("Parent");
    std::shared_ptr<Tween> tween = level->create_tween();
    tween->set_loops(3);
    VFX_Utils::make_vfxs_in_region(tween.get(), {plain_scene()}, parent, region, 4, 0.5, false);
    tree.step_frames(100);
    EXPECT_EQ(count_under(parent), 4);
}

// Each run of four consecutive instances puts one on every side of the centre in x and z, and none
// below the centre's height. With 8 instances that makes two groups, told apart by their order
// under the parent.
TEST_F(VfxUtilsTest, DirectionalGroupsOfFourCoverTheUpperQuadrantsFacingTheCamera) {
    auto* parent = level->add_new<Node3D>("Parent");
    std::shared_ptr<Tween> tween = level->create_tween();
    VFX_Utils::make_vfxs_in_region_directional(*tween, {plain_scene()}, parent, region, 8, 0.5);
    tree.step_frames(40);
    ASSERT_EQ(count_under(parent), 8);
    const AABB box = VFX_Utils::get_global_box(*region);
    const Vector3 centre = box.get_center();
    std::vector<Node*> made = parent->get_children();
    for (int group = 0; group < 2; ++group) {
        std::set<std::pair<bool, bool>> quadrants;
        for (int i = 0; i < 4; ++i) {
            auto* inst = static_cast<Node3D*>(made[std::size_t(group * 4 + i)]);
            const Vector3 at = inst->get_global_position();
            EXPECT_GE(at.y, centre.y);
            EXPECT_TRUE(box.grow(1e-4f).has_point(at));
            quadrants.insert({at.x > centre.x, at.z > centre.z});
            const Basis b = inst->get_global_basis();
            EXPECT_TRUE(b.z_axis().is_equal_approx(Vector3(0, 0, 1))) << "faces the viewer without a camera";
            EXPECT_NEAR(b.y_axis().dot(Vector3(0, 0, 1)), 0.0f, 1e-5f);
        }
        // The set drops duplicates, so a size of 4 means that no two instances of the group share
        // a quadrant.
        EXPECT_EQ(quadrants.size(), 4u) << "group " << group;
    }
}

namespace {

// What the awaiting coroutine leaves behind for the test. The two fields are read together, since
// result is null before the explosion ends as well as after one that was cut short.
struct BossDeath {
    bool resumed = false;
    std::shared_ptr<Tween> result;
};

// Suspends until the explosion is over, then stores the tween first and sets resumed last. The
// object behind out has to live for as long as the coroutine can still resume.
Coro<> await_boss_death(Node3D* boss, Node3D* box, BossDeath* out) {
    out->result = co_await VFX_Utils::make_boss_explosion(boss, box);
    out->resumed = true;
}

// Starts the explosion at the end of SetUp, so a test body begins with it already running. The box
// spans y 0 to 3 round the boss.
struct BossExplosionTest : ::testing::Test {
    AudioWorld world{false};
    SceneTree& tree = world.tree;
    Node3D* level = tree.get_root()->add_new<Node3D>("Level");
    TestLevelProvider provider{level};
    Node3D* boss = level->add_new<Node3D>("Boss");
    VisibleOnScreenNotifier3D* box = boss->add_new<VisibleOnScreenNotifier3D>("Box");
    FlashRecorder flashes;
    BossDeath death;
    int explosions = 0;

    void SetUp() override {
        world.start();
        boss->set_position(Vector3(0, 0, -5));
        box->set_aabb(AABB(Vector3(-2, 0, -1), Vector3(4, 3, 2)));
        // Connected before the explosion starts, so that even an explosion made during the call is
        // counted.
        boss->child_entered_tree.connect(
            level, [this](Node* child) { explosions += child->get_name().starts_with("Explosion"); });
        // Drops what was recorded while the world was set up; the posts counted later then belong
        // to the explosion.
        world.record().clear();
        eng::start(await_boss_death(boss, box, &death), level);
    }
    int boss_death_posts() {
        int n = 0;
        for (const std::string& call : world.record().calls()) n += call.starts_with("post PLAY_BOSS_DEATH ");
        return n;
    }
    // Steps whole frames up to `seconds` after the start.
    void step_to(double seconds) {
        while (double(tree.get_process_frames() - start_frame) * FRAME < seconds - 1e-9) tree.step(FRAME);
    }
    // The frame from which step_to measures. The 1e-9 it subtracts keeps rounding in the product
    // of frames and FRAME from costing an extra frame at a time such as 4.5 s.
    std::uint64_t start_frame = tree.get_process_frames();
};

}  // namespace

TEST_F(BossExplosionTest, ExplosionsGrowDenserPillarsGoBackAndTheBlastEndsIt) {
    // The member got its value before SetUp ran, while the explosion begins at the end of SetUp,
    // so the clock is set again here.
    start_frame = tree.get_process_frames();
    EXPECT_EQ(flashes.effects, std::vector<ScreenEffect>{ScreenEffect::BossDeath});
    EXPECT_EQ(boss_death_posts(), 1);
    step_to(4.5);
    // About 20 explosions fall in the first 4.5 s and the other 140 in the 3.5 s after that.
    EXPECT_NEAR(explosions, 20, 1);
    step_to(8.0 + FRAME);
    EXPECT_EQ(explosions, 160);
    EXPECT_EQ(boss->find_child("PillarsOfLight", false), nullptr);
    Node3D* elements = provider.get_topmost_node();
    auto has_blast = [&] {
        for (Node* child : elements->get_children())
            if (child->get_name().starts_with("BossExplosion")) return true;
        return false;
    };
    // Three frames before the ninth second neither the blast nor the resumption has happened; by
    // 9.0 both have.
    step_to(8.95);
    EXPECT_FALSE(has_blast());
    EXPECT_FALSE(death.resumed);
    step_to(9.0);
    ASSERT_TRUE(has_blast());
    EXPECT_TRUE(death.resumed);
    EXPECT_NE(death.result, nullptr);
    for (Node* child : elements->get_children()) {
        if (!child->get_name().starts_with("BossExplosion")) continue;
        // The blast sits at the centre of the box: the local centre (0, 1.5, 0) moved by the
        // boss's position (0, 0, -5).
        EXPECT_TRUE(static_cast<Node3D*>(child)->get_global_position().is_equal_approx(Vector3(0, 1.5f, -5)));
    }
    EXPECT_EQ(boss_death_posts(), 1);
    EXPECT_EQ(flashes.effects.size(), 1u);

    // The 14 pillars are the pool's again: asking for them makes none anew.
    LogCapture log;
    const int pooled = ObjectPool::instance.get()->get_total_pooled_objects();
    auto pillar = load<PackedScene>(VFX_Utils::VFX_PILLAR_OF_LIGHT);
    for (int i = 0; i < VFX_Utils::BOSS_PILLARS; ++i) ASSERT_NE(spawn<Node3D>(pillar), nullptr);
    EXPECT_EQ(ObjectPool::instance.get()->get_total_pooled_objects(), pooled);
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.problems.empty()) << log.problems.front();
}

// Freeing the boss must not leave the awaiter suspended. It resumes with a null tween, which is
// how a caller tells this from an explosion that ran to its end.
TEST_F(BossExplosionTest, BossFreedMidwayResumesTheAwaiterInThatFrame) {
    step_to(3.0);
    boss->queue_free();
    tree.step(FRAME);
    EXPECT_TRUE(death.resumed) << "in the frame that freed the boss";
    EXPECT_EQ(death.result, nullptr);
}
