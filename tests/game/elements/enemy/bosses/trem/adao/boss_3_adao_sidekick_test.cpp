/*
 * Drives a sidekick through his phone animation and his two dialogues, and checks the signals,
 * sound posts and warnings that come out. The fixture loads his scene into a level, steps one
 * frame and writes his three signals into one list, so a test can compare their order as well as
 * their number. The conversation is started and left running while the test steps frames and stops
 * first one dialogue, then the other. He frees himself at the end of his run, so he is held by a
 * weak reference.
 */
#include "game/elements/enemy/bosses/trem/adao/boss_3_adao_sidekick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "game/modules/text_flow/quick_dialogue.h"
#include "tests/support/level_world.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_posts.h"

namespace {

// Adao in a level, his signals noted in order as they come.
struct AdaoTest : testing::Test {
    // The position and the animation name are set before he joins the level, so they are in place
    // when he becomes ready. The signals are connected only after the first frame, so nothing
    // emitted during it is noted.
    void make(eng::Vector3 at, const std::string& first_to_second = "idle") {
        auto made = eng::load<eng::PackedScene>(Boss_Trem_AdaoSidekick::SCENE_PATH)
                        ->instantiate_as<Boss_Trem_AdaoSidekick>();
        made->set_position(at);
        made->first_to_second = first_to_second;
        adao = world.level->add_child(std::move(made));
        world.tree.step_frames(1);
        for (auto [signal, name] : {std::pair{&adao->talked_to_zur, "talked_to_zur"},
                                    {&adao->talked_to_god, "talked_to_god"},
                                    {&adao->ran_away, "ran_away"}})
            signal->connect(adao.get(), [this, name = std::string(name)] { heard.push_back(name); });
    }
    // Steps until the dialogue plays, then stops it from outside.
    void kill_when_talking(bool second) {
        for (int frame = 0; frame < 120; ++frame) {
            // He is looked up again in each frame because he may be freed while the loop waits.
            // After 120 frames without a talking dialogue the test fails instead of hanging.
            QuickDialogue* dialogue = adao.get() ? adao->get_dialogue(second) : nullptr;
            if (dialogue && dialogue->is_talking()) {
                dialogue->stop_dialogue();
                return;
            }
            world.tree.step_frames(1);
        }
        ADD_FAILURE() << "the dialogue never played";
    }
    int posted(const std::string& event) const {
        const auto posts = sounds.posts();
        // The space after the event name makes the match end at the whole name, so a longer event
        // that merely begins the same way is not counted.
        return int(std::count_if(posts.begin(), posts.end(),
                                 [&](const std::string& post) { return post.starts_with(event + " "); }));
    }

    // First, so that it outlives the tree whose last signals may still reach it.
    std::vector<std::string> heard;
    LevelWorld world;
    SoundPosts sounds{world.tree, "SFX_Enemy"};
    eng::Weak<Boss_Trem_AdaoSidekick> adao;
};

TEST_F(AdaoTest, ThePhoneRingsEveryTimeHisSpriteTakesItOut) {
    make(eng::Vector3());
    world.tree.step_frames(1);
    const int at_start = posted("PLAY_BOSS_LV3_ANIM_FIRSTPHASE_PHONE");
    EXPECT_EQ(at_start, 1) << "he starts on the phone";
    eng::AnimatedSprite3D* sprite = adao->get_sprite();
    // Two passes make four play calls but only two more posts, so each return to the phone rings
    // once, not each animation that shows it.
    for (int i = 0; i < 2; ++i) {
        sprite->play("speech_phone");
        sprite->play("idle_phone");
    }
    world.tree.step_frames(1);
    EXPECT_EQ(posted("PLAY_BOSS_LV3_ANIM_FIRSTPHASE_PHONE"), at_start + 2);
}

// He may run off screen, or end his run where he can still be seen.
TEST_F(AdaoTest, DialoguesStoppedFromOutsideStillTakeHimThroughHisConversationAndAway) {
    const struct {
        float x;
        std::vector<std::string> heard;
    } cases[] = {{0.0f, {"talked_to_zur", "talked_to_god", "ran_away"}},
                 {-4.0f, {"talked_to_zur", "talked_to_god"}}};
    for (const auto& c : cases) {
        heard.clear();
        make(eng::Vector3(c.x, 0.0f, 0.0f));
        eng::start(adao->converse());
        kill_when_talking(false);
        // The second dialogue can be waited for only after the first is stopped, since stopping it
        // is what lets the conversation move on.
        kill_when_talking(true);
        world.step_seconds(4.0);
        EXPECT_EQ(adao.get(), nullptr) << "freed at the end of his run";
        EXPECT_EQ(heard, c.heard) << c.x;
    }
}

TEST_F(AdaoTest, AnAnimationHisSpriteLacksIsAWarningAndTheConversationGoesOn) {
    LogCapture log;
    make(eng::Vector3(), "wave");
    eng::start(adao->converse());
    kill_when_talking(false);
    kill_when_talking(true);
    // Two frames are enough for the second signal but not for the end of the run, so ran_away is
    // not expected here.
    world.tree.step_frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"talked_to_zur", "talked_to_god"}));
    EXPECT_EQ(std::count(log.problems.begin(), log.problems.end(),
                         "[BOSS] AnimatedSprite3D_CorrectSize has no animation \"wave\""),
              1);
}

}  // namespace
