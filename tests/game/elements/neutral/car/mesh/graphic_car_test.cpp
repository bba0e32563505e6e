/*
 * Tests the car model: its look drawn from a seed, its rocking when hit, its health phases and its
 * blinking headlights. Two pieces of state are shared between cars, the running seed and the
 * headlight material, so tests that look at them reset the seed or free the cars. Hits are timed
 * by the engine clock, which the fixture replaces with now_usec, while the lean and the blinking
 * move on as frames are stepped.
 */
#include "game/elements/neutral/car/mesh/graphic_car.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/anim/gradient.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/gradient_texture_1d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/colors/kv7_colors.h"
#include "game/elements/neutral/car/car_scenes.h"
#include "tests/support/log_capture.h"

namespace {

struct GraphicCarTest : testing::Test {
    GraphicCarTest() {
        // Time moves only when a test changes now_usec, so the gap between two hits is exact.
        eng::Time::set_ticks_source([this] { return now_usec; });
    }
    // The clock callback holds a pointer to this fixture, so it has to be removed before the
    // fixture is gone.
    ~GraphicCarTest() override { eng::Time::set_ticks_source({}); }
    Graphic_Car* add_car(eng::Vector3 at = {}) {
        auto model = make_car_model();
        model->set_position(at);
        return tree.get_root()->add_child(std::move(model));
    }
    static Graphic_Car_Armor* fine(Graphic_Car* car) { return car->get_node<Graphic_Car_Armor>("Box/Fine"); }
    eng::SceneTree tree;
    std::uint64_t now_usec = 1'000'000;
};

TEST_F(GraphicCarTest, EveryCarTakesTheNextSeedAndItsLookFollowsFromIt) {
    // The seed is static and outlives a test, so it is put back to make the first car's seed
    // known.
    Graphic_Car::car_seed = Graphic_Car::FIRST_CAR_SEED;
    const auto colors = eng::load<ColorPairList>(Graphic_Car::POSSIBLE_COLORS);
    std::set<std::uint64_t> seeds;
    for (int i = 0; i < 3; ++i) {
        Graphic_Car* car = add_car();
        seeds.insert(car->get_seed());
        // One drawn number decides the whole look: its remainder picks the colour pair and its
        // lowest three bits switch the supports. With 5 pairs, 13 picks pair 3, and its low bits
        // 101 show supports 0 and 2 but hide 1.
        const std::uint32_t drawn = eng::rand_from_seed(car->get_seed()).value;
        const ColorPair& pair = *colors->list[drawn % colors->list.size()];
        EXPECT_EQ(fine(car)->get_color(), pair.color1);
        EXPECT_EQ(car->get_node<Graphic_Car_Armor>("Box/Destroyed")->get_color(), pair.color1);
        for (int item = 0; item < 3; ++item)
            EXPECT_EQ(
                car->get_node<eng::Node3D>(std::string("Box/Supports/") + Graphic_Car_Support::SUPPORTS[item])
                    ->is_visible(),
                ((drawn >> item) & 1u) != 0);
        // The highlight gradient is the car's own, and its strip shows the new colour.
        auto material = std::dynamic_pointer_cast<eng::StandardMaterial3D>(
            fine(car)->get_node<eng::MeshInstance3D>("lataria")->get_active_material(0));
        auto strip = std::dynamic_pointer_cast<eng::GradientTexture1D>(material->get_detail_albedo());
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->get_image()->get_pixel(0, 0), pair.color2);
    }
    // The set is sorted, so its first entry is the smallest seed; a size of three shows that no
    // two cars shared one.
    EXPECT_EQ(*seeds.begin(), Graphic_Car::FIRST_CAR_SEED);
    EXPECT_EQ(seeds.size(), 3u);
}

TEST_F(GraphicCarTest, AnEmptyColourListLeavesTheCarItsOwnColoursWithAnError) {
    LogCapture log;
    // The list is swapped before the car joins the tree, because the colours are chosen on entry.
    auto model = make_car_model();
    model->possible_colors = std::make_shared<ColorPairList>();
    Graphic_Car* car = tree.get_root()->add_child(std::move(model));
    EXPECT_EQ(log.problems.size(), 1u);
    EXPECT_EQ(fine(car)->get_color(), KV7Colors::GREY_LIGHT);
}

TEST_F(GraphicCarTest, HitsWithin30MillisecondsRockTheCarOnce) {
    Graphic_Car* car = add_car();
    auto* shooter = tree.get_root()->add_new<eng::Node3D>("Shooter");
    shooter->set_position(eng::Vector3(0, 0, 5));
    struct Case {
        std::uint64_t apart_msec;
        bool second_restarts;
    };
    for (const Case c : {Case{20, false}, Case{40, true}}) {
        // Moves a full second on, so that the hits of the previous round cannot fall inside this
        // round's window.
        now_usec += 1'000'000;
        car->hit(shooter);
        // Lets the lean move away from 1, the value a hit sets. Otherwise a restarted lean would
        // look the same as an ignored hit.
        tree.step_frames(3);
        const float lean = car->get_lean_force();
        now_usec += c.apart_msec * 1000;
        car->hit(shooter);
        EXPECT_EQ(car->get_lean_force() == 1.0f, c.second_restarts) << c.apart_msec;
        if (!c.second_restarts) {
            EXPECT_FLOAT_EQ(car->get_lean_force(), lean);
        }
    }
    // Away from the blow: the box tips toward -z.
    tree.step_frames(1);
    EXPECT_LT(car->get_node<eng::Node3D>("Box")->get_basis().y_axis().z, 0.0f);
}

TEST_F(GraphicCarTest, WithHitsOffOrWithoutAnOriginTheLeanStays) {
    Graphic_Car* car = add_car();
    // Without an origin there is no direction to lean in, so the hit gives just the wobble.
    car->hit(nullptr);
    EXPECT_FLOAT_EQ(car->get_lean_force(), 0.0f);
    EXPECT_FLOAT_EQ(car->get_wobble_force(), 1.0f);
    car->relax();
    car->set_possible_to_hit(false);
    // With the last hit a second ago, the short window between hits cannot be what stops this one;
    // the switch must be.
    now_usec += 1'000'000;
    car->hit(tree.get_root()->add_new<eng::Node3D>("Shooter"));
    EXPECT_FLOAT_EQ(car->get_wobble_force(), 0.0f);
}

TEST_F(GraphicCarTest, PhasesSwapTheModelsAndStopAtDestroyed) {
    Graphic_Car* car = add_car();
    EXPECT_TRUE(fine(car)->is_visible());
    car->walk_health_phase();
    EXPECT_EQ(car->get_current_health_phase(), Graphic_Car::HealthPhase::Crashed);
    EXPECT_FALSE(fine(car)->is_visible());
    // The node named Destroyed is already shown in the Crashed phase.
    EXPECT_TRUE(car->get_node<eng::Node3D>("Box/Destroyed")->is_visible());
    // Five steps from Crashed would run past the last phase, so the walk has to stop at it.
    car->walk_health_phase(5);
    EXPECT_EQ(car->get_current_health_phase(), Graphic_Car::HealthPhase::Destroyed);
}

TEST_F(GraphicCarTest, HeadlightsBlinkTogetherAndRestartFromWhiteAfterTheLastCarLeft) {
    LogCapture log;
    Graphic_Car* first = add_car();
    Graphic_Car* second = add_car(eng::Vector3(3, 0, 0));
    first->set_lights(true);
    EXPECT_EQ(log.count("[CRAZY CAR] setting lights!"), 1);
    const auto shared = Graphic_Car_Armor::get_shared_headlight_material();
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->get_emission(), eng::Color::WHITE);
    EXPECT_FLOAT_EQ(shared->get_emission_energy(), 10.0f);
    // The lights were switched on for the first car alone, yet both must use the very same
    // material object, which keeps their blinking in step.
    for (Graphic_Car* car : {first, second})
        EXPECT_EQ(fine(car)->get_node<eng::MeshInstance3D>("farol")->get_active_material(0), shared);
    tree.step_frames(20);
    EXPECT_NE(shared->get_emission(), eng::Color::WHITE);
    first->queue_free();
    second->queue_free();
    // The material goes away with the last car, so the car added next gets a new one that starts
    // at white instead of halfway through a blink.
    tree.step_frames(1);
    EXPECT_EQ(Graphic_Car_Armor::get_shared_headlight_material(), nullptr);
    add_car();
    ASSERT_NE(Graphic_Car_Armor::get_shared_headlight_material(), nullptr);
    EXPECT_EQ(Graphic_Car_Armor::get_shared_headlight_material()->get_emission(), eng::Color::WHITE);
}

}  // namespace
