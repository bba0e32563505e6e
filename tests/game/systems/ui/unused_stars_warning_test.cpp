/*
 * Adds a fresh warning to the tree for each state of the stars, and expects it hidden with none
 * won, shown with six won and none spent, and hidden after an upgrade.
 */
#include "game/systems/ui/unused_stars_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/meta_slot.h"

namespace {

// Whether the warning shows when it enters the tree over the slot as it stands.
bool shown_on_entering(MetaSlot& slot) {
    auto* warning = slot.tree.get_root()->add_new<UnusedStarsWarning>("Warning");
    // Read before a frame is stepped, so the warning must decide as it enters.
    const bool shown = warning->is_visible();
    warning->queue_free();
    slot.tree.step_frames(1);
    return shown;
}

TEST(UnusedStarsWarning, ShowsWhileStarsAreWonAndNoneIsSpent) {
    MetaSlot slot;
    slot.open();
    EXPECT_FALSE(shown_on_entering(slot));
    for (const char* star : {"s1", "s2", "s3", "s4", "s5", "s6"}) slot.meta->set_star_unlocked(star);
    EXPECT_TRUE(shown_on_entering(slot));
    const std::string first_upgrade =
        slot.meta->get_upgrade_sets().front()->get_upgrades_list().front()->get_upgrade_id();
    slot.meta->set_upgrade_progress(first_upgrade, 1);
    // Stars must be spent with some left over; otherwise the warning could be hidden merely
    // because none remained.
    ASSERT_GT(slot.meta->get_allocated_total_stars(), 0);
    ASSERT_GT(slot.meta->get_unused_stars_count(), 0);
    EXPECT_FALSE(shown_on_entering(slot));
}

}  // namespace
