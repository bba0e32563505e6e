/*
 * Checks the player's finger token in two settings: alone in a bare scene tree, and as a body in a
 * level with terrain slabs and a provider that its trail marks go to. The tests move the token by
 * setting its position, step the tree so that it can react, then read back pulses, wind, terrain,
 * marks and displacement. Motion is read only after a step, because it is the difference between
 * one frame and the next. Ending works in two stages: the token leaves the game at once and is
 * freed some frames later.
 */
#include "game/elements/player/player_token.h"

#include <gtest/gtest.h>

#include "engine/physics/box_shape_3d.h"
#include "engine/physics/collision_shape_3d.h"
#include "engine/physics/static_body_3d.h"
#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/neutral/wind/force_generator.h"
#include "game/elements/neutral/wind/force_receiver.h"
#include "game/systems/utils/children_in_circle_moving.h"
#include "tests/game/systems/pooling/test_level_provider.h"
#include "tests/support/player_world.h"
#include "tests/support/test_weapons.h"
#include "tests/support/vibration_recorder.h"

namespace {

struct PlayerTokenTest : testing::Test, VibrationRecorder {
    PlayerToken* token = tree.get_root()->add_child(
        eng::load<eng::PackedScene>(PlayerToken::SCENE_PATH)->instantiate_as<PlayerToken>());
};

TEST_F(PlayerTokenTest, ItsMovementDrivesItsVibration) {
    ASSERT_NE(token->vibration_profile, nullptr);
    for (int frame = 0; frame < 4; ++frame) {
        token->set_position(token->get_position() + eng::Vector3(1, 0, 0));
        tree.step_frames(1);
    }
    // Four moves of 1 unit in four frames give a single pulse, so pulses follow the way travelled
    // and do not come once a frame.
    EXPECT_EQ(pulses.size(), 1u);
}

TEST_F(PlayerTokenTest, EndingTakesItOutOfTheGameAndFreesIt) {
    eng::Weak<PlayerToken> alive = token;
    EXPECT_TRUE(token->is_in_game());
    token->end_token();
    EXPECT_FALSE(token->is_in_game());
    // This jump is far longer than the 4 units that earn a pulse in the test above, so the empty
    // list at the end shows that an ended token no longer vibrates.
    token->set_position(eng::Vector3(50, 0, 0));
    // It fades for 0.1 s before it frees itself.
    tree.step_frames(8);
    EXPECT_EQ(alive.get(), nullptr);
    EXPECT_TRUE(pulses.empty());
}

TEST_F(PlayerTokenTest, ItsWindPushesNearReceiversAwayUntilItEnds) {
    struct Heard {
        eng::Vector3 at;
        eng::Vector3 force;
    } heard[] = {{eng::Vector3(1.5f, 0, 0), {}}, {eng::Vector3(0, 0, -3.5f), {}}};
    // The loop variable has to be a reference: the handlers capture it and write to it in later
    // frames, so it must name the array's element and not a copy that dies with each pass.
    for (Heard& h : heard) {
        auto* receiver = tree.get_root()->add_new<ForceReceiver>();
        receiver->process_every_n_frames = 1;
        receiver->set_position(h.at);
        receiver->force_received.connect([&h](eng::Vector3 force, double) { h.force = force; });
    }
    tree.step_frames(1);
    // Half way to its reach of 3 the push is half of the full one, and nothing beyond the reach.
    EXPECT_NEAR(heard[0].force.x, ForceGenerator::FORCE_MAX * 0.5f, 1e-4f);
    // A length equal to x leaves nothing for y and z, so the push points along +x.
    EXPECT_NEAR(heard[0].force.length(), heard[0].force.x, 1e-4f) << "straight away from the finger";
    EXPECT_EQ(heard[1].force, eng::Vector3());
    token->end_token();
    // Its generator goes at the end of the frame in which it began to end.
    tree.step_frames(2);
    // The handler keeps the last force it was given, so a zero here needs the receiver to report
    // again once the generator is gone, not just to fall silent.
    EXPECT_EQ(heard[0].force, eng::Vector3()) << "an ending finger pushes nothing";
    EXPECT_TRUE(ForceGenerator::generators().empty());
}

struct TokenWorldTest : testing::Test, PlayerWorld {
    // Declared before the provider, since members are built in order of declaration and the
    // provider takes this node.
    eng::Node* level_node = tree.get_root()->add_new<eng::Node3D>("Level");
    TestLevelProvider provider{level_node};

    // A body of its own (no touch), at `at`, whose trail marks are test shots that stay.
    PlayerToken* add_body(eng::Vector3 at) {
        auto made = eng::load<eng::PackedScene>(PlayerToken::SCENE_PATH)->instantiate_as<PlayerToken>();
        made->trail_vfx_ground = eng::load<eng::PackedScene>(TestShot::SCENE_PATH);
        made->set_position(at);
        return level_node->add_child(std::move(made));
    }
    std::size_t marks() { return provider.get_topmost_node()->find_children_of_type<TestShot>(false).size(); }
    eng::StaticBody3D* add_slab(const char* name, bool terrain_layer) {
        auto* slab = level_node->add_new<eng::StaticBody3D>(name);
        // Layers are numbered from 1 but stored as bits from 0, hence the minus one: layer 3, for
        // example, is 1u << 2. A slab off the terrain layer gets bit 0, which is layer 1.
        slab->set_collision_layer(terrain_layer ? 1u << (PlayerToken::TERRAIN_LAYER - 1) : 1u);
        slab->add_new<eng::CollisionShape3D>(std::make_shared<eng::BoxShape3D>(eng::Vector3(4, 2, 4)));
        return slab;
    }
};

TEST_F(TokenWorldTest, TheTerrainIsNamedBySurfacesOnTheTerrainLayerOnly) {
    // The names mix upper and lower case and hold extra letters, so a part of the name is enough
    // and case does not matter. "cloudy ground" holds two known words and has to read as Cloud.
    const struct {
        const char* name;
        bool on_layer;
        std::optional<PlayerToken::TerrainType> terrain;
    } cases[] = {
        {"Water Slab", true, PlayerToken::TerrainType::Water},
        {"cloudy ground", true, PlayerToken::TerrainType::Cloud},
        {"GroundPiece", true, PlayerToken::TerrainType::Ground},
        {"water", false, std::nullopt},
        {"rock", true, std::nullopt},
    };
    for (const auto& c : cases) {
        eng::StaticBody3D surface;
        surface.set_name(c.name);
        surface.set_collision_layer(c.on_layer ? 1u << (PlayerToken::TERRAIN_LAYER - 1) : 1u);
        EXPECT_EQ(PlayerToken::terrain_of(surface), c.terrain) << c.name;
    }
}

TEST_F(TokenWorldTest, AFingerOverWaterOnTheTerrainLayerReadsWaterAndOffItGround) {
    // Slabs whose tops stand 0.1 above the ground: a finger sinks 0.5 into the one the cast sees.
    add_slab("Water", true)->set_position(eng::Vector3(-3, -0.9f, 0));
    add_slab("water", false)->set_position(eng::Vector3(3, -0.9f, 0));
    step();
    press(0, eng::Vector3(-3, 0, 0));
    press(1, eng::Vector3(3, 0, 0));
    step(2);
    EXPECT_EQ(token(0)->get_current_terrain_type_name(), "Water");
    EXPECT_EQ(token(1)->get_current_terrain_type_name(), "Ground");
}

TEST_F(TokenWorldTest, AStillBodyOnTheGroundLeavesFourMarksASecondAndARaisedOneNone) {
    add_body(eng::Vector3());
    // 61 steps of 1/60 s are just over a second: room for four marks 0.25 s apart, with one step
    // to spare for rounding.
    step(61);
    EXPECT_EQ(marks(), 4u);
    add_body(eng::Vector3(5, 1, 0));
    step(61);
    // The first body is still there and adds four more in its second second, so a total of 8
    // leaves none for the body raised to y = 1.
    EXPECT_EQ(marks(), 8u);
}

TEST_F(TokenWorldTest, AJumpInHeightCountsAsNoMotion) {
    PlayerToken* body = add_body(eng::Vector3());
    step();
    body->set_position(eng::Vector3(0, 2, 0));
    step();
    EXPECT_EQ(body->last_frame_displacement, eng::Vector3());
    EXPECT_EQ(body->get_energy(PlayerToken::EnergyType::Energy), eng::Vector3());
    // The height stays at 2 here, so it is the change of height that cancels motion, not being
    // above the ground. One unit in a step of 1/60 s gives the 60 units a second below.
    body->set_position(eng::Vector3(1, 2, 0));
    step();
    EXPECT_TRUE(body->last_frame_displacement.is_equal_approx(eng::Vector3(1, 0, 0)));
    EXPECT_GT(body->get_energy(PlayerToken::EnergyType::Energy).x, 0.0f);
    EXPECT_NEAR(body->get_token_velocity().x, 60.0f, 0.01f);
}

TEST_F(TokenWorldTest, TheRingGainsAndLosesAnchorsAndTurnsAtTheGivenSpeed) {
    PlayerToken* body = add_body(eng::Vector3());
    body->extra_projectile_target_scene = eng::load<eng::PackedScene>(TestShot::SCENE_PATH);
    ASSERT_NE(body->add_extra_projectile_target(), nullptr);
    ASSERT_NE(body->add_extra_projectile_target(), nullptr);
    EXPECT_EQ(body->current_extra_projectile_target_amount(), 2);
    body->set_extra_shot_speed(90.0f);
    EXPECT_EQ(body->get_extra_projectile_positions()->velocity_degrees, 90.0f);
    body->remove_extra_projectile_target();
    step(2);
    EXPECT_EQ(body->current_extra_projectile_target_amount(), 1);
}

}  // namespace
