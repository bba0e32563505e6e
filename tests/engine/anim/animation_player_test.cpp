/*
 * Drives an animation player over a small scene and checks the resulting node position, the
 * playback position and the order of emitted signals. Time comes either from stepping the scene
 * tree in 1/60 s frames or from calling advance directly with a chosen delta. The usual animation
 * moves a body's x from 0 to 10 in one second, so x divided by 10 is the playback time. Later
 * cases let callbacks, copies, reparenting and swapped resources change what the tracks act on
 * during playback.
 */
#include "engine/anim/animation_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/scene/node_3d.h"
#include "engine/scene/resource.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

using namespace eng;

namespace {

constexpr double kFrame = 1.0 / 60;

// An actor with a body to move and a player whose tracks start at the actor.
struct Fixture {
    // The tree is declared first because the initialisers below build their nodes under its root.
    // The pointers do not own those nodes.
    SceneTree tree;
    Node3D* actor = tree.get_root()->add_new<Node3D>();
    Node3D* body = actor->add_new<Node3D>();
    AnimationPlayer* player = actor->add_new<AnimationPlayer>();
    std::vector<std::string> log;

    Fixture() {
        // Tracks find this node by the path "Body", starting from the player's parent, so the name
        // is part of the fixture's contract.
        body->set_name("Body");
        // The three signals write to one list, which lets a test check their order relative to
        // each other as well as their number.
        player->animation_finished.connect([this](const std::string& n) { log.push_back("finished " + n); });
        player->animation_started.connect([this](const std::string& n) { log.push_back("started " + n); });
        player->animation_changed.connect(
            [this](const std::string& a, const std::string& b) { log.push_back("changed " + a + " " + b); });
    }
    // "slide": x from 0 to 10 over one second.
    Animation& add_slide(const std::string& name = "slide", bool loop = false) {
        auto animation = std::make_shared<Animation>(1.0);
        animation->set_loop(loop);
        animation->add_value_track("Body", prop::position_x).insert_key(0.0, 0.0f).insert_key(1.0, 10.0f);
        player->add_animation(name, animation);
        // The reference stays usable while the player holds the animation, so callers can add
        // further tracks after registering it.
        return *animation;
    }
    float x() const { return body->get_position().x; }
};

// A resource with an animatable field, held by a node, as materials are held by meshes.
class Paint : public ResourceClones<Paint> {
public:
    Color color;
};
// Pairs a getter and a setter with a name, so a value track can read and write a field that
// belongs to a resource and not to a node.
inline constexpr Property<Paint, Color> paint_color{[](const Paint& p) { return p.color; },
                                                    [](Paint& p, const Color& c) { p.color = c; }, "color"};
class Painted : public Clones<Painted, Node3D> {
public:
    std::shared_ptr<Paint> paint = std::make_shared<Paint>();
};
// Steps from the node a track found to the resource it animates. A node of another type yields
// null.
Paint* paint_of(Node& node) {
    auto* painted = dynamic_cast<Painted*>(&node);
    return painted ? painted->paint.get() : nullptr;
}

}  // namespace

// Thirty frames make 0.5 s, so x is 5. The next 31 make one frame more than the second needs, so
// rounding in the summed deltas cannot leave it just short of the end. Afterwards the current name
// is empty while the assigned name remains.
TEST(AnimationPlayer, PlaysToTheEndThenFinishes) {
    Fixture f;
    f.add_slide();
    f.player->play("slide");
    EXPECT_EQ(f.player->get_current_animation(), "slide");
    f.tree.step_frames(30, kFrame);
    EXPECT_NEAR(f.x(), 5.0f, 1e-4);
    EXPECT_NEAR(f.player->get_current_animation_position(), 0.5, 1e-9);
    f.tree.step_frames(31, kFrame);
    EXPECT_EQ(f.x(), 10.0f);
    EXPECT_FALSE(f.player->is_playing());
    EXPECT_EQ(f.player->get_current_animation(), "");
    EXPECT_EQ(f.player->get_assigned_animation(), "slide");
    EXPECT_EQ(f.log, (std::vector<std::string>{"started slide", "finished slide"}));
}

// Both ways start at the end and run down to 0. After one frame x is about 9.83 at normal speed
// and 9.67 at scale -2, hence the limit of 9. The last pose must be exactly the first key, and the
// signals are the same as for forward play.
TEST(AnimationPlayer, PlaysBackwardsToTheStartAndFinishes) {
    struct Case {
        const char* how;
        void (*start)(AnimationPlayer&);
    };
    const Case cases[] = {
        {"play_backwards", [](AnimationPlayer& p) { p.play_backwards("slide"); }},
        {"negative speed scale",
         [](AnimationPlayer& p) {
             p.set_speed_scale(-2.0);
             // The last argument starts playback from the end; without it a negative speed would
             // begin at 0 with nothing left to play.
             p.play("slide", -1, 1.0, true);
         }},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.add_slide();
        c.start(*f.player);
        f.tree.step(kFrame);
        EXPECT_GT(f.x(), 9.0f) << c.how;
        f.tree.step_frames(60, kFrame);
        EXPECT_EQ(f.x(), 0.0f) << c.how;
        EXPECT_EQ(f.player->get_current_animation_position(), 0.0) << c.how;
        EXPECT_EQ(f.log, (std::vector<std::string>{"started slide", "finished slide"})) << c.how;
    }
}

// A zero-length animation sets its pose inside play itself, before any frame is stepped. An
// animation started right after it still begins at time 0, so one frame brings x to 10/60.
TEST(AnimationPlayer, ResetAppliesAtOnce) {
    Fixture f;
    auto reset = std::make_shared<Animation>(0.0);
    reset->add_value_track("Body", prop::scale).insert_key(0.0, Vector3(1, 2, 3));
    f.player->add_animation("RESET", reset);
    f.add_slide();
    f.player->play("RESET");
    EXPECT_EQ(f.body->get_scale(), Vector3(1, 2, 3));
    f.player->play("slide");
    f.tree.step(kFrame);
    EXPECT_NEAR(f.x(), 10.0f / 60, 1e-4);
}

// A large delta must not skip keys or run them twice. In the looping case, 2.5 s begins passes at
// 0, 1 and 2, which gives three calls although each pass has a key at both ends.
TEST(AnimationPlayer, MethodKeysRunOncePerPassEvenWithLargeDeltas) {
    struct Case {
        bool loop;
        double speed;
        double delta;
        int calls;
    };
    const Case cases[] = {
        {false, 1.0, 5.0, 2},    // both keys once, the one at the very end included
        {false, -1.0, 5.0, 2},   // backwards from the end: the same two keys
        {true, 1.0, 2.5, 3},     // three passes begun; looping, the end is the next pass's start
        {true, 1.0, kFrame, 1},  // the key at the start runs on the first frame
    };
    for (const Case& c : cases) {
        Fixture f;
        Animation& slide = f.add_slide("slide", c.loop);
        int calls = 0;
        auto& track = slide.add_method_track("Body");
        track.insert_key<Node3D>(0.0, "hit", [&](Node3D&) { ++calls; });
        track.insert_key<Node3D>(1.0, "hit", [&](Node3D&) { ++calls; });
        f.player->play("slide", -1, c.speed, c.speed < 0);
        // A direct call delivers the whole delta as one step, with no splitting into frames.
        f.player->advance(c.delta);
        EXPECT_EQ(calls, c.calls) << "loop " << c.loop << " speed " << c.speed << " delta " << c.delta;
    }
}

// Reaching the end of "a" starts "b" within the same advance. The start of "b" is announced before
// the change from "a" to "b", and "a" never reports finishing; "b" does, because nothing is queued
// behind it.
TEST(AnimationPlayer, QueuedAnimationFollowsWithChangedInsteadOfFinished) {
    Fixture f;
    f.add_slide("a");
    f.add_slide("b");
    f.player->play("a");
    f.player->queue("b");
    f.player->advance(1.0);
    EXPECT_EQ(f.player->get_current_animation(), "b");
    f.player->advance(1.0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"started a", "started b", "changed a b", "finished b"}));
}

// Playing the assigned animation again while it runs, or after a pause, keeps its position and
// emits no start. After stop, or once it has reached its end, it begins at 0 and is announced
// anew, so the five play calls here log three starts.
TEST(AnimationPlayer, PlayingTheAssignedAnimationGoesOnUnlessItEndedOrWasStopped) {
    Fixture f;
    f.add_slide();
    f.player->play("slide");
    f.player->advance(0.25);
    f.player->play("slide");
    EXPECT_EQ(f.player->get_current_animation_position(), 0.25);
    f.player->pause();
    f.tree.step_frames(10, kFrame);
    EXPECT_FALSE(f.player->is_playing());
    // Without a name, play resumes the assigned animation at the paused position: 0.25 plus 0.25
    // gives x = 5.
    f.player->play();
    f.player->advance(0.25);
    EXPECT_NEAR(f.x(), 5.0f, 1e-4);
    f.player->stop();
    EXPECT_EQ(f.player->get_current_animation_position(), 0.0);
    EXPECT_NEAR(f.x(), 5.0f, 1e-4);  // stop keeps the pose
    f.player->play("slide");
    f.player->advance(1.0);
    f.player->play("slide");  // ran to its end: starts over
    EXPECT_EQ(f.player->get_current_animation_position(), 0.0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"started slide", "started slide", "finished slide",
                                               "started slide"}));
}

// A plain seek moves the time but leaves the node where it was, so x is still 0 at time 0.5. With
// the second argument true the pose is written at once. A target beyond the end is clamped to the
// length, here 3.0 to 1.0.
TEST(AnimationPlayer, SeekAppliesThePoseOnlyWhenAskedTo) {
    Fixture f;
    f.add_slide();
    f.player->play("slide");
    f.player->seek(0.5);
    EXPECT_EQ(f.x(), 0.0f);
    f.player->seek(0.75, true);
    EXPECT_NEAR(f.x(), 7.5f, 1e-4);
    f.player->seek(3.0, true);
    EXPECT_EQ(f.player->get_current_animation_position(), 1.0);
}

// The outgoing animation keeps advancing during the fade: slide goes from 0.5 to 0.75 s and gives
// 7.5, so the halfway mix is (7.5 + 20) / 2 = 13.75. When the 0.5 s are over the old animation has
// no influence left and x is exactly 20.
TEST(AnimationPlayer, BlendFadesFromThePreviousAnimation) {
    Fixture f;
    f.add_slide();
    auto hold = std::make_shared<Animation>(1.0);
    hold->add_value_track("Body", prop::position_x).insert_key(0.0, 20.0f);
    f.player->add_animation("hold", hold);
    f.player->play("slide");
    f.player->advance(0.5);
    f.player->play("hold", 0.5);
    f.player->advance(0.25);  // slide at 7.5 weighs half, hold at 20 the other half
    EXPECT_NEAR(f.x(), 13.75f, 1e-4);
    f.player->advance(0.25);
    EXPECT_EQ(f.x(), 20.0f);
}

// In manual mode, frames of the scene tree leave the position at 0; a direct advance still moves
// it and applies the pose.
TEST(AnimationPlayer, ManualModeStepsOnlyByAdvance) {
    Fixture f;
    f.add_slide();
    f.player->set_callback_mode_process(AnimationMixer::CallbackMode::Manual);
    f.player->play("slide");
    f.tree.step_frames(10, kFrame);
    EXPECT_EQ(f.player->get_current_animation_position(), 0.0);
    f.player->advance(0.5);
    EXPECT_NEAR(f.x(), 5.0f, 1e-4);
}

// Frames stepped while paused are lost and not caught up later: after 60 frames in all, x is 5 and
// not 10, because the player ran for the last 30 only.
TEST(AnimationPlayer, AlwaysProcessModeRunsWhileTheTreeIsPaused) {
    Fixture f;
    f.add_slide();
    f.player->play("slide");
    f.tree.set_paused(true);
    f.tree.step_frames(30, kFrame);
    EXPECT_EQ(f.x(), 0.0f);
    f.player->set_process_mode(Node::ProcessMode::Always);
    f.tree.step_frames(30, kFrame);
    EXPECT_NEAR(f.x(), 5.0f, 1e-4);
}

// Callbacks run in the middle of an advance, so the player has to cope with its state changing, or
// with its own destruction, when they return.
TEST(AnimationPlayer, MethodKeyMayFreeThePlayerOrStartAnotherAnimation) {
    Fixture f;
    Animation& slide = f.add_slide();
    f.add_slide("next");
    // The key sits at the very end, where "slide" would otherwise finish. Since the callback has
    // already started "next", no finish is logged for "slide".
    slide.add_method_track(".").insert_key(1.0, "chain", [&](Node&) { f.player->play("next"); });
    f.player->play("slide");
    f.player->advance(1.0);
    EXPECT_EQ(f.player->get_current_animation(), "next");
    EXPECT_EQ(f.log, (std::vector<std::string>{"started slide", "started next"}));

    Animation& next = *f.player->get_animation("next");
    // Removing the child hands over its ownership and the reset destroys it at once. From then on
    // the fixture's player pointer dangles and must not be used; the body is the one child left.
    next.add_method_track(".").insert_key(0.5, "free",
                                          [&](Node&) { f.actor->remove_child(f.player).reset(); });
    f.player->advance(0.6);
    EXPECT_EQ(f.actor->get_child_count(), 1);
}

// The missing node is logged once although three frames are stepped. Asking for an unknown
// animation logs a second error and leaves "ghost" as the current one.
TEST(AnimationPlayer, MissingNodesAndUnknownAnimationsAreReportedNotFatal) {
    Fixture f;
    std::vector<std::string> errors;
    const int id = Log::add_listener([&](const LogLine& line) {
        if (line.level == LogLevel::Error) errors.push_back(line.text);
    });
    auto ghost = std::make_shared<Animation>(1.0);
    ghost->add_value_track("Nobody", prop::position_x).insert_key(0.0, 1.0f);
    f.player->add_animation("ghost", ghost);
    f.player->play("ghost");
    f.tree.step_frames(3, kFrame);
    f.player->play("nothing");
    EXPECT_EQ(f.player->get_current_animation(), "ghost");
    // The checks below index the list, so a wrong count has to end the test here.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("Nobody"), std::string::npos);
    EXPECT_NE(errors[1].find("nothing"), std::string::npos);
    Log::remove_listener(id);
}

// The copy does not inherit the running state and has to be started itself. Both players point to
// the same animation object, yet the path "Body" leads each to its own sibling: 0.25 s moves the
// copied body to 2.5 while the first stays at 5.
TEST(AnimationPlayer, CopyOfASceneSharesTheAnimationsButMovesItsOwnNodes) {
    Fixture f;
    f.add_slide();
    f.player->play("slide");
    f.player->advance(0.5);
    auto* copy = f.tree.get_root()->add_child(f.actor->duplicate());
    auto* copied_player = copy->find_child_of_type<AnimationPlayer>();
    auto* copied_body = static_cast<Node3D*>(copy->get_node("Body"));
    EXPECT_FALSE(copied_player->is_playing());
    EXPECT_EQ(copied_player->get_animation("slide"), f.player->get_animation("slide"));
    copied_player->play("slide");
    copied_player->advance(0.25);
    EXPECT_NEAR(copied_body->get_position().x, 2.5f, 1e-4);
    EXPECT_NEAR(f.x(), 5.0f, 1e-4);
}

// Playback goes on across the move, from 0.25 to 0.5 s, but "Body" is now looked up under the new
// parent. The new body therefore jumps to 5, and the old one keeps the 2.5 it had.
TEST(AnimationPlayer, MovedUnderAnotherRootAnimatesTheNodesThere) {
    Fixture f;
    f.add_slide();
    f.player->play("slide");
    f.player->advance(0.25);
    Node3D* other = f.tree.get_root()->add_new<Node3D>();
    Node3D* other_body = other->add_new<Node3D>("Body");
    f.player->reparent(other);
    f.player->advance(0.25);
    EXPECT_NEAR(other_body->get_position().x, 5.0f, 1e-4);
    EXPECT_NEAR(f.x(), 2.5f, 1e-4);
}

// The resource is fetched through its node again after the swap, not remembered from the first
// advance. The new paint gets the value for 0.5 s, while the old one stays at 0.25.
TEST(AnimationPlayer, TrackReachesAResourceHeldByItsNodeEvenWhenTheNodeSwapsIt) {
    Fixture f;
    auto* painted = f.actor->add_new<Painted>("Painted");
    auto fade = std::make_shared<Animation>(1.0);
    fade->add_value_track("Painted", &paint_of, paint_color)
        .insert_key(0.0, Color(0, 0, 0))
        .insert_key(1.0, Color(1, 1, 1));
    f.player->add_animation("fade", fade);
    f.player->play("fade");
    f.player->advance(0.25);
    EXPECT_NEAR(painted->paint->color.r, 0.25f, 1e-5);
    // Holding the first paint keeps it alive, so its colour can be read after the node has dropped
    // it.
    const auto first = painted->paint;
    painted->paint = std::make_shared<Paint>();
    f.player->advance(0.25);
    EXPECT_NEAR(painted->paint->color.r, 0.5f, 1e-5);
    EXPECT_NEAR(first->color.r, 0.25f, 1e-5);
}
