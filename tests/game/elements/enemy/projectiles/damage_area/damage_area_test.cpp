/*
 * Checks when a damage area hits what is inside it: on contact, on a repeating beat, or on request
 * through enable_and_damage. Victims with a health are placed over the area and the damage they
 * have taken is read after a number of physics frames. What is inside is tracked separately from
 * what is hit, so disabled areas and negated bodies still show their contents.
 */
#include "game/elements/enemy/projectiles/damage_area/damage_area.h"

#include <gtest/gtest.h>

#include "tests/game/elements/enemy/projectiles/damage_area/dealer_fixture.h"
#include "tests/support/log_capture.h"

namespace {

struct DamageAreaTest : testing::Test, DealerFixture {
    DamageArea* area = nullptr;
    int pulses = 0;

    // An area of one hit point per hit at the origin; `configure` runs before it enters the tree.
    void add_area(const std::function<void(DamageArea&)>& configure = {}) {
        auto made = std::make_unique<DamageArea>();
        made->set_name("Spikes");
        made->amountDamage = 1.0f;
        made->add_new<eng::CollisionShape3D>(unit_box());
        if (configure) configure(*made);
        area = tree.get_root()->add_child(std::move(made));
        area->damage_pulse.connect([this] { ++pulses; });
    }
};

TEST_F(DamageAreaTest, HitsOnContactThenOneBeatAfterEachAcceptedHit) {
    add_area([](DamageArea& a) { a.damage_beat_duration = 0.5f; });
    eng::Node3D* victim = add_victim(tree.get_root(), "Victim", eng::Vector3(0.5f, 0, 0));
    int accepted = 0;
    area->onDamagedData.connect([&](const Health::DamagePtr& record, eng::Node3D* body) {
        ++accepted;
        EXPECT_EQ(body, victim);
        EXPECT_EQ(record->origin.get(), area);
        EXPECT_TRUE(record->scores);
    });
    step(1);
    EXPECT_EQ(pulses, 1) << "the first beat comes at the first physics frame, before the entry";
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    // A beat of 0.5 s is 30 frames. The contact hit falls in frame 1, so frame 29 still shows one
    // hit and frame 33 shows two.
    step(28);
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    step(4);
    EXPECT_FLOAT_EQ(taken(victim), 2.0f);
    EXPECT_EQ(pulses, 2);

    // The window of 0.55 s is 33 frames and covers the beat due near frame 61, so that hit is
    // refused. The next beat, near frame 91, falls before the check at frame 96 and lands.
    Health::FindHealth(victim)->set_immunity_mark(0.55f);
    step(33);
    EXPECT_FLOAT_EQ(taken(victim), 2.0f) << "the beat's hit met the window";
    step(30);
    EXPECT_FLOAT_EQ(taken(victim), 3.0f) << "the next attempt came a beat later";
    EXPECT_EQ(accepted, 3);
}

TEST_F(DamageAreaTest, ADisabledAreaTracksWhatIsInsideAndEnableAndDamageHitsItAtOnce) {
    add_area([](DamageArea& a) { a.enabled = false; });
    eng::Node3D* victim = add_victim(tree.get_root(), "Victim", eng::Vector3(0.5f, 0, 0));
    step(2);
    EXPECT_FLOAT_EQ(taken(victim), 0.0f);
    EXPECT_EQ(area->get_inside(), std::vector<eng::Node3D*>{victim});
    // The hit is made during the call itself: no frame passes before the damage is read.
    area->enable_and_damage();
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    victim->set_position(eng::Vector3(5, 0, 0));
    step(2);
    EXPECT_TRUE(area->get_inside().empty());
}

TEST_F(DamageAreaTest, NegatedBodiesStayInsideButAreNeverHit) {
    // Created before the area, because the configure function needs the pointer for negate_body.
    eng::Node3D* own = add_victim(tree.get_root(), "Own", eng::Vector3(0.5f, 0, 0));
    add_area([&](DamageArea& a) {
        a.damage_beat_duration = 0.1f;
        a.negate_body = {own};
        a.debug = true;
    });
    LogCapture log;
    step(20);
    EXPECT_FLOAT_EQ(taken(own), 0.0f);
    EXPECT_EQ(area->get_inside(), std::vector<eng::Node3D*>{own});
    // A beat of 0.1 s is 6 frames, so 20 frames hold about three attempts. Asking for two leaves
    // room for the exact start.
    EXPECT_GE(log.count("[DAMAGE DEBUG] Trying to damage Own but negated"), 2);
}

TEST_F(DamageAreaTest, WithContactOffOnlyBeatsHit) {
    add_area([](DamageArea& a) { a.damage_on_contact = false; });
    eng::Node3D* victim = add_victim(tree.get_root(), "Victim", eng::Vector3(0.5f, 0, 0));
    step(40);
    EXPECT_FLOAT_EQ(taken(victim), 0.0f) << "no beat, no hit";
    // The victim is already inside, so setting a beat is enough: the first one comes within two
    // frames and hits without a new entry.
    area->damage_beat_duration = 0.5f;
    step(2);
    EXPECT_FLOAT_EQ(taken(victim), 1.0f);
    EXPECT_EQ(pulses, 1);
}

TEST_F(DamageAreaTest, AreasAreHitLikeBodiesAndDontLetDelayMarksTheRecords) {
    add_area([](DamageArea& a) { a.dont_let_delay = true; });
    auto* shield = add_victim<eng::Area3D>(tree.get_root(), "Shield", eng::Vector3(0.5f, 0, 0));
    // This health would hold damage back for 5 frames. Finding it taken after a single frame shows
    // that the record's mark overrides the delay.
    Health::FindHealth(shield)->frames_of_damage_delay = 5;
    step(1);
    EXPECT_FLOAT_EQ(taken(shield), 1.0f);
}

}  // namespace
