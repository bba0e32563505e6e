/*
 * Turns a press into `pause()`, or nothing without a menu.
 */
#include "game/modules/menu_system/pause_button.h"

#include "game/modules/menu_system/menu.h"

void PauseButton::_on_pressed() {
    if (PauseMenu* menu = Menu::instance.get()) menu->pause();
}
