/*
 * Moves one blend amount to 1 or 0, directly or through a tween; both ways end in
 * set_switch_value, which keeps the stored amount and the tree parameter equal.
 */
#include "game/systems/switchable/switch_on_off_blend.h"

#include "engine/anim/tween.h"

void Switch_On_Off_Blend::set_switch(bool is_on) {
    const double target = is_on ? 1.0 : 0.0;
    if (blendTime <= 0.0) {
        set_switch_value(target);
        return;
    }
    // Starts from the stored amount, so turning on from 0.4 covers only 0.6 but still takes the
    // full blendTime.
    create_tween()
        ->tween_method(
            eng::Callable<void(double)>(this, &Switch_On_Off_Blend::set_switch_value, "set_switch_value"),
            _switch_value, target, blendTime)
        .set_trans(transType)
        .set_ease(easeType);
}

void Switch_On_Off_Blend::set_switch_value(double value) {
    _switch_value = value;
    set("parameters/OnOffBlend/blend_amount", value);
}
