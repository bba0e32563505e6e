/*
 * Follows a destruction from destroy() through its signals, sound, camera shake and animation to
 * the freeing of the node. In order, destruction_starting fires, the sound is posted, the
 * animation runs, then destruction_ending and destruction_ended fire. interrupt() can stop this at
 * several points and leaves the node ready for another try. The fixture records signals in heard
 * and reads sounds from the recording backend, and both are cleared wherever a test starts
 * counting afresh.
 */
#include "game/systems/utils/destroyable.h"

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/audio/recording_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/systems/screen/camera_shake_data.h"
#include "game/systems/utils/camera_shaker.h"
#include "tests/support/log_capture.h"

namespace {

std::shared_ptr<eng::Animation> lasting(double seconds) {
    auto animation = std::make_shared<eng::Animation>();
    animation->set_length(seconds);
    return animation;
}

struct DestroyableTest : testing::Test {
    eng::SceneTree tree;
    // Binds to the tree's own backend, so tree has to be declared first. The reference cast throws
    // if the backend is of another type.
    eng::RecordingSoundBackend& sound =
        dynamic_cast<eng::RecordingSoundBackend&>(eng::SoundEngine::of(tree).get_backend());
    eng::Node* prop = tree.get_root()->add_new<eng::Node>();
    CameraShaker* shaker = tree.get_root()->add_new<CameraShaker>();
    eng::AnimationPlayer* animations = nullptr;
    Destroyable* destroyable = nullptr;
    std::vector<std::string> heard;

    DestroyableTest() {
        eng::SoundEngine::of(tree).load_bank("SFX_Interactable");
        animations = prop->add_new<eng::AnimationPlayer>();
        // Half a second is 30 frames, so the 40 frames stepped in the tests run past its end.
        animations->add_animation("destroy", lasting(0.5));
        animations->add_animation("idle", lasting(0.1));
        auto made = std::make_unique<Destroyable>();
        made->set_name("Crate");
        made->player = animations;
        made->screen_shake = std::make_shared<CameraShakeData>();
        made->screen_shake->absolute_strength = eng::Vector3(1, 1, 1);
        made->screen_shake->durationOut = 5.0;
        made->_sfx_destroy = std::make_shared<eng::SoundEvent>("PLAY_INT_ALTAR_DESTROY");
        destroyable = prop->add_child(std::move(made));
        destroyable->destruction_starting.connect([this] { heard.push_back("starting"); });
        destroyable->destruction_ending.connect([this] { heard.push_back("ending"); });
        destroyable->destruction_ended.connect([this] { heard.push_back("ended"); });
        // Forgets the calls made during setup, such as loading the bank.
        sound.clear();
    }
    int posts() const {
        int n = 0;
        for (const std::string& call : sound.calls()) n += call.starts_with("post ") ? 1 : 0;
        return n;
    }
};

TEST_F(DestroyableTest, ADestructionPlaysOnceThenFreesTheNode) {
    // A weak handle can be asked after the node is freed, when the raw pointer would dangle.
    eng::Weak<Destroyable> alive = destroyable;
    destroyable->destroy();
    // The second call comes while the first destruction is under way and must not post another
    // sound.
    destroyable->destroy();
    tree.step_frames(1);
    EXPECT_EQ(posts(), 1);
    EXPECT_GT(shaker->current_force.length(), 0.0f);
    // Switching to another animation is not the end of the destruction, and replaying "destroy"
    // starts its 30 frames again. Ten frames later nothing more may have been reported.
    animations->play("idle");
    animations->play("destroy");
    tree.step_frames(10);
    EXPECT_EQ(heard, std::vector<std::string>{"starting"});
    tree.step_frames(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"starting", "ending", "ended"}));
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(DestroyableTest, CallingItOffAtEachCheckPointLeavesTheNodeForALaterDestruction) {
    enum class At { Starting, Animation, Ending };
    struct Case {
        At at;
        std::vector<std::string> heard;
        int posts;
    };
    // The later the interruption, the more has already happened: in the first handler it comes
    // before the sound, after destroy() returns the sound is out, and in the ending handler just
    // destruction_ended and the freeing are held back.
    const Case cases[] = {
        {At::Starting, {"starting"}, 0},
        {At::Animation, {"starting"}, 1},
        {At::Ending, {"starting", "ending"}, 1},
    };
    for (const Case& c : cases) {
        heard.clear();
        sound.clear();
        eng::Signal<>* hook = c.at == At::Starting ? &destroyable->destruction_starting
                              : c.at == At::Ending ? &destroyable->destruction_ending
                                                   : nullptr;
        const std::uint64_t id = hook ? hook->connect([this] { destroyable->interrupt(); }) : 0;
        destroyable->destroy();
        if (c.at == At::Animation) destroyable->interrupt();
        tree.step_frames(40);
        // The node is shared by the cases, so a handler left connected would interrupt the later
        // destructions as well.
        if (hook) hook->disconnect(id);
        EXPECT_EQ(heard, c.heard) << int(c.at);
        EXPECT_EQ(posts(), c.posts) << int(c.at);
        EXPECT_FALSE(destroyable->is_being_destroyed()) << int(c.at);
    }
    // After three interrupted attempts a plain destruction must still run to its end.
    heard.clear();
    destroyable->destroy();
    tree.step_frames(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"starting", "ending", "ended"}));
}

TEST_F(DestroyableTest, KeptAfterTheEndItIgnoresLaterDestructions) {
    // The node stays alive, so it remains marked as being destroyed, and that mark is what turns
    // the second destroy() away.
    destroyable->on_end_queue_free = false;
    destroyable->destroy();
    tree.step_frames(40);
    destroyable->destroy();
    tree.step_frames(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"starting", "ending", "ended"}));
    EXPECT_TRUE(destroyable->is_being_destroyed());
}

TEST_F(DestroyableTest, AnInterruptWhileIdleChangesNothing) {
    // An interrupt with nothing to stop must not be remembered and cancel the destruction that
    // follows.
    destroyable->interrupt();
    destroyable->destroy();
    tree.step_frames(40);
    EXPECT_EQ(heard, (std::vector<std::string>{"starting", "ending", "ended"}));
}

TEST_F(DestroyableTest, WithoutItsAnimationItReportsAndEndsAtOnce) {
    LogCapture log;
    const auto errors = eng::Log::error_count();
    // The player has no animation of this name, so there is no end to wait for: the three signals
    // fire inside destroy(), before a frame is stepped.
    destroyable->animation_id = "explode";
    eng::Weak<Destroyable> alive = destroyable;
    destroyable->destroy();
    EXPECT_EQ(eng::Log::error_count(), errors + 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"starting", "ending", "ended"}));
    // The freeing itself is still queued, so the node goes with the next frame.
    tree.step_frames(1);
    EXPECT_EQ(alive.get(), nullptr);
}

}  // namespace
