/*
 * Checks the goalkeeper's scoreboard face: how a text template is filled and how the mouth moves
 * from one mood to another. Face puts the scene in a tree and samples the mouth over time. Moods
 * are set through increase_humor, which takes a relative amount, so a test first works out the
 * difference to the mood it wants.
 */
#include "game/elements/enemy/bosses/goleiro/boss_goleiro_score.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"

namespace {

struct Face {
    Face() {
        face = tree.get_root()->add_child(eng::load<eng::PackedScene>(Boss_Goleiro_Placar::SCENE_PATH)
                                              ->instantiate_as<Boss_Goleiro_Placar>());
        tree.step(kFrame);
    }
    // The mouth's texts, one sample every 0.1 s.
    std::vector<std::string> mouth_walk(int samples) {
        // The first sample is taken before time moves, so n samples span n - 1 steps of six
        // frames: eight take 0.7 s.
        std::vector<std::string> seen{face->get_mouth_text()};
        for (int i = 1; i < samples; ++i) {
            tree.step_frames(6);
            seen.push_back(face->get_mouth_text());
        }
        return seen;
    }
    static constexpr double kFrame = 1.0 / 60.0;
    eng::SceneTree tree;
    Boss_Goleiro_Placar* face = nullptr;
};

TEST(Boss_Goleiro_Placar, TheTemplateIsFilledInOrderAndNeverFormatted) {
    struct Case {
        const char* text_template;
        const char* filled;
    };
    // Each %s takes the next text and the rest stays as written: in "%d %s%%s" the %d and the lone
    // % are kept, which gives "%d 1%2".
    for (const Case& c :
         {Case{"%s | %s", "1 | 2"}, Case{"%d %s%%s", "%d 1%2"}, Case{"%s", "1"}, Case{"x", "x"}})
        EXPECT_EQ(Boss_Goleiro_Placar::fill(c.text_template, "1", "2"), c.filled) << c.text_template;
    Face f;
    EXPECT_EQ(f.face->get_score_text(), "0 | 0");
    EXPECT_EQ(f.face->get_mouth_text(), "}");
    f.face->add_score(1, 0);
    EXPECT_EQ(f.face->get_score_text(), "1 | 0") << "the goalkeeper's goals on the left";
}

TEST(Boss_Goleiro_Placar, TheMoodWalksThroughEveryMouthOnTheWay) {
    struct Case {
        int start;
        int amount;
        int end;
        std::vector<std::string> walk;
    };
    // A mood that runs too high comes back by ten: 8 + 3 ends at 1 and 2 + 10 at 2, while -2 stays
    // as it is. From 8 to 1 the mouth goes down through the moods between, seven steps after the
    // first text.
    const std::vector<Case> cases{
        {8, 3, 1, {"", "c", "(", "l", "/", ")", "}", "D"}},
        {0, -2, -2, {"", "u", "C"}},
        {2, 10, 2, {}},
    };
    for (const Case& c : cases) {
        Face f;
        f.face->increase_humor(c.start - f.face->get_humor_index());
        // Two seconds let this first walk end, so that none of its texts mix with the one being
        // measured.
        f.tree.step_frames(120);
        ASSERT_EQ(f.face->get_humor_index(), c.start);
        f.face->increase_humor(c.amount);
        EXPECT_EQ(f.face->get_humor_index(), c.end);
        if (c.walk.empty()) {
            EXPECT_EQ(f.face->get_mouth_text(), Boss_Goleiro_Placar::idle_mood(c.start));
            continue;
        }
        f.tree.step_frames(3);  // half-way into the first text's tenth of a second
        std::vector<std::string> seen = f.mouth_walk(int(c.walk.size()));
        EXPECT_EQ(seen, c.walk) << c.start << " + " << c.amount;
    }
}

}  // namespace
