/*
 * Passes its effect to the display, if one exists, and emits screen_effect_done either way.
 */
#include "game/elements/ui/hud/screen_effect_node.h"

#include "game/elements/ui/hud/hud.h"

void ScreenEffectNode::do_screen_effect() {
    if (HUD* hud = HUD::instance.get()) hud->make_screen_effect(effect);
    screen_effect_done.emit();
}
