/*
 * Runs a spawner in a real scene tree and checks how it creates walkers, moves them along lines or
 * curves and lets go of them. The fixture builds the lines first and the spawner last, then the
 * tests step the tree in fixed frames and read the spawner's signals and instance list. Because
 * time advances through these steps alone, spawn turns, pauses and distances can be worked out by
 * hand, usually with a tolerance of about one frame.
 */
#include "game/systems/line3d/constant_creator_line_3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/line3d/child_line_3d.h"
#include "tests/support/log_capture.h"

using namespace eng;

namespace {

constexpr double DT = 0.05;

// The name is captured by value, since the scene runs the lambda later, when the caller's string
// may be gone.
std::shared_ptr<PackedScene> named_scene(const std::string& name) {
    return std::make_shared<PackedScene>([name] {
        auto node = std::make_unique<Node3D>();
        node->set_name(name);
        return std::unique_ptr<Node>(std::move(node));
    });
}

// Stands in for a health component: the walker spawner only needs to find it and hear it die.
class FakeHealth : public Clones<FakeHealth, Node> {
public:
    Signal<> dead_parameterless;
};

// The tree owns the level and all that is added under it, so the raw pointers here are borrowed.
// The tree is declared first because the level's initializer uses it.
struct LineWalkerTest : ::testing::Test {
    SceneTree tree;
    Node3D* level = tree.get_root()->add_new<Node3D>();
    ConstantCreatorLine3D* spawner = nullptr;
    std::vector<std::string> spawned;

    ChildLine3D* add_line(std::initializer_list<Vector3> points) {
        auto* line = level->add_new<ChildLine3D>();
        for (Vector3 p : points) line->add_new<Node3D>()->set_position(p);
        return line;
    }
    // Builds the spawner over `lines` (added last, as a scene adds it after its lines).
    void make_spawner(std::vector<ChildLine3D*> chain, std::vector<std::shared_ptr<PackedScene>> scenes,
                      float interval = 2.0f) {
        auto made = std::make_unique<ConstantCreatorLine3D>();
        made->set_name("Spawner");
        for (ChildLine3D* line : chain) made->lines.emplace_back(line);
        made->scenes = std::move(scenes);
        made->create_interval = interval;
        // A zero radius removes the random offset, so walkers stand exactly on the line and
        // positions can be compared.
        made->create_random_position_circle_radius = 0.0f;
        // Connected before the spawner enters the tree, so that no spawn is missed.
        made->created.connect([this](Node3D* n) { spawned.push_back(n->get_name()); });
        configure(*made);
        spawner = level->add_child(std::move(made));
    }
    // Runs on the spawner before it enters the tree. A test that needs other settings must assign
    // it before calling make_spawner.
    std::function<void(ConstantCreatorLine3D&)> configure = [](ConstantCreatorLine3D&) {};
};

}  // namespace

TEST_F(LineWalkerTest, OrderSpawnsItsEntriesAtTheIntervalAndNegativeEntriesSpawnNothing) {
    configure = [](ConstantCreatorLine3D& s) { s.order = {0, -1, 1}; };
    make_spawner({add_line({Vector3(), Vector3(100, 0, 0)})}, {named_scene("A"), named_scene("B")});
    // 190 frames of 0.05 s make 9.5 s, so five turns fall due. The order 0, -1, 1 wraps round to
    // 0, -1, which gives A, nothing, B, A, nothing: a negative entry uses up its turn.
    for (int i = 0; i < 190; ++i) tree.step(DT);  // spawn turns at 0, 2, 4, 6 and 8 s
    EXPECT_EQ(spawned, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(LineWalkerTest, WarmUpSpawnsInTheFirstFrameWithTheHeadStartsTheyWouldHaveHad) {
    configure = [](ConstantCreatorLine3D& s) { s.warmed_time = 5.0f; };
    make_spawner({add_line({Vector3(), Vector3(100, 0, 0)})}, {named_scene("A")});
    tree.step(DT);
    ASSERT_EQ(spawner->get_instances().size(), 3u);
    // With 5 s of warm-up and an interval of 2 s, walkers would have been made 5, 3 and 1 s ago,
    // so the oldest comes first.
    const float expected[] = {5, 3, 1};
    for (int i = 0; i < 3; ++i) {
        // Each head start, plus this frame's walk.
        EXPECT_NEAR(spawner->get_instances()[i]->dist_walked, expected[i] + 2 * DT, 1e-4) << i;
    }
}

TEST_F(LineWalkerTest, CrossingToTheNextLinePausesHopsAndPausesAgain) {
    configure = [](ConstantCreatorLine3D& s) {
        // The long interval keeps a second walker from appearing, so every signal recorded below
        // belongs to the same one.
        s.create_interval = 100.0f;
        s.jump_height = 2.0f;
    };
    make_spawner({add_line({Vector3(), Vector3(1, 0, 0)}), add_line({Vector3(0, 0, 5), Vector3(10, 0, 5)})},
                 {named_scene("A")});
    std::vector<double> moves, starts, ends;
    std::vector<Vector3> places;
    double now = 0;
    spawner->moved.connect([&](Node3D* n) {
        // Times and places are pushed together, so an index into one is valid for the other.
        moves.push_back(now);
        places.push_back(n->get_global_position());
    });
    spawner->jump_start.connect([&](Node3D*) { starts.push_back(now); });
    spawner->jump_end.connect([&](Node3D*) { ends.push_back(now); });
    float highest = 0;
    // 80 frames are 4 s, enough to walk the first line, hop across and go on along the second.
    for (int i = 0; i < 80; ++i) {
        now += DT;
        tree.step(DT);
        if (!spawner->get_instances().empty())
            highest = std::max(highest, spawner->get_instances()[0]->instance->get_global_position().y);
    }
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    // The signals lie 0.5 + 0.35 = 0.85 s apart, but the walker stands without a move for 1.1 s,
    // so 0.25 s of the crossing falls outside the two signals.
    EXPECT_NEAR(ends[0] - starts[0], 0.5 + 0.35, DT + 1e-9);
    // Finds the first move after the hop began. The element before it is the last move on the
    // first line, so their difference is the whole gap. The small margin keeps a move in the
    // starting frame itself from counting as the resumed one.
    auto resumed = std::find_if(moves.begin(), moves.end(), [&](double t) { return t > starts[0] + 1e-9; });
    ASSERT_NE(resumed, moves.end());
    EXPECT_NEAR(*resumed - *(resumed - 1), 1.1, DT + 1e-9) << "no move during the whole hop";
    EXPECT_NEAR(highest, 2.0f, 0.1f);
    const Vector3 on_next = places[std::size_t(resumed - moves.begin())];
    EXPECT_NEAR(on_next.z, 5.0f, 1e-4);
    EXPECT_LT(on_next.x, 0.2f) << "it goes on from the distance it had overshot";
}

TEST_F(LineWalkerTest, FinishedWalkerIsAnnouncedOnceTakenOutAndFreedUnlessSomeoneTookIt) {
    configure = [](ConstantCreatorLine3D& s) { s.move_velocity = 10.0f; };
    // At 10 units per second a line of length 1 takes about 0.1 s. With a walker every 0.5 s, the
    // 20 frames (1 s) below see at least two of them finish.
    make_spawner({add_line({Vector3(), Vector3(1, 0, 0)})}, {named_scene("A")}, 0.5f);
    Node3D* keeper = level->add_new<Node3D>();
    std::vector<Weak<Node3D>> done;
    spawner->finished.connect([&](Node3D* n) {
        done.emplace_back(n);
        // Reparenting inside the signal is how a listener takes a walker over. The first walker is
        // left alone, so both outcomes show up in one run.
        if (done.size() == 2) n->reparent(keeper);
    });
    for (int i = 0; i < 20; ++i) tree.step(DT);
    ASSERT_GE(done.size(), 2u);
    EXPECT_EQ(done[0].get(), nullptr) << "nothing else would own it";
    ASSERT_NE(done[1].get(), nullptr);
    EXPECT_EQ(done[1]->get_parent(), keeper);
    EXPECT_EQ(std::count_if(done.begin(), done.end(), [&](const Weak<Node3D>& w) { return w == done[1]; }),
              1);
}

TEST_F(LineWalkerTest, LockedWalkerStaysAndADyingOneIsForgottenWhereItIs) {
    FakeHealth* health = nullptr;
    // The link is a pair of functions: the first finds the health node in an instance, the second
    // gives the signal to listen to. It is static and must be set before the spawner creates its
    // walkers.
    ConstantCreatorLine3D::health_link = {
        [&](Node* instance) -> Node* { return instance->find_child_of_type<FakeHealth>(); },
        [](Node* h) -> Signal<>* { return &static_cast<FakeHealth*>(h)->dead_parameterless; }};
    auto scene = std::make_shared<PackedScene>([&] {
        auto node = std::make_unique<Node3D>();
        health = node->add_new<FakeHealth>();
        return std::unique_ptr<Node>(std::move(node));
    });
    configure = [](ConstantCreatorLine3D& s) {
        s.stop_moving_dead_healths = true;
        s.create_interval = 100.0f;
    };
    make_spawner({add_line({Vector3(), Vector3(100, 0, 0)})}, {scene});
    tree.step(DT);
    Node3D* walker = spawner->get_instances()[0]->instance.get();
    spawner->set_instance_locked(walker, true);
    const Vector3 held = walker->get_global_position();
    tree.step_frames(5, DT);
    EXPECT_EQ(walker->get_global_position(), held);

    std::vector<Node3D*> died;
    spawner->dead.connect([&](Node3D* n) { died.push_back(n); });
    health->dead_parameterless.emit();
    EXPECT_EQ(died, std::vector<Node3D*>{walker});
    // A dead walker leaves the instance list, so it is no longer moved, but it stays a child of
    // the spawner and is not freed.
    EXPECT_TRUE(spawner->get_instances().empty());
    EXPECT_EQ(walker->get_parent(), spawner);
    // Being static, the link would otherwise carry over into later tests.
    ConstantCreatorLine3D::health_link = {};
}

TEST_F(LineWalkerTest, ZeroIntervalIsRefusedInsteadOfSpawningForever) {
    LogCapture log;
    make_spawner({add_line({Vector3(), Vector3(1, 0, 0)})}, {named_scene("A")}, 0.0f);
    tree.step(DT);
    // The spawner switches itself off and logs a single line, instead of looping on an interval
    // that never uses up any time.
    EXPECT_FALSE(spawner->creating);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(LineWalkerTest, FreeEndsEveryWalkerAtTheEndOfTheFrame) {
    make_spawner({add_line({Vector3(), Vector3(100, 0, 0)})}, {named_scene("A")}, 0.1f);
    tree.step_frames(5, DT);
    std::vector<Weak<Node3D>> walkers;
    for (const auto& liner : spawner->get_instances()) walkers.emplace_back(liner->instance);
    ASSERT_FALSE(walkers.empty());
    // Here free empties the walker list and leaves the spawner itself usable, as the next lines
    // show. The walkers still exist until the frame ends.
    spawner->free();
    spawner->creating = false;
    EXPECT_TRUE(spawner->get_instances().empty());
    tree.step(DT);
    for (const Weak<Node3D>& w : walkers) EXPECT_EQ(w.get(), nullptr);
}

TEST_F(LineWalkerTest, CurvePathsAreWalkedInTheSpawnersSpaceAndAnUnknownStyleGivesTheOrigin) {
    auto* path = level->add_new<Path3D>();
    // The path's own offset of 100 must not show in the walker's position, while the spawner's Z
    // of 10 must.
    path->set_position(Vector3(100, 0, 0));
    path->get_curve()->add_point(Vector3(0, 0, 0));
    path->get_curve()->add_point(Vector3(4, 0, 0));
    configure = [path](ConstantCreatorLine3D& s) {
        s.where_from = ConstantCreatorLine3D::Style::Path3D;
        s.paths.emplace_back(path);
        s.create_interval = 100.0f;
        s.set_position(Vector3(0, 0, 10));
    };
    make_spawner({}, {named_scene("A")});
    EXPECT_NEAR(spawner->get_max_length(), 4.0f, 1e-4);
    tree.step_frames(20, DT);
    const Vector3 at = spawner->get_instances()[0]->instance->get_global_position();
    // 20 frames of 0.05 s give 1.05, which is 21 steps at one unit per second: the frame that
    // creates a walker moves it twice, as the 2 * DT of the warm-up test also shows.
    EXPECT_NEAR(at.x, 1.05f, 1e-3);
    EXPECT_NEAR(at.z, 10.0f, 1e-4);

    LogCapture log;
    // A value outside the enumeration reaches the fallback, which places the walker at the world
    // origin and logs the spawner's name.
    spawner->where_from = static_cast<ConstantCreatorLine3D::Style>(7);
    tree.step(DT);
    EXPECT_EQ(spawner->get_instances()[0]->instance->get_global_position(), Vector3::ZERO);
    EXPECT_EQ(log.last(), "Spawner has no style to get from!");
}
