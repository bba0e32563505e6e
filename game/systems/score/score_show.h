#pragma once

#include <memory>
#include <string_view>

#include "engine/anim/animation_player.h"
#include "engine/anim/curve.h"
#include "engine/math/vector3.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "game/systems/score/score_giver.h"
#include "game/systems/score/score_info.h"

/// The pop-up of one payment where its giver was on screen: sized by the amount, coloured by the boost,
/// it follows that world point under the moving camera while it plays "show", then frees itself.
class ScoreShow : public eng::Clones<ScoreShow, eng::Control> {
public:
    /// The pop-up scene of the score widgets.
    static constexpr std::string_view SCENE_PATH = "res://systems/score/score_show";

    eng::Weak<eng::AnimationPlayer> _anim;        ///< plays "show"
    eng::Weak<eng::Label> _label;                 ///< shows the amount
    int _min_score_size = 5;                      ///< amount at the start of the size curve
    int _max_score_size = 300;                    ///< amount at the end of the size curve
    eng::Weak<eng::Control> _to_set_size;         ///< scaled by the size curve
    std::shared_ptr<eng::Curve> _size_per_score;  ///< scale by the amount's place between the two sizes

    /// Shows a payment of `change` from `giver` (ignored while it already plays).
    void set_score(int change, const std::shared_ptr<ScoreInfo>& info, ScoreGiver* giver);

protected:
    // See Node::_process
    void _process(double delta) override;

private:
    void follow_camera();

    std::shared_ptr<ScoreInfo> _info;
    eng::Vector3 _world_position;
};
