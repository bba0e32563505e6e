/*
 * Makes a group fill its place, centre its lines and start transparent.
 */
#include "game/elements/ui/menus/game_over_menu/game_over_line_group.h"

void GameOverLineGroup::_enter_tree() {
    set_h_size_flags(SIZE_EXPAND_FILL);
    set_v_size_flags(SIZE_EXPAND_FILL);
    set_alignment(Alignment::Center);
    hide_group();
}
