/*
 * Gives each scroll bar that exists its theme variation when the container becomes ready.
 */
#include "game/systems/ui/scroll_container_theme.h"

#include "engine/ui/scroll_bar.h"

void ScrollContainerTheme::_ready() {
    if (eng::ScrollBar* bar = get_v_scroll_bar()) bar->set_theme_type_variation(_v_scroll_bar_theme);
    if (eng::ScrollBar* bar = get_h_scroll_bar()) bar->set_theme_type_variation(_h_scroll_bar_theme);
}
