/*
 * Three pieces of the dog boss are tested here: the weighted choice of a projectile, the turning
 * of a plate by a finger, and the distributor that drops items into a ring of slots. The first two
 * are checked as plain calculations over tables of cases. The distributor runs in a scene tree
 * with a fixed seed, where shuffle builds the ring, add_items fills slots and starts the falls,
 * and signals counted by the fixture report what landed or left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_disco.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_item_distributor.h"
#include "game/elements/enemy/bosses/cachorro/boss_cachorro_shooter.h"
#include "tests/support/log_capture.h"

namespace {

using Slot = Boss_Cachorro_Item_Distributor::Slot;

// With weights 3 and 1 the sum is 4: draws 0 to 2 pick index 0, draw 3 picks index 1, and draw 4,
// equal to the sum, falls back to index 0. An entry of weight 0 is passed over, as in 1, 0, 2,
// where draws 1 and 2 both pick index 2.
TEST(Boss_Shooter, WeightedPickGivesTheFirstOneMoreAndTheSumToTheFirst) {
    struct Case {
        std::vector<int> weights;
        std::vector<int> picks;  // the pick of every draw from 0 to the sum
    };
    const Case cases[] = {
        {{3, 1}, {0, 0, 0, 1, 0}},
        {{0, 0}, {0}},
        {{1, 0, 2}, {0, 2, 2, 0}},
        {{0, 2}, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        std::vector<int> picks;
        int sum = 0;
        for (int w : c.weights) sum += w;
        // The upper bound is included on purpose, since the sum itself is a draw with a defined
        // result. Weights that are all zero therefore still get one draw, 0.
        for (int draw = 0; draw <= sum; ++draw) picks.push_back(Boss_Shooter::pick(c.weights, draw));
        EXPECT_EQ(picks, c.picks) << "weights of " << c.weights.size();
    }
}

// The list is fitted to the number of projectiles: with two of them the third weight, 50, is cut
// off, and a single weight is filled up with 0.
TEST(Boss_Shooter, WeightsPastItsProjectilesAreIgnored) {
    Boss_Shooter shooter;
    shooter.projectiles.resize(2);
    shooter.chances = {1, 2, 50};
    EXPECT_EQ(shooter.usable_chances(), (std::vector<int>{1, 2}));
    shooter.chances = {4};
    EXPECT_EQ(shooter.usable_chances(), (std::vector<int>{4, 0}));
}

// One unit of travel along the circle gives 10 degrees whether the finger is 5 or 12 units out, so
// the radius does not scale the turn. The sign is positive for a counterclockwise turn seen from
// above. A move of (0.5, 0, 0.5) from below the centre has 0.5 along the circle, hence 5 degrees,
// and its radial half adds nothing. On the centre there is no tangent, and the result is 0.
TEST(Boss_Cachorro_Disco, OnlyTravelAlongTheCircumferenceTurnsThePlate) {
    struct Case {
        const char* what;
        eng::Vector3 finger;
        eng::Vector3 move;
        float degrees;
    };
    const Case cases[] = {
        {"below the centre, to the right", {0, 0, 5}, {1, 0, 0}, 10.0f},
        {"far below the centre, to the right", {0, 0, 12}, {1, 0, 0}, 10.0f},
        {"right of the centre, away from the camera", {5, 0, 0}, {0, 0, -1}, 10.0f},
        {"above the centre, to the right", {0, 0, -5}, {1, 0, 0}, -10.0f},
        {"toward the centre", {0, 0, 5}, {0, 0, -1}, 0.0f},
        {"away from the centre", {3, 0, 3}, {1, 0, 1}, 0.0f},
        {"on the centre", {0, 0, 0}, {1, 0, 0}, 0.0f},
        {"half a unit, diagonally", {0, 0, 5}, {0.5f, 0, 0.5f}, 5.0f},
    };
    Boss_Cachorro_Disco plate;
    for (const Case& c : cases) EXPECT_NEAR(plate.turn_for({}, c.finger, c.move), c.degrees, 1e-4f) << c.what;
}

// A distributor over a plain items node, seeded.
struct DistributorTest : testing::Test {
    // The seed comes first so that the random choices repeat from run to run. The items node and
    // the signal handlers are in place before the first frame is stepped.
    DistributorTest() {
        eng::seed(7);
        items = tree.get_root()->add_new<eng::Node3D>("Items");
        distributor = tree.get_root()->add_new<Boss_Cachorro_Item_Distributor>("ItemDistributor");
        distributor->items_parent = items;
        distributor->item_fell.connect([this](eng::Node3D*) { ++fell; });
        distributor->all_items_fell.connect([this] { ++drops; });
        distributor->item_destroyed.connect([this] { ++destroyed; });
        tree.step_frames(1);
    }
    int count(Slot state) const {
        int n = 0;
        for (Slot s : distributor->get_slots()) n += s == state;
        return n;
    }

    // Declared before the tree, so it already listens while the nodes are built and outlives them
    // at teardown.
    LogCapture log;
    eng::SceneTree tree;
    eng::Node3D* items = nullptr;
    Boss_Cachorro_Item_Distributor* distributor = nullptr;
    int fell = 0;
    int drops = 0;
    int destroyed = 0;
};

// The ring has 20 slots but the first bag holds 19 items. Four steps of 4 leave 15, 11, 7 and 3;
// the fifth takes those 3 and one from the later bag, which fills the last slot. One more item
// finds no slot, is reported, and leaves the count on the plate at 20.
TEST_F(DistributorTest, StepsDrawTheFirstBagThenTheLaterOneUntilTheRingIsFull) {
    distributor->shuffle();
    ASSERT_EQ(distributor->get_slots().size(), 20u);
    EXPECT_EQ(distributor->get_items_total(), 19);
    const std::size_t first_bag_left[] = {15, 11, 7, 3, 0};
    for (std::size_t call = 0; call < 5; ++call) {
        distributor->add_items(4);
        EXPECT_EQ(distributor->get_first_bag().size(), first_bag_left[call]) << "step " << call + 1;
        EXPECT_EQ(count(Slot::Placed), int(4 * (call + 1)));
    }
    EXPECT_EQ(distributor->get_items_total(), 19) << "taken the first time it was asked";
    EXPECT_TRUE(log.problems.empty());
    distributor->add_items(1);
    ASSERT_EQ(log.problems.size(), 1u);
    EXPECT_NE(log.problems[0].find("[Boss distributor] Found no space for "), std::string::npos);
    EXPECT_EQ(distributor->get_amount_items_on_plate(), 20) << "the item without a slot is dropped";
}

TEST_F(DistributorTest, ItemsFallOneAfterAnotherAndASlotFreesWhenItsItemLeaves) {
    distributor->shuffle();
    distributor->add_items(4);
    for (eng::Node* child : items->get_children())
        EXPECT_GT(static_cast<eng::Node3D*>(child)->get_position().y, 20.0f)
            << "every item hangs until its turn";
    int frames_to_drop = 0;
    // The cap of 1200 frames, 20 s, makes a drop that never ends fail the checks below instead of
    // hanging the test.
    while (drops == 0 && frames_to_drop < 1200) {
        tree.step_frames(1);
        ++frames_to_drop;
    }
    EXPECT_EQ(fell, 4);
    // Four falls in turn take 6 s, or 360 frames, and the tolerance allows 6 frames either way.
    // Falls that overlapped would end well before that.
    EXPECT_NEAR(frames_to_drop / 60.0, 4 * 1.5, 0.1) << "four falls of 1.5 s";
    for (eng::Node* child : items->get_children()) {
        auto* item = static_cast<eng::Node3D*>(child);
        EXPECT_NEAR(item->get_position().y, distributor->height_item, 1e-3f);
        // The distance from the middle is measured in the horizontal plane, so the height of the
        // item does not count.
        const float r = eng::Vector2(item->get_position().x, item->get_position().z).length();
        EXPECT_GE(r, distributor->min_radius - 1e-3f);
        EXPECT_LE(r, distributor->max_radius + 1e-3f);
    }
    // A queued node is deleted during a later frame, so one frame must pass before the signal and
    // the freed slot can be seen. Of the 20 slots, 3 stay placed and 17 are free.
    items->get_child(0)->queue_free();
    tree.step_frames(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(count(Slot::Placed), 3);
    EXPECT_EQ(count(Slot::Free), 17);
}

// Both items are refused, one report each, yet the end of the drop is still signalled. It must not
// arrive inside add_items, so the count is 0 right after the call and 1 once frames have run.
TEST_F(DistributorTest, ADropWithoutItemsStillReportsItsEndOnTheNextFrame) {
    distributor->add_items(2);
    EXPECT_EQ(log.problems.size(), 2u) << "no ring before the shuffle: no space for either";
    EXPECT_EQ(drops, 0);
    tree.step_frames(2);
    EXPECT_EQ(drops, 1);
}

}  // namespace
