/*
 * Decides visibility once per tree entry; without a meta manager the warning is hidden.
 */
#include "game/systems/ui/unused_stars_warning.h"

#include "game/systems/kv7_meta/kv7_meta_manager.h"

void UnusedStarsWarning::_enter_tree() {
    const Kv7MetaManager* meta = Kv7MetaManager::instance.get();
    set_visible(meta && meta->get_unused_stars_count() != 0 && meta->get_allocated_total_stars() == 0);
}
