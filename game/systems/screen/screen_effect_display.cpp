/*
 * Defines the one slot through which effects reach the display.
 */
#include "game/systems/screen/screen_effect_display.h"

eng::Instance<ScreenEffectDisplay> ScreenEffectDisplay::current;
