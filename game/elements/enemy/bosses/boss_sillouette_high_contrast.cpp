/*
 * Switches a sprite between its own look and a silhouette as high contrast changes. Entering the
 * tree records the sprite's depth test and priority before listening for changes; leaving stops
 * listening first and then undoes an applied silhouette. Without a sprite on entry, nothing is
 * connected.
 */
#include "game/elements/enemy/bosses/boss_sillouette_high_contrast.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/str.h"

void BossSilhouetteHighContrast::_enter_tree() {
    AccessibilityHighContrastSignal::_enter_tree();
    const eng::SpriteBase3D* controlled = sprite.get();
    if (!controlled) {
        eng::push_error(eng::str("[BOSS] ", get_name(), ": no sprite to draw as a silhouette"));
        return;
    }
    _had_no_depth_test = controlled->is_no_depth_test();
    _had_priority = controlled->get_render_priority();
    any_high_contrast_change.connect(this, &BossSilhouetteHighContrast::on_high_contrast_change);
}

void BossSilhouetteHighContrast::_exit_tree() {
    any_high_contrast_change.disconnect_all(this);
    if (_applied) restore();
    AccessibilityHighContrastSignal::_exit_tree();
}

void BossSilhouetteHighContrast::on_high_contrast_change() {
    eng::SpriteBase3D* controlled = sprite.get();
    const eng::HighContrastController* controller = get_controller();
    if (!controlled || !controller) return;
    if (!controller->get_enabled()) {
        restore();
        return;
    }
    controlled->set_no_depth_test(true);
    // A sprite already drawn later than the silhouette needs keeps its own priority: 8 stays 8,
    // while 2 becomes 5 with the default.
    controlled->set_render_priority(std::max(_had_priority, render_priority));
    _applied = true;
}

void BossSilhouetteHighContrast::restore() {
    // Cleared even if the sprite is gone, since nothing is left to put back.
    _applied = false;
    eng::SpriteBase3D* controlled = sprite.get();
    if (!controlled) return;
    controlled->set_no_depth_test(_had_no_depth_test);
    controlled->set_render_priority(_had_priority);
}
