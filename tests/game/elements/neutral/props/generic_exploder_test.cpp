/*
 * Checks how an exploder spreads one burst over its child places and over time. The fixture builds
 * an exploder with a given number of places and notes how many effects are out at the moment each
 * exploded signal arrives, so a test can tell the lead-in, the main burst and the tail apart.
 * Other tests cover chained exploders, the choice of an effect by the name of a place, and a burst
 * set off by the death of a health.
 */
#include "game/elements/neutral/props/generic_exploder.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/node_3d.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/effect_counter.h"
#include "tests/support/log_capture.h"

namespace {

struct ExploderTest : testing::Test {
    // The places are added before the exploder enters the tree. The listener stores the effect
    // count inside the signal itself, because a count read after the call could already include
    // later effects. Exploders made by one test share exploded_with.
    GenericExploder* add_exploder(int places) {
        auto made = std::make_unique<GenericExploder>();
        made->explosion_VFX = counted_effect();
        for (int i = 0; i < places; ++i) made->add_new<eng::Node3D>("Part");
        auto* exploder = level->add_child(std::move(made));
        exploder->exploded.connect([this] { exploded_with.push_back(count_effects()); });
        return exploder;
    }
    eng::SceneTree tree;
    eng::Node3D* level = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level};
    std::vector<int> exploded_with;  // effects out when each `exploded` came
};

struct BurstCase {
    int places;
    int lead_in;  // effects out before the main burst
    int main;     // effects out when `exploded` comes
};

class BurstTable : public ExploderTest, public testing::WithParamInterface<BurstCase> {};

TEST_P(BurstTable, LeadInThenMainBurstWithExplodedThenTail) {
    const BurstCase c = GetParam();
    GenericExploder* exploder = add_exploder(c.places);
    exploder->explode();
    // With no lead-in no frame is stepped before the signal is checked, so exploded has to arrive
    // within explode() itself.
    if (c.lead_in > 0) {
        EXPECT_TRUE(exploded_with.empty());
        tree.step_frames(1);
        EXPECT_GE(count_effects(), 1);
        EXPECT_LE(count_effects(), c.lead_in);
        // The lead-in lasts `pre_time_exploding` (0.2 s) for an even count.
        tree.step_frames(10);
        // 11 frames have passed, about 0.183 s, so the lead-in is complete but the main burst is
        // not due. Two more make 13 frames, about 0.217 s, which is past the 0.2 s.
        EXPECT_EQ(count_effects(), c.lead_in);
        EXPECT_TRUE(exploded_with.empty());
        tree.step_frames(2);
    }
    ASSERT_EQ(exploded_with.size(), 1u);
    EXPECT_EQ(exploded_with[0], c.main);
    // The tail follows within about 50 ms.
    tree.step_frames(4);
    EXPECT_EQ(count_effects(), c.places);
}

// Eight places split into 2 in the lead-in, 4 in the main burst and 2 in the tail; three split
// into 0, 2 and 1. A single place is left to the tail, so exploded comes with no effect out, and
// it comes even when there are no places.
INSTANTIATE_TEST_SUITE_P(Places, BurstTable,
                         testing::Values(BurstCase{8, 2, 6}, BurstCase{3, 0, 2}, BurstCase{1, 0, 0},
                                         BurstCase{0, 0, 0}));

TEST_F(ExploderTest, EveryCallStagesAnotherBurstAndTakesTheOthersAlong) {
    GenericExploder* exploder = add_exploder(3);
    GenericExploder* other = add_exploder(2);
    exploder->extra_explosions.push_back(other);
    // An exploder that lists itself must neither recurse without end nor burst twice for one call.
    exploder->extra_explosions.push_back(exploder);
    exploder->explode();
    exploder->explode();
    tree.step_frames(5);
    // Two calls each set off 3 + 2 places, which makes 10 effects. Both exploders announce each
    // call, hence four signals.
    EXPECT_EQ(count_effects(), 2 * (3 + 2));
    EXPECT_EQ(exploded_with.size(), 4u);
}

TEST_F(ExploderTest, PlaceNamesPickTheExtraEffects) {
    GenericExploder* exploder = add_exploder(0);
    const auto extra0 = counted_effect("Extra0");
    const auto extra2 = counted_effect("Extra2");
    struct Case {
        const char* name;
        std::shared_ptr<eng::PackedScene> effect;
    };
    EXPECT_EQ(exploder->effect_for("x_2"), exploder->explosion_VFX);  // no extra effects at all
    exploder->extra_vfx = {extra0, counted_effect("Extra1"), extra2};
    LogCapture log;
    // The text after the last underscore is the index: "big_part_2" gives 2, and an empty index as
    // in "x_" counts as 0. A name without an underscore, or with nothing before it as in "_2",
    // takes the common effect, and so does an index beyond the list.
    for (const Case& c : {Case{"x_2", extra2}, Case{"x_", extra0}, Case{"Part", exploder->explosion_VFX},
                          Case{"_2", exploder->explosion_VFX}, Case{"big_part_2", extra2},
                          Case{"x_9", exploder->explosion_VFX}})
        EXPECT_EQ(exploder->effect_for(c.name), c.effect) << c.name;
    EXPECT_EQ(log.problems.size(), 1u);  // the place beyond the list
}

TEST_F(ExploderTest, TheDeathOfItsHealthSetsItOff) {
    GenericExploder* exploder = add_exploder(1);
    auto* health = level->add_new<Health>("Health");
    exploder->assign_health(health);
    // Assigning the same health again must not listen to it twice; otherwise the death would give
    // two effects and two signals.
    exploder->assign_health(health);
    health->kill();
    tree.step_frames(3);
    EXPECT_EQ(count_effects(), 1);
    EXPECT_EQ(exploded_with.size(), 1u);
}

}  // namespace
