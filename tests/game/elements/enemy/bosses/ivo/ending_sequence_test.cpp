/*
 * Plays the ending in a hand-built scene and compares the map, the shake, the explosions and the
 * cover with a table of moments. EndingWorld hands its nodes to the sequence, and step_to then
 * moves the tree in sixtieths of a second up to an absolute time. Times have to be asked for in
 * rising order, since nothing goes back. The second test starts the sequence by key and presses
 * the key again while it runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/coro/coro.h"
#include "engine/input/input.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "engine/ui/color_rect.h"
#include "game/elements/enemy/bosses/ivo/ending_sequence.h"
#include "game/systems/utils/node_3d_shaker.h"
#include "game/systems/utils/spawn_area.h"
#include "tests/support/level_world.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// The ending with its map, its explosion region (spawning crates under "booms"), its shaker and its cover.
struct EndingWorld {
    EndingWorld() {
        auto* root = tree.get_root();
        auto* stage = root->add_new<eng::Node3D>("Stage");
        map = stage->add_new<eng::Sprite3D>("Map");
        map->set_scale(eng::Vector3(1.5f, 1.5f, 1.5f));
        booms = stage->add_new<eng::Node3D>("booms");
        area = stage->add_new<SpawnArea>("Explosions");
        area->scenes = {crate_scene("Boom", false)};
        // The tests read the number of explosions as the child count of booms, so the crates get a
        // parent that holds nothing else.
        area->parent = booms;
        area->object_pooling = false;
        shaker = stage->add_new<Node3DShaker>("Shake");
        ending = root->add_new<EndingSequence>("Ending");
        cover = ending->add_new<eng::ColorRect>("Cover");
        // The references are set before the first frame is stepped, so per-frame code already
        // finds them.
        ending->ending_map = map;
        ending->ending_explosion = area;
        ending->ending_shake = shaker;
        ending->black_screen_over = cover;
        tree.step_frames(1);
    }
    // The half frame absorbs rounding in the sum: for 1.05 the loop stops after 63 frames and does
    // not add a 64th. Frames stepped directly on the tree are not part of elapsed.
    void step_to(double seconds) {
        while (elapsed + kFrame / 2 < seconds) {
            tree.step_frames(1);
            elapsed += kFrame;
        }
    }
    void press_7(bool down) {
        eng::InputEventKey key;
        key.keycode = eng::Key::Num7;
        key.pressed = down;
        eng::Input::parse_input_event(key);
    }

    eng::SceneTree tree;
    eng::Sprite3D* map = nullptr;
    eng::Node3D* booms = nullptr;
    SpawnArea* area = nullptr;
    Node3DShaker* shaker = nullptr;
    EndingSequence* ending = nullptr;
    eng::ColorRect* cover = nullptr;
    double elapsed = 0.0;
};

eng::Coro<> await_ending(EndingSequence* ending, bool& done) {
    co_await ending->ending_sequence();
    done = true;
}

TEST(EndingSequence, WhiteToMapToShakeToExplosionsToDarkInThirteenSeconds) {
    EndingWorld w;
    EXPECT_FALSE(w.ending->is_visible());
    bool returned = false;
    eng::start(await_ending(w.ending, returned), w.ending);
    // No frame has been stepped since the start, so these values are set before the sequence first
    // suspends. The map begins at twice its scene scale, 3.0 against 1.5.
    EXPECT_TRUE(w.ending->is_visible());
    EXPECT_EQ(w.cover->get_color(), eng::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(w.map->get_position().y, -0.2f);
    EXPECT_FLOAT_EQ(w.map->get_scale().x, 3.0f);

    // The two boom counts are an inclusive range. In the last row both are 120, which asks for
    // exactly that number.
    struct Moment {
        double at;
        float map_y, map_scale, shake, cover_alpha;
        int booms_at_least, booms_at_most;
        bool running;
    };
    const Moment moments[] = {
        {1.05, 0.0f, 1.5f, 0.0f, 0.0f, 0, 0, true},       {2.5, 0.0f, 1.5f, 0.5f, 0.0f, 0, 0, true},
        {3.5, 0.0f, 1.5f, 1.0f, 0.0f, 1, 20, true},       {4.6, 0.0f, 1.5f, 1.0f, 0.0f, 20, 22, true},
        {7.25, 0.0f, 1.5f, 1.0f, 0.5f, 21, 80, true},     {9.05, 0.0f, 1.5f, 1.0f, 1.0f, 21, 119, true},
        {13.05, 0.0f, 1.5f, 1.0f, 1.0f, 120, 120, false},
    };
    for (const Moment& m : moments) {
        w.step_to(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_NEAR(w.map->get_position().y, m.map_y, 1e-3f);
        EXPECT_NEAR(w.map->get_scale().x, m.map_scale, 1e-3f);
        EXPECT_NEAR(w.shaker->shake_amplitude_ratio, m.shake, 0.02f);
        EXPECT_NEAR(w.cover->get_color().a, m.cover_alpha, 0.02f);
        // The cover began white and is already dark at the first moment, when its alpha is 0, so
        // the change of colour is not seen.
        EXPECT_NEAR(w.cover->get_color().r, 0.1f, 1e-3f);
        const int booms = w.booms->get_child_count();
        EXPECT_GE(booms, m.booms_at_least);
        EXPECT_LE(booms, m.booms_at_most);
        EXPECT_EQ(w.ending->is_in_sequence(), m.running);
        // The awaiting coroutine resumes when the sequence stops reporting itself as running, not
        // earlier.
        EXPECT_EQ(returned, !m.running);
    }
    // Afterwards it stays dark; the long burst repeats without spreading again.
    w.step_to(20.0);
    EXPECT_TRUE(w.ending->is_visible());
    EXPECT_FLOAT_EQ(w.cover->get_color().a, 1.0f);
    EXPECT_EQ(w.booms->get_child_count(), 120);
}

TEST(EndingSequence, KeySevenStartsItOnlyWhileNoneRuns) {
    EndingWorld w;
    w.press_7(true);
    w.tree.step_frames(1);
    w.press_7(false);
    EXPECT_TRUE(w.ending->is_in_sequence());
    w.step_to(5.0);
    // Held again mid-way: the running sequence goes on, it does not begin again.
    w.press_7(true);
    w.tree.step_frames(1);
    w.press_7(false);
    // A fresh start would have put the map back to -0.2, so these values show that the first run
    // went on.
    EXPECT_NEAR(w.shaker->shake_amplitude_ratio, 1.0f, 1e-3f);
    EXPECT_NEAR(w.map->get_position().y, 0.0f, 1e-3f);
    // The two frames stepped around the key presses are not in elapsed, so the sequence has run
    // slightly longer than 13.1 s here.
    w.step_to(13.1);
    EXPECT_FALSE(w.ending->is_in_sequence());
}

}  // namespace
