#pragma once

#include "engine/anim/animation_tree.h"
#include "engine/math/easing.h"

/// An animation tree whose on/off is one blend amount, "parameters/OnOffBlend/blend_amount".
class Switch_On_Off_Blend : public eng::Clones<Switch_On_Off_Blend, eng::AnimationTree> {
public:
    // Blend
    double blendTime = 0.0;                    ///< seconds of a turn; 0 turns at once
    eng::Trans transType = eng::Trans::Cubic;  ///< shape of a turn
    eng::Ease easeType = eng::Ease::InOut;     ///< easing of a turn

    /// Blends toward 1 (on) or 0 (off), over `blendTime` when it is above 0; returns at once.
    void set_switch(bool is_on);
    /// The blend amount now.
    double get_switch_value() const { return _switch_value; }
    /// Sets the blend amount and writes it to the tree parameter.
    void set_switch_value(double value);

private:
    double _switch_value = 0.0;
};
