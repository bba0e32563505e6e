#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/score/score_info.h"

/// The pop-up of a payment with no place on screen (score groups, the developer key, a freed giver): the
/// info's title and the amount in a list of their own, magenta when negative; it plays "show", then frees
/// itself.
class UnpositionedScoreShow : public eng::Clones<UnpositionedScoreShow, eng::Control> {
public:
    /// The pop-up scene of the score widgets.
    static constexpr std::string_view SCENE_PATH = "res://systems/score/unpositioned_score_show";

    eng::Weak<eng::AnimationPlayer> _anim;  ///< plays "show"
    eng::Weak<eng::Label> _label_title;     ///< shows the info's title, or none
    eng::Weak<eng::Label> _label_score;     ///< shows the amount, or none

    /// Shows a payment of `change` (ignored while it already plays).
    void set_score(int change, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver);
};
