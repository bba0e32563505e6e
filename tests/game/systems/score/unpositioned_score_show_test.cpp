/*
 * Shows a score change through its scene, once as a gain and once as a loss. Each pass loads a
 * fresh instance, sets the score, reads back both labels and the tint, then steps the tree until
 * the node has removed itself.
 */
#include "game/systems/score/unpositioned_score_show.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/resource_loader.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/viewport.h"
#include "game/elements/colors/kv7_colors.h"

namespace {

TEST(UnpositionedScoreShow, ShowsTheTitleAndAmountMagentaWhenNegativeThenGoes) {
    eng::SceneTree tree;
    auto info = std::make_shared<ScoreInfo>();
    info->score_title = "score_group_copter";
    for (int change : {150, -8}) {
        eng::Weak<UnpositionedScoreShow> shown =
            tree.get_root()->add_child(eng::load<eng::PackedScene>(UnpositionedScoreShow::SCENE_PATH)
                                           ->instantiate_as<UnpositionedScoreShow>());
        shown.get()->set_score(change, info, nullptr);
        // A second call must change nothing, so the texts below still come from the first change.
        shown.get()->set_score(99, info, nullptr);
        EXPECT_EQ(shown.get()->_label_title.get()->get_text(), "score_group_copter");
        EXPECT_EQ(shown.get()->_label_score.get()->get_text(), std::to_string(change));
        EXPECT_EQ(shown.get()->get_modulate(), change < 0 ? KV7Colors::MAGENTA : eng::Color::WHITE);
        tree.step_frames(120);
        EXPECT_EQ(shown.get(), nullptr);
    }
}

}  // namespace
