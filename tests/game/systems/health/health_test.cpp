/*
 * Drives a health node through damage, healing, death and feedback, with the real-time clock held
 * by the fixture. Immunity windows and settling time follow that clock, while landing delays,
 * death reports, flashes and squashes follow stepped frames; the two advance separately, so a test
 * must move the one its rule reads. Settings go in before the health enters the tree, since
 * entering acts on them. Tables of rows cover the damage rules, the mesh scan and the places of
 * default sounds, and a derived fixture adds meshes, recorded sound, time control and camera
 * shake.
 */
#include "game/systems/health/health.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/core/time.h"
#include "engine/render/standard_material_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/player/player.h"
#include "game/systems/pooling/poolable.h"
#include "game/systems/time/time_manager.h"
#include "game/systems/utils/camera_shaker.h"
#include "tests/support/log_capture.h"

namespace {

using DamagePtr = Health::DamagePtr;

// A target with a health below it, the real-time clock in the test's hands. Times are milliseconds after
// the health became ready, one second into the run.
struct HealthTest : testing::Test {
    eng::SceneTree tree;
    static constexpr std::uint64_t START_USEC = 1'000'000;
    std::uint64_t now_usec = START_USEC;
    eng::Node3D* target = nullptr;
    Health* health = nullptr;
    eng::Node3D* dealer = nullptr;

    HealthTest() {
        // Set before a health is added, so that its ready time is already read from `now_usec`.
        eng::Time::set_ticks_source([this] { return now_usec; });
    }
    // The source captures this fixture and must not outlive it.
    ~HealthTest() override { eng::Time::set_ticks_source({}); }

    // `configure` runs while the health is still outside the tree: the starting amount and the
    // settling time are fixed as it enters, so setting them afterwards would come too late for
    // that.
    void add_health(const std::function<void(Health&)>& configure = {}) {
        target = tree.get_root()->add_new<eng::Node3D>("Target");
        auto made = std::make_unique<Health>();
        if (configure) configure(*made);
        health = target->add_child(std::move(made));
        dealer = tree.get_root()->add_new<eng::Node3D>("Dealer");
    }
    // Sets an absolute time and does not add to the last one. Stepping frames leaves this clock
    // alone, so an immunity window cannot run out just because frames passed.
    void at_ms(int ms) { now_usec = START_USEC + std::uint64_t(ms) * 1000; }
    // The origin matters beyond the debug text: a hit without one is not held back by
    // `frames_of_damage_delay`.
    DamagePtr hit(float amount, bool with_origin = false) {
        return std::make_shared<Health::DamageData>(amount, with_origin ? dealer : nullptr);
    }
};

// One hit of a table row: the clock is set to `at`, the hit offered, then `frames` physics frames run
// before the amount is read.
struct Offer {
    // The defaults describe a plain hit of one point with a 50 ms window, no origin and no
    // priority, so a row names just what differs. `after` is the health's amount, not the damage
    // taken.
    int at = 0;
    float amount = 1.0f;
    bool accepted = true;
    float after = 0.0f;
    int priority = 0;
    float window = 0.05f;
    bool origin = false;
    bool overlap = false;
    int frames = 0;
};

struct RuleCase {
    std::string name;
    std::function<void(Health&)> configure;
    std::vector<Offer> offers;
};

class HealthRules : public HealthTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(HealthRules, DecideWhetherEachHitLandsAndWhatItTakes) {
    const RuleCase& c = GetParam();
    add_health([&](Health& h) {
        h.max_amount = 10.0f;
        h.immunity_after_ready = 0.0f;
        // Runs after the common settings, so a row can replace the ten points or the missing
        // settling time.
        c.configure(h);
    });
    for (std::size_t i = 0; i < c.offers.size(); ++i) {
        const Offer& o = c.offers[i];
        at_ms(o.at);
        DamagePtr record = hit(o.amount, o.origin);
        record->set_immunity(o.window, o.priority);
        record->overlap_invulnerablity = o.overlap;
        // Accepted means that the offer was taken, not that points were lost: a delayed hit
        // returns true with the amount unchanged, and so does one on an invulnerable health.
        EXPECT_EQ(health->damage(record), o.accepted) << "hit " << i;
        // Lets a delayed hit land before the amount is read. With 0 frames the amount is the one
        // straight after the offer.
        tree.step_frames(o.frames);
        EXPECT_FLOAT_EQ(health->currentAmount, o.after) << "hit " << i;
        // Reduction and the floor work on a copy of the number; the caller's record may be shared
        // or offered again.
        EXPECT_FLOAT_EQ(record->amount, o.amount) << "the record keeps its own amount";
    }
}

auto settles(float seconds) {
    return [seconds](Health& h) { h.immunity_after_ready = seconds; };
}

// In the first row the hit at 33 ms moves the mark to 83, so those at 50, 66 and 83 are refused
// and the one at 100 lands; refused hits do not extend the window. Reduction is not a plain
// subtraction: at 0.5 a hit of 3 costs 2.5 but one of 0.1 costs 0.6, and at 2 a hit of 5 costs 3
// while one of 1.5 still costs 1.
INSTANTIATE_TEST_SUITE_P(
    Health, HealthRules,
    testing::Values(
        // One hit per physics frame: the third pierces at priority 2, the fourth finds the bar at 2.
        RuleCase{"PriorityPiercesOneStepAtATime",
                 [](Health&) {},
                 {{.at = 0, .after = 9, .priority = 2},
                  {.at = 16, .after = 8, .priority = 2},
                  {.at = 33, .after = 7, .priority = 2},
                  {.at = 50, .accepted = false, .after = 7, .priority = 2},
                  {.at = 66, .accepted = false, .after = 7, .priority = 2},
                  {.at = 83, .accepted = false, .after = 7, .priority = 2},
                  {.at = 100, .after = 6, .priority = 2},
                  {.at = 116, .after = 5, .priority = 2},
                  {.at = 133, .after = 4, .priority = 2},
                  {.at = 150, .accepted = false, .after = 4, .priority = 2}}},
        RuleCase{"PriorityZeroNeverPierces",
                 [](Health&) {},
                 {{.at = 0, .after = 9}, {.at = 49, .accepted = false, .after = 9}, {.at = 51, .after = 8}}},
        RuleCase{
            "AtTheMarksMillisecondRefusedOneLaterLanded",
            [](Health&) {},
            {{.at = 100, .after = 9}, {.at = 150, .accepted = false, .after = 9}, {.at = 151, .after = 8}}},
        RuleCase{"NoWindowOpensAgainFromTheNextMillisecond",
                 [](Health&) {},
                 {{.at = 100, .after = 9, .window = 0},
                  {.at = 100, .accepted = false, .after = 9, .window = 0},
                  {.at = 101, .after = 8, .window = 0}}},
        RuleCase{"SettlingTimeRefusesEarlyHits",
                 settles(0.25f),
                 {{.at = 249, .accepted = false, .after = 10}, {.at = 250, .after = 9}}},
        RuleCase{"DelayLandsTwoPhysicsFramesLaterAndDropsASecondHit",
                 [](Health& h) { h.frames_of_damage_delay = 2; },
                 {{.at = 0, .after = 10, .origin = true, .frames = 1},
                  {.at = 16, .amount = 3, .after = 9, .origin = true, .frames = 1},
                  {.at = 70, .amount = 3, .after = 6}}},
        RuleCase{"DelayedHitDueDuringTheSettlingTimeIsRefused",
                 [](Health& h) {
                     // The offer at 0 ms is accepted, but two frames later the clock still reads
                     // 0, inside the 250 ms, so it is refused when due. At 300 ms the same steps
                     // take a point.
                     h.frames_of_damage_delay = 2;
                     h.immunity_after_ready = 0.25f;
                 },
                 {{.at = 0, .after = 10, .origin = true, .frames = 2},
                  {.at = 300, .after = 9, .origin = true, .frames = 2}}},
        RuleCase{"InvulnerableTakesNothingButOpensTheWindow",
                 [](Health& h) { h.invulnerable = true; },
                 {{.at = 0, .after = 10},
                  {.at = 40, .accepted = false, .after = 10, .overlap = true},
                  {.at = 60, .amount = 4, .after = 6, .overlap = true}}},
        RuleCase{"ReductionHalfRaisesSmallHits",
                 [](Health& h) { h.damage_reduction = 0.5f; },
                 {{.at = 0, .amount = 0.1f, .after = 9.4f}, {.at = 100, .amount = 3, .after = 6.9f}}},
        RuleCase{"ReductionTwoLowersBigHitsDownToOne",
                 [](Health& h) { h.damage_reduction = 2.0f; },
                 {{.at = 0, .amount = 5, .after = 7}, {.at = 100, .amount = 1.5f, .after = 6}}},
        RuleCase{"FloorStopsTheAmount",
                 [](Health& h) { h.min_amount = 2.0f; },
                 {{.at = 0, .amount = 20, .after = 2}, {.at = 100, .after = 2}}},
        RuleCase{"ImmortalKeepsTakingHitsAtItsFloor",
                 [](Health& h) { h.immortal = true; },
                 {{.at = 0, .amount = 20, .after = 0}, {.at = 100, .after = 0}}},
        RuleCase{"NegativeAmountsHealUpToTheMaximum",
                 [](Health& h) {
                     // Without the fill on entry the health starts at 0, which leaves room for
                     // healing: -4 brings it to 4, and -20 stops at the maximum of 10.
                     h.max_life_on_enter_tree = false;
                     // A health at 0 counts as dead and would refuse the healing hit while
                     // intangible.
                     h.intangible_if_dead = false;
                 },
                 {{.at = 0, .amount = -4, .after = 4}, {.at = 100, .amount = -20, .after = 10}}}),
    [](const testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(HealthTest, ADelayedHitWhoseOriginDiedNeverLandsAndHitsWithoutOriginAreNotDelayed) {
    add_health([](Health& h) {
        h.frames_of_damage_delay = 2;
        h.immunity_after_ready = 0.0f;
    });
    // True here means that the hit is waiting; its origin is gone before the two frames are over,
    // so no points are lost.
    EXPECT_TRUE(health->damage(hit(0.25f, true)));
    dealer->queue_free();
    tree.step_frames(3);
    EXPECT_FLOAT_EQ(health->currentAmount, 1.0f);

    at_ms(100);
    EXPECT_TRUE(health->damage(hit(0.25f)));
    EXPECT_FLOAT_EQ(health->currentAmount, 0.75f);
    at_ms(200);
    // This record has a living origin and would be delayed, were it not for `never_delayed`.
    DamagePtr never = std::make_shared<Health::DamageData>(0.25f, tree.get_root()->add_new<eng::Node3D>());
    never->never_delayed = true;
    EXPECT_TRUE(health->damage(never));
    EXPECT_FLOAT_EQ(health->currentAmount, 0.5f);
}

TEST_F(HealthTest, AKillingHitSignalsInOrderFreesTheListedNodesAndReportsToThePlayerLast) {
    auto* player = tree.get_root()->add_new<Player>();
    auto* wreck = tree.get_root()->add_new<eng::Node3D>("Wreck");
    add_health([&](Health& h) {
        h.immunity_after_ready = 0.0f;
        h.to_queue_free_on_death = {wreck};
    });
    std::vector<std::string> order;
    health->hit.connect([&](const DamagePtr&, Health*) { order.push_back("hit"); });
    health->hit_parameterless.connect([&] { order.push_back("hit_parameterless"); });
    health->healthChange.connect([&](Health*) { order.push_back("healthChange"); });
    health->alive_change.connect([&](bool alive) { order.push_back(alive ? "alive" : "not alive"); });
    health->dead.connect([&](Health*) { order.push_back("dead"); });
    // Declared before the handlers and filled in later, so that dead_damage can compare the record
    // it receives with the one that killed.
    DamagePtr killing;
    health->dead_damage.connect([&](const DamagePtr& d, Health*) {
        order.push_back("dead_damage");
        EXPECT_EQ(d, killing);
    });
    health->dead_parameterless.connect([&] { order.push_back("dead_parameterless"); });
    health->revived_parameterless.connect([&] { order.push_back("revived"); });
    player->did_damage.connect([&](const DamagePtr&) {
        // Reads the wreck's state at the moment of the signal, which proves that the listed nodes
        // are queued before the player hears of the damage.
        order.push_back(wreck->is_queued_for_deletion() ? "did_damage after freeing" : "did_damage");
    });

    killing = std::make_shared<Health::DamageData>(3.0f, dealer, true);
    EXPECT_TRUE(health->damage(killing));
    EXPECT_EQ(order,
              (std::vector<std::string>{"hit", "hit_parameterless", "healthChange", "not alive", "dead",
                                        "dead_damage", "dead_parameterless", "did_damage after freeing"}));
    EXPECT_FALSE(health->is_alive());
    EXPECT_FALSE(health->damage(hit(1.0f))) << "a dead health is intangible";
    // The wreck is queued but still exists, so a weak handle can be taken now; after the next
    // frame it reads null, where a raw pointer would dangle.
    eng::Weak<eng::Node3D> wreck_handle(wreck);
    tree.step_frames(1);
    EXPECT_EQ(wreck_handle.get(), nullptr);
}

TEST_F(HealthTest, TheDeathReportWaitsItsPhysicsFramesThenItsSeconds) {
    add_health([](Health& h) {
        h.frames_until_send_death_signal = 2;
        h.wait_until_send_death_signal = 0.5f;
    });
    int deaths = 0;
    health->dead_parameterless.connect([&] { ++deaths; });
    health->kill();
    // The wait is 2 frames and then 0.5 s, or 30 frames, 32 together. After 29 nothing is
    // reported; after 33 the report has come, and once only.
    tree.step_frames(2 + 27);
    EXPECT_EQ(deaths, 0);
    tree.step_frames(4);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, KillStopsAtTheFloorUntilItIsReleasedAndRestoreRevives) {
    add_health([](Health& h) {
        h.max_amount = 3.0f;
        h.min_amount = 1.0f;
    });
    std::vector<std::string> order;
    health->dead_damage.connect([&](const DamagePtr& d, Health*) { order.push_back(d ? "record" : "none"); });
    health->revived_parameterless.connect([&] { order.push_back("revived"); });
    // The floor of 1 holds even against kill, so the health stays alive and no death is signalled.
    health->kill();
    EXPECT_FLOAT_EQ(health->get_health(), 1.0f);
    EXPECT_TRUE(health->is_alive());
    // Takes the floor away, so that the next kill can reach zero.
    health->release_min_health();
    health->kill();
    EXPECT_FALSE(health->is_alive());
    health->restore();
    EXPECT_FLOAT_EQ(health->get_health(), 3.0f);
    // The single "none" belongs to the second kill: without a hit there is no record, so handlers
    // of dead_damage must accept null.
    EXPECT_EQ(order, (std::vector<std::string>{"none", "revived"}));
}

TEST_F(HealthTest, AnImmortalHealthNeverReportsLifeOrDeath) {
    add_health([](Health& h) {
        h.immortal = true;
        h.immunity_after_ready = 0.0f;
    });
    int changes = 0;
    health->alive_change.connect([&](bool) { ++changes; });
    health->dead_parameterless.connect([&] { ++changes; });
    // Both ways of killing are tried, through the damage rules and past them; neither may emit a
    // change of life.
    health->damage_kill();
    health->kill();
    EXPECT_TRUE(health->is_alive());
    EXPECT_EQ(changes, 0);
}

TEST_F(HealthTest, DamageKillSkipsTheWindowButNotInvulnerabilityOrReduction) {
    add_health([](Health& h) {
        h.max_amount = 4.0f;
        h.damage_reduction = 2.0f;
    });
    // A mark is now in force that holds off ordinary hits, yet damage_kill lands. Of the four
    // points the reduction of 2 saves two, so it need not kill.
    health->set_immunity_mark(10.0f);
    health->damage_kill();
    EXPECT_FLOAT_EQ(health->get_health(), 2.0f);
    health->invulnerable = true;
    health->damage_kill();
    EXPECT_FLOAT_EQ(health->get_health(), 2.0f);
}

TEST_F(HealthTest, NonFiniteAmountsAreRefusedWithAnError) {
    add_health([](Health& h) { h.immunity_after_ready = 0.0f; });
    LogCapture log;
    EXPECT_FALSE(health->damage(hit(std::nanf(""))));
    health->set_health(INFINITY);
    // `currentAmount` is assigned like a plain number, but the assignment is checked: NaN is
    // turned down and the old value of 1 stays.
    health->currentAmount = std::nanf("");
    health->set_max_health(-INFINITY);
    EXPECT_FLOAT_EQ(health->currentAmount, 1.0f);
    EXPECT_FLOAT_EQ(health->get_max_amount(), 1.0f);
    // One error for each of the four refused values, so none is dropped silently.
    EXPECT_EQ(log.problems.size(), 4u);
}

TEST_F(HealthTest, QueriesAnswerForEdgeMaximaAndTheOffScreenNotifier) {
    add_health();
    // A maximum of zero must answer 0 and not divide by it.
    health->set_max_health(0.0f);
    EXPECT_FLOAT_EQ(health->get_health_percentage(), 0.0f);
    health->set_max_health(4.0f, false);
    EXPECT_FLOAT_EQ(health->get_health(), 0.0f) << "without refill only the maximum changes";
    // Refills to 4 by default, in contrast to the call with false above, which left the amount at
    // 0.
    health->set_max_health(4.0f);
    health->set_health(1.0f);
    EXPECT_FLOAT_EQ(health->get_health_percentage(), 0.25f);
    EXPECT_EQ(health->to_string(), "Health (1/4 HP)");

    auto* notifier = target->add_new<eng::VisibleOnScreenNotifier3D>();
    health->invulnerable_if_off_screen = notifier;
    ASSERT_FALSE(notifier->is_on_screen()) << "no camera sees it";
    // `invulnerable` itself is still false here; being off screen is enough.
    EXPECT_TRUE(health->is_invulnerable());
    auto overlap = hit(1.0f);
    overlap->overlap_invulnerablity = true;
    health->invulnerable = true;
    // The record's flag overrides both reasons at once, the setting and the notifier, which is
    // still off screen.
    EXPECT_FALSE(health->is_invulnerable(overlap));
}

TEST_F(HealthTest, FindHealthSkipsHealthsStoppedByThePauseUnlessAskedForInactiveOnes) {
    add_health([](Health& h) { h.immunity_after_ready = 0.0f; });
    auto* other = target->add_new<eng::Node3D>("Other");
    auto* deeper = other->add_new<Health>();
    // Keeps this deeper health running during the pause, so that the search has an active one it
    // could wrongly return.
    deeper->set_process_mode(eng::Node::ProcessMode::Always);
    EXPECT_EQ(Health::FindHealth(target), health);
    tree.set_paused(true);
    // The search does not go past the stopped health to the active one under Other.
    EXPECT_EQ(Health::FindHealth(target), nullptr) << "a stopped health ends its level";
    EXPECT_EQ(Health::FindHealth(target, true, true), health);
    // The static Damage does not look for inactive healths, so it finds nobody to hit and returns
    // false.
    EXPECT_FALSE(Health::Damage(target, hit(0.5f)));
    EXPECT_EQ(Health::FindHealth(other), deeper);
    EXPECT_EQ(Health::FindHealth(target, false, true), health);
    // The health is a grandchild of the root, out of reach without recursion, while for `target`
    // above it is a direct child.
    EXPECT_EQ(Health::FindHealth(tree.get_root(), false), nullptr) << "not recursive";
    // A node listed twice gives its health once, in order of first appearance. The tree is still
    // paused, so inactive healths count here.
    EXPECT_EQ(Health::FindAllUniqueHealths_Nodes({target, other, target}),
              (std::vector<Health*>{health, deeper}));
}

TEST_F(HealthTest, APooledHealthThatReentersIsFullAtOnceWithoutNewSettlingTime) {
    add_health();
    at_ms(300);
    EXPECT_TRUE(health->damage(hit(0.5f)));
    // `out` owns the target with the health below it, so the raw pointers stay valid while both
    // are outside the tree.
    std::unique_ptr<eng::Node> out = tree.get_root()->remove_child(target);
    at_ms(310);
    tree.get_root()->add_child(std::move(out));
    EXPECT_FLOAT_EQ(health->currentAmount, 1.0f);
    at_ms(400);
    // Only 90 ms after coming back the hit lands: settling time is counted from the first ready
    // and does not start again on entry.
    EXPECT_TRUE(health->damage(hit(0.5f)));
}

TEST_F(HealthTest, ThePoolsDebugLinesRecogniseHealths) {
    add_health();
    // The hook is a function that may be unset, so this has to stop the test before the calls
    // below.
    ASSERT_TRUE(Poolable::is_health_component);
    EXPECT_TRUE(Poolable::is_health_component(*health));
    EXPECT_FALSE(Poolable::is_health_component(*target));
}

TEST_F(HealthTest, DebugLinesNameTheHealthTheRecordAndTheForecast) {
    add_health([](Health& h) {
        h.debug = true;
        h.immunity_after_ready = 0.0f;
    });
    LogCapture log;
    at_ms(10);
    DamagePtr record = hit(1.0f, true);
    // A forecast changes nothing: the amount is still 1 when the real hit follows and logs the
    // change from 1 to 0.
    EXPECT_EQ(
        health->debug_try_damage(record),
        "Damage: <1 from Dealer> on Health (1/1 HP) -> HIT! delaying_damage? false, tangible true, alive, "
        "time true (time mark true, priority false)");
    health->damage(record);
    EXPECT_EQ(log.count("SETTING 'Health (1/1 HP)' HEALTH AMOUNT AS 0 (was 1)"), 1);
    EXPECT_EQ(log.count("Health is dead! [0] (Debug is ON)"), 1);
    EXPECT_EQ(log.count("Health (0 hp) is dead! [0]"), 1);
    // The same record now misses, because the health is dead and no longer tangible.
    EXPECT_NE(health->debug_try_damage(record).find("-> MISS"), std::string::npos);
}

// ---- Hit feedback ---------------------------------------------------------------------------------------

// A target whose body mesh carries a nested mesh and a wheel with its own mesh, the feedback roots set to the
// body; sound through the recording back-end and a time manager and a camera shaker in the tree.
struct HitFeedbackTest : HealthTest {
    eng::MeshInstance3D* body = nullptr;
    eng::MeshInstance3D* visor = nullptr;
    eng::MeshInstance3D* tyre = nullptr;
    TimeManager* time = tree.get_root()->add_new<TimeManager>();
    CameraShaker* shaker = tree.get_root()->add_new<CameraShaker>();
    // A material of its own lets the tests tell a restored override from a cleared one: the body
    // must get `paint` back, the visor null.
    std::shared_ptr<eng::Material> paint = std::make_shared<eng::StandardMaterial3D>(eng::Color(0, 0, 1));

    HitFeedbackTest() { eng::SoundEngine::of(tree).load_bank("SFX_Enemy"); }

    void add_target(const std::function<void(Health&)>& configure = {}) {
        add_health([&](Health& h) {
            h.immunity_after_ready = 0.0f;
            h.max_amount = 10.0f;
            if (configure) configure(h);
        });
        body = target->add_new<eng::MeshInstance3D>("Body");
        body->set_material_override(paint);
        visor = body->add_new<eng::MeshInstance3D>("Visor");
        auto* wheel = body->add_new<eng::Node3D>("Wheel");
        tyre = wheel->add_new<eng::MeshInstance3D>("Tyre");
        // The meshes are added after the health became ready, so the roots have to be set and the
        // scan run again by hand. Without prepare_visual_feedback nothing would flash or squash.
        health->feedback = {body};
        health->prepare_visual_feedback();
    }
    DamagePtr strike(float amount, int ms) {
        at_ms(ms);
        DamagePtr record = hit(amount);
        // No window is opened, so that a second strike shortly afterwards still lands.
        record->immunityTime = 0.0f;
        EXPECT_TRUE(health->damage(record));
        return record;
    }
    bool damaged(const eng::MeshInstance3D* mesh) const {
        // Compares pointers, which works because loading the same path gives the same shared
        // material.
        return mesh->get_material_override() == eng::load<eng::Material>(Health::DAMAGED_MATERIAL);
    }
    // Returns the names posted since the last call and clears the record, so calling it and
    // dropping the result discards what the setup posted. A call "post X on Y" gives X: the name
    // starts after the 5 characters of "post " and runs up to " on ".
    std::vector<std::string> posts() {
        std::vector<std::string> out;
        auto& record = static_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
        for (const std::string& call : record.calls())
            if (call.starts_with("post ")) out.push_back(call.substr(5, call.find(" on ") - 5));
        record.clear();
        return out;
    }
};

TEST_F(HitFeedbackTest, ALightHitFlashesTwoFramesAndSquashesBackOverEleven) {
    add_target();
    strike(0.1f, 0);
    EXPECT_TRUE(damaged(body));
    EXPECT_TRUE(damaged(visor)) << "a nested mesh flashes";
    tree.step_frames(1);
    EXPECT_TRUE(damaged(body));
    EXPECT_NE(body->get_scale(), eng::Vector3(1, 1, 1));
    EXPECT_EQ(visor->get_scale(), eng::Vector3(1, 1, 1)) << "a nested mesh follows its parent's squash";
    // The second frame ends the flash and puts back what each mesh had before: its paint, or no
    // override at all.
    tree.step_frames(1);
    EXPECT_EQ(body->get_material_override(), paint);
    EXPECT_EQ(visor->get_material_override(), nullptr);
    tree.step_frames(8);
    EXPECT_NE(body->get_scale(), eng::Vector3(1, 1, 1));
    // Frame 11 in all. The scale is compared exactly, so the squash must end on the unit scale
    // itself and not merely near it.
    tree.step_frames(1);
    EXPECT_EQ(body->get_scale(), eng::Vector3(1, 1, 1));
}

TEST_F(HitFeedbackTest, TheLatestOfTwoOverlappingFlashesPutsTheFirstMaterialBack) {
    add_target();
    strike(1.0f, 0);
    tree.step_frames(2);
    // The body already wears the damaged material, so this flash must not take that for the
    // original, or the paint would be lost for good.
    strike(1.0f, 40);
    tree.step_frames(5);
    // A hit of 1 flashes for six frames. Seven have passed since the first strike, so only the
    // second flash can still be showing.
    EXPECT_TRUE(damaged(body)) << "the first flash's end was cancelled";
    tree.step_frames(1);
    EXPECT_EQ(body->get_material_override(), paint);
}

struct ScanCase {
    std::string ignore;
    std::vector<std::string> found;
};

class FeedbackScan : public HitFeedbackTest, public testing::WithParamInterface<ScanCase> {};

// The text is set before the health is added, but the scan that counts is the one in add_target,
// after the meshes exist. The names come in depth-first order.
TEST_P(FeedbackScan, FindsTheMeshesWhoseBranchesNoPieceOfTheIgnoreTextNames) {
    add_target([&](Health& h) { h.feedback_ignore_contains_divided_by_commas = GetParam().ignore; });
    std::vector<std::string> found;
    for (const Health::Feedbacker& entry : health->get_feedbackers()) found.push_back(entry.mesh->get_name());
    EXPECT_EQ(found, GetParam().found);
}

// Pieces match inside names without regard to case, and a match drops the whole branch: "eel" hits
// Wheel and takes Tyre with it. A trailing comma leaves an empty piece, which matches any name, so
// "visor," drops Wheel too; Body stays because it is the root. A wholly empty text drops nothing.
INSTANTIATE_TEST_SUITE_P(Health, FeedbackScan,
                         testing::Values(ScanCase{"", {"Body", "Visor", "Tyre"}},
                                         ScanCase{"WHEEL", {"Body", "Visor"}}, ScanCase{"sor,eel", {"Body"}},
                                         ScanCase{"visor,,", {"Body"}}, ScanCase{"visor,", {"Body"}}));

TEST_F(HitFeedbackTest, MeshesDeeperThanTwoLevelsStartTheirSquashThreeFramesALevelLater) {
    add_target([](Health& h) { h.visual_style = Health::Style::SCALE; });
    auto* hand =
        target->add_new<eng::Node3D>("Arm")->add_new<eng::Node3D>("Elbow")->add_new<eng::MeshInstance3D>(
            "Hand");
    // With the target as root the depth counts from there: Body is 1, Visor 2, Tyre and Hand 3.
    health->feedback = {target};
    health->prepare_visual_feedback();
    ASSERT_EQ(health->get_feedbackers().size(), 4u);
    EXPECT_EQ(health->get_feedbackers()[0].deepness, 1);
    EXPECT_EQ(health->get_feedbackers()[3].deepness, 3);
    strike(1.0f, 0);
    EXPECT_EQ(body->get_material_override(), paint) << "SCALE does not flash";
    tree.step_frames(2);
    EXPECT_NE(body->get_scale(), eng::Vector3(1, 1, 1));
    // Hand is one level beyond the second, so its squash waits three frames: it is still at rest
    // after two and has moved after four.
    EXPECT_EQ(hand->get_scale(), eng::Vector3(1, 1, 1));
    tree.step_frames(2);
    EXPECT_NE(hand->get_scale(), eng::Vector3(1, 1, 1));
}

TEST_F(HitFeedbackTest, StyleNoneStillSoundsFreezesAndShakes) {
    add_target([&](Health& h) {
        h.visual_style = Health::Style::NONE;
        h.screen_shake_on_damaged = std::make_shared<CameraShakeData>();
    });
    // Throws away the calls recorded during setup, so that the check at the end sees the hit
    // alone.
    posts();
    DamagePtr record = hit(1.0f);
    record->set_frame_freeze(0.2f);
    at_ms(0);
    health->damage(record);
    EXPECT_FALSE(damaged(body));
    // The freeze acts within the damage call, before a frame is stepped, by slowing the tree to a
    // twentieth of its speed.
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.05);
    EXPECT_NE(shaker->tween, nullptr);
    tree.step_frames(1);
    EXPECT_EQ(body->get_scale(), eng::Vector3(1, 1, 1));
    EXPECT_EQ(posts(), std::vector<std::string>{"PLAY_ENEMY_HURT_BASIC"});
}

TEST_F(HitFeedbackTest, AnInvulnerableHitPlaysOnlyItsSound) {
    add_target([&](Health& h) {
        h.invulnerable = true;
        h.screen_shake_on_damaged = std::make_shared<CameraShakeData>();
    });
    posts();
    // The hit brings a freeze and the health has a shake, so the unchanged time scale and the
    // missing tween below show that both were held back.
    health->damage(hit(1.0f)->set_frame_freeze(0.2f));
    tree.step_frames(1);
    EXPECT_FALSE(damaged(body));
    EXPECT_EQ(body->get_scale(), eng::Vector3(1, 1, 1));
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 1.0);
    EXPECT_EQ(shaker->tween, nullptr);
    EXPECT_EQ(posts(), std::vector<std::string>{"PLAY_ENEMY_IMMUNE_BASIC"});
}

TEST_F(HitFeedbackTest, TheKillingHitPlaysTheDeathFreezeInsteadOfTheHitFeedback) {
    add_target([&](Health& h) {
        h.max_amount = 1.0f;
        h.frame_freeze_on_death = std::make_shared<FloatValue>(0.5f);
        h.screen_shake_on_death = std::make_shared<CameraShakeData>();
    });
    posts();
    health->damage(hit(1.0f));
    EXPECT_FALSE(damaged(body));
    // The record carries no freeze of its own, so this slowdown can come only from
    // `frame_freeze_on_death`.
    EXPECT_DOUBLE_EQ(tree.get_time_scale(), 0.05);
    EXPECT_NE(shaker->tween, nullptr);
    tree.step_frames(1);
    // Even the hurt sound is left out when the hit kills.
    EXPECT_TRUE(posts().empty());
}

struct SoundPlaceCase {
    std::string name;
    bool with_mesh;
    bool with_wreck;
    std::string parent;
};

class DefaultSounds : public HealthTest, public testing::WithParamInterface<SoundPlaceCase> {};

TEST_P(DefaultSounds, GoUnderTheFirstMeshElseTheFirstNodeToFreeElseTheHealth) {
    const SoundPlaceCase& c = GetParam();
    auto* wreck = tree.get_root()->add_new<eng::Node3D>("Wreck");
    // The mesh hangs below the wreck, so its own name as the parent shows that the mesh was chosen
    // and not the node to free.
    auto* mesh = wreck->add_new<eng::MeshInstance3D>("Mesh");
    // Both lists are filled before the health enters the tree, because the default sounds are
    // already in place right after that.
    add_health([&](Health& h) {
        if (c.with_mesh) h.feedback = {mesh};
        if (c.with_wreck) h.to_queue_free_on_death = {wreck};
    });
    // Stops the row here if a sound is missing, since the checks below go through the pointers.
    ASSERT_TRUE(health->hit_sfx.get());
    ASSERT_TRUE(health->invulnerable_sfx.get());
    EXPECT_EQ(health->hit_sfx->get_parent()->get_name(), c.parent);
    EXPECT_EQ(health->invulnerable_sfx->get_parent()->get_name(), c.parent);
}

INSTANTIATE_TEST_SUITE_P(Health, DefaultSounds,
                         testing::Values(SoundPlaceCase{"Mesh", true, true, "Mesh"},
                                         SoundPlaceCase{"NodeToFree", false, true, "Wreck"},
                                         SoundPlaceCase{"Health", false, false, "Health"}),
                         [](const testing::TestParamInfo<SoundPlaceCase>& info) { return info.param.name; });

}  // namespace
